// Indexed file operations: statuses, positions, record locks and counters.
#include "platform/data/indexed_file.h"

#include <atomic>
#include <cassert>
#include <exception>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/data/books_report.h"
#include "platform/data/breach.h"
#include "platform/data/data_location.h"
#include "platform/data/fault_seams.h"
#include "platform/data/file_location.h"
#include "platform/data/lock_order.h"
#include "platform/data/lock_proofs.h"
#include "platform/data/owner_hold.h"
#include "platform/data/unit_of_work.h"
#include "platform/data/unit_state.h"
#include "platform/data/write_watch.h"
#include "platform/data/write_failed.h"
#include "platform/log/log.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"

namespace platform::data {

namespace {

// Row ids start at 1: byte 0 of a lock file is the file's write turn.
constexpr std::int64_t kWriteTurn = 0;

std::uint64_t nextConnection() { return newLockConnection(); }

// A write refused for its record changes nothing and leaves a unit as it
// was; any other refusal means the unit cannot be committed whole.
bool doomsUnit(Status status) {
    return status != Status::Ok && status != Status::OkDuplicateKey && status != Status::DuplicateKey &&
           status != Status::NotFound && status != Status::Locked;
}

// The operations that read: a failure of one dooms the operation.
bool isRead(std::string_view operation) {
    return operation == "abrir" || operation == "leer" || operation == "posicionar" || operation == "leer siguiente";
}

// The operations that write (a bulk scope's start and end commit, an open
// refused the space it had to make): one the files refuse ends the operation.
bool isWrite(std::string_view operation) {
    return operation == "grabar" || operation == "regrabar" || operation == "borrar" || operation == "vaciar" ||
           operation == "iniciar copia" || operation == "terminar copia" || operation == "abrir para grabar";
}

}  // namespace

IndexedFile::IndexedFile(const DataContext& context, std::string_view name)
    : context_(context),
      location_(context.location ? *context.location : chooseDataLocation(std::nullopt)),
      store_(makeStore(location_)) {
    if (!context_.catalogue) throw std::invalid_argument("el contexto de datos no tiene catálogo de archivos");
    entry_ = context_.catalogue->find(name);
    if (!entry_) throw std::invalid_argument("archivo de datos desconocido: " + std::string(name));
    if (!context_.locks) context_.locks = isServerLocation(location_) ? serverLocks(location_) : systemLocks();
    record_.assign(static_cast<std::size_t>(entry_->layout.recordLength), ' ');
    holder_ = LockHolder{context_.station, nextConnection(), context_.strictLocks};
    turnHolder_ = LockHolder{context_.station, holder_.connection, true};
}

IndexedFile::~IndexedFile() {
    // No one hears a commit made here: a scope still open is abandoned.
    if (open_) abandonBulk();
    if (open_) {
        releaseHeld();
        releaseKept();
        store_->close();
        releaseScopeLocks();
    }
}

void IndexedFile::setRuntimeName(std::string_view windowsName) {
    runtimeName_ = std::string(windowsName);
    explicitPath_.reset();
}

void IndexedFile::setPath(std::filesystem::path path) {
    explicitPath_ = std::move(path);
    runtimeName_.reset();
}

void IndexedFile::setRecord(std::string_view bytes) {
    record_.assign(record_.size(), ' ');
    record_.replace(0, std::min(bytes.size(), record_.size()), bytes.substr(0, record_.size()));
}

std::string IndexedFile::label() const {
    return std::string(entry_->name) + " (" + (store_->isOpen() || !path_.empty() ? store_->describe() : "") + ")";
}

FileOutcome IndexedFile::finish(Status status, std::string_view operation, bool readNext) {
    last_ = outcomeOf(status, readNext);
    problem_ = last_.exception ? std::exchange(pendingProblem_, {}) : std::string();
    pendingProblem_.clear();
    // A record another station holds, that ends the operation (acquire(), target()).
    const HeldElsewhere held = std::exchange(heldElsewhere_, HeldElsewhere::No);
    const bool heldPastWait = held == HeldElsewhere::PastWait, heldAtOnce = held == HeldElsewhere::AtOnce;
    if (held != HeldElsewhere::No)
        problem_ = heldCause_.empty() ? "registro " + std::exchange(heldKey_, {}) + " bloqueado por otra estación"
                                      : std::exchange(heldCause_, {});
    if (held != HeldElsewhere::No)
        platform::log::error(label() + ": " + std::string(operation) + ": " + std::string(data::statusCode(status)) +
                             " " + problem_ + (heldPastWait ? " tras la espera" : ""));
    else if (last_.exception && status != Status::Locked)
        platform::log::error(label() + ": " + std::string(operation) + ": " + std::string(data::statusCode(status)) +
                             " " + std::string(statusText(status)) + (problem_.empty() ? "" : ": " + problem_));
    const bool readFailure = heldPastWait || (isFailure(status) && isRead(operation));
    // Whatever the caller makes of it, the operation can no longer commit.
    // A counter's draw is told as the read it is; any other record held is
    // taken, or changed, to be written.
    if (readFailure) readFailed(failure(FailureKind::Read));
    if (heldAtOnce) writeFailed(context_, location_, failure(FailureKind::Write));
    // The write failed with the lock its operation needs lost (found by
    // lockLostUnder()): the write is undone by now, and the operation stops
    // here with the lost lock, told once, in place of the write's failure.
    if (std::exchange(lockLostInWrite_, false)) stopIfLockLost(location_);
    if (last_.exception && errorProcedure_ && !inErrorProcedure_) {
        FileOutcome kept = last_;
        inErrorProcedure_ = true;
        errorProcedure_();
        inErrorProcedure_ = false;
        last_ = kept;
    }
    // A file kept outside units (the login record, a table's lock record)
    // is the caller's to tell: its refusal dooms nothing else. A scratch
    // file the disk refuses stops its operation as a shared file does: the
    // work it was gathered for cannot go on (a full disk refuses both alike).
    if (isWrite(operation) && refusedByFiles(status) && !outsideUnits_) refusedWrite(status);
    // A failed read, or a record held elsewhere, ends its operation here,
    // as a refused write does: no caller goes on from what it could not
    // read or take.
    if (readFailure || heldAtOnce) stopAtFailure();
    return last_;
}

bool IndexedFile::heldEndsOperation(LockMode lock) const {
    return lock != LockMode::TryWith && !outsideUnits_ && !entry_->scratch && failureEndsOperation();
}

void IndexedFile::noteHeld(HeldElsewhere how, std::string_view primaryKey) {
    heldElsewhere_ = how;
    // As the operator reads it: the key's parts one blank apart ("0012 10000003").
    std::string key;
    for (const char c : platform::text::trimRight(primaryKey))
        if (c != ' ' || (!key.empty() && key.back() != ' ')) key += c;
    heldKey_ = platform::text::cp1252ToUtf8(key);
}

Failure IndexedFile::failure(FailureKind kind) const {
    return failureOf(kind, entry_->name, last_.status, problem_);
}

void IndexedFile::refusedWrite(Status status) {
    // Every way a write or a commit is refused dooms the operation: in a
    // unit it did already (refusedInUnit); a file kept outside units, or a
    // record whose lock was lost, dooms it here.
    if (!platform::operation::doomed()) writeFailed(context_, location_, failure(FailureKind::Write));
    // The operation ends here, told once by the runtime.
    stopAtRefusal(status);
}

Status IndexedFile::fromStore(StoreCode code, std::string_view operation) {
    switch (code) {
        case StoreCode::Ok: return Status::Ok;
        case StoreCode::NotFound: return Status::NotFound;
        case StoreCode::Duplicate: return Status::DuplicateKey;
        case StoreCode::Missing: return Status::NotPresent;
        default: break;
    }
    platform::log::error(std::string(operation) + ": " + store_->lastError());
    // The cause in the operator's words; the store's own text stays in the log.
    if (const std::string_view cause = store_->refusalCause(); !cause.empty()) pendingProblem_ = cause;
    switch (code) {
        case StoreCode::Busy: return Status::BusyTimeout;
        case StoreCode::Damaged: return Status::DamagedFile;
        case StoreCode::Denied: return Status::PermissionDenied;
        case StoreCode::Full: return Status::DiskFull;
        case StoreCode::Lost: pendingProblem_ = "se perdió la conexión con el servidor de datos"; return Status::IoError;
        case StoreCode::Unsure:
            // Whether the server kept the write is unknown: as after a
            // unit's commit, the station writes no more until a supervisor
            // checks it. The notice names the file alone (the log has where
            // it lives): no machine's address in a box.
            pendingProblem_ = "se perdió la conexión con el servidor de datos y no se sabe si se grabó";
            stopWrites(std::string(entry_->name), label() + ": " + store_->lastError());
            return Status::Unsure;
        default: return Status::IoError;
    }
}

Status IndexedFile::readFault() {
    if (entry_->scratch || !readFaultDue()) return Status::Ok;
    // On a server the read goes on and meets the cut connection itself.
    if (isServerLocation(location_)) {
        cutNextStatement();
        return Status::Ok;
    }
    pendingProblem_ = "error de entrada/salida al leer (falla provocada)";
    return Status::IoError;
}

Status IndexedFile::writesRefused() {
    if (entry_->scratch || !writesStopped()) return Status::Ok;
    std::string why;
    const Status status = writesStoppedStatus(why);
    pendingProblem_ = why;
    writeRefused(status, failureOf(FailureKind::Write, entry_->name, status, pendingProblem_).problem());
    return status;
}

FileOutcome IndexedFile::refusedByStation(Status status, std::string_view operation) {
    const FileOutcome refused = finish(status, operation);
    // A file kept outside units (the login record, a table's lock record)
    // answers its caller, which tells it; so does a write while the stack
    // unwinds (a guard's), and every write outside an operation (the data tool).
    if (!outsideUnits_ && std::uncaught_exceptions() == 0) stopIfWritesStopped();
    return refused;
}

FileOutcome IndexedFile::open(OpenMode mode) {
    return openAs(mode, mode == OpenMode::Create     ? StoreOpen::CreateEmpty
                        : mode == OpenMode::ReadOnly ? StoreOpen::ReadOnly
                                                     : StoreOpen::Existing);
}

FileOutcome IndexedFile::openCreatingMissing() { return openAs(OpenMode::Update, StoreOpen::CreateMissing); }

FileOutcome IndexedFile::openToFill() { return openAs(OpenMode::Update, StoreOpen::CreateInScope); }

FileOutcome IndexedFile::openAs(OpenMode mode, StoreOpen how) {
    if (open_) return finish(Status::AlreadyOpen, "abrir");
    std::string error;
    std::optional<std::filesystem::path> path;
    if (explicitPath_) path = explicitPath_;
    else if (runtimeName_) path = runtimeFilePath(context_, *entry_, *runtimeName_, error);
    else path = catalogueFilePath(context_, *entry_, error);
    if (!path) {
        path_.clear();
        platform::log::error(std::string(entry_->name) + ": " + error);
        return finish(Status::IoError, "abrir");
    }
    path_ = *path;
    if (!entry_->scratch && !explicitPath_ && !runtimeName_ && !isServerLocation(location_))
        noteBooksOpened(sharedDatabasePath(context_.workdir).string());
    if (Status fault = readFault(); fault != Status::Ok) return finish(fault, "abrir");
    if (auto wrong = checkDataLocation(location_)) {
        platform::log::error(std::string(entry_->name) + ": " + *wrong);
        return finish(Status::IoError, "abrir");
    }
    StoreAddress address{path_, serverFileName(context_, *entry_, path_), {}};
    // A shared file at its catalogue place is a table of the folder's database.
    const bool inSharedDatabase = !entry_->scratch && !explicitPath_ && !runtimeName_ && !isServerLocation(location_);
    if (inSharedDatabase) address.database = sharedDatabasePath(context_.workdir);
    store_->useUnit(inSharedDatabase ? activeUnit(context_, location_) : nullptr);
    Durability durability = entry_->scratch ? Durability::Normal : Durability::Full;
    StoreCode code = store_->open(address, entry_->layout, durability, how);
    if (code != StoreCode::Ok) {
        // A failed open goes to the log (finish), never to a message box.
        const Status status = fromStore(code, "abrir");
        // An open that may write, refused for want of space (the file's
        // table or its log's index could not be made), is a refused write.
        const bool refusedWriting = status == Status::DiskFull && mode != OpenMode::ReadOnly;
        return finish(status, refusedWriting ? "abrir para grabar" : "abrir");
    }
    if (mode != OpenMode::ReadOnly) {
        std::error_code why;
        locks_ = context_.locks->forFile(isServerLocation(location_) ? std::filesystem::path(address.table) : path_,
                                         why);
        if (locks_ && inSharedDatabase) turnLocks_ = context_.locks->forFile(address.database, why);
        else turnLocks_ = locks_;
        if (!locks_ || !turnLocks_) {
            locks_.reset();
            turnLocks_.reset();
            store_->close();
            const Status status = statusOfSystemError(why);
            pendingProblem_ = "no se pudo abrir su archivo de bloqueos (.lck)";
            if (why == std::errc::is_a_directory) pendingProblem_ += ", es una carpeta";
            return finish(status, "abrir");
        }
    }
    mode_ = mode;
    open_ = true;
    heldRow_.reset();
    position_ = Position{0, "", 0, true, true};  // read next right after open starts at the first record
    lastReadId_ = 0;
    return finish(Status::Ok, "abrir");
}

FileOutcome IndexedFile::close() {
    if (!open_) return finish(Status::NotOpen, "cerrar");
    // A scope left open was never declared whole: the close abandons it, as
    // the scope's own end does, and says so.
    const bool unfinished = bulkUnit_ || store_->inBulk();
    if (unfinished) abandonBulk();
    const bool lost = lockLost("cerrar");
    releaseHeld();
    releaseKept();
    store_->close();
    releaseScopeLocks();
    locks_.reset();
    turnLocks_.reset();
    open_ = false;
    if (unfinished) {
        pendingProblem_ = kUnfinishedScopeProblem;
        return finish(Status::WriteNotAllowed, "cerrar");
    }
    return finish(lost ? Status::IoError : Status::Ok, "cerrar");
}

FileOutcome IndexedFile::discard() {
    if (!open_) return finish(Status::NotOpen, "borrar archivo");
    releaseHeld();
    releaseKept();
    store_->discard();
    releaseScopeLocks();
    locks_.reset();
    turnLocks_.reset();
    open_ = false;
    if (!isServerLocation(location_)) {
        std::filesystem::path lockFile = path_;
        lockFile += ".lck";
        std::error_code ec;
        std::filesystem::remove(lockFile, ec);
    }
    return finish(Status::Ok, "borrar archivo");
}

bool IndexedFile::lockLost(std::string_view operation) {
    if (!heldRow_ || !locks_ || locks_->holds(holder_, *heldRow_)) return false;
    heldRow_.reset();
    platform::log::error(label() + ": " + std::string(operation) +
                         ": se perdió el bloqueo del registro con la conexión al servidor");
    return true;
}

bool IndexedFile::keptByUnit(std::int64_t id) {
    if (keptByUnit_.empty()) return false;
    if (keepingUnit_.expired()) keptByUnit_.clear();
    return keptByUnit_.count(id) != 0;
}

void IndexedFile::releaseHeld() {
    if (heldRow_ && locks_ && !changedInScope_.count(*heldRow_) && !keptByUnit(*heldRow_))
        locks_->unlock(holder_, *heldRow_);
    heldRow_.reset();
}

void IndexedFile::keepHeld() {
    if (!heldRow_) return;
    keptHeld_.push_back(*heldRow_);
    heldRow_.reset();
}

FileOutcome IndexedFile::holdFound(const std::vector<Found>& found) {
    if (!open_ || mode_ == OpenMode::ReadOnly) return finish(Status::RewriteNotAllowed, "leer");
    assert(!entry_->counter && "holdFound: a counter's record is waited for, one at a time");
    if (!locks_ || found.empty()) return finish(Status::Ok, "leer");
    std::vector<std::int64_t> ids;
    ids.reserve(found.size());
    for (const Found& f : found) ids.push_back(f.id);
    if (const auto refused = locks_->tryLockAll(holder_, ids)) {
        for (const Found& f : found)
            if (f.id == *refused && heldEndsOperation(LockMode::Hold)) noteHeld(HeldElsewhere::AtOnce, f.primaryKey);
        return finish(Status::Locked, "leer");
    }
    keptHeld_.insert(keptHeld_.end(), ids.begin(), ids.end());
    return finish(Status::Ok, "leer");
}

void IndexedFile::releaseKept() {
    // Taken one after another, let go together: records next to each other
    // go back in one range (on the server in one statement).
    if (locks_ && !keptHeld_.empty()) locks_->unlockAll(holder_, std::move(keptHeld_));
    keptHeld_.clear();
}

void IndexedFile::releaseChanged(std::int64_t id) {
    if (heldRow_ != id) return;
    if (store_->inBulk()) {
        changedInScope_.insert(id);
    } else if (UnitState* unit = store_->inUnit() ? activeUnit(context_, location_) : nullptr) {
        // The change commits with the unit: the record stays locked until then.
        if (keepingUnit_.expired()) keptByUnit_.clear();
        keepingUnit_ = unit->token();
        keptByUnit_.insert(id);
        unit->keepLock(locks_, holder_, id);
    }
    releaseHeld();
}

void IndexedFile::releaseScopeLocks() {
    if (locks_) {
        for (std::int64_t id : changedInScope_)
            if (heldRow_ != id) locks_->unlock(holder_, id);
        if (inScopeTurn_) releaseWriteTurn();
    }
    changedInScope_.clear();
    inScopeTurn_ = false;
}

bool IndexedFile::waitForLock(std::int64_t rowid) {
    // Waiters queue for the record, so a draw waits about as long as the
    // draws ahead of it, never past the limit.
    return locks_->lockWithin(holder_, rowid, std::chrono::steady_clock::now() + context_.counterWait);
}

void IndexedFile::checkLockOrder(std::int64_t rowid, std::string_view key) {
    // A record this station holds already is granted at once: nobody waits.
    if (locks_->sharedHere(holder_, rowid)) return;
    checkWaitOrder(holder_, entry_->name, key);
    // A unit holds its write turn from its first write to its end; the
    // station holding the record may be waiting for that turn, and each would
    // wait for the other until the counter's wait runs out (the draw then
    // refused).
    const UnitState* unit = entry_->scratch || store_->inBulk() ? nullptr : activeUnit(context_, location_);
    if (!unit || !unit->writing()) return;
    breach(label() +
           ": leer: orden de bloqueos: un registro que espera a otra estación se pide después de la primera "
           "escritura de la operación, con su turno de escritura tomado");
}

std::uint64_t IndexedFile::lockMark() {
    return mode_ != OpenMode::ReadOnly && locks_ ? locks_->mark() : 0;
}

Status IndexedFile::acquire(StoreRow& row, int key, LockMode lock, std::uint64_t mark) {
    // Counter records are locked on every update-mode read, so that two
    // stations never draw the same number from them.
    bool wantLock = mode_ != OpenMode::ReadOnly && (lock != LockMode::Without || entry_->counter);
    if (!wantLock || heldRow_ == row.id) {
        if (heldRow_ && *heldRow_ != row.id) releaseHeld();
        return Status::Ok;
    }
    const std::string_view primary = entry_->layout.keyOf(row.data, 0);
    if (entry_->counter) {
        // The record this connection held goes whatever the wait answers:
        // let go first, so that it is never held while another is waited for.
        if (heldRow_) releaseHeld();
        checkLockOrder(row.id, primary);
    }
    bool got = locks_->tryLock(holder_, row.id);
    if (!got && entry_->counter) got = waitForLock(row.id);
    if (got && entry_->counter) noteWaitedRecord(locks_, holder_, row.id, entry_->name, primary);
    if (!got) {
        if (!entry_->counter) {
            // Held elsewhere, and no wait for it: in an operation that ends
            // it (finish() raises it), unless the caller asked to hear it.
            if (heldEndsOperation(lock)) noteHeld(HeldElsewhere::AtOnce, primary);
            return Status::Locked;
        }
        releaseHeld();
        // The wait ran out: in an operation that ends it (finish() raises the
        // record held elsewhere); elsewhere (the data tool) the read goes on
        // unlocked, and a conflicting rewrite fails on the version.
        if (!failureEndsOperation()) return Status::Ok;
        noteHeld(HeldElsewhere::PastWait, primary);
        return Status::Locked;
    }
    // The record may have changed or gone between the look-up and the lock,
    // unless no other station could commit in between (the row read is then
    // the row on file): none can while a connection of this station held the
    // record since before the look-up (the stock an operation holds before
    // its unit). A Hold keeps the look-up's row: its connection takes the
    // record for a unit to come and never rewrites it.
    if (lock == LockMode::Hold || store_->othersCannotCommit() || locks_->sharedHereSince(holder_, row.id, mark)) {
        releaseHeld();
        heldRow_ = row.id;
        return Status::Ok;
    }
    StoreRow fresh;
    StoreCode code = store_->findById(row.id, key, fresh);
    if (code != StoreCode::Ok) {
        locks_->unlock(holder_, row.id);
        return code == StoreCode::NotFound ? Status::NotFound : fromStore(code, "leer");
    }
    fresh.duplicateFollows = row.duplicateFollows;
    row = std::move(fresh);
    releaseHeld();
    heldRow_ = row.id;
    return Status::Ok;
}

void IndexedFile::accept(StoreRow& row, int key) {
    // Copied into the area's own bytes: views over area() stay valid across reads.
    record_.replace(0, record_.size(), row.data);  // the store checked the length
    position_ = Position{key, std::move(row.key), row.seq, false, true};
    lastReadId_ = row.id;
    lastReadVer_ = row.ver;
}

FileOutcome IndexedFile::read(int key, LockMode lock) {
    if (!open_) return finish(Status::ReadNotAllowed, "leer");
    if (Status fault = readFault(); fault != Status::Ok) return finish(fault, "leer");
    bindUnit();
    if (key < 0 || key >= static_cast<int>(entry_->layout.keys.size()))
        throw std::out_of_range("clave fuera de rango en " + std::string(entry_->name));
    if (lockLost("leer")) return finish(Status::IoError, "leer");
    std::string value(entry_->layout.keyOf(record_, key));
    StoreRow row;
    const std::uint64_t mark = lockMark();
    StoreCode code = store_->findEqual(key, value, row);
    if (code == StoreCode::NotFound) {
        position_.valid = false;
        return finish(Status::NotFound, "leer");
    }
    if (code != StoreCode::Ok) return finish(fromStore(code, "leer"), "leer");
    Status status = acquire(row, key, lock, mark);
    if (status == Status::NotFound) position_.valid = false;
    if (status != Status::Ok) return finish(status, "leer");
    accept(row, key);
    return finish(row.duplicateFollows ? Status::OkDuplicateKey : Status::Ok, "leer");
}

FileOutcome IndexedFile::start(int key, int length) {
    if (!open_) return finish(Status::ReadNotAllowed, "posicionar");
    if (Status fault = readFault(); fault != Status::Ok) return finish(fault, "posicionar");
    bindUnit();
    if (key < 0 || key >= static_cast<int>(entry_->layout.keys.size()))
        throw std::out_of_range("clave fuera de rango en " + std::string(entry_->name));
    const KeyRange& range = entry_->layout.keys[key];
    if (length < 0 || length > range.length) length = range.length;
    std::string value = record_.substr(range.offset, length);
    StoreRow row;
    StoreCode code = store_->findFrom(key, value, 0, true, row);
    if (code == StoreCode::NotFound) {
        position_.valid = false;
        return finish(Status::NotFound, "posicionar");
    }
    if (code != StoreCode::Ok) return finish(fromStore(code, "posicionar"), "posicionar");
    position_ = Position{key, row.key, row.seq, true, true};
    return finish(Status::Ok, "posicionar");
}

FileOutcome IndexedFile::readNext(LockMode lock) {
    if (!open_) return finish(Status::ReadNotAllowed, "leer siguiente", true);
    if (!position_.valid) return finish(Status::AtEnd, "leer siguiente", true);
    if (Status fault = readFault(); fault != Status::Ok) return finish(fault, "leer siguiente", true);
    bindUnit();
    if (lockLost("leer siguiente")) return finish(Status::IoError, "leer siguiente", true);
    for (;;) {
        StoreRow row;
        const std::uint64_t mark = lockMark();
        StoreCode code = store_->findFrom(position_.key, position_.value, position_.seq, position_.inclusive, row);
        if (code == StoreCode::NotFound) return finish(Status::AtEnd, "leer siguiente", true);
        if (code != StoreCode::Ok) return finish(fromStore(code, "leer siguiente"), "leer siguiente", true);
        Position past{position_.key, row.key, row.seq, false, true};
        Status status = acquire(row, position_.key, lock, mark);
        if (status == Status::NotFound) {  // deleted meanwhile: go on after it
            position_ = past;
            continue;
        }
        if (status == Status::Locked) {
            // Step past the locked record so that a browse always ends.
            position_ = past;
            return finish(Status::Locked, "leer siguiente", true);
        }
        if (status != Status::Ok) return finish(status, "leer siguiente", true);
        accept(row, position_.key);
        return finish(row.duplicateFollows ? Status::OkDuplicateKey : Status::Ok, "leer siguiente", true);
    }
}

FileOutcome IndexedFile::scan(const std::function<bool(std::string_view record)>& visit, ScanSpan span) {
    if (!open_) return finish(Status::ReadNotAllowed, "leer siguiente", true);
    if (Status fault = readFault(); fault != Status::Ok) return finish(fault, "leer siguiente", true);
    bindUnit();
    const KeyRange& range = entry_->layout.keys[0];
    const StoreCode code = store_->scanPrimary(record_.substr(range.offset, range.length), visit, span);
    if (code != StoreCode::Ok) return finish(fromStore(code, "leer siguiente"), "leer siguiente", true);
    return finish(Status::Ok, "leer siguiente");
}

FileOutcome IndexedFile::select(const std::function<bool(std::string_view record)>& keep,
                                std::vector<std::string>& records) {
    records.clear();
    if (!open_) return finish(Status::ReadNotAllowed, "leer siguiente", true);
    if (Status fault = readFault(); fault != Status::Ok) return finish(fault, "leer siguiente", true);
    bindUnit();
    const StoreCode code = store_->selectWhere(keep, records);
    if (code != StoreCode::Ok) {
        records.clear();
        return finish(fromStore(code, "leer siguiente"), "leer siguiente", true);
    }
    return finish(Status::Ok, "leer siguiente");
}

FileOutcome IndexedFile::write() {
    if (!open_ || mode_ == OpenMode::ReadOnly) return finish(Status::WriteNotAllowed, "grabar");
    if (Status refused = writesRefused(); refused != Status::Ok) return refusedByStation(refused, "grabar");
    bindUnit();
    bool shares = false;
    const Status status = inWriteTurn("grabar", [&] {
        if (!entry_->scratch && writeFaultDue(entry_->name)) return Status::DiskFull;  // the test seam: nothing written
        if (StoreCode code = store_->beginWrite(); code != StoreCode::Ok) return fromStore(code, "grabar");
        if (StoreCode code = store_->insert(record_, shares); code != StoreCode::Ok) {
            store_->rollbackWrite();
            return fromStore(code, "grabar");
        }
        return fromStore(store_->commitWrite(), "grabar");
    });
    if (status != Status::Ok) return finish(status, "grabar");
    return finish(shares ? Status::OkDuplicateKey : Status::Ok, "grabar");
}

bool IndexedFile::takeWriteTurn(std::string_view operation) {
    if (isServerLocation(location_)) return true;
    if (turnLocks_->lockWithin(turnHolder_, kWriteTurn, std::chrono::steady_clock::now() + context_.writeWait))
        return true;
    platform::log::error(label() + ": " + std::string(operation) + ": otra estación sigue escribiendo el archivo");
    return false;
}

void IndexedFile::releaseWriteTurn() {
    if (!isServerLocation(location_)) turnLocks_->unlock(turnHolder_, kWriteTurn);
}

UnitState* IndexedFile::bindUnit() {
    UnitState* unit = entry_->scratch || store_->inBulk() ? nullptr : activeUnit(context_, location_);
    store_->useUnit(unit);
    return unit;
}

Status IndexedFile::inUnit(UnitState& unit, std::string_view operation, const std::function<Status()>& transaction) {
    if (unit.doomed()) {
        // Nothing more is written: the unit will not commit.
        pendingProblem_ = unit.problem();
        return unit.doomStatus();
    }
    unit.writing(entry_->name);
    if (!store_->inUnit()) {
        const std::string database = store_->database();
        if (!isServerLocation(location_) && !unit.holdsTurn(database)) {
            if (!turnLocks_->lockWithin(unit.turnHolder(), kWriteTurn,
                                        std::chrono::steady_clock::now() + context_.writeWait)) {
                platform::log::error(label() + ": " + std::string(operation) +
                                     ": otra estación sigue escribiendo el archivo");
                unit.doom(Status::BusyTimeout, label() + ": otra estación sigue escribiendo el archivo");
                refusedInUnit(Status::BusyTimeout);
                return Status::BusyTimeout;
            }
            unit.addTurn(database, turnLocks_, kWriteTurn);
        }
        if (StoreCode code = store_->enterUnit(); code != StoreCode::Ok) {
            const Status status = fromStore(code, operation);
            unit.doom(status, store_->lastError());
            if (!lockLostUnder(status)) refusedInUnit(status);
            pendingProblem_ = store_->lastError();
            return status;
        }
    }
    // A record of an owner another station holds for itself (a desk being
    // closed) is not written: refused as a record held elsewhere, in the
    // entry's own words.
    if (const OwnerField& owner = entry_->owner; owner.length > 0 && record_.size() >= std::size_t(owner.offset + owner.length)) {
        const std::string_view named = std::string_view(record_).substr(owner.offset, owner.length);
        const UnitState::OwnerShared shared = unit.shareOwner(named);
        if (shared == UnitState::OwnerShared::NoLocks) {
            // Not knowing whether a closing holds the owner, nothing is written.
            pendingProblem_ = label() + ": no se pudo abrir el archivo de bloqueos de las cajas en cierre";
            unit.doom(Status::IoError, pendingProblem_);
            refusedInUnit(Status::IoError);
            return Status::IoError;
        }
        if (shared == UnitState::OwnerShared::Refused) {
            const std::string shown = platform::text::cp1252ToUtf8(platform::text::trimRight(named));
            platform::log::warning(label() + ": " + std::string(operation) + ": " + ownerHeldCause(owner, shown) +
                                   ", no se grabó");
            if (heldEndsOperation(LockMode::With)) {
                heldElsewhere_ = HeldElsewhere::AtOnce;
                heldCause_ = ownerHeldCause(owner, shown);
            }
            return Status::Locked;
        }
    }
    const Status status = transaction();
    if (doomsUnit(status)) {
        const std::string& why = store_->lastError();
        unit.doom(status, why.empty() ? label() + ": " + std::string(statusText(status)) : why);
        if (!lockLostUnder(status)) refusedInUnit(status);
    } else if (status == Status::Ok || status == Status::OkDuplicateKey) {
        unit.wrote();
    } else if (UnitLink* link = unit.link(store_->database()); link && link->broken()) {
        // The engine undid the unit's transaction with the refused write.
        unit.doom(Status::IoError, label() + ": la transacción de la operación se deshizo");
    }
    return status;
}

bool IndexedFile::lockLostUnder(Status status) {
    // The station's own refusals tell what is known already.
    if (entry_->scratch || status == Status::Unsure || status == Status::StationStopped) return false;
    if (!anyLockProofs() || writesStopped() || !isServerLocation(location_)) return false;
    if (proveLocksNow(location_)) return false;
    lockLostInWrite_ = true;
    return true;
}

void IndexedFile::refusedInUnit(Status status) {
    // The station's own refusals (it stopped, or cannot tell what it wrote)
    // doomed the operation already, and told it.
    if (entry_->scratch || status == Status::Unsure || status == Status::StationStopped) return;
    writeFailed(context_, location_, failureOf(FailureKind::Write, entry_->name, status, pendingProblem_));
}

Status IndexedFile::inWriteTurn(std::string_view operation, const std::function<Status()>& transaction) {
    if (!entry_->scratch) aboutToWriteShared(entry_->name);
    // A bulk scope holds the turn from its start to its end.
    if (store_->inBulk()) return transaction();
    if (bulkUnit_ && !bulkUnit_->joined() && std::chrono::steady_clock::now() - bulkSince_ >= bulkInterval_) {
        // The scope's interval is up: what it wrote so far commits.
        const FileOutcome committed = commitBulkUnit();
        // The old unit ends before the next begins: opened while it is still
        // open, the next would join it.
        bulkUnit_.reset();
        // A commit that stopped the station's writes opens no unit more (it
        // would stop the operation from inside this write): refused from here.
        if (!writesStopped()) bulkUnit_ = std::make_unique<UnitOfWork>(context_);
        bulkSince_ = std::chrono::steady_clock::now();
        if (!committed.ok()) return committed.status;
    }
    if (UnitState* unit = bindUnit()) return inUnit(*unit, operation, transaction);
    if (!entry_->scratch && !outsideUnits_) return inOwnUnit(operation, transaction);
    return onItsOwn(operation, transaction);
}

Status IndexedFile::onItsOwn(std::string_view operation, const std::function<Status()>& transaction) {
    if (!takeWriteTurn(operation)) return Status::BusyTimeout;
    const Status status = transaction();
    releaseWriteTurn();
    return status;
}

Status IndexedFile::inOwnUnit(std::string_view operation, const std::function<Status()>& transaction) {
    // Opened in an operation that may not write (the station stopped, the
    // lock its writes need was lost), the unit stops that operation here,
    // before anything is written, as any unit does.
    UnitOfWork own(context_);
    UnitState* unit = bindUnit();
    if (!unit) {
        breach(label() + ": " + std::string(operation) + ": escritura fuera de toda unidad de trabajo");
        own.rollback();
        return onItsOwn(operation, transaction);
    }
    // Its one write carries the unit's commit where the engine can send both
    // in one round trip; the commit is told by the unit's settle as ever.
    // The hint ends with the write, also when a refusal ends the operation
    // from inside it (write_failed.h): a later unit must commit on its own.
    struct EndsUnit {
        Store& store;
        explicit EndsUnit(Store& s) : store(s) { store.endsUnit(true); }
        ~EndsUnit() { store.endsUnit(false); }
        EndsUnit(const EndsUnit&) = delete;
        EndsUnit& operator=(const EndsUnit&) = delete;
    };
    Status status = Status::Ok;
    {
        const EndsUnit last(*store_);
        status = inUnit(*unit, operation, transaction);
    }
    if (status != Status::Ok && status != Status::OkDuplicateKey) {
        // Refused (for its record, or doomed with the failure that refused
        // it): nothing to commit.
        own.rollback();
        store_->useUnit(nullptr);
        return status;
    }
    // Refused at its commit, the unit dooms the operation (UnitOfWork::settle);
    // the write's finish() ends it.
    const FileOutcome committed = own.settle();
    store_->useUnit(nullptr);
    if (committed.ok()) return status;
    pendingProblem_ = own.problem();
    return committed.status;
}

Status IndexedFile::target(std::string_view primaryKey, std::string_view operation, StoreTarget& found, bool lookNow) {
    StoreCode code = store_->lookupPrimary(primaryKey, found);
    if (code != StoreCode::Ok) return fromStore(code, operation);
    const std::int64_t id = found.id, ver = found.ver;
    // On a server the change itself can look for another station's lock
    // (one round trip instead of two); a change that then finds nothing is
    // looked at again here, and told apart from a record changed meanwhile.
    found.unlessHeld.reset();
    bool lockedElsewhere = locks_->heldByOther(holder_, id,
                                               !lookNow && store_->looksForHolders() ? &found.unlessHeld : nullptr);
    // A counter read unlocked after the wait must not overwrite a newer number.
    bool stale = entry_->counter && lastReadId_ == id && lastReadVer_ != ver;
    if (!lockedElsewhere && !stale) return Status::Ok;
    // Another station holds the record this one changes: in an operation
    // the one failure value (finish() raises it).
    if (lockedElsewhere && heldEndsOperation(LockMode::With)) {
        noteHeld(HeldElsewhere::AtOnce, primaryKey);
        return Status::Locked;
    }
    platform::log::warning(
        label() + ": " + std::string(operation) + ": " +
        (lockedElsewhere ? "registro bloqueado por otra estación" : "el registro cambió desde que se leyó") +
        ", no se modificó");
    return Status::Locked;
}

Status IndexedFile::changeTarget(std::string_view operation, StoreTarget& found,
                                 const std::function<StoreCode(const StoreTarget&)>& change) {
    // Found and checked before the write transaction, so that the write lock
    // is held for the change alone; the change only applies to the version
    // checked, and when another station changed the record in between the
    // look-up and the checks run again inside the transaction.
    const std::string primaryKey(entry_->layout.keyOf(record_, 0));
    if (Status status = target(primaryKey, operation, found); status != Status::Ok) return status;
    return inWriteTurn(operation, [&] {
        if (!entry_->scratch && writeFaultDue(entry_->name)) return Status::DiskFull;  // the test seam: nothing changed
        if (StoreCode code = store_->beginWrite(); code != StoreCode::Ok) return fromStore(code, operation);
        StoreCode code = change(found);
        if (code == StoreCode::NotFound) {
            if (Status status = target(primaryKey, operation, found, true); status != Status::Ok) {
                store_->rollbackWrite();
                return status;
            }
            code = change(found);
        }
        if (code != StoreCode::Ok) {
            store_->rollbackWrite();
            return fromStore(code, operation);
        }
        return fromStore(store_->commitWrite(), operation);
    });
}

FileOutcome IndexedFile::rewrite() {
    if (!open_ || mode_ == OpenMode::ReadOnly) return finish(Status::RewriteNotAllowed, "regrabar");
    if (Status refused = writesRefused(); refused != Status::Ok) return refusedByStation(refused, "regrabar");
    if (lockLost("regrabar")) return finish(Status::IoError, "regrabar");
    bindUnit();
    StoreTarget found;
    bool shares = false;
    Status status = changeTarget("regrabar", found,
                                 [&](const StoreTarget& t) { return store_->update(t, record_, shares); });
    if (status != Status::Ok) return finish(status, "regrabar");
    const std::int64_t id = found.id;
    if (lastReadId_ == id) lastReadVer_ = found.ver + 1;
    releaseChanged(id);
    return finish(shares ? Status::OkDuplicateKey : Status::Ok, "regrabar");
}

FileOutcome IndexedFile::remove() {
    if (!open_ || mode_ == OpenMode::ReadOnly) return finish(Status::RewriteNotAllowed, "borrar");
    if (Status refused = writesRefused(); refused != Status::Ok) return refusedByStation(refused, "borrar");
    if (lockLost("borrar")) return finish(Status::IoError, "borrar");
    bindUnit();
    StoreTarget found;
    Status status = changeTarget(
        "borrar", found, [&](const StoreTarget& t) { return store_->remove(t, entry_->layout.keyOf(record_, 0)); });
    if (status != Status::Ok) return finish(status, "borrar");
    const std::int64_t id = found.id;
    releaseChanged(id);
    if (lastReadId_ == id) lastReadId_ = 0;
    return finish(Status::Ok, "borrar");
}

FileOutcome IndexedFile::removeAll() {
    if (!open_ || mode_ == OpenMode::ReadOnly) return finish(Status::RewriteNotAllowed, "vaciar");
    if (Status refused = writesRefused(); refused != Status::Ok) return refusedByStation(refused, "vaciar");
    if (lockLost("vaciar")) return finish(Status::IoError, "vaciar");
    const Status status = inWriteTurn("vaciar", [&] {
        if (!entry_->scratch && writeFaultDue(entry_->name)) return Status::DiskFull;  // the test seam: nothing emptied
        return fromStore(store_->removeAll(), "vaciar");
    });
    if (status != Status::Ok) return finish(status, "vaciar");
    releaseHeld();
    position_.valid = false;
    lastReadId_ = 0;
    return finish(Status::Ok, "vaciar");
}

FileOutcome IndexedFile::beginBulk(std::chrono::milliseconds interval) {
    if (!open_ || mode_ == OpenMode::ReadOnly) return finish(Status::WriteNotAllowed, "iniciar copia");
    if (Status refused = writesRefused(); refused != Status::Ok) return finish(refused, "iniciar copia");
    // A scope may wait for another station's scope on the file: it waits
    // holding no record, so that station never waits for it in turn.
    releaseHeld();
    if (store_->sharesDatabase()) {
        // Other files of the database written meanwhile join the scope, so
        // the scope never waits for a turn it holds itself. The scope takes
        // the database's write turn and transaction at once, as a scope of a
        // file of its own does: a step that writes nothing, which the unit
        // does not count as a write.
        bulkUnit_.reset();
        bulkUnit_ = std::make_unique<UnitOfWork>(context_);
        bulkInterval_ = interval;
        bulkSince_ = std::chrono::steady_clock::now();
        UnitState* unit = bindUnit();
        const Status entered = unit ? inUnit(*unit, "iniciar copia", [] { return Status::NotFound; }) : Status::Ok;
        if (entered != Status::NotFound && entered != Status::Ok) {
            bulkUnit_.reset();
            return finish(entered, "iniciar copia");
        }
        return finish(Status::Ok, "iniciar copia");
    }
    if (!takeWriteTurn("iniciar copia")) return finish(Status::BusyTimeout, "iniciar copia");
    inScopeTurn_ = !isServerLocation(location_);
    StoreCode code = store_->beginBulk(interval);
    if (code != StoreCode::Ok) releaseScopeLocks();
    return finish(code == StoreCode::Ok ? Status::Ok : fromStore(code, "iniciar copia"), "iniciar copia");
}

FileOutcome IndexedFile::endBulk() {
    if (!open_) return finish(Status::NotOpen, "terminar copia");
    if (bulkUnit_) {
        const FileOutcome committed = commitBulkUnit();
        if (!committed.ok()) pendingProblem_ = bulkUnit_->problem();
        bulkUnit_.reset();
        return finish(committed.status, "terminar copia");
    }
    // The write seam refuses the scope's commit as a full disk does: nothing of it kept.
    StoreCode code = StoreCode::Full;
    if (!entry_->scratch && writeFaultDue(entry_->name)) store_->abandonBulk();
    else code = store_->endBulk();
    releaseScopeLocks();
    return finish(code == StoreCode::Ok ? Status::Ok : fromStore(code, "terminar copia"), "terminar copia");
}

FileOutcome IndexedFile::commitBulkUnit() {
    // The write seam refuses the scope's commit at the store, as a full disk
    // does there: the unit dooms the operation with it (an outer unit the
    // scope joined first), and the step's finish() ends it.
    if (!entry_->scratch && writeFaultDue(entry_->name)) bulkUnit_->refuseCommitAsFull();
    return bulkUnit_->settle();
}

void IndexedFile::abandonBulk() {
    if (bulkUnit_) {
        bulkUnit_->rollback();
        bulkUnit_.reset();
    }
    if (open_) store_->abandonBulk();
    releaseScopeLocks();
}

BulkScope::BulkScope(IndexedFile& file, std::chrono::milliseconds interval) : file_(file) {
    started_ = file_.beginBulk(interval);
    done_ = !started_.ok();
}

BulkScope::~BulkScope() { abandon(); }

void BulkScope::abandon() {
    if (done_) return;
    done_ = true;
    file_.abandonBulk();
}

FileOutcome BulkScope::finish() {
    if (done_) return started_;
    done_ = true;
    // Closed before: the close abandoned what the scope wrote.
    return file_.isOpen() ? file_.endBulk() : outcomeOf(Status::WriteNotAllowed);
}

}  // namespace platform::data
