// Registers the programs of every form area with the station's registry.
#pragma once

#include "platform/forms/program.h"

namespace forms {

void registerAllPrograms(platform::forms::ProgramRegistry& registry);

}  // namespace forms
