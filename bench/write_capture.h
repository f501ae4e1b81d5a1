// The writes a benchmark's stations make, kept so that the raw engine can
// make the very same ones (bench/raw_reference.h, rawSameInLine): every
// insert, rewrite and delete statement the data layer runs in this process,
// as the engine expands it (its bound values written in), one line each, and
// an empty line at each commit ("ROLLBACK" at a transaction undone).
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace bench {

// The state captured writes start from: the shared database of `workdir`
// settled (its log copied in, the station's connections closed) and copied
// to `folder`/snapshot.db, the folder made anew. False, with the reason on
// standard error, when it cannot be.
bool snapshotBeforeCapture(const std::filesystem::path& workdir, const std::filesystem::path& folder);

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

// The raw engine's times making again the very writes of `rounds` rounds of
// stations that are threads of this process (rawSameInLine, `processes` in
// line): the shared database of `workdir` settled and copied to `folder`,
// the pool drained so that the stations' connections open traced,
// `runRounds` run (each station thread captures its own writes into
// `folder`), the pool drained again, then the raw processes on the copy.
// Nothing when the database could not be copied.
std::vector<double> replayCapturedRounds(const std::filesystem::path& workdir, const std::filesystem::path& folder,
                                         int processes, int rounds, const std::function<void()>& runRounds);

}  // namespace bench
