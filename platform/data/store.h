// The seam between the indexed-file layer and a storage engine: the calls an
// engine answers for one data file. The embedded engine keeps each file in a
// SQLite database under the working folder (sqlite_store.h); the server engine
// keeps every file as a table of one PostgreSQL database (pg_store.h).
//
// Promise of every engine: a failed call changes nothing; rows come back in
// the unsigned byte order of their key, duplicates of an alternate key in the
// order they were written (a per-key sequence); a missing file answers
// Missing, one laid out for other records Damaged, with lastError() naming it.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/held_look.h"
#include "platform/data/layout.h"

namespace platform::data {

// Denied: the operating system refused access (permissions, a read-only
// file system); Full: no room left on the disk.
// Lost: the server connection ended; Unsure: a commit whose outcome could not
// be learnt (the connection lost at the commit, and not found again).
enum class StoreCode { Ok, NotFound, Duplicate, Missing, Busy, IoError, Damaged, Denied, Full, Lost, Unsure };

// How much of a file a scan reads: a few records from a key (a table's
// lines), or a long run of it (a listing, a report, a day's copy).
enum class ScanSpan { Few, Many };

enum class Durability { Full, Normal };

// How open treats a missing file and the records of an existing one.
enum class StoreOpen {
    Existing,       // the file must be there (Missing otherwise); its records stay
    CreateEmpty,    // a missing file is made, an existing one emptied
    CreateMissing,  // a missing file is made, an existing one kept as it is
    ReadOnly,       // as Existing, for reads only: a file or folder this user
                    // may only read opens, and every write is refused
    CreateInScope,  // as CreateMissing, for a load: the server engine makes a
                    // missing table in the transaction of the first bulk
                    // scope, so it appears with that scope's records at its
                    // end or not at all; the embedded engine makes it at once
};

struct StoreRow {
    std::int64_t id = 0;
    std::int64_t ver = 0;
    std::int64_t seq = 0;           // duplicate sequence of the key used (0 for the primary key)
    std::string key;                // value of the key used
    std::string data;               // the whole record
    bool duplicateFollows = false;  // the next record in the key's order has the same value
};

// A record found by its primary key: its row id, version and alternate key
// values (index 0 unused).
struct StoreTarget {
    std::int64_t id = 0;
    std::int64_t ver = 0;
    std::vector<std::string> alternates;
    // Set where the store looks itself, in the change's own statement,
    // whether another session holds the record's lock (looksForHolders()):
    // the change then leaves a record held elsewhere as it is, NotFound.
    std::optional<HeldLook> unlessHeld;
};

// A record with its duplicate sequences as stored (index 0 unused), so that
// a copy keeps the order of every alternate key's duplicates.
struct StoredRecord {
    std::string data;
    std::vector<std::int64_t> seqs;
};

// Where one data file lives: its file on this machine (embedded engine) and
// its table name on a server (server engine). On the embedded engine a
// working folder's shared files are tables of one database, `database`,
// named `table`; `path` is then the file's name of the older layout (one
// database a file), looked at only to refuse a folder not yet converted
// (empty: nothing to look at). An empty `database`: the file is a database
// of its own at `path` (scratch files, files named at run time).
struct StoreAddress {
    std::filesystem::path path;
    std::string table;
    std::filesystem::path database;
};

struct AfterTurn;  // what a commit leaves for after the unit's write turn (log_sync.h)

// One transaction of a unit of work (unit_of_work.h) on one database: a
// connection of its own in one open transaction, which every store of that
// database reads and writes through while the unit lasts, committed once.
class UnitLink {
public:
    virtual ~UnitLink() = default;
    // Commits durably; on a failure nothing of the transaction stays, or,
    // where the engine cannot tell at once, it finds out which (the server
    // engine looks the unit's id up after a lost connection). A commit that
    // leaves its durability for after the unit's write turn (the embedded
    // engine's shared database: the log's sync, its checkpoint) adds what is
    // left to `after`, which the unit syncs once it has let go of the turn;
    // the commit is durable only then. Any other commit adds nothing.
    [[nodiscard]] virtual StoreCode commit(AfterTurn& after) = 0;
    virtual void rollback() = 0;
    // The transaction can no longer commit (its connection was lost, or the
    // engine undid it after a failed write).
    virtual bool broken() const = 0;
    virtual const std::string& lastError() const = 0;
    // A refused commit's cause in the operator's words (a server that only
    // reads, say); empty where the status's own words tell it.
    virtual std::string_view refusalCause() const { return {}; }
};

// The open transactions of a unit, by database, as a store sees them.
class UnitLinks {
public:
    virtual ~UnitLinks() = default;
    virtual UnitLink* link(const std::string& database) = 0;
    virtual UnitLink* addLink(const std::string& database, std::unique_ptr<UnitLink> link) = 0;
    // The unit's own id ("<station>-<pid>-<time>-<n>"), written inside its
    // transaction where the engine needs it to learn a lost commit's outcome.
    virtual const std::string& id() const = 0;
};

class Store {
public:
    virtual ~Store() = default;

    // Opens the file, treating a missing file and an existing one as `how`
    // says. A failed open changes nothing.
    [[nodiscard]] virtual StoreCode open(const StoreAddress& address, const Layout& layout, Durability durability, StoreOpen how) = 0;
    virtual void close() = 0;
    // Closes the store and removes its file: one this process made and must
    // not leave behind. What cannot be removed is logged.
    virtual void discard() = 0;
    virtual bool isOpen() const = 0;
    virtual const std::string& lastError() const = 0;
    // The engine's own words at the end of lastError() (English), which a
    // box never shows: for the log only. Empty when it has none.
    virtual std::string_view engineWords() const { return {}; }
    // The engine's kind of refusal of the last failed call, in Spanish, as
    // the cause a box shows ("el servidor de datos sólo admite lectura");
    // empty where the status's own words say it.
    virtual std::string_view refusalCause() const { return {}; }
    // The file for log lines (a path, or a server with its password masked and a table).
    virtual std::string describe() const = 0;

    // Reads. `key` is the key index of the layout.
    [[nodiscard]] virtual StoreCode lookupPrimary(std::string_view primaryKey, StoreTarget& target) = 0;
    [[nodiscard]] virtual StoreCode findEqual(int key, std::string_view value, StoreRow& row) = 0;
    // The first record at or after (value, seq) in the key's order (`inclusive`)
    // or strictly after it.
    [[nodiscard]] virtual StoreCode findFrom(int key, std::string_view value, std::int64_t seq, bool inclusive, StoreRow& row) = 0;
    [[nodiscard]] virtual StoreCode findById(std::int64_t id, int key, StoreRow& row) = 0;
    // Every record from the first whose primary key is >= `value` on, in
    // primary-key order; `visit` returns false to stop. `span` says how much
    // of the file the caller expects to read (an engine may read a long span
    // another way).
    [[nodiscard]] virtual StoreCode scanPrimary(std::string_view value, const std::function<bool(std::string_view record)>& visit,
                                  ScanSpan span);
    // Every record `keep` answers true for, in primary-key order.
    [[nodiscard]] virtual StoreCode selectWhere(const std::function<bool(std::string_view record)>& keep,
                                  std::vector<std::string>& records);

    // Writes, between beginWrite() and commitWrite()/rollbackWrite().
    [[nodiscard]] virtual StoreCode beginWrite() = 0;
    [[nodiscard]] virtual StoreCode commitWrite() = 0;
    virtual void rollbackWrite() = 0;
    // Each write is one statement. `sharesAlternate` tells that an alternate
    // key value now has duplicates.
    [[nodiscard]] virtual StoreCode insert(std::string_view record, bool& sharesAlternate) = 0;
    // Update and remove change the target only while it is still at its
    // version under the primary key of `record` / `primaryKey`; NotFound
    // otherwise, with nothing changed. Update sets only the alternate keys
    // that differ from the target's.
    [[nodiscard]] virtual StoreCode update(const StoreTarget& target, std::string_view record, bool& sharesAlternate) = 0;
    [[nodiscard]] virtual StoreCode remove(const StoreTarget& target, std::string_view primaryKey) = 0;
    [[nodiscard]] virtual StoreCode removeAll() = 0;
    // Update and remove honour a target's unlessHeld (a server, where asking
    // for a lock's holders is a round trip of its own).
    virtual bool looksForHolders() const { return false; }

    // Bulk scope: one transaction committed at least every `interval` (and at
    // the end), each write in a savepoint of its own; the last commit is durable.
    // Copies: up to `limit` records after row `afterId` in the order they
    // were added (`lastId`: the last row given), and a record added with the
    // sequences given; the import is a write (between beginWrite and commitWrite).
    [[nodiscard]] virtual StoreCode exportRows(std::int64_t afterId, int limit, std::vector<StoredRecord>& rows,
                                 std::int64_t& lastId) = 0;
    [[nodiscard]] virtual StoreCode importRow(const StoredRecord& row) = 0;

    [[nodiscard]] virtual StoreCode beginBulk(std::chrono::milliseconds interval) = 0;
    [[nodiscard]] virtual StoreCode endBulk() = 0;
    // Ends the scope without its last commit: what it wrote since its last
    // commit is undone (all of it for a scope of one transaction).
    virtual void abandonBulk() = 0;
    virtual bool inBulk() const = 0;

    // Units of work. The database this store's file lives in: files of one
    // database share a unit's transaction.
    virtual std::string database() const = 0;
    // The file is one table of a database other files live in too (the
    // embedded engine's shared database, a server's shared files): a bulk
    // scope on it is a unit of work (on the embedded engine a write to it
    // waits for the database's write turn).
    virtual bool sharesDatabase() const { return false; }
    // The unit whose transaction the next calls go through where it has one
    // on this store's database (reads included, so a unit reads its own
    // writes); nullptr: none. Set before every call by the file layer.
    virtual void useUnit(UnitLinks* unit) = 0;
    // Makes sure the unit set by useUnit() has its transaction on this
    // store's database, beginning it when missing. Inside it beginWrite,
    // commitWrite and rollbackWrite do nothing: every write is one statement
    // that changes nothing when it fails, and the unit commits.
    [[nodiscard]] virtual StoreCode enterUnit() = 0;
    // The next writes go through a unit's transaction.
    virtual bool inUnit() const = 0;
    // The writes that follow, until told otherwise, are the last of their
    // unit (a write that is a unit of its own): an engine may send the
    // unit's commit in the round trip of such a write's statement. The
    // commit's answer is still told by the unit's commit (UnitLink::commit).
    virtual void endsUnit(bool last) { (void)last; }
    // Whether the reads made now see every change another station could
    // commit before this store's next read: true where the unit's
    // transaction keeps every other writer of the database out until it ends.
    virtual bool othersCannotCommit() const { return false; }
};

// The engine a data location names: "" for the embedded one, a
// "postgresql://" location for the server.
std::unique_ptr<Store> makeStore(const std::string& location);

// Closes every idle pooled handle and connection (tests that remove their
// folder or database; process end).
void drainStorePool();

}  // namespace platform::data
