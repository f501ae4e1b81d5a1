// How a log line names a data file that failed a screen: the file as the
// station knows it and what its last operation met ("DATA\BLOQUEO.DAT:
// archivo dañado (93)"), so that whoever reads the log is sent to the right
// file and cause. What the operator is told of it is the data layer's one
// failure value (platform/data/failure.h), never worded here.
#pragma once

#include <string>

#include "platform/operation/operation.h"

namespace platform::data {
class IndexedFile;
}

namespace forms::common {

// UTF-8 (log lines): the file under the working folder with '\' between
// folders (its full path when it lives elsewhere, its table on a server),
// then the status text and code of the file's last operation.
std::string fileProblem(const platform::data::IndexedFile& file);

// A box's words (platform/operation/operation.h): a form's own, or the
// failure's, told once a box shows them.
using platform::operation::failureWords;
using platform::operation::Words;

}  // namespace forms::common
