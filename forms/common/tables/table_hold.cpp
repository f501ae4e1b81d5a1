#include "forms/common/tables/table_hold.h"

#include <cassert>
#include <optional>
#include <string>

#include "forms/common/record_access.h"
#include "forms/common/tables/table_lock.h"
#include "platform/data/data_location.h"
#include "platform/data/failure.h"
#include "platform/data/indexed_file.h"
#include "platform/data/lock_proofs.h"
#include "platform/log/log.h"
#include "platform/operation/operation.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "records/bloqueo.h"

namespace forms::common {

using platform::data::FailureKind;
using platform::data::IndexedFile;
using platform::data::LockMode;
using platform::data::OpenMode;
using platform::data::Status;
using records::Bloqueo;

namespace {

const std::string kHeldElsewhere = "Mesa bloqueada por otra estación!";
const std::string kFileCreated = "Archivo de Bloqueo Inicializado!";

// What the operator is told when the table's lock is found lost (UTF-8).
std::string lostMessage(std::string_view tableCode) {
    return "Se perdió el bloqueo de la mesa " + std::string(platform::text::trimRight(tableCode)) +
           " (conexión con el servidor de datos perdida): esta operación no se grabó (lo grabado antes queda); "
           "ábrala de nuevo.";
}

}  // namespace

TableHold::TableHold(const platform::data::DataContext& data)
    : data_(data), file_(std::make_unique<IndexedFile>(data_, Bloqueo::file)) {}

TableHold::~TableHold() { release(); }

bool TableHold::holds() const { return file_->isOpen() && file_->holdsLock(); }

bool TableHold::lost() const { return proof_ && proof_->lost(); }

void TableHold::go(TableLockState to) {
    assert(canGo(state_, to) && "table lock: illegal change of state");
    assert((to == TableLockState::Closed) == !file_->isOpen() && "table lock: state and BLOQUEO's connection disagree");
    state_ = to;
}

TableHold::Result TableHold::take(std::string_view tableCode) {
    // A failure of the lock file ends the opening where the data layer met
    // it; on its way out the hold lets go of what it took, and logs why.
    try {
        return tryTake(tableCode);
    } catch (const platform::data::FileFailed& failed) {
        platform::log::error("Mesa " + std::string(platform::text::trimRight(tableCode)) +
                             " no se abrió, sin su bloqueo no se trabaja: " + failed.failure().problem());
        release();
        last_ = Result::NotHeld;
        throw;
    }
}

TableHold::Result TableHold::tryTake(std::string_view tableCode) {
    // One hold, one table: a screen takes its own table again, never another
    // while it holds one (the locking read would let the first go unseen).
    assert((state_ != TableLockState::Held || tableCode == table_) && "table lock: another table asked while held");
    if (!file_->isOpen()) {
        const auto opened = file_->open(OpenMode::Update);
        if (opened.status == Status::NotPresent) {
            // Created empty and closed again: this opening goes on without a
            // lock. Made only when still missing: another station may have made
            // it meanwhile, and its lock records must stay.
            IndexedFile created(data_, Bloqueo::file);
            if (created.openCreatingMissing().ok()) (void)created.close();
            go(TableLockState::Closed);
            return last_ = Result::FileCreated;
        }
        if (!opened.ok()) fail(FailureKind::Read);
    }

    auto read = findByKey<Bloqueo>(*file_, tableCode, 0, LockMode::TryWith).outcome;
    if (read.status == Status::NotFound) {
        // A table never chosen on the floor plan (a desk's fixed table): its
        // record is written now, so that it is held like any other. Another
        // station writing it at the same moment makes the write a duplicate,
        // and the locking read then decides who has the table.
        // Refused as a duplicate or not, the locking read that follows
        // decides; a file or a station that refuses writes does not, and
        // that refusal is told as the write it was.
        if (platform::data::isFailure(writeTableLockRecord(*file_, tableCode).status))
            fail(FailureKind::Write);
        read = findByKey<Bloqueo>(*file_, tableCode, 0, LockMode::TryWith).outcome;
    }
    if (read.ok()) {
        assert(file_->holdsLock() && "table lock: taken without holding its record");
        go(TableLockState::Held);
        table_ = tableCode;
        if (!proof_ || proof_->lost())
            proof_ = platform::data::proveHeldLock(*file_, lostMessage(tableCode), [this] {
                if (onLost_) onLost_();
            });
        return last_ = Result::Held;
    }
    if (read.status == Status::Locked) {
        go(TableLockState::Refused);
        return last_ = Result::HeldElsewhere;
    }
    fail(FailureKind::Read);
}

void TableHold::fail(FailureKind kind) {
    // BLOQUEO's open and read end the operation in the data layer; its lock
    // record's write, kept outside units, and any answer outside an
    // operation end here, as the same value: take() lets go and logs it.
    stopWith(file_->failure(kind));
}

void TableHold::leaving() {
    if (!proof_) return;
    std::string problem;
    if (proof_->lost() || !platform::data::lockProofsHold(proof_->location(), problem))
        platform::log::warning("Mesa " + std::string(platform::text::trimRight(table_)) +
                               ": su bloqueo se perdió tras grabar la operación; lo grabado queda y la mesa se deja");
    proof_.reset();
}

void TableHold::release() {
    proof_.reset();
    if (file_->isOpen()) (void)file_->close();
    go(TableLockState::Closed);
}

Words TableHold::message() const {
    switch (last_) {
        case Result::HeldElsewhere: return kHeldElsewhere;
        case Result::FileCreated: return kFileCreated;
        case Result::NotHeld:  // a failure of the lock file: told by the runtime, as it ended the take
        case Result::Held: break;
    }
    return {};
}

namespace {

std::string locationOf(const platform::data::DataContext& data) {
    return data.location ? *data.location : platform::data::chooseDataLocation(std::nullopt);
}

}  // namespace

void stopIfTableLost(const platform::data::DataContext& data) {
    if (!platform::data::anyLockProofs()) return;
    const std::string location = locationOf(data);
    std::string problem;
    if (platform::data::lockProofsHold(location, problem)) return;
    platform::data::stopIfLockLost(location);
}

void stopIfTableLostNow(const platform::data::DataContext& data) {
    if (!platform::data::anyLockProofs()) return;
    const std::string location = locationOf(data);
    if (platform::data::proveLocksNow(location)) return;
    platform::data::stopIfLockLost(location);
}

}  // namespace forms::common
