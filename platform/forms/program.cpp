// Program base members and the registry of programs by name.
#include "platform/forms/program.h"

#include <cctype>
#include <stdexcept>

#include "platform/forms/runtime.h"
#include "platform/text/ascii.h"

namespace platform::forms {
namespace {

std::string upper(std::string_view s) { return platform::text::upperAscii(platform::text::trimRight(s)); }

}  // namespace

Form& Program::form() {
    if (form_) return *form_;
    if (runtime_) {
        const auto open = runtime_->openForms();
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            if ((*it)->program() == this) return **it;
    }
    throw std::logic_error("the program has no open form");
}

Runtime& Program::runtime() {
    if (!runtime_) throw std::logic_error("the program has not been called yet");
    return *runtime_;
}

Context& Program::context() { return runtime().context(); }

void Program::reportFailure(std::string_view reason) { runtime().reportFailure(reason); }

void ProgramRegistry::add(std::string programName, Factory make, const EventTableBase* events) {
    entries_[upper(programName)] = Entry{std::move(make), events};
}

const ProgramRegistry::Entry* ProgramRegistry::find(std::string_view programName) const {
    const auto it = entries_.find(upper(programName));
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> ProgramRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : entries_) out.push_back(name);
    return out;
}

}  // namespace platform::forms
