// A unit's transaction on one embedded database (UnitLink, store.h): a
// connection of its own, taken from the pool (an idle one when there is one)
// and given back at its end, on which every store of that database reads
// and writes while the unit lasts.
//
// On the shared database (its log, WAL) the commit only writes the log: it
// returns the log to sync, and the checkpoint the log's length calls for, in
// the unit's AfterTurn (log_sync.h), which the unit syncs and hands over once
// it has let go of the write turn. A link of any other database syncs in
// full at its commit and leaves nothing for after.
#pragma once

#include <memory>
#include <string>

#include "platform/data/log_sync.h"
#include "platform/data/sqlite_pool.h"
#include "platform/data/store.h"

namespace platform::data {

class SqliteLink final : public UnitLink {
public:
    // `syncAfterTurn`: the handle is on the shared database, at
    // synchronous=NORMAL, its transaction begun.
    SqliteLink(std::unique_ptr<StoreHandle> handle, bool syncAfterTurn);
    ~SqliteLink() override;
    StoreHandle* handle() const { return handle_.get(); }

    StoreCode commit(AfterTurn& after) override;
    void rollback() override;
    bool broken() const override;
    const std::string& lastError() const override { return error_; }

    // The log has grown to `pages` at the commit (the engine's log hook).
    void noteLogLength(const std::string& databasePath, int pages);

private:
    void giveBack();

    std::unique_ptr<StoreHandle> handle_;
    bool syncAfterTurn_ = false;
    std::string error_;
    AfterTurn left_;  // what the commit leaves for after the turn
};

// The unit's connection to `database`, if it has a transaction there: a
// table made while it holds the database's write lock is made inside it.
sqlite3* unitConnection(UnitLinks* unit, const std::string& database);

}  // namespace platform::data
