// The module's form definitions as compiled into the executables, read once
// per process.
#pragma once

#include "platform/forms/catalog.h"

namespace formdefs {

const platform::forms::Catalog& systemCatalog();

}  // namespace formdefs
