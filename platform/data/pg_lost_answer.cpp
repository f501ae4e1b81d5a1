// Settling a write whose answer the connection lost: the cut session ended
// from a new connection, then the server asked what it kept.
#include "platform/data/pg_lost_answer.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "platform/data/pg_connection.h"
#include "platform/log/log.h"

namespace platform::data {

namespace {

std::atomic<bool> lookUpOutOfReach{false};

// The session cut during a write may still be running it on the server
// (the answer lost on the way back, or the write held up there): a look-up
// made before it ends can miss what it is about to commit. The station ends
// that session itself from the new connection and waits until its backend
// is gone. False while it cannot be known that the backend has ended.
bool cutSessionEnded(PgConnection& conn, std::int64_t backend, std::chrono::steady_clock::time_point deadline) {
    if (backend == 0) return true;
    const std::string running = "FROM pg_stat_activity WHERE pid=$1::int4 AND datname=current_database()";
    PgResult ended = conn.run("SELECT count(pg_terminate_backend(pid)) " + running, {PgParam::integer(backend)});
    if (!ended.ok()) return false;
    while (std::chrono::steady_clock::now() < deadline) {
        PgResult left = conn.run("SELECT count(*) " + running, {PgParam::integer(backend)});
        if (!left.ok() || left.rows() != 1) return false;
        if (left.integer(0, 0) == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// What the server kept of the write, as a look-up finds it.
enum class Kept { Written, NotWritten, Neither };

// Asks `look` once the cut session has ended, again and again until the
// wait is over; `look` answers nothing when its question failed.
StoreCode settle(const std::string& location, std::int64_t backend, const std::string& what, const std::string& why,
                 std::string& error, const std::function<std::optional<Kept>(PgConnection&)>& look) {
    constexpr std::chrono::seconds kLookUpWait{10};
    const auto deadline = std::chrono::steady_clock::now() + kLookUpWait;
    const bool outOfReach = lookUpOutOfReach.exchange(false);
    std::string reason = "la sesión cortada sigue en el servidor";
    while (std::chrono::steady_clock::now() < deadline) {
        // The connection this thread's stores share (one of the station's
        // own, server_connections.h), or an idle one of the pool when that
        // is the one cut: settling takes no connection beyond the station's.
        std::shared_ptr<PgConnection> conn;
        if (outOfReach)
            reason = "no se pudo conectar con el servidor (falla provocada)";
        else
            conn = sharedConnection(location, reason);
        if (conn && !cutSessionEnded(*conn, backend, deadline)) {
            reason = conn->broken() ? conn->error() : "la sesión cortada sigue en el servidor";
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            continue;
        }
        if (conn) {
            const std::optional<Kept> kept = look(*conn);
            if (kept) {
                conn.reset();
                switch (*kept) {
                    case Kept::Written:
                        platform::log::warning(what + ": la conexión se perdió al grabar; el servidor la grabó");
                        return StoreCode::Ok;
                    case Kept::NotWritten:
                        error = "conexión con el servidor perdida al grabar (" + why + "); no se grabó nada";
                        return StoreCode::IoError;
                    case Kept::Neither:
                        error = "conexión con el servidor perdida al grabar (" + why +
                                "); el registro no muestra si se grabó";
                        return StoreCode::Unsure;
                }
            }
            reason = conn->error();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    error = "conexión con el servidor perdida al grabar (" + why + "); no se pudo saber si se grabó (" + reason + ")";
    return StoreCode::Unsure;
}

}  // namespace

StoreCode pgCommitAfterLoss(const std::string& location, std::int64_t backend, const std::string& id,
                            const std::string& what, const std::string& why, std::string& error) {
    return settle(location, backend, what, why, error, [&](PgConnection& conn) -> std::optional<Kept> {
        PgResult r = conn.run("SELECT 1 FROM ostrel_units WHERE id=$1::text", {PgParam::blob(id)});
        if (!r.ok()) return std::nullopt;
        return r.rows() == 1 ? Kept::Written : Kept::NotWritten;
    });
}

StoreCode pgWriteAfterLoss(const std::string& location, const PgSingleWrite& write, const std::string& what,
                           const std::string& why, std::string& error) {
    using Kind = PgSingleWrite::Kind;
    const bool byKey = write.kind == Kind::Insert;
    const std::string text =
        "SELECT ver,k0,data FROM " + write.table + (byKey ? " WHERE k0=$1" : " WHERE id=$1::int8");
    const StoreCode code = settle(location, write.backend, what, why, error, [&](PgConnection& conn) -> std::optional<Kept> {
        PgResult r = conn.run(text, {byKey ? PgParam::blob(write.key) : PgParam::integer(write.id)});
        if (!r.ok()) return std::nullopt;
        if (r.rows() == 0) return write.kind == Kind::Remove ? Kept::Written : Kept::NotWritten;
        const std::int64_t ver = r.integer(0, 0);
        const bool same = r.bytes(0, 1) == write.key && r.bytes(0, 2) == write.data;
        switch (write.kind) {
            case Kind::Insert: return same ? Kept::Written : Kept::Neither;
            case Kind::Update:
                if (ver == write.ver + 1 && same) return Kept::Written;
                return ver == write.ver ? Kept::NotWritten : Kept::Neither;
            case Kind::Remove: return ver == write.ver ? Kept::NotWritten : Kept::Neither;
        }
        return Kept::Neither;
    });
    // Not made: a lost connection, as any write cut before it reached the server.
    return code == StoreCode::IoError ? StoreCode::Lost : code;
}

void failNextLookUpAfterLoss() { lookUpOutOfReach = true; }

}  // namespace platform::data
