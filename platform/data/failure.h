// A failure of the files: one value, made where the data layer finds it, with
// one text, ending the operation it happens in.
//
// A read that failed, a write or a commit the files or the disk refused, a
// record another station holds (at once, or still once its wait ran out: a
// counter, a stock record), and a file the operation requires that is
// missing are each made here as a Failure (platform/operation/failure.h):
// the file's catalogue name, the cause in the station's words (or the
// status's), the status. It dooms the operation and every unit it concerns,
// and in an operation ends it there with FileFailed (failOperation(),
// stopAtFailure()): the operation's doom holds the value whole, and the
// forms runtime shows its one text once, after what the action committed
// before. Callers never word a failure of the files themselves; they word
// only the refusals of their business ("Mesa bloqueada por otra estación!",
// asked for with LockMode::TryWith, indexed_file.h).
//
// Outside an operation (the data tool, a data-layer test without a scope) and
// while an exception unwinds (a guard's destructor), nothing is thrown: the
// status is answered as before and the doom, where a scope is open, stays.
#pragma once

#include <string>
#include <string_view>

#include "platform/data/status.h"
#include "platform/operation/failure.h"
#include "platform/operation/operation.h"

namespace platform::data {

using platform::operation::Failure;
using platform::operation::FailureKind;

// The number a Failure carries for `status` ("92": 92), and back.
int statusNumber(Status status);
Status statusOfNumber(int number);

// The failure of `file` with `status`, and what the layer knows more of it
// (`cause`, in the station's words; empty: the status's own words).
Failure failureOf(FailureKind kind, std::string_view file, Status status, std::string_view cause = {});
// The station's own refusal (kind Station): `problem` for the log and the
// units it dooms, `words` for the operator.
Failure stationRefusal(Status status, std::string problem, std::string words);

// The title of the system's message boxes, under which a failed read is told
// (a refused write is told under the form's own).
inline constexpr std::string_view kSystemTitle = "QV";

// The stop that ends an operation with a failure of the files: the failure
// itself, whole.
class FileFailed : public platform::operation::Stopped {
public:
    explicit FileFailed(Failure failure);
    const Failure& failure() const { return failure_; }
    Status status() const { return statusOfNumber(failure_.status); }
    FailureKind kind() const { return failure_.kind; }

private:
    Failure failure_;
};

// An operation is running that a failure may end by throwing: a scope is
// open and no exception is unwinding the stack.
bool failureEndsOperation();

// The one call that dooms and ends: every unit open on this thread and the
// operation are doomed with `failure` (an earlier doom is kept, and told),
// and, where failureEndsOperation(), the operation ends here with FileFailed
// carrying the operation's failure. Outside one it returns.
void failOperation(const Failure& failure);

// Ends the running operation, where failureEndsOperation(), with the
// failure that doomed it (its first: the one told). Nothing when the
// operation is not doomed.
void stopAtFailure();

}  // namespace platform::data
