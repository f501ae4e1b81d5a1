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

}  // namespace bench
