// The unit-of-work side of the server store: a unit's transaction (PgLink,
// pg_unit.h), its lock proof before COMMIT and a commit whose answer the
// connection lost; a store's entry into a unit (PgStore::enterUnit); the
// table of unit ids.
#include "platform/data/pg_unit.h"

#include <atomic>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/data_location.h"
#include "platform/data/lock_proofs.h"
#include "platform/data/pg_lost_answer.h"
#include "platform/data/pg_store.h"

namespace platform::data {

namespace {

// The test seams of the next unit commit (pg_store.h).
std::atomic<bool> commitAnswerLost{false};
std::atomic<bool> commitCutAfterSending{false};

// What the lock check raises when a lock is gone: its own state, and the
// indexes of the locks gone after the text.
constexpr std::string_view kLockGoneState = "OSL01";
constexpr std::string_view kLockGone = "ostrel: bloqueo perdido ";

}  // namespace

bool takeLostCommitAnswer() { return commitAnswerLost.exchange(false); }

void loseNextCommitAnswer() { commitAnswerLost = true; }
void cutNextCommitAfterSending() { commitCutAfterSending = true; }

PgLink::PgLink(std::unique_ptr<PgConnection> conn, std::string id)
    : conn_(std::move(conn)), id_(std::move(id)), backend_(conn_->backendPid()) {}

PgLink::~PgLink() { rollback(); }

StoreCode PgLink::commit(AfterTurn&) {
    if (lost_ || !conn_) return StoreCode::Lost;
    if (conn_->transactionFailed()) {
        // A statement of the unit failed: the server would only roll it back.
        error_ = "una instrucción de la operación falló; no se grabó nada";
        rollback();
        return StoreCode::IoError;
    }
    // The lock proof rides in the COMMIT's own query string: no round trip
    // of its own, and the gap between the check and the commit is only the
    // server's own work on the string, the COMMIT's flush of its log above
    // all. A lock session that ends in that gap leaves the unit committed,
    // checked while the lock was still held. A lock found gone raises an
    // error, and the server skips the rest of the string: nothing is
    // committed.
    const std::string location = conn_->location();
    const std::vector<HeldLook> looks = lockLooks(location);
    std::string text = looks.empty() ? std::string() : lockCheck(looks) + ";";
    text += "COMMIT";
    for (const std::string& channel : channels) text += ";NOTIFY " + channel;
    PgResult r = commitCutAfterSending.exchange(false) ? conn_->commandCutAfterSending(text) : conn_->command(text);
    if (r.ok() && takeLostCommitAnswer()) {
        conn_.reset();
        return outcomeAfterLoss(location, "respuesta perdida");
    }
    if (r.ok()) {
        giveConnection(std::move(conn_));
        return StoreCode::Ok;
    }
    if (!conn_->broken() && !looks.empty()) {
        if (const auto lost = lostLocks(r); !lost.empty()) {
            conn_->command("ROLLBACK");
            giveConnection(std::move(conn_));
            lockLooksLost(location, lost);
            error_ = "se perdió el bloqueo con la conexión al servidor de datos; no se grabó nada";
            return StoreCode::IoError;
        }
    }
    if (!conn_->broken()) {
        error_ = "COMMIT: " + maskSecrets(r.message(), conn_->location());
        const std::string state = r.state();
        conn_->command("ROLLBACK");
        giveConnection(std::move(conn_));
        return state == "53100" ? StoreCode::Full : StoreCode::IoError;
    }
    const std::string why = conn_->error();
    conn_.reset();
    return outcomeAfterLoss(location, why);
}

void PgLink::rollback() {
    if (!conn_) return;
    if (!lost_ && !conn_->broken()) {
        conn_->command("ROLLBACK");
        giveConnection(std::move(conn_));
    }
    conn_.reset();
}

StoreCode PgLink::outcomeAfterLoss(const std::string& location, const std::string& why) {
    return pgCommitAfterLoss(location, backend_, id_, "unidad de trabajo " + id_, why, error_);
}

// The records locked across the operation that the unit's writes need
// (a table's lock record, lock_proofs.h), proved inside the unit's
// transaction by the statement sent with its COMMIT: still held by the very
// lock session that took them (its backend), over the server's lock table,
// reading no data file. Chosen over a fencing value written with the lock
// record, which would cost a write at every opening of a table and a field
// the record's layout does not have; the session's backend already is a
// fence: a station that takes the lock after this session ended holds it
// under another backend. The values are this process's own numbers.
std::string PgLink::lockCheck(const std::vector<HeldLook>& looks) {
    std::string values;
    for (std::size_t i = 0; i < looks.size(); ++i)
        values += (i ? "," : "") + std::string("(") + std::to_string(looks[i].space) + "::int8," +
                  std::to_string(looks[i].item) + "::int8," + std::to_string(looks[i].ownSession) + "::int8," +
                  std::to_string(i) + ")";
    return "DO $ostrel$ DECLARE gone text; BEGIN SELECT string_agg(p.n::text, ',') INTO gone FROM (VALUES " + values +
           ") AS p(space,item,pid,n) WHERE NOT EXISTS(SELECT 1 FROM pg_locks l WHERE l.locktype='advisory' "
           "AND l.granted AND l.objsubid=2 AND l.classid=p.space::int4::oid AND l.objid=p.item::int4::oid "
           "AND l.pid=p.pid::int4 AND l.database=(SELECT oid FROM pg_database WHERE datname=current_database())); "
           "IF gone IS NOT NULL THEN RAISE EXCEPTION USING ERRCODE = '" +
           std::string(kLockGoneState) + "', MESSAGE = '" + std::string(kLockGone) +
           "' || gone; END IF; END $ostrel$";
}

// The indexes of the locks the check found gone, none for any other error.
std::vector<std::size_t> PgLink::lostLocks(const PgResult& r) {
    std::vector<std::size_t> lost;
    const std::string message = r.message();
    const auto at = message.find(kLockGone);
    if (r.state() != kLockGoneState || at == std::string::npos) return lost;
    std::size_t n = 0;
    bool digits = false;
    for (const char c : message.substr(at + kLockGone.size())) {
        if (c >= '0' && c <= '9') {
            n = n * 10 + static_cast<std::size_t>(c - '0');
            digits = true;
        } else {
            if (digits) lost.push_back(n);
            n = 0;
            digits = false;
            if (c != ',') break;
        }
    }
    if (digits) lost.push_back(n);
    return lost;
}

bool unitsTableReady(PgConnection& conn, std::string& error) {
    if (conn.checked.contains("ostrel_units")) return true;
    PgResult made = conn.command("BEGIN;SELECT pg_advisory_xact_lock(" + std::to_string(kPgCreateLock) +
                                 ");CREATE TABLE IF NOT EXISTS ostrel_units(id text PRIMARY KEY, at timestamptz NOT "
                                 "NULL DEFAULT now());DELETE FROM ostrel_units WHERE at < now() - interval '7 days';"
                                 "COMMIT");
    if (!made.ok()) {
        error = maskSecrets(made.message(), conn.location());
        if (!conn.broken()) conn.command("ROLLBACK");
        return false;
    }
    conn.checked["ostrel_units"] = "";
    return true;
}

void PgStore::useUnit(UnitLinks* unit) {
    unit_ = unit;
    linked_ = unit ? static_cast<PgLink*>(unit->link(location_)) : nullptr;
}

StoreCode PgStore::enterUnit() {
    if (!unit_ || linked_) return linked_ && linked_->lost() ? StoreCode::Lost : StoreCode::Ok;
    if (creation_ == Creation::Pending) {
        error_ = describe() + ": la tabla se llena con una copia";
        return StoreCode::IoError;
    }
    std::string error;
    std::unique_ptr<PgConnection> conn = takeConnection(location_, error);
    if (!conn || !unitsTableReady(*conn, error)) {
        error_ = describe() + ": " + error;
        return StoreCode::IoError;
    }
    // The id is the unit's own text (letters, digits, '-' and '_').
    PgResult begun = conn->command("BEGIN;INSERT INTO ostrel_units(id) VALUES('" + unit_->id() + "')");
    if (!begun.ok()) {
        error_ = describe() + ": " + maskSecrets(begun.message(), location_);
        if (!conn->broken()) conn->command("ROLLBACK");
        return StoreCode::IoError;
    }
    linked_ = static_cast<PgLink*>(unit_->addLink(location_, std::make_unique<PgLink>(std::move(conn), unit_->id())));
    return StoreCode::Ok;
}

}  // namespace platform::data
