// One operation: what a user does in one step (a click, a key, a form's
// opening), with every read and write it makes on this thread.
//
// The forms runtime opens a Scope around every procedure it runs; code that
// runs an operation outside a form (a tool, a test) opens one itself. A
// failure the operation cannot recover from (a read or an open of a data
// file that failed) dooms the innermost open scope: the data layer then
// refuses to commit any unit of work opened in it, so that no operation
// commits a result computed on what it could not read. A doom is never
// lifted inside its action.
//
// Where a doom reaches. An Action is one input of the user, taken in the
// wait of a form's event loop (a click, a key, a timer's tick): the runtime
// opens one around each. A scope opened directly under an Action starts
// with the doom its form was opened under (Carried): none for a form opened
// by a sound procedure, so that the floor, left open under a payment or a
// login whose failure was told, takes its next click clean; the failure of a
// doomed procedure's dialog, for every click in it, so that a dialog the
// doomed procedure opened commits nothing. A scope opened inside a
// procedure (a form it opens, the close it asks for) starts with the doom of
// the scope below it, and, doomed while it ran, leaves its doom to that
// scope when it ends: a print form that failed a read dooms the procedure
// that ran it, which then commits nothing more in that action (a failure
// stops the user action it happened in). The first scope of an action
// leaves nothing: the procedure below waits in the action that opened the
// form.
//
// Stopped is the exception that ends an operation with a message for the
// operator: the forms runtime catches it around every procedure, shows its
// text and, when it was thrown while the form opened, closes the form. A
// doom is told once: showing the failure (a Stopped that tells a failure of
// a file, or markTold() from whoever showed it another way, such as the
// runtime's showFailure) marks it told, in every scope that shares it; a
// procedure that ends doomed by a failure nobody told is told the same
// way, with what doomed it: no failed read goes unsaid, and none is said
// twice.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/operation/failure.h"

namespace platform::operation {

// What doomed an operation: the failure itself, whole, and whether the
// operator has been shown it.
struct Doom {
    Failure failure;
    bool told = false;
};

// What the operator is told of `doom` (UTF-8): its failure's one text
// ("Problemas al leer PEDIDOS-R: error de entrada/salida (92)!").
inline std::string toldAs(const Doom& doom) { return doom.failure.text(); }

// What a box says (Spanish, UTF-8): a form's own words, or the words of the
// failure dooming the running operation. Building them marks nothing: the
// failure counts as told when the runtime shows them (its showFailure, a
// notice or a stop that carries them), and a box that would tell a failure
// told already is not shown. Own words convert implicitly; failure words are
// made by failureWords().
struct Words {
    std::string text;
    bool failure = false;  // tells the failure dooming the operation

    Words() = default;
    Words(std::string own) : text(std::move(own)) {}
    Words(const char* own) : text(own) {}
    Words(std::string_view own) : text(own) {}
    bool empty() const { return text.empty(); }
};
// `text` as the words of the failure dooming the running operation.
Words failureWords(std::string text);

// A message for the operator that the layers below the forms raise (Spanish,
// UTF-8): shown once the procedure has ended, whatever way it ended. One that
// tells the operation's failure (`failure`) is shown as its words are.
struct Notice {
    std::string message;
    std::string title;
    bool failure = false;
};
// Raises `words` as a notice under `title`.
void notify(const Words& words, std::string title);

class Scope {
public:
    // Shared: what dooms the scope dooms the procedure that opened it in
    // the same action. Own: a write that is an operation of its own (a log
    // record of the session), whose failure, told, dooms nothing else.
    enum class Reach { Shared, Own };
    explicit Scope(Reach reach = Reach::Shared);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    // What doomed this scope, or nullptr.
    const Doom* doomed() const;
    // The notices raised in this scope (and in scopes since closed above
    // it), taken once.
    std::vector<Notice> takeNotices();

private:
    std::size_t depth_;
};

// The doom in effect where a form opens (none, or the failure of the
// procedure that opens it), carried into each action taken in that form.
class Carried {
public:
    Carried() = default;

private:
    friend Carried carriedDoom();
    friend class Action;
    std::shared_ptr<Doom> doom_;
};
// The doom of the innermost scope open on this thread, to be carried.
Carried carriedDoom();

// One user action (see the file's head): scopes opened directly under it
// start with `opening`, the doom of the form the input was taken in. What
// the action committed (noteDone) is its own: a note an earlier action left
// is not told for a failure of this one; when this action ends without a
// note of its own, the enclosing action's note is back (the procedure that
// opened the form goes on after it).
class Action {
public:
    explicit Action(const Carried& opening);
    ~Action();
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
};

// Dooms the innermost scope open on this thread with `failure` (the first
// is kept); nothing when none is open. The data layer's one call that dooms
// and ends the operation is platform::data::failOperation (failure.h).
void doom(Failure failure);
// A scope is open on this thread (an operation is running).
bool inOperation();
// What doomed the innermost scope open on this thread, or nullptr (also when none is open).
const Doom* doomed();
// The failure that doomed the innermost scope has been shown to the operator
// (in every scope that shares it); nothing when it is not doomed.
void markTold();
// Raises a notice in the innermost scope; outside any scope it is dropped
// (the caller logs what it tells).
void notify(Notice notice);

// The station's refusal to write (it stopped, platform::data) is told once
// for each input of the user: noted once it has been told or raised to be
// told, and forgotten at the user's next input (an Action begins), or,
// outside any user action, when the outermost scope ends. A procedure that
// goes on after a dialog whose click was refused (a form that leaves itself
// all the same) is still within that input: nothing more is told.
void noteRefusalTold();
bool refusalTold();

// What the user action has already committed, as the operator is to hear
// it before a failure that follows (UTF-8, its own separator included): set
// once a unit committed, and held for the whole action: the procedure that
// committed, the forms it opens, the close it asks for and the procedures
// of the forms below that wait for it (the floor's click that opened the
// payment), so that a failure told after a commit never reads as if nothing
// had been done. A later note replaces it (the latest commit is told).
void noteDone(std::string told);
// The note, once, for the first message shown after the innermost scope
// was doomed (the failure's, or a form's own words for it); empty when the
// scope is not doomed, the action has no note or its note was told.
std::string takeDoneBeforeFailure();

// Ends an operation with a message for the operator (Spanish, UTF-8) under
// the title of the system's message boxes (empty: the form's). One that
// tells a failure of a file carries its status (non-zero, the number of
// Failure::status): its words are the failure's, shown once. One without a message ends an operation whose
// failure was told already: nothing more is shown.
class Stopped : public std::runtime_error {
public:
    Stopped(const std::string& message, std::string title, int failureStatus = 0)
        : std::runtime_error(message), title_(std::move(title)), failureStatus_(failureStatus) {}
    const std::string& title() const { return title_; }
    // The data layer's status of the failure the message tells; 0 for a
    // stop that tells no failure of a file.
    int failureStatus() const { return failureStatus_; }

private:
    std::string title_;
    int failureStatus_ = 0;
};

}  // namespace platform::operation
