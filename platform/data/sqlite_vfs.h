// The embedded engine's file layer: the operating system's files as SQLite
// reads them, watched for I/O errors.
//
// SQLite answers some failed reads of the disk as a damaged file: a page
// whose read failed with EIO comes back as SQLITE_CORRUPT, and
// sqlite3_system_errno() then says nothing. Every handle of the stores opens
// through this layer, which remembers (per thread) that a read or write of
// the disk failed, so that the store tells an I/O error ("92") from a file
// that is really damaged ("93").
#pragma once

#include <cstdint>

namespace platform::data {

// The name of the layer to open handles with (registered at the first call).
const char* watchedVfsName();

// Whether a read or write of the disk failed on this thread since the last
// call; the call forgets it.
bool takeDiskError();

// Test seam: the `n`th read of the disk from now, through this layer, fails
// as the operating system's EIO does (0: none).
void armDiskReadFault(std::uint64_t n);

}  // namespace platform::data
