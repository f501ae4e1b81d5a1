// The writes a benchmark's stations make, kept so that the raw engine can
// make the very same ones (bench/raw_reference.h, rawSameInLine): every
// insert, rewrite and delete statement the data layer runs in this process,
// as the engine expands it (its bound values written in), one line each, and
// an empty line at each commit ("ROLLBACK" at a transaction undone).
#pragma once

#include <filesystem>

namespace bench {

// From now on, in this process: each connection opened after this call
// writes its statements to `file` (made anew). Meant for untimed runs: the
// expansion costs the station time.
void captureWritesTo(const std::filesystem::path& file);

// The same for the calling thread's statements only (a benchmark whose
// stations are threads), appended to `file`; an empty path ends the thread's
// capture. Connections opened before the first capture are not traced: the
// caller drains the connection pool first.
void captureThreadWritesTo(const std::filesystem::path& file);

// Connections opened from now on are not traced (those traced stay so until
// they close: drain the pool after it).
void stopCapturing();

}  // namespace bench
