// Typed record access for form code: a data file open for one scope, a record
// found by key as an optional typed copy, the records of a file in key order,
// and a record held under lock by a guard. Form code names the record's
// fields (records/) and never writes the open / key / read / close steps, or
// counts an offset, again.
//
// Every file is closed on every way out of the scope that opened it, which
// also frees a record lock. Failed operations are logged by the file layer.
//
// A read answers one of three things: the record; "not there" or the end of
// the file (a look-up's outcome says which); or a failure of the file, the
// disk or the connection (platform::data::isFailure). A failure is never
// taken for the other two: these helpers throw ReadFailed, which ends the
// form procedure with the file's message (the forms runtime shows it), and
// the data layer has already doomed the operation, so nothing it goes on to
// write is committed. An open that failed ("9x") is a failed read: OpenFile,
// and so every look-up, browse and HeldRecord, throws ReadFailed for it. Only
// a missing file ("35") and a missing record ("23") are the caller's, to
// tell with its own message or to take as "nothing there".
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/data_context.h"
#include "platform/data/failure.h"
#include "platform/data/indexed_file.h"
#include "platform/data/status.h"
#include "platform/operation/operation.h"
#include "records/record.h"

namespace forms::common {

// A read of a data file failed: the operation stops with the file's message
// ("Problemas al leer MESAS: error de entrada/salida (92)!"), the data
// layer's one failure value (platform/data/failure.h).
using ReadFailed = platform::data::FileFailed;

// Ends the operation with `failure` (platform::data::failOperation): the
// operation's doom, the first failure, in an operation; `failure` itself
// outside one (a data-layer test, the data tool).
[[noreturn]] void stopWith(const platform::data::Failure& failure);

// Throws ReadFailed for `file`'s last operation when it failed (isFailure).
void stopIfFailed(const platform::data::IndexedFile& file);
// Throws ReadFailed for an outcome of `file` that failed.
void stopIfFailed(const platform::data::IndexedFile& file, const platform::data::FileOutcome& outcome);
// Throws ReadFailed for an outcome of the file named `fileName` that failed
// (a look-up that opened and closed its file itself).
void stopIfFailed(std::string_view fileName, const platform::data::FileOutcome& outcome);
// The same for a file the operation requires that was found missing ("35"),
// the one failure value as a failed read is.
void stopIfMissing(std::string_view fileName, const platform::data::FileOutcome& outcome);

// A data file open for as long as the scope lives. An open that failed
// (isFailure) throws ReadFailed; otherwise the file is open, or missing.
class OpenFile {
public:
    OpenFile(const platform::data::DataContext& data, std::string_view name,
             platform::data::OpenMode mode = platform::data::OpenMode::ReadOnly);
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // What the open answered: ok, or "35" for a missing file.
    const platform::data::FileOutcome& opened() const { return opened_; }
    bool ok() const { return opened_.ok(); }
    bool missing() const { return opened_.status == platform::data::Status::NotPresent; }
    platform::data::IndexedFile& file() { return file_; }
    platform::data::IndexedFile* operator->() { return &file_; }
    // Closes before the scope ends; nothing when it is not open.
    void close();

private:
    platform::data::IndexedFile file_;
    platform::data::FileOutcome opened_;
};

// What a look-up by key found: a copy of the record, or no record and the
// outcome that says why ("23" not found, "35" no file, "99" held elsewhere
// under LockMode::TryWith …).
template <class L>
struct Found {
    std::optional<records::Record<L>> record;
    platform::data::FileOutcome outcome;

    explicit operator bool() const { return record.has_value(); }
    const records::Record<L>& operator*() const { return *record; }
    const records::Record<L>* operator->() const { return &*record; }
    bool notFound() const { return outcome.status == platform::data::Status::NotFound; }
};

// Reads from the open `file` the record whose key `key` (0 = primary) is
// `value`, blank-padded or cut to the key's length. The record area holds the
// record afterwards, or blanks and the key when nothing was read. A read that
// failed throws ReadFailed.
template <class L>
Found<L> findByKey(platform::data::IndexedFile& file, std::string_view value, std::size_t key = 0,
                   platform::data::LockMode lock = platform::data::LockMode::Without) {
    records::RecordRef<L> area(file.area());
    area.clear();
    area.setKey(key, value);
    Found<L> found;
    found.outcome = file.read(static_cast<int>(key), lock);
    stopIfFailed(file, found.outcome);
    if (found.outcome.ok()) found.record.emplace(file.record());
    return found;
}

// The same, with L's file opened read-only for this one read. A missing file
// answers its outcome ("35", told apart from a missing record by its status)
// for the caller's own message; an open or a read that failed throws
// ReadFailed.
template <class L>
Found<L> findByKey(const platform::data::DataContext& data, std::string_view value, std::size_t key = 0) {
    OpenFile file(data, L::file);
    if (!file.ok()) return {std::nullopt, file.opened()};
    return findByKey<L>(file.file(), value, key);
}

// The records of an open file in the order of key `key`, from the first whose
// key is not less than `from` (blank-padded to the key). next() gives a view
// over the record area, or nothing once the file ends (or nothing is at or
// after `from`, or a record is held elsewhere on a locking browse). A
// positioning or read that failed, or a browse over a file whose open
// failed, throws ReadFailed: a browse never ends early on a failure.
template <class L>
class KeyOrder {
public:
    KeyOrder(platform::data::IndexedFile& file, std::string_view from, std::size_t key = 0)
        : file_(file), view_(std::string_view(file.area().data(), file.area().size())) {
        if (!file.isOpen()) {
            stopIfFailed(file);
            return;
        }
        records::RecordRef<L> area(file.area());
        area.clear();
        area.setKey(key, from);
        const platform::data::FileOutcome started = file.start(static_cast<int>(key));
        stopIfFailed(file, started);
        going_ = started.ok();
    }

    const records::ConstRecordRef<L>* next() {
        if (!going_) return nullptr;
        const platform::data::FileOutcome read = file_.readNext();
        stopIfFailed(file_, read);
        going_ = read.ok();
        return going_ ? &view_ : nullptr;
    }

private:
    platform::data::IndexedFile& file_;
    records::ConstRecordRef<L> view_;
    bool going_ = false;
};

// Every record of L's file from primary key `from` (blank-padded to the key)
// on, in key order, in one read without locks; `visit` takes a view of each
// and answers false to stop. Nothing when the file is missing; a failed open
// or read throws ReadFailed (after the records handed so far).
// `span`: a few records or a long run of the file.
template <class L, class Visit>
void scanFrom(OpenFile& file, std::string_view from, Visit&& visit,
              platform::data::ScanSpan span = platform::data::ScanSpan::Many) {
    if (!file.ok()) return;  // a missing file: the caller tells it by file.ok()
    records::RecordRef<L> area(file->area());
    area.clear();
    area.setKey(0, from);
    stopIfFailed(file.file(),
                 file->scan([&](std::string_view bytes) { return visit(records::ConstRecordRef<L>(bytes)); }, span));
}

// A record held against other stations while the guard lives: L's file
// opened for update and the record read under lock. Another station's locking
// read of it meanwhile answers "99" (with TryWith; otherwise, in an
// operation, it ends that operation with the one failure value). A rewrite ends the hold (the file layer's
// rule); the file is closed, and the lock freed, by release() or on every way
// out of the scope. An open or a locking read that failed throws ReadFailed;
// a missing file ("35") is the outcome.
template <class L>
class HeldRecord {
public:
    // `lock`: With, a record another station holds ends the operation (the
    // one failure value, platform/data/indexed_file.h); TryWith, it is the
    // caller's refusal of its business (heldElsewhere()).
    HeldRecord(const platform::data::DataContext& data, std::string_view keyValue,
               platform::data::LockMode lock = platform::data::LockMode::With)
        : file_(data, L::file, platform::data::OpenMode::Update) {
        if (!file_.ok()) {
            outcome_ = file_.opened();
            return;
        }
        // A failed read throws ReadFailed (findByKey).
        outcome_ = findByKey<L>(file_.file(), keyValue, 0, lock).outcome;
        // A counter file's read goes on unlocked once its wait runs out: the
        // record is then another station's still.
        if (outcome_.ok() && !file_->holdsLock()) outcome_ = platform::data::outcomeOf(platform::data::Status::Locked);
        if (!held()) record().clear();
    }
    HeldRecord(const HeldRecord&) = delete;
    HeldRecord& operator=(const HeldRecord&) = delete;

    // What the open, or else the locking read, answered; release() leaves it,
    // and the record area, as they were.
    const platform::data::FileOutcome& outcome() const { return outcome_; }
    bool held() const { return outcome_.ok(); }
    bool heldElsewhere() const { return outcome_.status == platform::data::Status::Locked; }

    // The record area: the record while held, blanks otherwise.
    records::RecordRef<L> record() { return records::RecordRef<L>(file_->area()); }
    std::string_view bytes() { return file_->record(); }
    // The connection, for writes next to the held record.
    platform::data::IndexedFile& file() { return file_.file(); }
    platform::data::FileOutcome rewrite() { return file_->rewrite(); }
    void release() { file_.close(); }

private:
    OpenFile file_;
    platform::data::FileOutcome outcome_;
};

}  // namespace forms::common
