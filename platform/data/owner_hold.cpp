// Owners held by one station (owner_hold.h): an exclusive lock of the
// owner's row in a lock set of its own, waited for behind the shared holds
// the other stations' units take as they write.
#include "platform/data/owner_hold.h"

#include <chrono>
#include <map>
#include <mutex>

#include "platform/data/data_location.h"
#include "platform/data/file_location.h"
#include "platform/data/record_locks.h"
#include "platform/data/unit_state.h"
#include "platform/log/log.h"

namespace platform::data {

namespace {

// The name the owners' locks go by: beside the shared database on disk (its
// lock file "OSTREL.DB-CIERRE.lck", kept with the database by every copy and
// load), a key space of its own on a server.
constexpr std::string_view kOwnerLocks = "EN-CIERRE";
constexpr std::string_view kOwnerLockSuffix = "-CIERRE";

}  // namespace

std::shared_ptr<RecordLocks> ownerLocks(const DataContext& context, const std::string& location) {
    const bool server = isServerLocation(location);
    std::filesystem::path where = server ? std::filesystem::path(std::string(kOwnerLocks))
                                         : sharedDatabasePath(context.workdir);
    if (!server) where += std::string(kOwnerLockSuffix);
    // The process's own locks are kept once had, so that a unit writing a
    // desk's records does not open the lock file anew each time (the
    // provider keeps them only while someone holds them).
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<RecordLocks>> kept;
    const std::string key = location + "|" + where.lexically_normal().string();
    if (!context.locks) {
        std::lock_guard lock(mutex);
        if (const auto found = kept.find(key); found != kept.end()) return found->second;
    }
    const std::shared_ptr<LockProvider> provider =
        context.locks ? context.locks : server ? serverLocks(location) : systemLocks();
    std::error_code why;
    auto locks = provider->forFile(where, why);
    if (!locks) {
        platform::log::error("cajas en cierre: no se pudo abrir su archivo de bloqueos (" + why.message() + ")");
        return locks;
    }
    if (!context.locks) {
        std::lock_guard lock(mutex);
        kept.emplace(key, locks);
    }
    return locks;
}

std::int64_t ownerRow(std::string_view owner) {
    // Up to three bytes are the row itself; longer owners hash into the rows above them.
    if (owner.size() <= 3) {
        std::int64_t row = 0;
        for (const char c : owner) row = row * 256 + static_cast<unsigned char>(c);
        return row + 1;
    }
    std::uint64_t h = 1469598103934665603ull;
    for (const unsigned char c : owner) h = (h ^ c) * 1099511628211ull;
    return static_cast<std::int64_t>((h & 0x3fffffff) | 0x1000000) + 1;
}

std::string ownerHeldCause(const OwnerField& field, std::string_view owner) {
    std::string cause = field.heldCause.empty() ? std::string("{} en uso por otra estación") : field.heldCause;
    if (const auto at = cause.find("{}"); at != std::string::npos) cause.replace(at, 2, owner);
    return cause;
}

namespace {

// The owners' locks of `context`'s location, a holder of this station's own
// and the owner's row; no locks when they cannot be had (logged).
struct OwnerKey {
    std::shared_ptr<RecordLocks> locks;
    LockHolder holder;
    std::int64_t row = 0;
};

OwnerKey ownerKey(const DataContext& context, std::string_view owner) {
    const std::string location = context.location ? *context.location : chooseDataLocation(std::nullopt);
    return {ownerLocks(context, location), LockHolder{context.station, newLockConnection(), false}, ownerRow(owner)};
}

}  // namespace

std::unique_ptr<OwnerHold> OwnerHold::take(const DataContext& context, std::string_view owner) {
    OwnerKey key = ownerKey(context, owner);
    if (!key.locks) return nullptr;
    if (!key.locks->lockWithin(key.holder, key.row, std::chrono::steady_clock::now() + context.counterWait)) {
        platform::log::warning(std::string(owner) + ": otra estación lo tiene para sí o sigue grabando en él");
        return nullptr;
    }
    return std::unique_ptr<OwnerHold>(new OwnerHold(std::move(key.locks), key.holder, key.row, std::string(owner)));
}

OwnerHold::OwnerHold(std::shared_ptr<RecordLocks> locks, LockHolder holder, std::int64_t row, std::string owner)
    : locks_(std::move(locks)), holder_(std::move(holder)), row_(row), owner_(std::move(owner)) {}

OwnerHold::~OwnerHold() { locks_->unlock(holder_, row_); }

std::unique_ptr<OwnerShare> OwnerShare::take(const DataContext& context, std::string_view owner) {
    OwnerKey key = ownerKey(context, owner);
    if (!key.locks) return nullptr;
    const RecordLocks::Shared got = key.locks->tryShared(key.holder, key.row);
    if (got == RecordLocks::Shared::Refused) return nullptr;
    return std::unique_ptr<OwnerShare>(
        new OwnerShare(std::move(key.locks), key.holder, key.row, got == RecordLocks::Shared::Own));
}

OwnerShare::OwnerShare(std::shared_ptr<RecordLocks> locks, LockHolder holder, std::int64_t row, bool own)
    : locks_(std::move(locks)), holder_(std::move(holder)), row_(row), own_(own) {}

OwnerShare::~OwnerShare() {
    if (!own_) locks_->unlockShared(holder_, row_);
}

}  // namespace platform::data
