#include "platform/operation/operation.h"

#include <memory>
#include <utility>

namespace platform::operation {

namespace {

struct Open {
    // Shared with the scopes opened above it while it was doomed, so that
    // the failure is told once for all of them.
    std::shared_ptr<Doom> doom;
    std::vector<Notice> notices;
};

// The scopes open on this thread, innermost last: a procedure that opens a
// modal form runs the new form's procedures in scopes of their own above it.
thread_local std::vector<Open> scopes;

}  // namespace

Scope::Scope() : depth_(scopes.size()) {
    // Opened under a doomed operation (a form its doomed procedure opens):
    // doomed by the same failure from the start.
    std::shared_ptr<Doom> inherited = scopes.empty() ? nullptr : scopes.back().doom;
    scopes.emplace_back();
    scopes.back().doom = std::move(inherited);
}

Scope::~Scope() {
    // Notices nobody took go to the scope below, so that they are still shown.
    std::vector<Notice> left;
    for (std::size_t i = depth_; i < scopes.size(); ++i)
        for (Notice& n : scopes[i].notices) left.push_back(std::move(n));
    scopes.resize(depth_);
    if (!scopes.empty())
        for (Notice& n : left) scopes.back().notices.push_back(std::move(n));
}

const Doom* Scope::doomed() const { return depth_ < scopes.size() ? scopes[depth_].doom.get() : nullptr; }

std::vector<Notice> Scope::takeNotices() {
    std::vector<Notice> out;
    for (std::size_t i = depth_; i < scopes.size(); ++i)
        for (Notice& n : scopes[i].notices) out.push_back(std::move(n));
    for (std::size_t i = depth_; i < scopes.size(); ++i) scopes[i].notices.clear();
    return out;
}

void doom(int status, std::string problem, std::string message) {
    if (scopes.empty() || scopes.back().doom) return;
    scopes.back().doom = std::make_shared<Doom>(Doom{status, std::move(problem), false, std::move(message)});
}

bool inOperation() { return !scopes.empty(); }

const Doom* doomed() { return scopes.empty() ? nullptr : scopes.back().doom.get(); }

void markTold() {
    if (!scopes.empty() && scopes.back().doom) scopes.back().doom->told = true;
}

void notify(Notice notice) {
    if (!scopes.empty()) scopes.back().notices.push_back(std::move(notice));
}

}  // namespace platform::operation
