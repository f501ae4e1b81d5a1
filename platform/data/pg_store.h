// One indexed data file as a table of a PostgreSQL database (the server
// engine, for stations on several computers): the only code that speaks SQL
// to the server.
//
// Table layout: id bigserial, ver, k0 bytea unique (the primary key), per
// alternate key kN bytea with its duplicate sequence sN (an index on both),
// data bytea (the record whole). bytea compares as unsigned bytes, the files'
// own key order. The table "ostrel_files" keeps each table's record length
// and keys, checked at open. Writes that draw a duplicate sequence take a
// transaction lock on the table, so the sequences grow in write order; scratch files are
// unlogged tables. A lost connection fails the call (IoError, the reason in
// lastError()) and the next call connects again. A single write whose
// connection was lost once it may have reached the server is looked up by
// its row (pg_lost_answer.h): made, not made, or unknown (Unsure).
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/data/last_read.h"
#include "platform/data/pg_connection.h"
#include "platform/data/pg_lost_answer.h"
#include "platform/data/server_states.h"
#include "platform/data/store.h"

namespace platform::data {

class PgStore final : public Store {
public:
    explicit PgStore(std::string location);
    ~PgStore() override;
    PgStore(const PgStore&) = delete;
    PgStore& operator=(const PgStore&) = delete;

    StoreCode open(const StoreAddress& address, const Layout& layout, Durability durability, StoreOpen how) override;
    void close() override;
    void discard() override;
    bool isOpen() const override { return open_; }
    const std::string& lastError() const override { return error_; }
    // The server's kind of refusal while error_ is still the failure it was
    // given for (server_states.h).
    std::string_view refusalCause() const override { return error_ == causeOf_ ? cause_ : std::string_view(); }
    std::string describe() const override;

    StoreCode lookupPrimary(std::string_view primaryKey, StoreTarget& target) override;
    StoreCode findEqual(int key, std::string_view value, StoreRow& row) override;
    StoreCode findFrom(int key, std::string_view value, std::int64_t seq, bool inclusive, StoreRow& row) override;
    StoreCode findById(std::int64_t id, int key, StoreRow& row) override;

    StoreCode beginWrite() override;
    StoreCode commitWrite() override;
    void rollbackWrite() override;
    StoreCode insert(std::string_view record, bool& sharesAlternate) override;
    StoreCode update(const StoreTarget& target, std::string_view record, bool& sharesAlternate) override;
    StoreCode remove(const StoreTarget& target, std::string_view primaryKey) override;
    StoreCode removeAll() override;
    bool looksForHolders() const override { return true; }

    StoreCode exportRows(std::int64_t afterId, int limit, std::vector<StoredRecord>& rows,
                         std::int64_t& lastId) override;
    StoreCode importRow(const StoredRecord& row) override;

    // Every file of a location is a table of one database: a bulk scope on
    // a shared file is a unit of work, with every unit's guarantees (the
    // lock proof, a refusal dooming the operation). A scratch file's scope,
    // and a load filling a table it makes (its making commits with the
    // records), run in a transaction of their own (beginBulk), each of
    // whose steps writes an id of its own in it, as a unit does: a step's
    // commit whose answer was lost with the connection is looked up by it,
    // and answers what the server kept.
    bool sharesDatabase() const override {
        return durability_ == Durability::Full && creation_ != Creation::Pending;
    }
    StoreCode beginBulk(std::chrono::milliseconds interval) override;
    StoreCode endBulk() override;
    void abandonBulk() override;
    bool inBulk() const override { return bulk_ || scopeLost_; }

    // Every file of a location is a table of one database: a unit's
    // transaction there is one connection of its own, on which every table
    // the unit reads or writes is used until the unit ends. The unit's id is
    // written in it (table ostrel_units), so that a commit whose answer was
    // lost with the connection is looked up after connecting again, once the
    // server no longer runs the cut session (the station ends it and waits).
    std::string database() const override { return location_; }
    void useUnit(UnitLinks* unit) override;
    StoreCode enterUnit() override;
    bool inUnit() const override { return linked_ != nullptr; }
    // The unit's COMMIT is sent behind the write's statement, in its round trip.
    void endsUnit(bool last) override { endsUnit_ = last; }

private:
    // The connection calls go through: the unit's inside a unit, else the store's own.
    PgConnection* db() const;
    UnitLinks* unit_ = nullptr;
    class PgLink* linked_ = nullptr;
    bool endsUnit_ = false;
    // The connection was lost inside a bulk scope: every write until the
    // scope ends fails, and so does its end.
    bool scopeLost_ = false;
    // A connection for the next call: the one held, or a new one after a loss.
    bool connected();
    // Checks the table against the layout: Ok, Missing or Damaged.
    StoreCode checkTable();
    StoreCode createCatalogue();
    // Makes the missing table; with `inScope` its transaction stays open, for
    // the first bulk scope to fill and commit (Creation::Pending).
    StoreCode createTable(bool inScope);
    // The transaction that made the table was rolled back: the table is gone
    // and the connection no longer counts it as checked.
    void creationUndone();
    // The code of a failed result; a lost connection is dropped here.
    StoreCode fail(const PgResult& result, std::string_view what);
    // `refusal`'s code, its cause kept for error_ as it is now.
    StoreCode refusedAs(const ServerRefusalKind& refusal);
    // What a change of `target` that found no row was: Denied when the
    // table's row security hides the row it read from the change, else
    // NotFound.
    StoreCode hiddenByPolicy(const StoreTarget& target, std::string_view what);
    StoreCode command(const std::string& sql, std::string_view what);
    StoreCode rows(const std::string& sql, const std::vector<PgParam>& params, int key, StoreRow& row);
    std::string sql(std::string_view text) const;  // "{T}" replaced by the quoted table name
    // Read next without a round trip per record: the rows after a position
    // are fetched in growing batches and handed out while nobody wrote the
    // table since (a write here, or another station's notification).
    bool fromBatch(int key, std::string_view value, std::int64_t seq, bool inclusive, StoreCode& code, StoreRow& row);
    StoreCode fetchBatch(int key, std::string_view value, std::int64_t seq, bool inclusive, StoreRow& row);
    std::uint64_t changeMark();
    std::string sequenceLock() const;
    std::string notify() const;
    // The statement that writes the current bulk step's id in its transaction.
    std::string stepRecord() const;
    StoreCode lockSequences();
    // Runs a write's statement. A single write committing on its own whose
    // answer the connection lost is settled by looking at its row: Ok with
    // no result when the server made it, Lost when it did not, Unsure when
    // that could not be learnt.
    StoreCode runWrite(const std::string& sql, const std::vector<PgParam>& params, PgSingleWrite write,
                       std::string_view what, PgResult& result);
    // What the server kept of the single write sent last (sent_), its answer lost.
    StoreCode settleSingleWrite();
    // A write sent with its unit's commit, the connection lost before the
    // commit's answer: the unit looked up by its id, then the row by `write`.
    StoreCode settleLostUnit(PgSingleWrite write, std::string_view what);
    // The test seam: the server made the write; its answer never came.
    void dropAnswer(std::string_view what);
    void changed();
    void rememberRead(const StoreRow& row);

    // The record read last by a single read, forgotten at any write.
    LastRead lastRead_;

    struct Batch {
        int key = -1;
        std::vector<StoreRow> rows;
        std::size_t handed = 0;  // rows handed out so far
        bool complete = false;   // the rows reach the end of the key's order
        std::uint64_t mark = 0;  // changeMark() when fetched
        int size = 0;            // rows the fetch asked for
    };
    Batch batch_;
    std::string channel_;

    std::string location_;
    // The thread's shared data connection (sharedConnection), or, for a bulk
    // scope or a table made in one, a connection of the store's own, whose
    // open transaction no other store's call may join.
    std::shared_ptr<PgConnection> conn_;
    bool ownConnection_ = false;
    std::thread::id connThread_;  // the thread whose shared connection conn_ is
    // Takes a connection of the store's own for a transaction that spans calls.
    bool ownConnection();
    // Back to the shared connection at the next call once that transaction ended.
    void leaveOwnConnection();
    std::string table_;
    std::string quoted_;
    std::int64_t writeLock_ = 0;
    Layout layout_;
    Durability durability_ = Durability::Full;
    std::string error_;
    std::string_view cause_;  // the server's kind of refusal of causeOf_
    std::string causeOf_;
    // What a call answers that found no connection: Lost, or Busy when the
    // server admits no more connections.
    StoreCode unconnected_ = StoreCode::Lost;
    bool open_ = false;
    bool inWrite_ = false;  // a transaction is open on conn_
    // A write outside units and scopes: one statement commits on its own;
    // a write that needs the sequence lock opens its transaction then.
    bool singleWrite_ = false;
    // The single write's statement sent last, until the write commits or is undone.
    std::optional<PgSingleWrite> sent_;
    bool sequencesLocked_ = false;
    bool bulk_ = false;
    // None, or a table this store made in its open transaction (Pending)
    // and whose making was rolled back since (Undone).
    enum class Creation { None, Pending, Undone };
    Creation creation_ = Creation::None;
    std::chrono::milliseconds bulkInterval_{50};
    std::string stepId_;  // the id the open bulk step wrote
    std::chrono::steady_clock::time_point bulkCommitted_;
};

// A table name for a file name (at most 63 bytes: longer names keep their
// start and a hash of the whole).
std::string serverTableName(std::string_view fileName);
// Test seam: the next commit of a unit or of a bulk scope's last step on the
// server that succeeds is treated as if its connection had been lost before
// the answer came, so that its outcome is looked up by its id.
void loseNextCommitAnswer();
// Test seam: the next commit of a unit on the server is sent, then its
// connection is cut before the answer comes, whatever the server is still
// doing with it (a commit held up there goes on without the station).
void cutNextCommitAfterSending();
// Test seam: the next unit that begins on the server finds its connection
// cut under its first write (not its COMMIT), as a cable pulled mid-action.
void cutNextUnitWrite();

// Test seam: the next single write on the server (outside units and bulk
// scopes) finds its connection cut before the statement that commits it is
// sent (its own, or its transaction's COMMIT): the server never sees it.
void cutNextSingleWrite();
// Test seam: the statement that commits the next single write on the
// server, once it succeeded, is treated as if its connection had been lost
// before the answer came, so that what the server kept is looked up by its
// row.
void loseNextSingleWriteAnswer();

// A stable 64-bit hash of a name (FNV-1a), for lock keys.
std::uint64_t nameHash(std::string_view name);

}  // namespace platform::data
