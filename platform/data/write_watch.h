// A watch over the writes of the shared data files, for the tests: told the
// name of each shared file (never a station's scratch file) as a write of it
// (a new record, a rewrite, a delete, an emptying) is about to be made, on
// the thread that makes it. The tests' station sets one to find a write made
// by a form that did not say it writes (platform/forms/write_declarations.h).
// None is set in a station: the write path then costs one relaxed load.
#pragma once

#include <string_view>

namespace platform::data {

using SharedWriteWatch = void (*)(std::string_view file);

// Sets the watch (nullptr: none); answers the one it replaces.
SharedWriteWatch watchSharedWrites(SharedWriteWatch watch);

// The write path's call: tells the watch, if any, of a write of `file`.
void aboutToWriteShared(std::string_view file);

}  // namespace platform::data
