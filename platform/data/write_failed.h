// A write or a commit the files or the disk refused ("91"–"95": busy past the
// wait, an I/O error, a damaged file, no permission, a full disk), on either
// engine, ends the running operation where it happens: the data layer dooms
// the operation with the failure, in the one shape "Problemas al grabar
// NAME: cause (NN)!" (writeFailed, unit_state.h), and throws WriteFailed
// from the write or the commit that was refused. The forms runtime catches
// it around every procedure and tells it once, after what the action
// committed before; nothing the procedure would have done after it is done.
//
// Nothing is thrown outside an operation (the data tool, a test without a
// scope: the status is answered as before), nor while the stack unwinds (a
// guard writing in its destructor). A write refused for its record ("22",
// "23", "99") is never a WriteFailed: the operation decides what it means.
// The station's own refusals ("96" unsure, "97" stopped, and any refusal
// once it stopped writing, its folder closed under it included) are told by
// the station, as unit_of_work.h says.
#pragma once

#include <string>

#include "platform/data/status.h"
#include "platform/operation/operation.h"

namespace platform::data {

class WriteFailed : public platform::operation::Stopped {
public:
    WriteFailed(const std::string& message, Status status)
        : platform::operation::Stopped(message, {}, static_cast<int>(status)), status_(status) {}
    Status status() const { return status_; }

private:
    Status status_;
};

// A refusal by the files or the disk ("91"–"95"), as opposed to a refusal of
// a record or the station's own.
bool refusedByFiles(Status status);

// Ends the running operation with WriteFailed when `status` is a refusal by
// the files (refusedByFiles) that doomed it: its words are the failure
// dooming the operation (the first one, as the runtime tells it). Nothing
// outside an operation or while an exception unwinds.
void stopAtRefusal(Status status);

}  // namespace platform::data
