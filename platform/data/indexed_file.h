// The file block programs use: one connection to one indexed data file with
// its record area, its position and its record lock.
//
// Promise: a failed operation changes nothing on disk and brings nothing into
// the record area. A locking read through an update connection holds the
// record against other stations until this connection reads another record,
// rewrites or deletes it, or closes. Inside a bulk scope a record rewritten
// or deleted under its lock stays locked until the scope ends, so that no
// station reads it for update before its change is committed. Read next re-seeks from the last
// position on every call, so no statement or read transaction outlives a call.
//
// One write path: every change of a shared file belongs to a unit of work
// (unit_of_work.h). A change made while none is open runs as a unit of its
// own, with every unit's guarantees (the lock proof on a server, a failed
// sync told once and the station stopped). A change the file or the disk
// refuses, or one of a record another station holds (not one its record
// refuses: a key already there, a record not found), dooms the running
// operation with that failure, told in the one shape "Problemas al grabar
// NAME: cause (NN)!", as a failed read dooms it; so no unit commits after it
// in that action. Scratch files and files
// marked keepOutsideUnits() (records that are not business data) write on
// their own, outside units.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/catalogue.h"
#include "platform/data/data_context.h"
#include "platform/data/failure.h"
#include "platform/data/lock_holder.h"
#include "platform/data/status.h"
#include "platform/data/store.h"
#include "platform/data/unit_of_work.h"

namespace platform::data {

class RecordLocks;
class UnitState;

enum class OpenMode { ReadOnly = 1, Update = 2, Create = 3 };

// The problem of a close that abandoned a bulk scope left unfinished.
inline constexpr std::string_view kUnfinishedScopeProblem =
    "se cerró con una copia sin terminar: lo escrito en ella desde su última grabación se descartó";
// With: the record locked, and read again after the lock unless nobody
// else could have changed it since the look-up. Hold: locked as With, the
// record as the look-up found it (not read again): a guard that takes
// records for a unit to come and never changes them itself.
//
// A record another station holds is, in an operation, the one failure value
// (failure.h): "Problemas al grabar PEDIDOS-T: registro 0002 bloqueado por
// otra estación (99)!", raised where it is found, at the locking read or at
// the rewrite or delete of a record held elsewhere (a counter's read waits
// first, and is told as a read: "Problemas al leer CONSECUTIVOS: ..."). Only
// TryWith, locked as With, answers it "99" to its caller, whose refusal of
// its business it is ("Mesa bloqueada por otra estación!", a printer in
// use); so do files kept outside units, and every call outside an operation.
enum class LockMode { Without, With, Hold, TryWith };

class IndexedFile {
public:
    // A file of the context's catalogue by its name; an unknown name, or a
    // context without a catalogue, is a programming error (std::invalid_argument).
    IndexedFile(const DataContext& context, std::string_view name);
    ~IndexedFile();
    IndexedFile(const IndexedFile&) = delete;
    IndexedFile& operator=(const IndexedFile&) = delete;

    // Before opening: a name built at run time, a relative Windows path under
    // the working folder ("DOCUMENTOS\TEMP-MESA.123"), checked at open.
    void setRuntimeName(std::string_view windowsName);
    // Before opening: a file outside the working folder, already mapped to
    // this machine (the national registry at the drive root).
    void setPath(std::filesystem::path path);
    // Its writes are not business data (the login record, a table's lock
    // record): outside a unit each is a write of its own, proves no lock and
    // dooms no operation; inside a unit it joins it as any write does.
    void keepOutsideUnits() { outsideUnits_ = true; }

    [[nodiscard]] FileOutcome open(OpenMode mode);
    // Opens for update, first making the file when it is missing; an existing
    // file keeps its records, so two stations making it at once lose nothing.
    [[nodiscard]] FileOutcome openCreatingMissing();
    // Opens for update a file that one bulk scope is to fill whole (a load).
    // On a server a missing file is made in that scope's transaction: other
    // stations find no file until the scope ends, then the whole one, and a
    // scope abandoned or a process killed leaves none. The embedded engine
    // makes a missing file at once (a load builds it under a name of its own).
    // Writes go through the scope.
    [[nodiscard]] FileOutcome openToFill();
    // A bulk scope still open is abandoned with the close, as its own end
    // abandons it: only finish() commits. The close then answers "48" with
    // kUnfinishedScopeProblem as its problem(); the file is closed all the same.
    FileOutcome close();
    // Closes the file and removes it (its lock file too): a file this
    // connection made and must not leave behind, e.g. after a failed load.
    FileOutcome discard();
    // Reads the record whose key `key` (0 = primary) equals that field of the
    // record area; the first of its duplicates on an alternate key.
    [[nodiscard]] FileOutcome read(int key = 0, LockMode lock = LockMode::Without);
    // Positions on the first record whose key is >= the key field of the
    // record area, compared on its first `length` bytes (-1: the whole key;
    // 0: from the very first record). Reads nothing.
    [[nodiscard]] FileOutcome start(int key = 0, int length = -1);
    // The record after the position in the order of the key last used.
    [[nodiscard]] FileOutcome readNext(LockMode lock = LockMode::Without);
    // The bulk form of start on the primary key and read next to the end:
    // every record from the primary key in the record area on, in key order,
    // handed to `visit` (false stops) in one read, without locks. The record
    // area is left as it was. At end or stopped: Ok; a failure is logged and
    // ends the visit with the records handed so far. `span`: a few records
    // (one table's lines) or a long run of the file.
    [[nodiscard]] FileOutcome scan(const std::function<bool(std::string_view record)>& visit, ScanSpan span = ScanSpan::Many);
    // The bulk form of a browse that keeps some records: every record `keep`
    // answers true for, in primary-key order, read in one statement in the
    // order the file stores them (no per-record key look-up), without locks.
    // The record area is left as it was. A failure is logged; `records` then
    // holds nothing.
    [[nodiscard]] FileOutcome select(const std::function<bool(std::string_view record)>& keep, std::vector<std::string>& records);
    [[nodiscard]] FileOutcome write();
    // Rewrite and delete find the record by the primary key in the record area.
    [[nodiscard]] FileOutcome rewrite();
    [[nodiscard]] FileOutcome remove();
    // Deletes every record; inside a bulk scope, as part of its transaction.
    [[nodiscard]] FileOutcome removeAll();

    // Runs after every operation that ends with the exception condition.
    void setErrorProcedure(std::function<void()> procedure) { errorProcedure_ = std::move(procedure); }

    // The record area: blanks until something is read or put there. Its bytes
    // stay in place for the connection's life, so a view over them follows every read.
    std::span<char> area() { return {record_.data(), record_.size()}; }
    std::string_view record() const { return record_; }
    // Copies `bytes` into the area, blank-padded or cut to the record length.
    void setRecord(std::string_view bytes);

    const FileOutcome& last() const { return last_; }
    // The last operation's failure as the data layer tells it (failure.h):
    // this file, the cause it met, its status.
    Failure failure(FailureKind kind) const;
    // What went wrong with the last failed operation when the layer knows
    // more than its status (Spanish, UTF-8); empty otherwise.
    const std::string& problem() const { return problem_; }
    std::string_view statusCode() const { return last_.code(); }
    bool isOpen() const { return open_; }
    // This connection holds a record lock.
    bool holdsLock() const { return heldRow_.has_value(); }
    // The record lock this connection holds (its last locking read): the
    // file's locks, its holder and the row; false when it holds none.
    bool heldLock(std::shared_ptr<RecordLocks>& locks, LockHolder& holder, std::int64_t& rowid) const {
        if (!heldRow_ || !locks_) return false;
        locks = locks_;
        holder = holder_;
        rowid = *heldRow_;
        return true;
    }
    // Lets go of the record this connection holds: a read for update that no
    // rewrite follows (a check before the work), so no station waits for it.
    void releaseLock() { releaseHeld(); }
    // The record held now stays locked while this connection reads on, until
    // the file closes: records taken one after another before a unit (the
    // stock an operation will change), each found held by this station when
    // the unit reads it. Nothing when no record is held.
    void keepHeld();
    // The id of the record the last read found (0 when none).
    std::int64_t foundId() const { return lastReadId_; }
    // Holds every one of `found` (records this connection's reads found: the
    // id foundId() gave and the primary key), all or none, and keeps them
    // held while this connection reads on, until the file closes: as a
    // locking read by key of each with LockMode::Hold and keepHeld() would,
    // the record as found (never read again), their operating-system locks
    // asked together (on the server in one statement). For records never
    // waited for (not a counter's, not the stock's). A record another station
    // holds leaves none of them held and answers "99"; in an operation it ends
    // it there, naming that record, as a locking read does.
    struct Found {
        std::int64_t id = 0;
        std::string primaryKey;
    };
    FileOutcome holdFound(const std::vector<Found>& found);
    const CatalogueEntry& entry() const { return *entry_; }
    const Layout& layout() const { return entry_->layout; }
    // The file on disk (resolved at open; on a server, the name its table is made from).
    const std::filesystem::path& path() const { return path_; }
    // The data location in use ("" for the embedded engine).
    const std::string& location() const { return location_; }
    // The working folder the file's path is under.
    const std::filesystem::path& workdir() const { return context_.workdir; }

    // Bulk work (day-end copies, an invoice's writes): see BulkScope. A
    // scope starts by letting go of the record this connection holds.
    [[nodiscard]] FileOutcome beginBulk(std::chrono::milliseconds interval);
    FileOutcome endBulk();
    void abandonBulk();

private:
    struct Position {
        int key = 0;
        std::string value;
        std::int64_t seq = 0;
        bool inclusive = true;
        bool valid = false;
    };

    FileOutcome openAs(OpenMode mode, StoreOpen how);
    FileOutcome finish(Status status, std::string_view operation, bool readNext = false);
    // The status of an engine's answer; an Unsure one stops the station's
    // writes here (told once by the stop's notice).
    Status fromStore(StoreCode code, std::string_view operation);
    // The read seam (fault_seams.h): the status a read armed to fail answers, Ok otherwise.
    Status readFault();
    // Unsure once the station stopped taking writes (a shared file), Ok otherwise.
    Status writesRefused();
    // A change refused by writesRefused(), finished; in an operation (a shared
    // file in units, not while the stack unwinds) the operation ends there
    // as a unit opened then would end it (stopIfWritesStopped), told once.
    FileOutcome refusedByStation(Status status, std::string_view operation);
    // `mark`: lockMark() read before the look-up that found `row`.
    Status acquire(StoreRow& row, int key, LockMode lock, std::uint64_t mark);
    std::uint64_t lockMark();
    bool waitForLock(std::int64_t rowid);
    // The lock order (lock_order.h): a record of a counter file (one whose
    // update reads wait for its lock), unless this station holds it already,
    // is waited for only in rank order, and never by a unit that has
    // written. A breach is logged, and fails a test (breach.h).
    void checkLockOrder(std::int64_t rowid, std::string_view key);
    // The record the primary key names, if this connection may change it:
    // Locked (logged) when another station holds it or a counter changed
    // since it was read. On a server the look for another station's lock is
    // left to the change (found.unlessHeld) unless `lookNow`.
    Status target(std::string_view primaryKey, std::string_view operation, StoreTarget& found, bool lookNow = false);
    // Rewrite and delete: the target, then `change(target)` in one write
    // transaction; nothing changed unless Ok.
    Status changeTarget(std::string_view operation, StoreTarget& found,
                        const std::function<StoreCode(const StoreTarget&)>& change);
    // The file's write turn (embedded engine): every write transaction and
    // every bulk scope on the file holds it, and the writers of one file, in
    // every process, queue for it in the order they came, so a writer's turn
    // comes as soon as the one before it commits (the engine's own wait for
    // its write lock asks again after growing sleeps, long after the lock is
    // free). The server queues writers itself. A wait past the context's
    // writeWait is logged and false.
    bool takeWriteTurn(std::string_view operation);
    void releaseWriteTurn();
    // `transaction` (one write transaction of the engine) inside the turn;
    // BusyTimeout when the turn did not come.
    Status inWriteTurn(std::string_view operation, const std::function<Status()>& transaction);
    // A write outside any unit: a unit of its own, committed here.
    Status inOwnUnit(std::string_view operation, const std::function<Status()>& transaction);
    // A write of a file kept outside units: the file's turn and `transaction`.
    Status onItsOwn(std::string_view operation, const std::function<Status()>& transaction);
    // A write of the unit refused by the file or the disk: the operation is doomed with it.
    void refusedInUnit(Status status);
    // A write or a commit of a shared file the files refused: the operation
    // is doomed with it and ends (write_failed.h).
    void refusedWrite(Status status);
    // The bulk scope's unit committed (or refused by the write seam).
    FileOutcome commitBulkUnit();
    // The open unit of work this file's writes go into (none for a scratch
    // file or inside a bulk scope); binds the store to it for the next call.
    UnitState* bindUnit();
    // Inside a unit: the unit's transaction on the file's database, begun at
    // its first write there (after the file's write turn); then `transaction`.
    // A failure of the file or the disk dooms the unit.
    Status inUnit(UnitState& unit, std::string_view operation, const std::function<Status()>& transaction);
    // Records this connection left locked to the end of the unit that changed them.
    bool keptByUnit(std::int64_t id);
    void releaseHeld();
    // After a rewrite or delete of `id`: its lock let go, or kept to the end
    // of the bulk scope.
    void releaseChanged(std::int64_t id);
    void releaseKept();
    void releaseScopeLocks();
    // A write of a unit failed (`status`) on a server while this thread
    // holds a table's lock there: the failure may be the one that ended the
    // lock's session (a cut cable, a restarted server), so the lock is
    // proved first, as a failed COMMIT's is. True when it was found lost:
    // the write's failure is then not told, and finish() stops the
    // operation with the lost lock.
    bool lockLostUnder(Status status);
    // The record lock this connection held was lost with the server
    // connection: logged, and true so that the operation answers "92".
    bool lockLost(std::string_view operation);
    void accept(StoreRow& row, int key);
    std::string label() const;

    DataContext context_;
    std::string location_;
    const CatalogueEntry* entry_ = nullptr;
    std::optional<std::string> runtimeName_;
    std::optional<std::filesystem::path> explicitPath_;
    std::filesystem::path path_;
    std::string record_;
    std::unique_ptr<Store> store_;
    OpenMode mode_ = OpenMode::ReadOnly;
    bool open_ = false;
    std::shared_ptr<RecordLocks> locks_;
    // Where the write turn is taken: the record locks' file, or for a table of
    // the shared database that database's own (one writer at a time there).
    std::shared_ptr<RecordLocks> turnLocks_;
    // A bulk scope on a table of the shared database is a unit of work,
    // committed and begun again every interval.
    std::unique_ptr<UnitOfWork> bulkUnit_;
    bool outsideUnits_ = false;  // keepOutsideUnits()
    std::chrono::milliseconds bulkInterval_{0};
    std::chrono::steady_clock::time_point bulkSince_;
    LockHolder holder_;
    LockHolder turnHolder_;  // holder_ made strict: the turn is one connection's, never shared
    std::optional<std::int64_t> heldRow_;
    std::vector<std::int64_t> keptHeld_;     // keepHeld(): let go together when the file closes
    std::set<std::int64_t> changedInScope_;  // locks kept until the bulk scope ends
    bool inScopeTurn_ = false;               // this connection's scope holds the file's turn
    std::set<std::int64_t> keptByUnit_;      // locks a unit lets go at its end
    std::weak_ptr<void> keepingUnit_;        // that unit, while it lasts
    Position position_;
    std::int64_t lastReadId_ = 0;
    std::int64_t lastReadVer_ = 0;
    std::function<void()> errorProcedure_;
    bool inErrorProcedure_ = false;
    FileOutcome last_;
    std::string problem_;
    std::string pendingProblem_;  // set by an operation for its finish()
    bool lockLostInWrite_ = false;  // set by lockLostUnder() for finish()
    // Set by acquire() and target() for finish(): a record another station
    // holds, once the wait for it ran out (a counter) or at once, that ends
    // the operation (LockMode).
    enum class HeldElsewhere { No, PastWait, AtOnce };
    HeldElsewhere heldElsewhere_ = HeldElsewhere::No;
    std::string heldKey_;  // that record's primary key, as the operator reads it
    // A record another station holds ends the running operation here.
    bool heldEndsOperation(LockMode lock) const;
    void noteHeld(HeldElsewhere how, std::string_view primaryKey);
    // The cause a record held elsewhere is told with, when not the record's
    // lock (an owner held by another station).
    std::string heldCause_;
};

// A day-end copy: one transaction committed at least every `interval` and at
// the end, every operation in a savepoint of its own (a failed one still
// changes nothing), durable when the scope ends (a scratch file's commits are
// as durable as its other writes: the station rebuilds it at its next use).
//
// With `kWhole` the scope is one transaction: other stations see the file
// as it was until finish() commits, and a scope abandoned, or a process
// killed, before then leaves the file exactly as it was.
//
// Only finish() commits the scope's last part. A scope ended without it (an
// early return after a failure, an exception unwinding through it) is
// abandoned, as a unit of work is: a destructor has nobody to tell a failed
// commit to, and work left that way was never declared whole.
class BulkScope {
public:
    // Ten years: longer than any scope, and still countable in the clock's
    // nanoseconds (the scope compares it with their difference).
    static constexpr std::chrono::milliseconds kWhole = std::chrono::hours(24 * 365 * 10);

    explicit BulkScope(IndexedFile& file, std::chrono::milliseconds interval = std::chrono::milliseconds(50));
    ~BulkScope();
    BulkScope(const BulkScope&) = delete;
    BulkScope& operator=(const BulkScope&) = delete;
    const FileOutcome& started() const { return started_; }
    // Commits (and syncs) what the scope wrote since its last commit.
    [[nodiscard]] FileOutcome finish();
    // Undoes what the scope wrote since its last commit and ends it.
    void abandon();

private:
    IndexedFile& file_;
    FileOutcome started_;
    bool done_ = false;
};

}  // namespace platform::data
