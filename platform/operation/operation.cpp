#include "platform/operation/operation.h"

#include <optional>
#include <utility>

namespace platform::operation {

namespace {

struct Open {
    std::optional<Doom> doom;
    std::vector<Notice> notices;
};

// The scopes open on this thread, innermost last: a procedure that opens a
// modal form runs the new form's procedures in scopes of their own above it.
thread_local std::vector<Open> scopes;

}  // namespace

Scope::Scope() : depth_(scopes.size()) { scopes.emplace_back(); }

Scope::~Scope() {
    // Notices nobody took go to the scope below, so that they are still shown.
    std::vector<Notice> left;
    for (std::size_t i = depth_; i < scopes.size(); ++i)
        for (Notice& n : scopes[i].notices) left.push_back(std::move(n));
    scopes.resize(depth_);
    if (!scopes.empty())
        for (Notice& n : left) scopes.back().notices.push_back(std::move(n));
}

const Doom* Scope::doomed() const {
    return depth_ < scopes.size() && scopes[depth_].doom ? &*scopes[depth_].doom : nullptr;
}

std::vector<Notice> Scope::takeNotices() {
    std::vector<Notice> out;
    for (std::size_t i = depth_; i < scopes.size(); ++i)
        for (Notice& n : scopes[i].notices) out.push_back(std::move(n));
    for (std::size_t i = depth_; i < scopes.size(); ++i) scopes[i].notices.clear();
    return out;
}

void doom(int status, std::string problem) {
    if (scopes.empty() || scopes.back().doom) return;
    scopes.back().doom = Doom{status, std::move(problem)};
}

const Doom* doomed() { return !scopes.empty() && scopes.back().doom ? &*scopes.back().doom : nullptr; }

void notify(Notice notice) {
    if (!scopes.empty()) scopes.back().notices.push_back(std::move(notice));
}

}  // namespace platform::operation
