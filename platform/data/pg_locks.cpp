// Record locks on a server: session advisory locks keyed by (table, record
// id), taken without waiting, in one lock session per process and location.
#include <map>
#include <mutex>

#include "platform/data/pg_connection.h"
#include "platform/data/pg_store.h"
#include "platform/data/record_locks.h"
#include "platform/log/log.h"

namespace platform::data {

namespace {

// Advisory keys are two non-negative int4 (the table, the record).
std::int64_t positive31(std::uint64_t value) { return static_cast<std::int64_t>(value & 0x7fffffff); }

// The connection that holds the process's locks of one location. When it
// ends, every lock it held is gone on the server: the session number changes
// so that the record locks forget their holders, and the next lock connects again.
class LockSession {
public:
    explicit LockSession(std::string location) : location_(std::move(location)) {}

    std::uint64_t session() {
        std::lock_guard lock(mutex_);
        if (conn_ && !conn_->alive()) lost();
        return number_;
    }

    bool tryLock(std::int64_t table, std::int64_t row) {
        return ask("SELECT pg_try_advisory_lock($1::int4,$2::int4)", table, row);
    }
    void unlock(std::int64_t table, std::int64_t row) {
        ask("SELECT pg_advisory_unlock($1::int4,$2::int4)", table, row);
    }
    bool heldElsewhere(std::int64_t table, std::int64_t row) {
        return ask("SELECT EXISTS(SELECT 1 FROM pg_locks WHERE locktype='advisory' AND granted AND objsubid=2 "
                   "AND classid=$1::int4::oid AND objid=$2::int4::oid AND pid<>pg_backend_pid() "
                   "AND database=(SELECT oid FROM pg_database WHERE datname=current_database()))",
                   table, row);
    }

private:
    void lost() {
        conn_.reset();
        ++number_;
    }
    // One boolean question; false when the server cannot be reached (logged).
    bool ask(const std::string& sql, std::int64_t table, std::int64_t row) {
        std::lock_guard lock(mutex_);
        if (conn_ && conn_->broken()) lost();
        if (!conn_) {
            std::string error;
            conn_ = PgConnection::connect(location_, error);
            if (!conn_) {
                platform::log::error("bloqueos: " + error);
                return false;
            }
        }
        PgResult r = conn_->run(sql, {PgParam::integer(table), PgParam::integer(row)});
        if (r.ok() && r.rows() == 1) return r.integer(0, 0) != 0;
        if (conn_->broken()) {
            platform::log::error("bloqueos: conexión con el servidor perdida (" + conn_->error() + ")");
            lost();
        } else {
            platform::log::error("bloqueos: " + r.message());
        }
        return false;
    }

    std::mutex mutex_;
    std::string location_;
    std::unique_ptr<PgConnection> conn_;
    std::uint64_t number_ = 1;
};

class AdvisoryLocks : public ByteLocks {
public:
    AdvisoryLocks(std::shared_ptr<LockSession> session, std::int64_t table)
        : session_(std::move(session)), table_(table) {}
    bool tryLock(std::int64_t offset) override { return session_->tryLock(table_, positive31(offset)); }
    void unlock(std::int64_t offset) override { session_->unlock(table_, positive31(offset)); }
    bool heldElsewhere(std::int64_t offset) override { return session_->heldElsewhere(table_, positive31(offset)); }
    std::uint64_t session() override { return session_->session(); }

private:
    std::shared_ptr<LockSession> session_;
    std::int64_t table_;
};

class ServerLockProvider : public LockProvider {
public:
    explicit ServerLockProvider(const std::string& location) : session_(std::make_shared<LockSession>(location)) {}
    std::shared_ptr<RecordLocks> forFile(const std::filesystem::path& table, std::error_code& why) override {
        why.clear();
        const std::string name = serverTableName(table.string());
        std::lock_guard lock(mutex_);
        auto& weak = files_[name];
        if (auto locks = weak.lock()) return locks;
        auto locks = std::make_shared<RecordLocks>(
            std::make_unique<AdvisoryLocks>(session_, positive31(nameHash("r:" + name))));
        weak = locks;
        return locks;
    }

private:
    std::mutex mutex_;
    std::shared_ptr<LockSession> session_;
    std::map<std::string, std::weak_ptr<RecordLocks>> files_;
};

}  // namespace

std::shared_ptr<LockProvider> serverLocks(const std::string& location) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<LockProvider>> providers;
    std::lock_guard lock(mutex);
    auto& provider = providers[location];
    if (!provider) provider = std::make_shared<ServerLockProvider>(location);
    return provider;
}

}  // namespace platform::data
