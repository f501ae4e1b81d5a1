// How a screen names a data file that failed it: the file as the station
// knows it and what its last operation met ("DATA\BLOQUEO.DAT: archivo
// dañado (93)"), so that the operator is sent to the right file and cause.
#pragma once

#include <string>

namespace platform::data {
class IndexedFile;
}

namespace forms::common {

// UTF-8 (log lines): the file under the working folder with '\' between
// folders (its full path when it lives elsewhere, its table on a server),
// then the status text and code of the file's last operation.
std::string fileProblem(const platform::data::IndexedFile& file);

}  // namespace forms::common
