// The unit-of-work side of the server store: a unit's transaction (PgLink,
// pg_unit.h), its lock proof before COMMIT and a commit whose answer the
// connection lost; a store's entry into a unit (PgStore::enterUnit); the
// table of unit ids.
#include "platform/data/pg_unit.h"

#include <atomic>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/data_location.h"
#include "platform/data/fault_seams.h"
#include "platform/data/lock_proofs.h"
#include "platform/data/pg_lock_proof.h"
#include "platform/data/pg_lost_answer.h"
#include "platform/data/pg_store.h"
#include "platform/data/server_states.h"
#include "platform/log/log.h"

namespace platform::data {

namespace {

// The test seams of the next unit commit (pg_store.h).
std::atomic<bool> commitAnswerLost{false};
std::atomic<bool> commitCutAfterSending{false};
std::atomic<bool> unitWriteCut{false};

}  // namespace

bool takeLostCommitAnswer() { return commitAnswerLost.exchange(false); }

void loseNextCommitAnswer() { commitAnswerLost = true; }
void cutNextCommitAfterSending() { commitCutAfterSending = true; }
void cutNextUnitWrite() { unitWriteCut = true; }

PgLink::PgLink(std::unique_ptr<PgConnection> conn, std::string id)
    : conn_(std::move(conn)), id_(id), baseId_(std::move(id)), backend_(conn_->backendPid()) {}

PgLink::~PgLink() { rollback(); }

namespace {

// A unit's BEGIN and its id row, ahead of its first statement; prepared, as
// every statement a unit sends each time is, the server parsing none of them
// again.
void beginUnit(PgConnection& conn, const std::string& id) {
    conn.sendAhead(PgPiped::constant("BEGIN"));
    conn.sendAhead(PgPiped{"INSERT INTO ostrel_units(id) VALUES(" + conn.literal(id) + ")",
                           "INSERT INTO ostrel_units(id) VALUES($1::text)",
                           {id},
                           {}});
}

}  // namespace

std::vector<PgPiped> PgLink::commitStatements(const std::vector<HeldLook>& looks) const {
    // The lock proof goes with the COMMIT, a call of the server's function
    // (pg_lock_proof.h): no round trip of its own. A lock found gone fails
    // the call, and the server skips what follows it: nothing is
    // committed. What is left between the proof and the commit is the
    // server's own work on the COMMIT (its flush): a station that takes the
    // lock of a session ending in that instant may read the table before
    // this commit shows.
    std::vector<PgPiped> statements;
    if (!looks.empty()) statements.push_back(PgPiped::plain(lockProofCall(looks)));
    statements.push_back(PgPiped::constant("COMMIT"));
    for (const std::string& channel : channels) statements.push_back(PgPiped::constant("NOTIFY " + channel));
    return statements;
}

StoreCode PgLink::commit(AfterTurn&) {
    if (settled_) {
        // Committed with the unit's last statement, its lost answer settled then.
        const StoreCode code = *settled_;
        settled_.reset();
        return code;
    }
    if (lost_ || !conn_) return StoreCode::Lost;
    if (answer_) {
        // Sent with the unit's last statement: its answer came with that one's.
        PgResult r = std::move(*answer_);
        answer_.reset();
        return committed(std::move(r), sentLooks_);
    }
    if (conn_->dropAhead()) {
        // No statement of the unit reached the server: nothing to commit.
        giveConnection(std::move(conn_));
        return StoreCode::Ok;
    }
    if (conn_->transactionFailed()) {
        // A statement of the unit failed: the server would only roll it back.
        error_ = "una instrucción de la operación falló; no se grabó nada";
        rollback();
        return StoreCode::IoError;
    }
    const std::vector<HeldLook> looks = lockLooks(conn_->location());
    std::string text;
    for (const PgPiped& statement : commitStatements(looks)) text += (text.empty() ? "" : ";") + statement.text;
    PgResult r = commitCutAfterSending.exchange(false) ? conn_->commandCutAfterSending(text) : conn_->command(text);
    return committed(std::move(r), looks);
}

void PgLink::sendCommitBehind() {
    sentLooks_ = lockLooks(conn_->location());
    conn_->sendBehind(commitStatements(sentLooks_), commitCutAfterSending.exchange(false));
}

bool PgLink::tookCommitBehind() {
    switch (conn_->behind()) {
        case PgConnection::Behind::Answered: answer_ = conn_->takeBehind(); return true;
        case PgConnection::Behind::Lost: conn_->takeBehind(); return false;
        case PgConnection::Behind::None:
        case PgConnection::Behind::NotRun: conn_->takeBehind(); return true;
    }
    return true;
}

StoreCode PgLink::settleLostCommit(const std::string& why) {
    const std::string location = conn_->location();
    conn_.reset();
    lost_ = true;
    // The connection is gone either way: nothing more of the unit runs.
    const StoreCode code = outcomeAfterLoss(location, why);
    if (code == StoreCode::Ok) settled_ = StoreCode::Ok;
    return code;
}

void PgLink::reopenIfEnded() {
    if (!answer_) return;
    // The unit's last statement changed nothing (its record was not there
    // as looked up, or was taken), and the commit sent with it ended the
    // transaction: the write tries again in a transaction of its own, under
    // an id of its own, for the first one's id may be committed.
    if (!answer_->ok()) conn_->command("ROLLBACK");
    answer_.reset();
    id_ = baseId_ + "." + std::to_string(++reopened_);
    beginUnit(*conn_, id_);
    sequenceLocks.clear();
}

StoreCode PgLink::committed(PgResult r, const std::vector<HeldLook>& looks) {
    const std::string location = conn_->location();
    if (r.ok() && takeLostCommitAnswer()) {
        conn_.reset();
        return outcomeAfterLoss(location, "respuesta perdida");
    }
    if (r.ok()) {
        giveConnection(std::move(conn_));
        return StoreCode::Ok;
    }
    if (!conn_->broken() && !looks.empty()) {
        if (const auto lost = locksGone(r); !lost.empty()) {
            conn_->command("ROLLBACK");
            giveConnection(std::move(conn_));
            lockLooksLost(location, lost);
            error_ = "se perdió el bloqueo con la conexión al servidor de datos; no se grabó nada";
            return StoreCode::IoError;
        }
    }
    if (!conn_->broken()) {
        error_ = "COMMIT: " + maskSecrets(r.message(), conn_->location());
        const auto refusal = serverRefusalOf(r.state());
        if (refusal) cause_ = refusal->cause;
        conn_->command("ROLLBACK");
        giveConnection(std::move(conn_));
        return refusal ? refusal->code : StoreCode::IoError;
    }
    const std::string why = conn_->error();
    conn_.reset();
    return outcomeAfterLoss(location, why);
}

void PgLink::rollback() {
    settled_.reset();
    if (!conn_) return;
    if (!lost_ && !conn_->broken()) {
        // A transaction whose BEGIN was never sent has nothing to undo, nor
        // one the commit sent with its last statement ended.
        const bool ended = answer_ && answer_->ok();
        answer_.reset();
        if (!conn_->dropAhead() && !ended) conn_->command("ROLLBACK");
        giveConnection(std::move(conn_));
    }
    conn_.reset();
}

StoreCode PgLink::outcomeAfterLoss(const std::string& location, const std::string& why) {
    const StoreCode code = pgCommitAfterLoss(location, backend_, id_, "unidad de trabajo " + id_, why, error_);
    // Not committed: the connection was lost, and the operator is told so.
    if (code == StoreCode::IoError) cause_ = "se perdió la conexión con el servidor de datos";
    return code;
}

bool makeUnitsTable(PgConnection& conn, PgResult& failed) {
    PgResult there = conn.run("SELECT pg_catalog.to_regclass('ostrel_units') IS NOT NULL", {});
    if (there.ok() && there.rows() == 1 && there.integer(0, 0) != 0) return true;
    PgResult made = there.ok() ? conn.command("CREATE TABLE IF NOT EXISTS ostrel_units(id text PRIMARY KEY, at "
                                              "timestamptz NOT NULL DEFAULT now())")
                               : std::move(there);
    if (made.ok()) return true;
    failed = std::move(made);
    return false;
}

void forgetOldUnits(PgConnection& conn) {
    PgResult r = conn.command("DELETE FROM ostrel_units WHERE at < now() - interval '7 days'");
    if (!r.ok())
        platform::log::warning("unidades de trabajo: no se borraron las de hace más de 7 días: " +
                               maskSecrets(r.message(), conn.location()));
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
    if (!conn) {
        error_ = describe() + ": " + error;
        const ServerRefusalKind refusal = unconnectedRefusal(error);
        return refusal.code == StoreCode::Lost ? StoreCode::IoError : refusedAs(refusal);
    }
    // The transaction and its id row go with the unit's first statement, in
    // its round trip (a failure of theirs is told as the unit's entry's).
    beginUnit(*conn, unit_->id());
    linked_ = static_cast<PgLink*>(unit_->addLink(location_, std::make_unique<PgLink>(std::move(conn), unit_->id())));
    // The test seam: the write that follows is the next statement sent.
    if (unitWriteCut.exchange(false)) cutNextStatement();
    return StoreCode::Ok;
}

}  // namespace platform::data
