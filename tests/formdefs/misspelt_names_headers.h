// The headers misspelt_names.cpp opens with, parsed once for all its cases
// into a precompiled header (misspelt_names.cmake): each case then parses
// only the snippet itself.
#pragma once

#include "formdefs/bind/frmAcceso.h"
#include "platform/forms/form.h"
#include "platform/forms/program.h"
