// The unit-of-work side of the server store: a unit's transaction (PgLink,
// pg_unit.h), its lock proof before COMMIT and a commit whose answer the
// connection lost; a store's entry into a unit (PgStore::enterUnit); the
// table of unit ids.
#include "platform/data/pg_unit.h"

#include <atomic>
#include <string>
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
    if (StoreCode held = locksHeld(); held != StoreCode::Ok) {
        rollback();
        return held;
    }
    std::string text = "COMMIT";
    for (const std::string& channel : channels) text += ";NOTIFY " + channel;
    PgResult r = commitCutAfterSending.exchange(false) ? conn_->commandCutAfterSending(text) : conn_->command(text);
    if (r.ok() && takeLostCommitAnswer()) {
        const std::string location = conn_->location();
        conn_.reset();
        return outcomeAfterLoss(location, "respuesta perdida");
    }
    if (r.ok()) {
        giveConnection(std::move(conn_));
        return StoreCode::Ok;
    }
    if (!conn_->broken()) {
        error_ = "COMMIT: " + maskSecrets(r.message(), conn_->location());
        const std::string state = r.state();
        conn_->command("ROLLBACK");
        giveConnection(std::move(conn_));
        return state == "53100" ? StoreCode::Full : StoreCode::IoError;
    }
    const std::string location = conn_->location(), why = conn_->error();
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
// (a table's lock record, lock_proofs.h), asked right before the COMMIT
// inside the unit's transaction: still held by the very lock session
// that took them (its backend), in one statement over the server's lock
// table that reads no data file. Chosen over a fencing value written
// with the lock record, which would cost a write at every opening of a
// table and a field the record's layout does not have; the session's
// backend already is a fence: a station that takes the lock after this
// session ended holds it under another backend.
StoreCode PgLink::locksHeld() {
    const std::string location = conn_->location();
    const std::vector<HeldLook> looks = lockLooks(location);
    if (looks.empty()) return StoreCode::Ok;
    std::string values;
    std::vector<PgParam> params;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const auto n = [&](int k) { return "$" + std::to_string(3 * i + k) + "::int8"; };
        values += (i ? "," : "") + std::string("(") + n(1) + "," + n(2) + "," + n(3) + "," + std::to_string(i) +
                  ")";
        for (std::int64_t v : {looks[i].space, looks[i].item, looks[i].ownSession})
            params.push_back(PgParam::integer(v));
    }
    PgResult r = conn_->run(
        "SELECT p.n FROM (VALUES " + values +
            ") AS p(space,item,pid,n) WHERE NOT EXISTS(SELECT 1 FROM pg_locks l WHERE l.locktype='advisory' "
            "AND l.granted AND l.objsubid=2 AND l.classid=p.space::int4::oid AND l.objid=p.item::int4::oid "
            "AND l.pid=p.pid::int4 AND l.database=(SELECT oid FROM pg_database WHERE datname=current_database()))",
        params);
    if (!r.ok()) {
        // Nothing was committed: the COMMIT was never sent.
        error_ = "no se pudo comprobar el bloqueo (" +
                 (conn_->broken() ? "conexión con el servidor perdida: " + conn_->error()
                                  : maskSecrets(r.message(), location)) +
                 "); no se grabó nada";
        return StoreCode::IoError;
    }
    if (r.rows() == 0) return StoreCode::Ok;
    std::vector<std::size_t> lost;
    for (int row = 0; row < r.rows(); ++row) lost.push_back(static_cast<std::size_t>(r.integer(row, 0)));
    lockLooksLost(location, lost);
    error_ = "se perdió el bloqueo con la conexión al servidor de datos; no se grabó nada";
    return StoreCode::IoError;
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
