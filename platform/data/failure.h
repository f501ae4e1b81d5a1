// A failure of the files: one value, made where the data layer finds it, with
// one text, ending the operation it happens in.
//
// A read that failed, a write or a commit the files or the disk refused, and
// a record another station still held once its wait ran out (a counter, a
// stock record) are each made here as a Failure: the file's catalogue name,
// the cause in the station's words (or the status's), the status. It dooms
// the operation and every unit it concerns, and in an operation ends it
// there with FileFailed (stopAtFailure()): the forms runtime shows its text
// once, after what the action committed before. Callers never word a failure
// of the files themselves; they word only the refusals of their business
// ("Mesa bloqueada por otra estación!").
//
// Outside an operation (the data tool, a test without a scope) and while an
// exception unwinds (a guard's destructor), nothing is thrown: the status is
// answered as before and the doom, where a scope is open, stays.
#pragma once

#include <string>
#include <string_view>

#include "platform/data/status.h"
#include "platform/operation/operation.h"

namespace platform::data {

enum class FailureKind { Read, Write };

struct Failure {
    FailureKind kind = FailureKind::Read;
    std::string file;   // the catalogue name ("PEDIDOS-R"), or "DATOS" for a commit that names none
    std::string cause;  // what the layer knows of it, or the status's words ("disco lleno")
    Status status = Status::IoError;

    // "PEDIDOS-R: disco lleno (95)": what dooms record. The engine's own
    // words stay in the log lines of the layer that met them: the operator
    // reads the cause in the station's words only.
    std::string problem() const;
    // "Problemas al grabar PEDIDOS-R: disco lleno (95)!": what the operator reads.
    std::string text() const;
};

// The failure of `file` with `status`, and what the layer knows more of it
// (`cause`, in the station's words; empty: the status's own words).
Failure failureOf(FailureKind kind, std::string_view file, Status status, std::string_view cause = {});

// The title of the system's message boxes, under which a failed read is told
// (a refused write is told under the form's own).
inline constexpr std::string_view kSystemTitle = "QV";

// The stop that ends an operation with a failure of the files.
class FileFailed : public platform::operation::Stopped {
public:
    explicit FileFailed(const Failure& failure);
    // A stop for a failure already made the operation's doom: its words as the doom tells them.
    FileFailed(std::string text, Status status, FailureKind kind);
    Status status() const { return status_; }
    FailureKind kind() const { return kind_; }

private:
    Status status_;
    FailureKind kind_;
};

// An operation is running that a failure may end by throwing: a scope is
// open and no exception is unwinding the stack.
bool failureEndsOperation();

// Ends the running operation, where failureEndsOperation(), with the
// failure that doomed it (its first: the one told), a failure of `kind`
// with `status` having just doomed it (readFailed, writeFailed in
// unit_state.h). Nothing when the operation is not doomed.
void stopAtFailure(FailureKind kind, Status status);

}  // namespace platform::data
