#include "platform/operation/operation.h"

#include <memory>
#include <utility>

namespace platform::operation {

namespace {

struct DoneNote {
    std::string text;
    bool told = false;
};

struct Open {
    // Shared with the scopes opened above it while it was doomed, so that
    // the failure is told once for all of them.
    std::shared_ptr<Doom> doom;
    std::vector<Notice> notices;
    bool own = false;  // its doom stays with it (Scope::Reach::Own)
};

// The scopes open on this thread, innermost last: a procedure that opens a
// modal form runs the new form's procedures in scopes of their own above it.
thread_local std::vector<Open> scopes;

// The user actions under way on this thread, innermost last: where each
// began (the depth its first scope opens at), the doom it carries in, and
// the note of the enclosing action, back when this one ends without its own.
struct Taken {
    std::size_t base;
    std::shared_ptr<Doom> carried;
    std::shared_ptr<DoneNote> enclosing;
};
thread_local std::vector<Taken> actions;

// What the innermost action committed (noteDone), shared by everything it
// runs, so that it is told once.
thread_local std::shared_ptr<DoneNote> done;

// The station's refusal to write has been told since the user's last input.
thread_local bool refusalToldSinceInput = false;

}  // namespace

Scope::Scope(Reach reach) : depth_(scopes.size()) {
    // The first scope of a user action starts with the doom its form was
    // opened under; any other, under a doomed procedure (a form it opens),
    // doomed by the same failure from the start.
    std::shared_ptr<Doom> inherited;
    if (!actions.empty() && actions.back().base == depth_)
        inherited = actions.back().carried;
    else if (!scopes.empty())
        inherited = scopes.back().doom;
    scopes.emplace_back();
    scopes.back().doom = std::move(inherited);
    scopes.back().own = reach == Reach::Own;
}

Scope::~Scope() {
    // Notices nobody took go to the scope below, so that they are still shown.
    std::vector<Notice> left;
    for (std::size_t i = depth_; i < scopes.size(); ++i)
        for (Notice& n : scopes[i].notices) left.push_back(std::move(n));
    // A failure ends the user action it happened in: the procedure that
    // opened this scope within the same action (a form's opening, a print
    // form it ran) goes on doomed by it and commits nothing more. The first
    // scope of an action keeps its doom: the form below waits in another one.
    std::shared_ptr<Doom> failed =
        depth_ < scopes.size() && !scopes[depth_].own ? scopes[depth_].doom : nullptr;
    const bool sameAction = actions.empty() || actions.back().base < depth_;
    scopes.resize(depth_);
    if (!scopes.empty()) {
        for (Notice& n : left) scopes.back().notices.push_back(std::move(n));
        if (failed && sameAction && !scopes.back().doom) scopes.back().doom = std::move(failed);
    }
    // An operation run outside any user action (a tool, a test) ends with
    // its outermost scope: its note is not told for the next one.
    if (scopes.empty() && actions.empty()) {
        done.reset();
        refusalToldSinceInput = false;
    }
}

const Doom* Scope::doomed() const { return depth_ < scopes.size() ? scopes[depth_].doom.get() : nullptr; }

std::vector<Notice> Scope::takeNotices() {
    std::vector<Notice> out;
    for (std::size_t i = depth_; i < scopes.size(); ++i)
        for (Notice& n : scopes[i].notices) out.push_back(std::move(n));
    for (std::size_t i = depth_; i < scopes.size(); ++i) scopes[i].notices.clear();
    return out;
}

Carried carriedDoom() {
    Carried c;
    if (!scopes.empty()) c.doom_ = scopes.back().doom;
    return c;
}

Action::Action(const Carried& opening) {
    actions.push_back(Taken{scopes.size(), opening.doom_, std::exchange(done, nullptr)});
    refusalToldSinceInput = false;
}

Action::~Action() {
    if (!done) done = std::move(actions.back().enclosing);
    actions.pop_back();
    // The last action ended with no procedure below it waiting (the start
    // form's loop, or a run in a test): what it committed is not told for
    // whatever runs next outside any action (the next run's opening).
    if (actions.empty() && scopes.empty()) {
        done.reset();
        refusalToldSinceInput = false;
    }
}

void doom(Failure failure) {
    if (scopes.empty() || scopes.back().doom) return;
    scopes.back().doom = std::make_shared<Doom>(Doom{std::move(failure), false});
}

bool inOperation() { return !scopes.empty(); }

const Doom* doomed() { return scopes.empty() ? nullptr : scopes.back().doom.get(); }

void markTold() {
    if (!scopes.empty() && scopes.back().doom) scopes.back().doom->told = true;
}

void notify(Notice notice) {
    if (!scopes.empty()) scopes.back().notices.push_back(std::move(notice));
}

void notify(const Words& words, std::string title) { notify(Notice{words.text, std::move(title), words.failure}); }

Words failureWords(std::string text) {
    Words words(std::move(text));
    words.failure = true;
    return words;
}

void noteRefusalTold() { refusalToldSinceInput = true; }

bool refusalTold() { return refusalToldSinceInput; }

void noteDone(std::string told) {
    if (scopes.empty()) return;
    done = std::make_shared<DoneNote>(DoneNote{std::move(told), false});
}

std::string takeDoneBeforeFailure() {
    if (scopes.empty() || !scopes.back().doom || !done || done->told) return {};
    done->told = true;
    return done->text;
}

}  // namespace platform::operation
