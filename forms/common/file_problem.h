// How a screen names a data file that failed it: the file as the station
// knows it and what its last operation met ("DATA\BLOQUEO.DAT: archivo
// dañado (93)"), so that the operator is sent to the right file and cause.
#pragma once

#include <string>
#include <string_view>

#include "platform/data/status.h"
#include "platform/operation/operation.h"

namespace platform::data {
class IndexedFile;
}

namespace forms::common {

// UTF-8 (log lines): the file under the working folder with '\' between
// folders (its full path when it lives elsewhere, its table on a server),
// then the status text and code of the file's last operation.
std::string fileProblem(const platform::data::IndexedFile& file);

// "Problemas al leer MESAS: error de entrada/salida (92)!" (UTF-8): the one
// message for a file a form could not read, naming the file, the cause and
// the status of its last operation, in the words the data layer dooms the
// operation with.
std::string readProblemMessage(const platform::data::IndexedFile& file);
// The same for a file known by name only (a look-up that opened and closed
// it, or one found missing): "Problemas al leer CAJAS: archivo no existe (35)!".
std::string readProblemMessage(std::string_view fileName, const platform::data::FileOutcome& outcome);
// The same for a look-up that answered only "failed": the failure that
// doomed the operation, which names the file, its cause and its status; a
// failure that doomed nothing is the file found missing (35).
std::string readProblemMessage(std::string_view fileName);

// What the operator is told of a file that failed the operation, in the one
// shape: "Problemas al leer NAME: cause (NN)!" for a failed open or read,
// "Problemas al grabar NAME: cause (NN)!" for a failed write; a write the
// stopped station refused ("97") is told by the stopped station's message
// alone, never by the file's.
enum class FileAccess { Read, Write };
std::string failureMessage(const platform::data::IndexedFile& file, FileAccess access);
// The same for an outcome of the file named `fileName` (a unit's commit),
// its cause told by the status alone: a unit's problem may name a path.
std::string failureMessage(std::string_view fileName, const platform::data::FileOutcome& outcome, FileAccess access);

// What the operator is told of a write to `file` that failed and came back:
// in an operation only the stopped station's refusal ("97") of a file kept
// outside units does (a refusal of the files, or the stopped station's of
// any other file, ended the operation at the write,
// platform/data/write_failed.h), told in the station's words; outside one
// (the data tool, a test), the failure dooming the operation or the write's
// own in the one shape.
std::string writeProblemMessage(const platform::data::IndexedFile& file);

// What the operator is told of a write to `file` that did not go: a refusal
// of the record itself (held by another station, a key already there, gone)
// in the form's own words, `refused`; the stopped station's refusal in its
// words (writeProblemMessage).
std::string writeRefusalMessage(const platform::data::IndexedFile& file, std::string_view refused);

// A box's words (platform/operation/operation.h): a form's own, or the
// failure's, told once a box shows them.
using platform::operation::failureWords;
using platform::operation::Words;

// A look-up that failed for another reason than a missing record: the file
// could not be opened or read ("35", "9x" …), never "not found".
bool isFileFailure(const platform::data::FileOutcome& outcome);

}  // namespace forms::common
