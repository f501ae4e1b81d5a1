#include "platform/forms/program_list.h"

#include <utility>
#include <vector>

namespace platform::forms {
namespace {

std::vector<std::pair<std::string, ProgramAdder>>& announced() {
    static std::vector<std::pair<std::string, ProgramAdder>> list;
    return list;
}

}  // namespace

bool announceProgram(std::string name, ProgramAdder add) {
    announced().emplace_back(std::move(name), add);
    return true;
}

void addAnnouncedPrograms(ProgramRegistry& registry) {
    for (const auto& [name, add] : announced()) add(registry, name);
}

}  // namespace platform::forms
