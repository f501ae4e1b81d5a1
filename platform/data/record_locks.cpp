// The holder table shared by connections of one process, and the test fake.
#include "platform/data/record_locks.h"

#include <algorithm>
#include <cassert>
#include <thread>

namespace platform::data {

// All or nothing by undoing: with offsets 3, 5 and 9 and 9 refused, 3 and 5 are unlocked again and
// 9 is answered. An offset the process already held before the call would be let go by that
// undoing, so callers pass only offsets not yet held.
std::optional<std::int64_t> ByteLocks::tryLockAll(const std::vector<std::int64_t>& offsets) {
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        if (tryLock(offsets[i])) continue;
        for (std::size_t j = 0; j < i; ++j) unlock(offsets[j]);
        return offsets[i];
    }
    return std::nullopt;
}

bool ByteLocks::lockWithin(std::int64_t offset, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        // Tried before the clock is read, so a deadline already past still gets one attempt.
        if (tryLock(offset)) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

RecordLocks::RecordLocks(std::unique_ptr<ByteLocks> bytes) : bytes_(std::move(bytes)) {}

bool RecordLocks::letGoByHolder(const LockHolder& holder, const std::vector<Entry>& entries) const {
    // Once a lock session was lost, a connection may let go of a lock it lost
    // with it after another connection took the record again.
    return session_ != 0 || std::any_of(entries.begin(), entries.end(),
                                        [&](const Entry& e) { return e.connection == holder.connection; });
}

// Stations always exclude each other; connections of one station do so only for a strict holder.
// With connection 1 of station A holding, connection 2 of A is not blocked, but is when strict.
// Only the asking holder's strictness counts, as entries do not record their own.
bool RecordLocks::othersHold(const LockHolder& holder, const std::vector<Entry>& entries) const {
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) {
        if (e.station != holder.station) return true;
        return holder.strict && e.connection != holder.connection;
    });
}

void RecordLocks::followSession() {
    const std::uint64_t now = bytes_->session();
    if (now == session_) return;
    // The queues are kept: their tickets belong to threads still inside lockWithin(), which remove
    // them themselves. Counting a letting tells readers of lettingGo() that what they saw held may
    // be gone.
    holders_.clear();
    shared_.clear();
    ++lettings_;
    session_ = now;
}

// More than a question: when the holder may share the record, its entry is added here. Free
// changes nothing and leaves the caller to get the system's lock first.
RecordLocks::Here RecordLocks::takeHere(const LockHolder& holder, std::int64_t rowid) {
    // Shared by a station here: the record is not this one's to take.
    if (const auto sharing = shared_.find(rowid); sharing != shared_.end() && !sharing->second.empty())
        return Here::HeldByOthers;
    auto it = holders_.find(rowid);
    if (it == holders_.end()) return Here::Free;
    if (othersHold(holder, it->second)) return Here::HeldByOthers;
    for (const Entry& e : it->second)
        if (e.connection == holder.connection) return Here::Taken;
    // A connection gets one entry however often it takes the record, so a single unlock() ends its
    // hold. The number stamped on the entry is what sharedHereSince() compares.
    it->second.push_back({holder.station, holder.connection, ++takes_});
    return Here::Taken;
}

bool RecordLocks::tryLock(const LockHolder& holder, std::int64_t rowid) {
    std::lock_guard lock(mutex_);
    followSession();
    // Asked before the queue is looked at: a connection that may share a record already held here
    // joins at once, even while others wait for it.
    const Here here = takeHere(holder, rowid);
    if (here != Here::Free) return here == Here::Taken;
    // A connection of this process waiting for the record comes first.
    if (queues_.count(rowid)) return false;
    // First local holder: the operating-system lock is taken now. A session
    // lost meanwhile is followed, and the lock asked for in the new one.
    if (!bytes_->tryLock(rowid)) {
        if (bytes_->session() == session_) return false;
        followSession();
        if (!bytes_->tryLock(rowid)) return false;
    }
    holders_[rowid].push_back({holder.station, holder.connection, ++takes_});
    return true;
}

std::optional<std::int64_t> RecordLocks::tryLockAll(const LockHolder& holder, std::vector<std::int64_t> rowids) {
    std::lock_guard lock(mutex_);
    // ByteLocks::tryLockAll() wants its offsets in order and none twice: 9, 4, 9 becomes 4, 9.
    std::sort(rowids.begin(), rowids.end());
    rowids.erase(std::unique(rowids.begin(), rowids.end()), rowids.end());
    // As tryLock() of each: a session lost meanwhile is followed once, and
    // the locks asked for again in the new one.
    for (bool again = true;; again = false) {
        followSession();
        // This pass only looks and collects the records that need the system's lock, so a refusal
        // found here has nothing to undo. It is rebuilt on the second round, because following a
        // new session empties the holder table and records held before must be asked for again.
        std::vector<std::int64_t> fresh;
        for (const std::int64_t rowid : rowids) {
            if (const auto sharing = shared_.find(rowid); sharing != shared_.end() && !sharing->second.empty())
                return rowid;
            if (const auto it = holders_.find(rowid); it != holders_.end()) {
                if (othersHold(holder, it->second)) return rowid;
                continue;
            }
            if (queues_.count(rowid)) return rowid;
            fresh.push_back(rowid);
        }
        if (!fresh.empty()) {
            if (const auto refused = bytes_->tryLockAll(fresh)) {
                // Only the first round may start over; a refusal in the second is answered even if
                // the session changed once more.
                if (again && bytes_->session() != session_) continue;
                return refused;
            }
        }
        // Entries are written only once every system lock is granted, so the table never shows
        // part of a refused set. Records this connection already held keep their old entry and its
        // mark.
        for (const std::int64_t rowid : rowids) {
            auto& entries = holders_[rowid];
            if (std::none_of(entries.begin(), entries.end(),
                             [&](const Entry& e) { return e.connection == holder.connection; }))
                entries.push_back({holder.station, holder.connection, ++takes_});
        }
        return std::nullopt;
    }
}

bool RecordLocks::lockWithin(const LockHolder& holder, std::int64_t rowid,
                             std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    // The connections of this process waiting for a record queue here in the
    // order they came; the first of them waits for the operating-system lock.
    const std::uint64_t ticket = ++tickets_;
    // The ticket goes in before the first look, so that from here on tryLock() refuses newcomers
    // that would need the system's lock.
    queues_[rowid].push_back(ticket);
    // Every way out goes through here with the mutex held. The ticket must go even on failure, or
    // those behind it would never reach the front; an emptied line is erased because the other
    // methods take the mere presence of the key as somebody waiting. All are woken so that the
    // next in line sees it is first, and connections that may share a record just won can join it.
    const auto leave = [&](bool got) {
        auto& line = queues_[rowid];
        std::erase(line, ticket);
        if (line.empty()) queues_.erase(rowid);
        released_.notify_all();
        return got;
    };
    for (;;) {
        followSession();
        const Here here = takeHere(holder, rowid);
        if (here == Here::Taken) return leave(true);
        if (here == Here::Free && queues_[rowid].front() == ticket) {
            // Nobody here has it and nobody here is before this connection:
            // it queues at the system for the process, the mutex free meanwhile.
            lock.unlock();
            // While the mutex is free the ticket stays at the front, which keeps the other
            // connections here from asking the system for this record too.
            const bool got = bytes_->lockWithin(rowid, deadline);
            lock.lock();
            if (got) holders_[rowid].push_back({holder.station, holder.connection, ++takes_});
            return leave(got);
        }
        // One condition serves all records of the file, so a wake may concern another record: the
        // loop looks at everything again.
        if (released_.wait_until(lock, deadline) == std::cv_status::timeout) return leave(false);
    }
}

RecordLocks::Shared RecordLocks::tryShared(const LockHolder& holder, std::int64_t rowid) {
    std::lock_guard lock(mutex_);
    followSession();
    // Strictness is dropped for this question: a record held by another connection of the same
    // station answers Own even to a strict holder. No entry is made for Own, so unlockShared()
    // must not be called for it.
    if (const auto it = holders_.find(rowid); it != holders_.end())
        return othersHold(LockHolder{holder.station, holder.connection, false}, it->second) ? Shared::Refused
                                                                                           : Shared::Own;
    // A connection of this process waiting to take the record comes first.
    if (queues_.count(rowid)) return Shared::Refused;
    auto& sharing = shared_[rowid];
    // The process has one system hold for all its sharers: the first asks for it, later ones only
    // add an entry.
    if (sharing.empty()) {
        // First shared hold here: the system's, for the process.
        bool got = bytes_->tryShared(rowid);
        if (!got && bytes_->session() != session_) {
            followSession();
            got = bytes_->tryShared(rowid);
        }
        if (!got) {
            shared_.erase(rowid);
            return Shared::Refused;
        }
    }
    // Looked up anew, since following a lost session clears the map and `sharing` would then refer
    // to an erased element.
    shared_[rowid].push_back({holder.station, holder.connection, ++takes_});
    return Shared::Taken;
}

void RecordLocks::unlockShared(const LockHolder& holder, std::int64_t rowid) {
    std::lock_guard lock(mutex_);
    auto it = shared_.find(rowid);
    if (it == shared_.end()) return;
    const auto one = std::find_if(it->second.begin(), it->second.end(),
                                  [&](const Entry& e) { return e.connection == holder.connection; });
    if (one == it->second.end()) return;
    // One entry only: a connection that shared the record twice still has one hold left, and the
    // system's is given back with the last entry.
    it->second.erase(one);
    if (!it->second.empty()) return;
    shared_.erase(it);
    // A session lost meanwhile took the hold with it.
    if (bytes_->session() == session_) bytes_->unlockShared(rowid);
    released_.notify_all();
}

std::size_t RecordLocks::waiting() {
    std::lock_guard lock(mutex_);
    std::size_t count = 0;
    for (const auto& [rowid, line] : queues_) count += line.size();
    return count;
}

void RecordLocks::unlock(const LockHolder& holder, std::int64_t rowid) {
    std::lock_guard lock(mutex_);
    followSession();
    // A record lost with its session is no longer found here, so the new session is not asked to
    // unlock what it never locked.
    auto it = holders_.find(rowid);
    if (it == holders_.end()) return;
    assert(letGoByHolder(holder, it->second) && "record lock let go by a connection that does not hold it");
    // Counted even when other connections keep the record, because this holder's own hold has
    // ended. With connections 1 and 2 on record 7, the first unlock leaves the system's lock in
    // place and the second gives it back.
    ++lettings_;
    std::erase_if(it->second, [&](const Entry& e) { return e.connection == holder.connection; });
    if (it->second.empty()) {
        // The last local holder lets go: the record is free for other stations.
        holders_.erase(it);
        bytes_->unlock(rowid);
        released_.notify_all();
    }
}

void RecordLocks::unlockAll(const LockHolder& holder, std::vector<std::int64_t> rowids) {
    std::lock_guard lock(mutex_);
    followSession();
    // Sorting puts neighbours side by side for the ranges below. A row id given twice would fail
    // the assertion on its second turn if another connection still held the record.
    std::sort(rowids.begin(), rowids.end());
    rowids.erase(std::unique(rowids.begin(), rowids.end()), rowids.end());
    std::vector<std::int64_t> freed;
    for (const std::int64_t rowid : rowids) {
        auto it = holders_.find(rowid);
        if (it == holders_.end()) continue;
        assert(letGoByHolder(holder, it->second) && "record lock let go by a connection that does not hold it");
        ++lettings_;
        std::erase_if(it->second, [&](const Entry& e) { return e.connection == holder.connection; });
        if (!it->second.empty()) continue;
        holders_.erase(it);
        freed.push_back(rowid);
    }
    // Each run of consecutive row ids goes back in one call: 4, 5, 6, 9 becomes a range of 3 from
    // 4 and a range of 1 from 9.
    for (std::size_t i = 0; i < freed.size();) {
        std::size_t end = i + 1;
        while (end < freed.size() && freed[end] == freed[end - 1] + 1) ++end;
        bytes_->unlockRange(freed[i], static_cast<std::int64_t>(end - i));
        i = end;
    }
    if (!freed.empty()) released_.notify_all();
}

bool RecordLocks::heldByOther(const LockHolder& holder, std::int64_t rowid, std::optional<HeldLook>* later) {
    std::lock_guard lock(mutex_);
    followSession();
    auto it = holders_.find(rowid);
    // A holder in this process settles it without asking the system, whose lock the process then
    // has itself.
    if (it != holders_.end()) return othersHold(holder, it->second);
    if (HeldLook look; later && bytes_->lookInChange(rowid, look)) {
        *later = look;
        return false;
    }
    return bytes_->heldElsewhere(rowid);
}

bool RecordLocks::holds(const LockHolder& holder, std::int64_t rowid) {
    std::lock_guard lock(mutex_);
    followSession();
    return heldBy(holder, rowid);
}

bool RecordLocks::holdsAsFollowed(const LockHolder& holder, std::int64_t rowid) {
    std::lock_guard lock(mutex_);
    return heldBy(holder, rowid);
}

std::uint64_t RecordLocks::lettingGo() {
    std::lock_guard lock(mutex_);
    return lettings_;
}

bool RecordLocks::heldBy(const LockHolder& holder, std::int64_t rowid) const {
    auto it = holders_.find(rowid);
    if (it == holders_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const Entry& e) { return e.connection == holder.connection; });
}

bool RecordLocks::sharedHere(const LockHolder& holder, std::int64_t rowid) {
    std::lock_guard lock(mutex_);
    followSession();
    auto it = holders_.find(rowid);
    return it != holders_.end() && !othersHold(holder, it->second);
}

std::uint64_t RecordLocks::mark() {
    std::lock_guard lock(mutex_);
    return takes_;
}

// With a mark of 12, an entry stamped 12 or lower was there when the mark was read, while the next
// one taken gets 13 and does not count. The entry may be another connection's, as long as the
// holder can share with it.
bool RecordLocks::sharedHereSince(const LockHolder& holder, std::int64_t rowid, std::uint64_t mark) {
    std::lock_guard lock(mutex_);
    followSession();
    auto it = holders_.find(rowid);
    if (it == holders_.end() || othersHold(holder, it->second)) return false;
    // An entry stays while its connection holds the record: one taken at or
    // before the mark has held it since.
    return std::any_of(it->second.begin(), it->second.end(), [&](const Entry& e) { return e.taken <= mark; });
}

// Holds here are a set, not a count: taking an offset twice succeeds and one unlock() frees it.
bool FakeByteLocks::tryLock(std::int64_t offset) {
    std::lock_guard lock(state_->mutex);
    if (state_->heldByAnotherStation.count(offset)) return false;
    state_->heldHere.insert(offset);
    return true;
}

void FakeByteLocks::unlock(std::int64_t offset) {
    std::lock_guard lock(state_->mutex);
    state_->heldHere.erase(offset);
}

bool FakeByteLocks::heldElsewhere(std::int64_t offset) {
    std::lock_guard lock(state_->mutex);
    return state_->heldByAnotherStation.count(offset) > 0;
}

bool FakeByteLocks::tryShared(std::int64_t offset) {
    std::lock_guard lock(state_->mutex);
    if (state_->heldByAnotherStation.count(offset)) return false;
    state_->sharedHere.insert(offset);
    return true;
}

void FakeByteLocks::unlockShared(std::int64_t offset) {
    std::lock_guard lock(state_->mutex);
    // Erased through the iterator to drop a single hold; erasing by value would remove every equal
    // one from the multiset.
    if (const auto it = state_->sharedHere.find(offset); it != state_->sharedHere.end()) state_->sharedHere.erase(it);
}

std::shared_ptr<FakeByteLocks::State> FakeLockProvider::state(const std::filesystem::path& dataFile) {
    std::lock_guard lock(mutex_);
    // The normalised path is the key, so "a/./b" and "a/b" reach the same state. It is made on
    // first request, which lets a test set up a holder before forFile() is called.
    auto& state = states_[dataFile.lexically_normal().string()];
    if (!state) state = std::make_shared<FakeByteLocks::State>();
    return state;
}

std::shared_ptr<RecordLocks> FakeLockProvider::forFile(const std::filesystem::path& dataFile, std::error_code& why) {
    why.clear();
    // Fetched before the mutex is taken, because state() locks the same non-recursive mutex and
    // would deadlock.
    auto fileState = state(dataFile);
    std::lock_guard lock(mutex_);
    // Held weakly: connections share one table while any of them keeps it, and after the last lets
    // go a new table is made over the same remembered state.
    auto& weak = locks_[dataFile.lexically_normal().string()];
    if (auto locks = weak.lock()) return locks;
    auto locks = std::make_shared<RecordLocks>(std::make_unique<FakeByteLocks>(fileState));
    weak = locks;
    return locks;
}

}  // namespace platform::data
