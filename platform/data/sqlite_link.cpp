// A unit's transaction on one embedded database.
#include "platform/data/sqlite_link.h"

#include <sqlite3.h>

#include <cerrno>

namespace platform::data {

namespace {

// A unit's commit on the shared database leaves the log's checkpoint for
// after the turn (log_sync.h) instead of running it inside the commit.
int checkpointLater(void* link, sqlite3* db, const char* database, int pages) {
    static_cast<SqliteLink*>(link)->noteLogLength(sqlite3_db_filename(db, database), pages);
    return SQLITE_OK;
}

}  // namespace

SqliteLink::SqliteLink(std::unique_ptr<StoreHandle> handle, bool syncAfterTurn)
    : handle_(std::move(handle)), syncAfterTurn_(syncAfterTurn) {
    // Its checkpoint too waits until the turn is let go.
    if (syncAfterTurn_) sqlite3_wal_hook(handle_->db, checkpointLater, this);
}

SqliteLink::~SqliteLink() { rollback(); }

void SqliteLink::noteLogLength(const std::string& databasePath, int pages) {
    if (pages >= kCheckpointPages / 2) left_.checkpoint(databasePath, pages >= kWaitedCheckpointPages);
}

StoreCode SqliteLink::commit(AfterTurn& after) {
    if (!handle_) return StoreCode::IoError;
    const int rc = sqlite3_exec(handle_->db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        error_ = handle_->key.substr(0, handle_->key.find('|')) + ": COMMIT: " + sqlite3_errmsg(handle_->db);
        const int err = sqlite3_system_errno(handle_->db);
        rollback();
        if ((rc & 0xff) == SQLITE_FULL || err == ENOSPC || err == EDQUOT) return StoreCode::Full;
        if ((rc & 0xff) == SQLITE_READONLY || err == EACCES || err == EROFS) return StoreCode::Denied;
        return (rc & 0xff) == SQLITE_BUSY ? StoreCode::Busy : StoreCode::IoError;
    }
    if (syncAfterTurn_) left_.syncLog(std::string(sqlite3_db_filename(handle_->db, "main")) + "-wal");
    after.add(std::move(left_));
    giveBack();
    return StoreCode::Ok;
}

void SqliteLink::rollback() {
    if (!handle_) return;
    if (!sqlite3_get_autocommit(handle_->db)) sqlite3_exec(handle_->db, "ROLLBACK", nullptr, nullptr, nullptr);
    giveBack();
}

bool SqliteLink::broken() const { return !handle_ || sqlite3_get_autocommit(handle_->db); }

// Idle connections of the pool sync every commit in full and checkpoint
// the log themselves.
void SqliteLink::giveBack() {
    if (syncAfterTurn_) {
        sqlite3_exec(handle_->db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        sqlite3_wal_autocheckpoint(handle_->db, kCheckpointPages);
    }
    sqlitePool().give(std::move(handle_));
}

sqlite3* unitConnection(UnitLinks* unit, const std::string& database) {
    if (!unit) return nullptr;
    UnitLink* link = unit->link(database);
    return link ? static_cast<SqliteLink*>(link)->handle()->db : nullptr;
}

}  // namespace platform::data
