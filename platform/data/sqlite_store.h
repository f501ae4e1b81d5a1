// One indexed data file on SQLite (the embedded engine). With the files
// beside it (sqlite_open.cpp: opening and checking the file;
// sqlite_statement.h: what its statements share; sqlite_pool.h: its
// connections; sqlite_link.h: a unit's transaction; sqlite_checkpointer.h:
// the log's checkpoints; process_settings.cpp: the engine's settings) the
// only code that speaks SQLite.
//
// A rowid table holds each record whole, its primary key in a unique BLOB
// column and each alternate key beside a duplicate sequence, so duplicates
// come back in the order they were written. The shared files of a working
// folder are tables of one database (DATA/OSTREL.DB, in WAL mode), so that a
// unit of work over several of them is one transaction with one sync; a
// table's record length and keys are kept in the database's meta table
// under "<table>/". A station's scratch files and files named at run time
// are each a database of their own, with the table "rec". Every call is one
// statement (or one short write transaction); nothing stays open between
// calls, except inside an explicit bulk scope. Database handles come from a
// per-process pool, one kind per database.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/data/last_read.h"
#include "platform/data/store.h"

namespace platform::data {

struct StoreHandle;  // a pooled database connection
struct StoreMeta;    // what a store's meta table says

class SqliteStore final : public Store {
public:
    SqliteStore();
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // Opens the store at `address.path`; Damaged when the file is no store of
    // `layout`.
    StoreCode open(const StoreAddress& address, const Layout& layout, Durability durability, StoreOpen how) override;
    void close() override;
    void discard() override;
    bool isOpen() const override { return handle_ != nullptr; }
    const std::string& lastError() const override { return error_; }
    std::string_view engineWords() const override { return engineWords_; }
    std::string describe() const override { return label_; }

    StoreCode lookupPrimary(std::string_view primaryKey, StoreTarget& target) override;
    StoreCode findEqual(int key, std::string_view value, StoreRow& row) override;
    StoreCode findFrom(int key, std::string_view value, std::int64_t seq, bool inclusive, StoreRow& row) override;
    StoreCode findById(std::int64_t id, int key, StoreRow& row) override;
    StoreCode scanPrimary(std::string_view value, const std::function<bool(std::string_view record)>& visit,
                          ScanSpan span) override;
    StoreCode selectWhere(const std::function<bool(std::string_view record)>& keep,
                          std::vector<std::string>& records) override;

    StoreCode beginWrite() override;
    StoreCode commitWrite() override;
    void rollbackWrite() override;
    StoreCode insert(std::string_view record, bool& sharesAlternate) override;
    StoreCode update(const StoreTarget& target, std::string_view record, bool& sharesAlternate) override;
    StoreCode remove(const StoreTarget& target, std::string_view primaryKey) override;
    StoreCode removeAll() override;

    // Every commit of a bulk scope is synced (a scratch file too), so the
    // last one is durable.
    StoreCode exportRows(std::int64_t afterId, int limit, std::vector<StoredRecord>& rows,
                         std::int64_t& lastId) override;
    StoreCode importRow(const StoredRecord& row) override;

    StoreCode beginBulk(std::chrono::milliseconds interval) override;
    StoreCode endBulk() override;
    void abandonBulk() override;
    bool inBulk() const override { return bulk_; }

    // The store's file: a unit's transaction on it is the unit's own
    // connection to the file, begun with BEGIN IMMEDIATE and committed with
    // a full sync.
    std::string database() const override { return database_; }
    bool sharesDatabase() const override { return shared_; }
    void useUnit(UnitLinks* unit) override;
    StoreCode enterUnit() override;
    bool inUnit() const override { return linked_ != nullptr; }
    // The unit's connection began its transaction as the database's writer
    // (BEGIN IMMEDIATE): no other connection commits until it ends (or the
    // engine undoes it).
    bool othersCannotCommit() const override;

private:
    // The connection calls go through: the unit's inside a unit, else the store's own.
    StoreHandle& db() const { return linked_ ? *linked_ : *handle_; }
    // The steps of open.
    StoreCode checkPlace(bool exists, bool regular, bool create);
    StoreCode openHandle(const std::string& key, bool create);
    // `unchanging`: read as a file nobody writes (a read-only folder).
    StoreCode connect(const std::string& key, bool create, bool unchanging);
    bool sharedMemoryPossible() const;
    // Denied, with the reason, for a folder where the log cannot be made.
    StoreCode folderRefusesWrites();
    StoreCode readMeta(StoreMeta& meta, bool& noMeta);
    StoreCode failReading(int rc);
    StoreCode createSchema(StoreMeta& meta, bool create);
    StoreCode createSharedTable(StoreMeta& meta, bool create);
    StoreCode checkMeta(StoreMeta& meta);
    // The file's table is checked on the handle (made first where it may be).
    // `inScope`: a missing table of a load is made by its unit's first write.
    StoreCode checkTable(bool create, bool inScope);
    std::string sharedTableSchema() const;
    // A folder of the older layout (one database a file) not yet converted.
    bool formerLayoutLeft();
    // The SQL text of a statement kind for this store's table, built once.
    const std::string& sql(std::uint64_t kind, const std::function<std::string()>& build);

    // The record a stored value holds, into `record`; Damaged (with the
    // reason kept) when it is not a record of the layout's length.
    StoreCode unpacked(std::string_view stored, std::int64_t id, std::string& record);
    StoreCode fail(int rc, std::string_view what);
    StoreCode readRow(void* stmt, int key, StoreRow& row);
    // The first row of a prepared, bound row query; on an alternate key one
    // more step tells whether the next row in the key's order has the same
    // value (a duplicate follows).
    StoreCode firstRow(void* stmt, int key, StoreRow& row);
    StoreCode exec(const char* sql);
    // BEGIN IMMEDIATE; on the shared database Denied (nothing begun, the
    // station's writes stopped) when its folder was closed.
    StoreCode beginWriting();

    std::unique_ptr<StoreHandle> handle_;
    UnitLinks* unit_ = nullptr;
    StoreHandle* linked_ = nullptr;  // the unit's connection to this file, while in a unit
    std::filesystem::path path_;     // the database file
    std::string database_;
    bool shared_ = false;      // one table of the shared database
    std::string table_;        // its name there
    std::string rec_ = "rec";  // the table as SQL names it
    std::filesystem::path formerPath_;
    std::string label_;           // the file as messages name it
    bool createPending_ = false;  // the table is made by the unit's first write
    std::unordered_map<std::uint64_t, std::string> sql_;
    Layout layout_;
    Durability durability_ = Durability::Full;
    std::string error_;
    std::string engineWords_;  // sqlite3_errmsg's, in error_ after ": "
    LastRead lastRead_;     // the record read last, forgotten at any write
    std::string packed_;    // the record being written, as stored
    std::string unpacked_;  // the record a scan visits
    bool readOnly_ = false;
    bool bulk_ = false;
    std::chrono::milliseconds bulkInterval_{50};
    std::chrono::steady_clock::time_point bulkCommitted_;
};

}  // namespace platform::data
