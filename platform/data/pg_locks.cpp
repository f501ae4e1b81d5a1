// Record locks on a server: session advisory locks keyed by (table, record
// id), in one lock session per process and location. A wait blocks on the
// server, in the server's queue of waiters, never polling.
//
// The session must live as long as the locks it holds: it is idle while a
// cashier works on a table, so it asks the server not to end it for
// idleness, and it carries the keep-alives of every connection
// (pg_connection.h), so that a server or a path that vanished is noticed
// within about 15 s. A session ended anyway (a killed backend, a restarted
// server) is noticed when a unit opens while a table is held, by its socket
// read without waiting, and inside the unit's own transaction by the server
// itself (lock_proofs.h).
#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/data_location.h"
#include "platform/data/failure.h"
#include "platform/data/pg_connection.h"
#include "platform/data/pg_lock_proof.h"
#include "platform/data/pg_store.h"
#include "platform/data/record_locks.h"
#include "platform/data/server_connections.h"
#include "platform/data/server_states.h"
#include "platform/data/unit_state.h"
#include "platform/log/log.h"

namespace platform::data {

namespace {

// Advisory keys are two non-negative int4 (the table, the record).
std::int64_t positive31(std::uint64_t value) { return static_cast<std::int64_t>(value & 0x7fffffff); }

// An array of integers as the server reads one ("{1,2,3}").
std::string intArray(const std::vector<std::int64_t>& values) {
    std::string out = "{";
    for (const std::int64_t v : values) out += (out.size() > 1 ? "," : "") + std::to_string(v);
    return out + "}";
}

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
        std::lock_guard lock(mutex_);
        const bool got = askLocked("SELECT pg_try_advisory_lock($1::int4,$2::int4)", table, row);
        if (got) ++held_;
        return got;
    }
    // Every one of `rows` (none twice), all or none, in one statement: the
    // first refused is answered, and those the statement took are let go
    // again; nothing when all were granted. A refused question is the
    // first row's (askLocked's words).
    std::optional<std::int64_t> tryLockAll(std::int64_t table, const std::vector<std::int64_t>& rows) {
        std::lock_guard lock(mutex_);
        refusedQuery_ = {};
        if (!connected()) return rows.front();
        const std::string list = intArray(rows);
        PgResult r = conn_->run("SELECT k FROM unnest(convert_from($2,'UTF8')::int4[]) WITH ORDINALITY AS u(k,n) "
                                "WHERE NOT pg_try_advisory_lock($1::int4,k) ORDER BY n",
                                {PgParam::integer(table), PgParam::blob(list)});
        if (!r.ok()) {
            if (!conn_->broken()) refusedQuery_ = {r.state(), r.message()};
            (void)failed(r);
            return rows.front();
        }
        if (r.rows() == 0) {
            held_ += static_cast<std::int64_t>(rows.size());
            return std::nullopt;
        }
        const std::int64_t refused = r.integer(0, 0);
        std::vector<std::int64_t> taken;
        for (const std::int64_t row : rows) {
            bool wasRefused = false;
            for (int i = 0; i < r.rows() && !wasRefused; ++i) wasRefused = r.integer(i, 0) == row;
            if (!wasRefused) taken.push_back(row);
        }
        if (!taken.empty()) {
            PgResult back = conn_->run("SELECT count(pg_advisory_unlock($1::int4,k)) FROM "
                                       "unnest(convert_from($2,'UTF8')::int4[]) AS k",
                                       {PgParam::integer(table), PgParam::blob(intArray(taken))});
            if (!back.ok()) notLetGo(back);
        }
        return refused;
    }
    // A shared session lock: granted beside other sessions' shared ones,
    // refused while a session holds it for itself.
    bool tryShared(std::int64_t table, std::int64_t row) {
        std::lock_guard lock(mutex_);
        const bool got = askLocked("SELECT pg_try_advisory_lock_shared($1::int4,$2::int4)", table, row);
        if (got) ++held_;
        return got;
    }
    void unlockShared(std::int64_t table, std::int64_t row) {
        std::lock_guard lock(mutex_);
        if (!conn_) return;
        if (conn_->broken()) return lost();
        PgResult r = conn_->run("SELECT pg_advisory_unlock_shared($1::int4,$2::int4)",
                                {PgParam::integer(table), PgParam::integer(row)});
        if (!r.ok()) return notLetGo(r);
        if (r.rows() == 1 && r.integer(0, 0) != 0 && held_ > 0) --held_;
    }
    // The server's refusal of the last lock question on a live session
    // (its SQLSTATE and words); empty when it was answered, or when the
    // session was lost or could not be made (refused()).
    struct RefusedQuery {
        std::string state, words;
        bool empty() const { return state.empty() && words.empty(); }
    };
    RefusedQuery refusedQuery() {
        std::lock_guard lock(mutex_);
        return refusedQuery_;
    }
    // Why the last connection of the session could not be made (libpq's
    // words); empty once it is connected.
    std::string refused() {
        std::lock_guard lock(mutex_);
        return refused_;
    }
    // Connected now, as a station holds it from its start; false with
    // `error` (libpq's words) when the server refuses the connection.
    bool hold(std::string& error) {
        std::lock_guard lock(mutex_);
        if (connected()) return true;
        // Connected, but its token could not be taken: told as a failed
        // connection with the reason (the log has the server's words).
        error = !refused_.empty() ? refused_
                                  : "no se pudo conectar con " + shownLocation(location_) +
                                        ": no se pudo marcar la sesión de bloqueos";
        return false;
    }
    // Ended when it holds no lock (a test's login given back).
    void endIfIdle() {
        std::lock_guard lock(mutex_);
        if (conn_ && held_ == 0) lost();
    }
    // Waits on the server until `deadline`, in slices of at most kSlice so
    // that other threads of this process get the session between them.
    bool lockWithin(std::int64_t table, std::int64_t row, std::chrono::steady_clock::time_point deadline) {
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                    std::chrono::steady_clock::now());
            if (left.count() <= 0) return tryLock(table, row);
            if (waitSlice(table, row, std::min(left, kSlice))) return true;
            if (!waiting_) return false;  // not a lock timeout: the server could not be asked
        }
    }
    void unlock(std::int64_t table, std::int64_t row) {
        std::lock_guard lock(mutex_);
        if (!conn_) return;
        if (conn_->broken()) return lost();  // the locks went with the session
        PgResult r = conn_->run("SELECT pg_advisory_unlock($1::int4,$2::int4)",
                                {PgParam::integer(table), PgParam::integer(row)});
        if (!r.ok()) return notLetGo(r);
        if (r.rows() == 1 && r.integer(0, 0) != 0 && held_ > 0) --held_;
    }
    // The records `first`…`last` in one round trip.
    void unlockRun(std::int64_t table, std::int64_t first, std::int64_t last) {
        std::lock_guard lock(mutex_);
        if (!conn_) return;
        if (conn_->broken()) return lost();
        PgResult r = conn_->run(
            "SELECT bool_and(pg_advisory_unlock($1::int4,g)) FROM generate_series($2::int4,$3::int4) g",
            {PgParam::integer(table), PgParam::integer(first), PgParam::integer(last)});
        if (!r.ok()) return notLetGo(r);
        held_ = std::max<std::int64_t>(0, held_ - (last - first + 1));
    }
    // Asked of the lock manager for the one key (never of the whole lock
    // table): a shared try is refused only by another session's lock (this
    // session's own does not conflict with it), and let go at once.
    bool heldElsewhere(std::int64_t table, std::int64_t row) {
        return ask("SELECT CASE WHEN pg_try_advisory_lock_shared($1::int4,$2::int4) "
                   "THEN NOT pg_advisory_unlock_shared($1::int4,$2::int4) ELSE true END",
                   table, row);
    }

    // The lock (`table`, `row`) as this process's session would hold it,
    // with the session's token; 0 while the session is not connected (it
    // then holds none).
    HeldLook look(std::int64_t table, std::int64_t row) {
        std::lock_guard lock(mutex_);
        const bool on = conn_ && !conn_->broken();
        return HeldLook{table, row, on ? token_ : 0};
    }

private:
    static constexpr std::chrono::milliseconds kSlice{250};

    // One blocking lock request ended by the server's lock timeout; `waiting_`
    // tells whether a refusal was that timeout.
    bool waitSlice(std::int64_t table, std::int64_t row, std::chrono::milliseconds wait) {
        std::lock_guard lock(mutex_);
        waiting_ = false;
        refusedQuery_ = {};
        if (!connected()) return false;
        const auto refusedHere = [&](const PgResult& r) {
            if (!conn_->broken()) refusedQuery_ = {r.state(), r.message()};
            return failed(r);
        };
        PgResult set = conn_->run("SELECT set_config('lock_timeout',($1::int8)::text,false)",
                                  {PgParam::integer(std::max<std::int64_t>(1, wait.count()))});
        if (!set.ok()) return refusedHere(set);
        PgResult r = conn_->run("SELECT pg_advisory_lock($1::int4,$2::int4)",
                                {PgParam::integer(table), PgParam::integer(row)});
        if (r.ok()) return ++held_, true;
        waiting_ = r.state() == "55P03";  // lock_not_available: the slice ran out
        if (!waiting_) return refusedHere(r);
        // The server can grant the lock in the same instant the timeout ends
        // the request: the request fails, but a session lock granted is kept.
        // Asking again would take it twice, and one unlock would then leave
        // it held for good.
        PgResult held = conn_->run(
            "SELECT EXISTS(SELECT 1 FROM pg_locks WHERE locktype='advisory' AND granted AND objsubid=2 "
            "AND classid=$1::int4::oid AND objid=$2::int4::oid AND pid=pg_backend_pid())",
            {PgParam::integer(table), PgParam::integer(row)});
        if (held.ok() && held.rows() == 1) {
            if (held.integer(0, 0) == 0) return false;
            return ++held_, true;
        }
        waiting_ = false;
        return failed(held);
    }
    bool connected() {
        if (conn_ && conn_->broken()) lost();
        if (conn_) return true;
        std::string error;
        conn_ = PgConnection::connect(location_, error);
        if (!conn_) {
            platform::log::error("bloqueos: " + error);
            refused_ = error;
            return false;
        }
        refused_.clear();
        conn_->takeNoCuts();
        // The session is idle while a cashier works on a table: a server that
        // ends idle sessions must not end this one and free its tables under
        // the stations working on them. (A server older than the setting
        // refuses it, and ends no idle session either.)
        conn_->command("SET idle_session_timeout=0");
        // With its process id, the session's token tells it from a later
        // session the server gave the same id (pg_lock_proof.h).
        if (!takeSessionToken(*conn_, token_)) {
            platform::log::error("bloqueos: no se pudo marcar la sesión de bloqueos (" + conn_->error() + ")");
            // Told for what it is: the server's own words, not a held table.
            refused_ = "la sesión de bloqueos no pudo marcarse (" + conn_->error() + ")";
            conn_.reset();
            return false;
        }
        return true;
    }
    bool failed(const PgResult& r) {
        if (conn_->broken()) {
            platform::log::error("bloqueos: conexión con el servidor perdida (" + conn_->error() + ")");
            lost();
        } else {
            platform::log::error("bloqueos: " + r.message());
        }
        return false;
    }
    void lost() {
        conn_.reset();
        held_ = 0;
        ++number_;
    }
    // A lock the server did not let go of while the session lives would
    // keep a table locked for every other station, unseen. The session is
    // ended instead: the server frees every lock it held, so nothing is left
    // locked, and only the log says so. Another table this station still
    // holds is then found lost by its next write and told there
    // (lock_proofs.h).
    void notLetGo(const PgResult& r) {
        if (conn_->broken()) {
            failed(r);
            return;
        }
        platform::log::error("bloqueos: el servidor no soltó un bloqueo (" + r.message() +
                             "); se cierra la sesión de bloqueos para que no quede ninguno");
        lost();
    }
    // One boolean question; false when the server cannot be reached (logged).
    bool ask(const std::string& sql, std::int64_t table, std::int64_t row) {
        std::lock_guard lock(mutex_);
        return askLocked(sql, table, row);
    }
    bool askLocked(const std::string& sql, std::int64_t table, std::int64_t row) {
        refusedQuery_ = {};
        if (!connected()) return false;
        PgResult r = conn_->run(sql, {PgParam::integer(table), PgParam::integer(row)});
        if (r.ok() && r.rows() == 1) return r.integer(0, 0) != 0;
        // Refused on a session that lives (a right revoked, a pooler put in
        // the way): not another station's lock, the session's own failure.
        if (!conn_->broken()) refusedQuery_ = {r.state(), r.message()};
        return failed(r);
    }

    std::mutex mutex_;
    std::string location_;
    std::unique_ptr<PgConnection> conn_;
    std::int64_t token_ = 0;  // the number whose lock marks this session
    std::uint64_t number_ = 1;
    bool waiting_ = false;
    std::int64_t held_ = 0;  // the locks taken and not let go, as far as this session knows
    std::string refused_;    // why the last connection was refused
    RefusedQuery refusedQuery_;
};

// One `T` of each location in the process, made on first asking.
template <class T>
std::shared_ptr<T> onePerLocation(const std::string& location) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<T>> all;
    std::lock_guard lock(mutex);
    auto& one = all[location];
    if (!one) one = std::make_shared<T>(location);
    return one;
}

// The lock session of each location, one a process.
std::shared_ptr<LockSession> lockSessionOf(const std::string& location) {
    return onePerLocation<LockSession>(location);
}

// A lock asked of a session the server would not connect: no station holds
// the record, the server refused the connection. In an operation that is a
// failure of the file, told in the server's words ("Problemas al leer
// BLOQUEO: el servidor de datos no admite más conexiones (91)!"), never as
// a record another station holds; outside one the lock is only not granted.
void refusedConnection(const std::string& words, const std::string& file) {
    if (!failureEndsOperation()) return;
    const ServerRefusalKind kind = unconnectedRefusal(words);
    const bool full = kind.code == StoreCode::Busy;
    const Failure failure = failureOf(FailureKind::Read, file, full ? Status::BusyTimeout : Status::IoError,
                                      full ? kind.cause : "no se pudo conectar con el servidor de datos");
    failOperation(failure);
}

// A lock question the server refused on a live session (a right to the
// lock functions revoked, a pooler in the way): in an operation a failure of
// the file, told in the server's words with its SQLSTATE ("Problemas al
// leer BLOQUEO: el servidor de datos rechazó el bloqueo: permiso denegado a
// la función pg_try_advisory_lock [42501] (94)!"), never a record another
// station holds; outside one the lock is only not granted (logged).
void refusedLock(const LockSession::RefusedQuery& refused, const std::string& file) {
    if (!failureEndsOperation()) return;
    const Status status = refused.state == "42501" ? Status::PermissionDenied : Status::IoError;
    failOperation(failureOf(FailureKind::Read, file, status,
                            "el servidor de datos rechazó el bloqueo: " + refused.words +
                                (refused.state.empty() ? "" : " [" + refused.state + "]")));
}

class AdvisoryLocks : public ByteLocks {
public:
    AdvisoryLocks(std::shared_ptr<LockSession> session, std::int64_t table, std::string name)
        : session_(std::move(session)), table_(table), name_(std::move(name)) {}
    bool tryLock(std::int64_t offset) override {
        if (session_->tryLock(table_, positive31(offset))) return true;
        if (const std::string words = session_->refused(); !words.empty()) refusedConnection(words, name_);
        if (const auto refused = session_->refusedQuery(); !refused.empty()) refusedLock(refused, name_);
        return false;
    }
    bool lockWithin(std::int64_t offset, std::chrono::steady_clock::time_point deadline) override {
        if (session_->lockWithin(table_, positive31(offset), deadline)) return true;
        if (const std::string words = session_->refused(); !words.empty()) refusedConnection(words, name_);
        if (const auto refused = session_->refusedQuery(); !refused.empty()) refusedLock(refused, name_);
        return false;
    }
    std::optional<std::int64_t> tryLockAll(const std::vector<std::int64_t>& offsets) override {
        // Offsets that fold to one key are asked one by one.
        std::vector<std::int64_t> rows;
        for (const std::int64_t offset : offsets) rows.push_back(positive31(offset));
        std::vector<std::int64_t> sorted = rows;
        std::sort(sorted.begin(), sorted.end());
        if (offsets.empty() || std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
            return ByteLocks::tryLockAll(offsets);
        const auto refused = session_->tryLockAll(table_, rows);
        if (!refused) return std::nullopt;
        if (const std::string words = session_->refused(); !words.empty()) refusedConnection(words, name_);
        if (const auto query = session_->refusedQuery(); !query.empty()) refusedLock(query, name_);
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i] == *refused) return offsets[i];
        return offsets.front();
    }
    void unlock(std::int64_t offset) override { session_->unlock(table_, positive31(offset)); }
    void unlockRange(std::int64_t offset, std::int64_t length) override {
        const std::int64_t first = positive31(offset);
        if (length == 1 || first + length - 1 != positive31(offset + length - 1))
            return ByteLocks::unlockRange(offset, length);
        session_->unlockRun(table_, first, first + length - 1);
    }
    bool heldElsewhere(std::int64_t offset) override { return session_->heldElsewhere(table_, positive31(offset)); }
    bool tryShared(std::int64_t offset) override {
        if (session_->tryShared(table_, positive31(offset))) return true;
        if (const std::string words = session_->refused(); !words.empty()) refusedConnection(words, name_);
        if (const auto refused = session_->refusedQuery(); !refused.empty()) refusedLock(refused, name_);
        return false;
    }
    void unlockShared(std::int64_t offset) override { session_->unlockShared(table_, positive31(offset)); }
    // The data connection reads the server's lock table inside the change
    // itself: one round trip where asking the lock session first took two.
    bool lookInChange(std::int64_t offset, HeldLook& look) override {
        look = session_->look(table_, positive31(offset));
        return true;
    }
    std::uint64_t session() override { return session_->session(); }

private:
    std::shared_ptr<LockSession> session_;
    std::int64_t table_;
    std::string name_;  // the table's, as its failures name it
};

class ServerLockProvider : public LockProvider {
public:
    explicit ServerLockProvider(const std::string& location) : session_(lockSessionOf(location)) {}
    std::shared_ptr<RecordLocks> forFile(const std::filesystem::path& table, std::error_code& why) override {
        why.clear();
        const std::string name = serverTableName(table.string());
        std::lock_guard lock(mutex_);
        auto& weak = files_[name];
        if (auto locks = weak.lock()) return locks;
        auto locks = std::make_shared<RecordLocks>(
            std::make_unique<AdvisoryLocks>(session_, positive31(nameHash("r:" + name)), name));
        weak = locks;
        return locks;
    }

private:
    std::mutex mutex_;
    std::shared_ptr<LockSession> session_;
    std::map<std::string, std::weak_ptr<RecordLocks>> files_;
};

}  // namespace

bool holdLockSession(const std::string& location, std::string& error) { return lockSessionOf(location)->hold(error); }

void endIdleLockSession(const std::string& location) { lockSessionOf(location)->endIfIdle(); }

std::shared_ptr<LockProvider> serverLocks(const std::string& location) {
    return onePerLocation<ServerLockProvider>(location);
}

}  // namespace platform::data
