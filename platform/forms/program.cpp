// Program base members and the registry of programs by name.
#include "platform/forms/program.h"

#include <stdexcept>

#include "platform/forms/catalog.h"
#include "platform/forms/runtime.h"

namespace platform::forms {

Form& Program::form() {
    // Set by the runtime while a procedure runs and put back after it, so nested procedures each
    // see their own form.
    if (form_) return *form_;
    if (runtime_) {
        const auto open = runtime_->openForms();
        // Outside a procedure the search goes from the topmost form down, so the one opened last
        // wins.
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            if ((*it)->program() == this) return **it;
    }
    throw std::logic_error("the program has no open form");
}

Runtime& Program::runtime() {
    // The runtime sets this after construction, so a program's constructor cannot reach it.
    if (!runtime_) throw std::logic_error("the program has not been called yet");
    return *runtime_;
}

Context& Program::context() { return runtime().context(); }

void Program::reportFailure(std::string_view reason) { runtime().reportFailure(reason); }

void ProgramRegistry::add(std::string programName, Factory make, const EventTableBase* events) {
    // A second add under the same name, in whatever letter case, replaces the first.
    entries_[nameKey(programName)] = Entry{std::move(make), events};
}

const ProgramRegistry::Entry* ProgramRegistry::find(std::string_view programName) const {
    const auto it = entries_.find(nameKey(programName));
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> ProgramRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : entries_) out.push_back(name);
    return out;
}

}  // namespace platform::forms
