// A unit's transaction on the server (UnitLink, store.h): a connection of
// its own in one open transaction, on which every table the unit reads or
// writes is used until the unit ends (PgStore, pg_store.h, goes through it).
//
// The unit's id is written in its transaction (table ostrel_units); a commit
// whose answer the connection lost is looked up by it once the cut session
// has ended (pg_lost_answer.h). The table locks the operation holds are
// proved still held inside the transaction, by the server's function called
// with the COMMIT, in its round trip (pg_lock_proof.h). A write that is a
// unit of its own sends its statement, the unit's BEGIN and id row and
// the COMMIT with its proof in one round trip (PgConnection::sendBehind).
// For the data layer's server store only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/data/held_look.h"
#include "platform/data/pg_connection.h"
#include "platform/data/store.h"

namespace platform::data {

// Serialises the making of tables between stations (one transaction lock):
// the catalogue of files, each file's table and the table of unit ids.
inline constexpr std::int64_t kPgCreateLock = 0x4f5354524c000001;

class PgLink final : public UnitLink {
public:
    // `conn`: its transaction begun, the unit's id `id` written in it.
    PgLink(std::unique_ptr<PgConnection> conn, std::string id);
    ~PgLink() override;

    PgConnection* conn() const { return conn_.get(); }
    bool lost() const { return lost_; }
    void lose(std::string why) {
        lost_ = true;
        error_ = std::move(why);
    }
    // Tables whose sequence lock the transaction holds, channels to notify at its commit.
    std::set<std::int64_t> sequenceLocks;
    std::set<std::string> channels;

    // The server's commit is durable when it answers: nothing is left for after the turn.
    StoreCode commit(AfterTurn&) override;
    void rollback() override;
    // A commit sent with the unit's last statement is told by commit(), as
    // one sent on its own: until then the transaction is not taken for broken.
    bool broken() const override {
        if (settled_) return false;
        return lost_ || !conn_ || (!answer_ && conn_->transactionFailed());
    }
    const std::string& lastError() const override { return error_; }
    std::string_view refusalCause() const override { return cause_; }

    // The unit's COMMIT, with its lock proof and notifications, sent behind
    // the next statement in its round trip (a write that is a unit of its
    // own); tookCommitBehind() after that statement keeps its answer for
    // commit(), or answers false when the connection was lost with it
    // (settleLostCommit() then asks the server by the unit's id).
    void sendCommitBehind();
    bool tookCommitBehind();
    StoreCode settleLostCommit(const std::string& why);
    // The commit sent behind a statement that changed nothing ended the
    // transaction: a new one is begun ahead of the next statement.
    void reopenIfEnded();

private:
    // The connection ended during the commit: asked again by the unit's id.
    StoreCode outcomeAfterLoss(const std::string& location, const std::string& why);
    std::vector<PgPiped> commitStatements(const std::vector<HeldLook>& looks) const;
    // The COMMIT's answer `r`, for a commit that proved `looks`.
    StoreCode committed(PgResult r, const std::vector<HeldLook>& looks);

    std::unique_ptr<PgConnection> conn_;
    std::string id_;      // of the transaction now open
    std::string baseId_;  // the unit's
    int reopened_ = 0;
    std::optional<PgResult> answer_;      // of the commit sent behind the last statement
    std::vector<HeldLook> sentLooks_;     // the locks that commit proves
    std::optional<StoreCode> settled_;    // that commit's lost answer, as settled
    std::string error_;
    std::string_view cause_;  // a refused commit's, in the operator's words
    std::int64_t backend_ = 0;  // the server process of the unit's connection
    bool lost_ = false;
};

// The table of the ids of committed units (and bulk scopes' steps), made
// with the data files' tables and by the start-up check, where missing, in
// the caller's transaction that holds kPgCreateLock: never on a unit's
// connection, whose login may not make tables. false with `failed` the
// answer that failed.
bool makeUnitsTable(PgConnection& conn, PgResult& failed);
// Forgets the ids of units older than 7 days (a lost commit is looked up
// within seconds): once, at a station's start-up; a failure is only logged.
void forgetOldUnits(PgConnection& conn);

// The test seam loseNextCommitAnswer() (pg_store.h), taken by the commit
// that succeeded: true once after it was armed.
bool takeLostCommitAnswer();

}  // namespace platform::data
