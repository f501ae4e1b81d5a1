// The ranked order of waits and its check; see lock_order.h.
#include "platform/data/lock_order.h"

#include <algorithm>
#include <array>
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
    int rank = 0;
    std::string file;
    std::string key;

    bool stillHeld() const {
        const auto held = locks.lock();
        return held && held->holds(holder, rowid);
    }
};

thread_local std::vector<Waited> waited;

// A record of `rank`, `file` and `key` may be waited for after `held`.
bool comesAfter(const Waited& held, int rank, std::string_view file, std::string_view key) {
    if (rank != held.rank) return rank > held.rank;
    return file != held.file || key > held.key;
}

}  // namespace

int waitRank(std::string_view file) {
    const auto it = std::find_if(kRanks.begin(), kRanks.end(), [&](const Ranked& r) { return r.file == file; });
    return it == kRanks.end() ? 0 : it->rank;
}

void checkWaitOrder(const LockHolder& holder, std::string_view file, std::string_view key) {
    std::erase_if(waited, [](const Waited& w) { return !w.stillHeld(); });
    const int rank = waitRank(file);
    if (rank == 0) {
        breach(std::string(file) + ": leer: orden de bloqueos: un registro que se espera no tiene rango");
        return;
    }
    // Another station of this process (a test's second station) keeps its own order.
    for (const Waited& held : waited)
        if (held.holder.station == holder.station && !comesAfter(held, rank, file, key))
            breach(std::string(file) + ": leer: orden de bloqueos: se espera el registro " +
                   std::string(platform::text::trimRight(key)) + " con " + held.file + " " +
                   std::string(platform::text::trimRight(held.key)) + " tomado, que va después");
}

void noteWaitedRecord(const std::shared_ptr<RecordLocks>& locks, const LockHolder& holder, std::int64_t rowid,
                      std::string_view file, std::string_view key) {
    waited.push_back(Waited{locks, holder, rowid, waitRank(file), std::string(file), std::string(key)});
}

}  // namespace platform::data
