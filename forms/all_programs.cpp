/*
 * Leaves the choice of programs to the platform's addAnnouncedPrograms, passing the registry
 * through.
 */
#include "forms/all_programs.h"

#include "platform/forms/program_list.h"

namespace forms {

void registerAllPrograms(platform::forms::ProgramRegistry& registry) {
    platform::forms::addAnnouncedPrograms(registry);
}

}  // namespace forms
