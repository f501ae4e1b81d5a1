// One operation: what a user does in one step (a click, a key, a form's
// opening), with every read and write it makes on this thread.
//
// The forms runtime opens a Scope around every procedure it runs; code that
// runs an operation outside a form (a tool, a test) opens one itself. A
// failure the operation cannot recover from (a read of a data file that
// failed) dooms the innermost open scope: the data layer then refuses to
// commit any unit of work opened in it, so that no operation commits a
// result computed on what it could not read. A doom is never lifted; the
// next procedure runs in a scope of its own.
//
// Stopped is the exception that ends an operation with a message for the
// operator: the forms runtime catches it around every procedure, shows its
// text and, when it was thrown while the form opened, closes the form. A
// procedure that ends doomed without having shown any message is told the
// same way, with what doomed it: no failed read goes unsaid.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace platform::operation {

struct Doom {
    int status = 0;       // the data layer's status (platform::data::Status)
    std::string problem;  // the file and the reason, Spanish, UTF-8
};

// A message for the operator that the layers below the forms raise (Spanish,
// UTF-8): shown once the procedure has ended, whatever way it ended.
struct Notice {
    std::string message;
    std::string title;
};

class Scope {
public:
    Scope();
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

// Dooms the innermost scope open on this thread (the first reason is kept);
// nothing when none is open.
void doom(int status, std::string problem);
// What doomed the innermost scope open on this thread, or nullptr (also when none is open).
const Doom* doomed();
// Raises a notice in the innermost scope; outside any scope it is dropped
// (the caller logs what it tells).
void notify(Notice notice);

// Ends an operation with a message for the operator (Spanish, UTF-8) under
// the title of the system's message boxes.
class Stopped : public std::runtime_error {
public:
    Stopped(const std::string& message, std::string title) : std::runtime_error(message), title_(std::move(title)) {}
    const std::string& title() const { return title_; }

private:
    std::string title_;
};

}  // namespace platform::operation
