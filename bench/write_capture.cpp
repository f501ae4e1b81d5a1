// Capturing a station's writes; see write_capture.h.
#include "bench/write_capture.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "bench/raw_reference.h"
#include "platform/data/file_location.h"
#include "platform/data/sqlite_checkpointer.h"
#include "platform/data/sqlite_pool.h"

namespace bench {

namespace {

// The thread's own file, when set, takes its statements in place of the process-wide one, so no
// statement lands in both.
std::FILE* gCapture = nullptr;
thread_local std::FILE* tCapture = nullptr;

bool startsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

// SQLite calls this as a statement begins to run, so a write is noted before its outcome is known;
// the ROLLBACK line tells a reader that the writes before it were undone.
int traceStatement(unsigned type, void*, void* statement, void*) {
    std::FILE* out = tCapture ? tCapture : gCapture;
    if (type != SQLITE_TRACE_STMT || !out) return 0;
    auto* stmt = static_cast<sqlite3_stmt*>(statement);
    const char* sql = sqlite3_sql(stmt);
    if (!sql) return 0;
    if (startsWith(sql, "INSERT") || startsWith(sql, "UPDATE") || startsWith(sql, "DELETE")) {
        // The expansion is null when memory runs out or the text passes SQLite's length limit, and
        // that write is then left out. Otherwise the string is the caller's to release with
        // sqlite3_free.
        if (char* expanded = sqlite3_expanded_sql(stmt)) {
            std::fputs(expanded, out);
            std::fputc('\n', out);
            sqlite3_free(expanded);
        }
    } else if (startsWith(sql, "COMMIT")) {
        std::fputc('\n', out);
    } else if (startsWith(sql, "ROLLBACK")) {
        std::fputs("ROLLBACK\n", out);
    }
    return 0;
}

// Runs for each connection as it opens, which is why one already open stays untraced.
int onOpen(sqlite3* db, char**, const sqlite3_api_routines*) {
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, traceStatement, nullptr);
    return SQLITE_OK;
}

}  // namespace

bool snapshotBeforeCapture(const std::filesystem::path& workdir, const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto database = platform::data::sharedDatabasePath(workdir);
    std::string error;
    std::error_code copyError;
    // Settling comes first because only the database file is copied: changes still in a separate
    // log would be missing from the snapshot.
    if (platform::data::settleSqliteDatabase(database, error) &&
        std::filesystem::copy_file(database, folder / "snapshot.db", copyError))
        return true;
    std::fprintf(stderr, "no se pudo copiar la base para la referencia cruda: %s%s\n", error.c_str(),
                 copyError.message().c_str());
    return false;
}

void captureWritesTo(const std::filesystem::path& file) {
    if (gCapture) std::fclose(gCapture);
    gCapture = std::fopen(file.c_str(), "w");
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(onOpen));
}

void captureThreadWritesTo(const std::filesystem::path& file) {
    if (tCapture) std::fclose(tCapture);
    // Appending lets a station's file grow across rounds that each start new threads: after 20
    // rounds, capture-1.txt holds all 20.
    tCapture = file.empty() ? nullptr : std::fopen(file.c_str(), "a");
    if (tCapture) sqlite3_auto_extension(reinterpret_cast<void (*)()>(onOpen));
}

void stopCapturing() { sqlite3_reset_auto_extension(); }

std::vector<double> replayCapturedRounds(const std::filesystem::path& workdir, const std::filesystem::path& folder,
                                         int processes, int rounds, const std::function<void()>& runRounds) {
    if (!snapshotBeforeCapture(workdir, folder)) return {};
    // The connections open anew, traced; and again after, untraced.
    platform::data::drainSqlitePool();
    runRounds();
    // Tracing is unregistered before the second drain; the other way round, a connection opened in
    // between would stay traced.
    stopCapturing();
    platform::data::drainSqlitePool();
    return rawSameInLine(folder, folder / "snapshot.db", processes, rounds);
}

}  // namespace bench
