// The embedded engine's connections and their per-process pool.
#include "platform/data/sqlite_pool.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cctype>
#include <thread>

#include "platform/data/sqlite_checkpointer.h"

namespace platform::data {

namespace {

constexpr std::chrono::seconds kBusyLimit{5};
constexpr std::size_t kPoolIdleMax = 32;

}  // namespace

bool statFile(const std::filesystem::path& path, FileId& id, bool& regular) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    id = {st.st_dev, st.st_ino};
    regular = S_ISREG(st.st_mode);
    return true;
}

StoreHandle::~StoreHandle() {
    for (auto& [sql, stmt] : statements) sqlite3_finalize(stmt);
    if (db) sqlite3_close_v2(db);
}

int StoreHandle::prepare(const std::string& sql, sqlite3_stmt*& stmt) {
    auto it = statements.find(sql);
    if (it != statements.end()) {
        stmt = it->second;
        return SQLITE_OK;
    }
    int rc = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                                nullptr);
    if (rc == SQLITE_OK) statements.emplace(sql, stmt);
    return rc;
}

std::string poolKey(const std::filesystem::path& path, Durability durability, bool readOnly) {
    return path.string() + (durability == Durability::Full ? "|F" : "|N") + (readOnly ? "|R" : "|W");
}

std::string uriOf(const std::filesystem::path& path, bool unchanging) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : std::filesystem::absolute(path).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return unchanging ? uri + "?immutable=1" : uri;
}

// The engine meets a lock another connection holds: a writer outside the
// file's write turn (a schema being made, a file being emptied at its
// opening, a copy) or a reader meeting a log being reset. It asks again
// after short sleeps, up to the limit: the engine's own handler sleeps in
// growing steps up to 100 ms, and a waiter would sleep on long after the
// lock was free.
int busyWait(void* handle, int count) {
    auto& since = static_cast<StoreHandle*>(handle)->busySince;
    const auto now = std::chrono::steady_clock::now();
    if (count == 0) since = now;
    if (now - since >= kBusyLimit) return 0;
    std::this_thread::sleep_for(std::chrono::microseconds(count < 20 ? 50 : 200));
    return 1;
}

IdlePool<StoreHandle>& sqlitePool() {
    static IdlePool<StoreHandle> instance(kPoolIdleMax);
    return instance;
}

void drainSqlitePool() {
    settleCheckpoints();
    sqlitePool().drain();
}

}  // namespace platform::data
