// A write or a commit the files or the disk refused ("91"–"95": busy past the
// wait, an I/O error, a damaged file, no permission, a full disk), on either
// engine, ends the running operation where it happens: the data layer raises
// the failure (failure.h), told in its one text "Problemas al grabar NAME:
// cause (NN)!", from the write or the commit that was refused. The forms
// runtime catches it around every procedure and tells it once, after what
// the action committed before; nothing the procedure would have done after
// it is done.
//
// Nothing is thrown outside an operation (the data tool, a test without a
// scope: the status is answered as before), nor while the stack unwinds (a
// guard writing in its destructor). A write refused for its record ("22",
// "23") is never a failure: the operation decides what it means; one held
// by another station ("99") is, in an operation, the failure of that
// record (indexed_file.h, LockMode).
// The station's own refusals ("96" unsure, "97" stopped, and any refusal
// once it stopped writing, its folder closed under it included) are told by
// the station, as unit_of_work.h says.
#pragma once

#include "platform/data/failure.h"
#include "platform/data/status.h"

namespace platform::data {

// The stop a refused write or commit ends its operation with.
using WriteFailed = FileFailed;

// A refusal by the files or the disk ("91"–"95"), as opposed to a refusal of
// a record or the station's own.
bool refusedByFiles(Status status);

// Ends the running operation when `status` is a refusal by the files
// (refusedByFiles) that doomed it: its words are the failure dooming the
// operation (the first one, as the runtime tells it). Nothing outside an
// operation or while an exception unwinds.
void stopAtRefusal(Status status);

}  // namespace platform::data
