/*
 * Collects programs in two process-wide lists, one open to every station and one keyed by a
 * setting, and later replays them into a registry in the order they were announced. Neither list
 * is emptied, so several registries can be filled from them.
 */
#include "platform/forms/program_list.h"

#include <utility>
#include <vector>

namespace platform::forms {
namespace {

// Built on first use, because announcements run from static initializers of other sources, whose
// order is not fixed.
std::vector<std::pair<std::string, ProgramAdder>>& announced() {
    static std::vector<std::pair<std::string, ProgramAdder>> list;
    return list;
}

struct DiagnosticProgram {
    std::string setting, name;
    ProgramAdder add;
};

std::vector<DiagnosticProgram>& diagnostic() {
    static std::vector<DiagnosticProgram> list;
    return list;
}

}  // namespace

bool announceProgram(std::string name, ProgramAdder add) {
    announced().emplace_back(std::move(name), add);
    // The result only lets the call initialize a namespace-scope constant.
    return true;
}

void addAnnouncedPrograms(ProgramRegistry& registry) {
    for (const auto& [name, add] : announced()) add(registry, name);
}

bool announceDiagnosticProgram(std::string setting, std::string name, ProgramAdder add) {
    diagnostic().push_back({std::move(setting), std::move(name), add});
    return true;
}

void addDiagnosticPrograms(ProgramRegistry& registry, std::string_view setting) {
    for (const auto& p : diagnostic())
        if (p.setting == setting) p.add(registry, p.name);
}

}  // namespace platform::forms
