// Record locks between stations: one byte lock per record, at the record's
// row id, on a side file "<NAME>.DAT.lck" (or a server's advisory lock).
//
// The operating-system lock belongs to the process (one close-on-exec
// descriptor per process and file, so a dead station's locks vanish and a
// started command never inherits them); an in-process holder table shares a
// record between connections of one station and keeps it from other stations
// living in the same process. ByteLocks is the seam: tests use FakeByteLocks
// to say "another station holds record 7" without a second process.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "platform/data/held_look.h"
#include "platform/data/lock_holder.h"

namespace platform::data {

// The lowest layer: exclusive one-byte locks that conflict between processes.
class ByteLocks {
public:
    virtual ~ByteLocks() = default;
    virtual bool tryLock(std::int64_t offset) = 0;
    // Waits for the byte until `deadline`, in line behind the waiters before
    // it where the system keeps a queue; this one polls. Where there is a
    // queue, tryLock refuses a byte another process waits for.
    virtual bool lockWithin(std::int64_t offset, std::chrono::steady_clock::time_point deadline);
    virtual void unlock(std::int64_t offset) = 0;
    // tryLock() of each of `offsets` (in order, none twice), all or none:
    // the first refused is answered and none of them is left held; nothing
    // when all were granted. Where a kind of lock can ask for many at once
    // (a server's, in one statement), it does.
    virtual std::optional<std::int64_t> tryLockAll(const std::vector<std::int64_t>& offsets);
    // Lets go of the `length` bytes from `offset`, every one of them held.
    virtual void unlockRange(std::int64_t offset, std::int64_t length) {
        for (std::int64_t i = 0; i < length; ++i) unlock(offset + i);
    }
    // Another process holds the byte.
    virtual bool heldElsewhere(std::int64_t offset) = 0;
    // A shared hold of the byte: granted beside other processes' shared
    // holds, refused while another process holds the byte (or waits for it,
    // where the system keeps a queue); an exclusive lock of another process
    // waits for every shared one to go. A process never holds a byte both
    // ways at once (RecordLocks sees to it). Where a kind of lock has no
    // shared form, its exclusive one stands in.
    virtual bool tryShared(std::int64_t offset) { return tryLock(offset); }
    virtual void unlockShared(std::int64_t offset) { unlock(offset); }
    // Where a store can ask heldElsewhere() itself inside a change's own
    // statement, what it must look for; false: ask heldElsewhere().
    virtual bool lookInChange(std::int64_t offset, HeldLook& look) {
        (void)offset;
        (void)look;
        return false;
    }
    // The session the locks live in: it changes when every lock taken so far
    // was lost at once (a server connection that ended). Operating-system
    // locks live as long as the process: always 0.
    virtual std::uint64_t session() { return 0; }
};

// The record locks of one data file as this process sees them.
class RecordLocks {
public:
    explicit RecordLocks(std::unique_ptr<ByteLocks> bytes);
    RecordLocks(const RecordLocks&) = delete;
    RecordLocks& operator=(const RecordLocks&) = delete;

    // Granted when no other station (and, for a strict holder, no other
    // connection) holds the record; never waits.
    bool tryLock(const LockHolder& holder, std::int64_t rowid);
    // As tryLock, waiting until `deadline` for the stations before it to let
    // go, in the order they asked: the first connection of this process waits
    // for the operating-system lock, the others of the process wait behind it
    // here. tryLock refuses a record a connection of this process waits for.
    bool lockWithin(const LockHolder& holder, std::int64_t rowid, std::chrono::steady_clock::time_point deadline);
    void unlock(const LockHolder& holder, std::int64_t rowid);
    // tryLock() of each of `rowids`, all or none, the operating-system locks
    // of those no connection here has asked together (ByteLocks::tryLockAll):
    // the first refused is answered, and none of them taken; nothing when all
    // were granted.
    std::optional<std::int64_t> tryLockAll(const LockHolder& holder, std::vector<std::int64_t> rowids);
    // unlock() of each of `rowids` at once: records freed next to each other
    // go back to the system in one range.
    void unlockAll(const LockHolder& holder, std::vector<std::int64_t> rowids);

    // Shared holds, for a record many stations may use at once and one may
    // take for itself (a cash desk being closed): any number of stations
    // share it, and tryLock()/lockWithin() of a station is refused, or waits,
    // while another station shares it. A shared hold is refused while another
    // station holds the record or a connection of this process waits for it;
    // a station that holds the record itself is granted it at once (Own:
    // nothing to let go). Never waits.
    enum class Shared { Taken, Own, Refused };
    Shared tryShared(const LockHolder& holder, std::int64_t rowid);
    // Lets go of one shared hold tryShared() answered Taken.
    void unlockShared(const LockHolder& holder, std::int64_t rowid);
    // Someone the holder must yield to holds the record. Given `later`,
    // what only another process could hold may be left for the change to
    // look at itself (lookInChange): then false, with `later` set.
    bool heldByOther(const LockHolder& holder, std::int64_t rowid, std::optional<HeldLook>* later = nullptr);
    // The holder still has the record: false once its lock was lost with the
    // session that held it.
    bool holds(const LockHolder& holder, std::int64_t rowid);
    // holds() as this table last followed the lock session, without asking
    // the session: true also for a lock lost with a session not yet noticed
    // here, false only for one let go (or lost and noticed).
    bool holdsAsFollowed(const LockHolder& holder, std::int64_t rowid);
    // Counts the times a holder let go of a record here or every holder was
    // forgotten with a lost session: unchanged, every record held when it
    // was read is held as followed still. Never asks the session.
    std::uint64_t lettingGo();
    // A connection of this process that the holder may share with holds the
    // record: tryLock() grants it at once, waiting for nobody.
    bool sharedHere(const LockHolder& holder, std::int64_t rowid);
    // A mark of the locks taken so far in this process, read before a look-up.
    std::uint64_t mark();
    // A connection of this process that the holder may share with has held
    // the record without a break since `mark` was read: no other station
    // could change it in between, so a look-up made after the mark read the
    // record as it is on file.
    bool sharedHereSince(const LockHolder& holder, std::int64_t rowid, std::uint64_t mark);
    // What a server's statement looks for to see that this process's lock
    // session holds the record (lock_proofs.h); false where locks live with
    // the process.
    bool look(std::int64_t rowid, HeldLook& look) { return bytes_->lookInChange(rowid, look); }
    // Connections of this process waiting in lockWithin() for a record of the
    // file just now: how a test sees a wait begin without waiting for time.
    std::size_t waiting();

private:
    struct Entry {
        std::string station;
        std::uint64_t connection;
        std::uint64_t taken = 0;  // the mark it was taken at
    };
    bool othersHold(const LockHolder& holder, const std::vector<Entry>& entries) const;
    // The holder is among `entries`: only a holder lets go of a lock (asserted).
    bool letGoByHolder(const LockHolder& holder, const std::vector<Entry>& entries) const;
    // Forgets every holder when the lock session changed (called under the mutex).
    void followSession();
    // The holder's connection is among the record's holders (under the mutex).
    bool heldBy(const LockHolder& holder, std::int64_t rowid) const;

    // What this process's holders leave to `holder` (under the mutex): the
    // record taken with (or already held by) a connection it may share with,
    // held by one it must yield to, or held by no connection here.
    enum class Here { Taken, HeldByOthers, Free };
    Here takeHere(const LockHolder& holder, std::int64_t rowid);

    std::mutex mutex_;
    std::condition_variable released_;
    std::unique_ptr<ByteLocks> bytes_;
    std::map<std::int64_t, std::vector<Entry>> holders_;
    // The shared holds of each record, one entry a hold.
    std::map<std::int64_t, std::vector<Entry>> shared_;
    // The connections of this process waiting for each record, by ticket in
    // the order they came.
    std::map<std::int64_t, std::deque<std::uint64_t>> queues_;
    std::uint64_t tickets_ = 0;
    std::uint64_t session_ = 0;
    std::uint64_t takes_ = 0;  // holders added so far: mark()
    std::uint64_t lettings_ = 0;  // lettingGo()
};

// Hands out the record locks of each data file.
class LockProvider {
public:
    virtual ~LockProvider() = default;
    // nullptr when the lock file cannot be opened (the reason is logged and
    // left in `why`).
    virtual std::shared_ptr<RecordLocks> forFile(const std::filesystem::path& dataFile, std::error_code& why) = 0;
};

// The process's operating-system locks (one descriptor per lock file, shared
// by every connection and station of the process while any is open).
std::shared_ptr<LockProvider> systemLocks();

// The server's session advisory locks for the data files of `location`, keyed
// by (table, record id): one session per process and location, so the
// station's connections share them and they end with the station's
// connection (killed, crashed or cut off). forFile() takes the table name.
std::shared_ptr<LockProvider> serverLocks(const std::string& location);

// In-memory byte locks for tests: `heldByAnotherStation` stands for a
// station in another process.
class FakeByteLocks : public ByteLocks {
public:
    struct State {
        std::mutex mutex;
        std::set<std::int64_t> heldByAnotherStation;
        std::set<std::int64_t> heldHere;
        std::multiset<std::int64_t> sharedHere;
    };
    explicit FakeByteLocks(std::shared_ptr<State> state) : state_(std::move(state)) {}
    bool tryLock(std::int64_t offset) override;
    void unlock(std::int64_t offset) override;
    bool heldElsewhere(std::int64_t offset) override;
    bool tryShared(std::int64_t offset) override;
    void unlockShared(std::int64_t offset) override;

private:
    std::shared_ptr<State> state_;
};

// A provider over FakeByteLocks: one state per data file.
class FakeLockProvider : public LockProvider {
public:
    std::shared_ptr<RecordLocks> forFile(const std::filesystem::path& dataFile, std::error_code& why) override;
    // The fake state of a file, to make another station hold or free a row.
    std::shared_ptr<FakeByteLocks::State> state(const std::filesystem::path& dataFile);

private:
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<FakeByteLocks::State>> states_;
    std::map<std::string, std::weak_ptr<RecordLocks>> locks_;
};

}  // namespace platform::data
