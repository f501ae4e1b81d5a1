// The ranked order of waits and its check; see lock_order.h.
#include "platform/data/lock_order.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/breach.h"
#include "platform/data/record_locks.h"
#include "platform/text/fit.h"

namespace platform::data {

namespace {

struct Ranked {
    std::string_view file;
    int rank;
};

constexpr std::array<Ranked, 4> kRanks{{
    {"PRODUCTOS", 1},
    {"INVENTARIOS", 2},
    {"CONSECUTIVOS", 3},
    {"ESTADO-SISTEMA", 4},
}};

// A ranked record this thread took by a wait, while its connection holds it.
struct Waited {
    std::weak_ptr<RecordLocks> locks;
    LockHolder holder;
    std::int64_t rowid = 0;
    std::string file;
    std::string key;
};

// The book of what this thread holds, kept as each record is taken and let
// go, so that a check costs the same however many records are held: no
// question to the lock session for each one. Ordered by station, then rank,
// then key, a station's records from the first one a wait may not come
// after to its last are exactly those a wait of that rank and key breaches.
struct Place {
    std::string station;
    int rank = 0;
    std::string key;
    bool operator<(const Place& other) const {
        return std::tie(station, rank, key) < std::tie(other.station, other.rank, other.key);
    }
};
thread_local std::multimap<Place, Waited> waited;

// A file's lock table this thread holds ranked records of, and how many
// times a record was let go there when the book last looked.
struct Table {
    std::weak_ptr<RecordLocks> locks;
    std::uint64_t lettingGo = 0;
};
thread_local std::vector<Table> tables;

bool same(const std::weak_ptr<RecordLocks>& a, const std::weak_ptr<RecordLocks>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

// Forgets the records of `locks` that `keep` no longer has.
template <typename Keep>
void forget(const std::weak_ptr<RecordLocks>& locks, Keep keep) {
    std::erase_if(waited, [&](const auto& entry) { return same(entry.second.locks, locks) && !keep(entry.second); });
}

// The book follows the tables where a record was let go since it last looked
// (one question a table, never one a record).
void followTables() {
    std::erase_if(tables, [](Table& table) {
        const auto locks = table.locks.lock();
        if (!locks) {
            forget(table.locks, [](const Waited&) { return false; });
            return true;
        }
        const std::uint64_t now = locks->lettingGo();
        if (now != table.lettingGo) {
            table.lettingGo = now;
            forget(table.locks, [&](const Waited& w) { return locks->holdsAsFollowed(w.holder, w.rowid); });
        }
        return false;
    });
}

// The record is still held, its lock session asked: a lock lost with a
// session not noticed yet is not held. Asked only of a record that would
// make a breach.
bool stillHeld(const Waited& w) {
    const auto locks = w.locks.lock();
    return locks && locks->holds(w.holder, w.rowid);
}

}  // namespace

int waitRank(std::string_view file) {
    const auto it = std::find_if(kRanks.begin(), kRanks.end(), [&](const Ranked& r) { return r.file == file; });
    return it == kRanks.end() ? 0 : it->rank;
}

void checkWaitOrder(const LockHolder& holder, std::string_view file, std::string_view key) {
    followTables();
    const int rank = waitRank(file);
    if (rank == 0) {
        breach(std::string(file) + ": leer: orden de bloqueos: un registro que se espera no tiene rango");
        return;
    }
    // Another station of this process (a test's second station) keeps its own order.
    for (auto it = waited.lower_bound(Place{holder.station, rank, std::string(key)});
         it != waited.end() && it->first.station == holder.station;) {
        const Waited& held = it->second;
        if (!stillHeld(held)) {
            it = waited.erase(it);
            continue;
        }
        breach(std::string(file) + ": leer: orden de bloqueos: se espera el registro " +
               std::string(platform::text::trimRight(key)) + " con " + held.file + " " +
               std::string(platform::text::trimRight(held.key)) + " tomado, que va después");
        ++it;
    }
}

void noteWaitedRecord(const std::shared_ptr<RecordLocks>& locks, const LockHolder& holder, std::int64_t rowid,
                      std::string_view file, std::string_view key) {
    const std::weak_ptr<RecordLocks> weak = locks;
    if (std::none_of(tables.begin(), tables.end(), [&](const Table& t) { return same(t.locks, weak); }))
        tables.push_back(Table{weak, locks->lettingGo()});
    waited.emplace(Place{holder.station, waitRank(file), std::string(key)},
                   Waited{weak, holder, rowid, std::string(file), std::string(key)});
}

}  // namespace platform::data
