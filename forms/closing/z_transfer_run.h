// The Z transfer's run (z_transfer.h), shared by its sources: the files it
// holds open, the moved set and the steps. Not for use outside the module.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/closing/z_transfer.h"
#include "platform/data/indexed_file.h"
#include "platform/data/unit_of_work.h"
#include "platform/values/decimal.h"

namespace forms::closing::ztransfer {

// A data file's writes in transactions of `size` records each: a scope is
// begun before the first write and finished (committed and synced) after
// every `size` writes and by commit(). One file's scope at a time is held.
// Left without commit() (a failure's early return, an exception unwinding),
// what it wrote since its last commit is abandoned.
class ChunkedScope {
public:
    ChunkedScope(platform::data::IndexedFile& file, std::size_t size) : file_(file), size_(size) {}
    ChunkedScope(const ChunkedScope&) = delete;
    ChunkedScope& operator=(const ChunkedScope&) = delete;

    // Before a write: false when the scope could not begin.
    bool ready();
    // After a write: false when the scope's commit failed.
    bool counted();
    // Commits what is written; false when the commit failed.
    [[nodiscard]] bool commit();

private:
    platform::data::IndexedFile& file_;
    std::size_t size_;
    std::size_t written_ = 0;
    std::optional<platform::data::BulkScope> scope_;
};

// A document as the closing took it: its header and its lines, bytes as read.
struct MovedDocument {
    std::string header;
    std::vector<std::string> lines;
    std::string_view id() const { return std::string_view(header).substr(1, 10); }
};

// The digest CIERRES-DOCUMENTOS keeps of a document taken: 16 hexadecimal
// digits over its header and lines, each with its length. A change of any
// one byte always gives another digest.
std::string takenDigest(const MovedDocument& document);

// A document's header as the closing `closingNumber` copies it into
// HISTORICO-T: the closing number stored, and with a first date (the
// desk's switch) that date in its four date fields; otherwise as it is.
std::string historyHeader(std::string_view header, std::string_view closingNumber, std::string_view firstDate);
// What a document header, as the closing copies it, adds to the closing's
// total of paid documents: its total when it is paid and that total is a
// number; zero otherwise.
platform::values::Decimal paidAmount(std::string_view header);
// The date a document header carries first (YYYYMMDD).
inline constexpr std::size_t kDateLength = 8;
std::string_view documentDate(std::string_view header);

// Ends the operation at an open or a read of `file` that came back failed
// (`outcome`) without the data layer ending it: with the failure dooming
// the operation, or else the open's or read's own, the one value.
[[noreturn]] void stopAt(std::string_view file, const platform::data::FileOutcome& outcome);
// The same for the open `file`'s last operation.
[[noreturn]] void stopAt(const platform::data::IndexedFile& file);

// WRITE, and REWRITE when the primary key is on file already.
platform::data::FileOutcome writeOrRewrite(platform::data::IndexedFile& file, std::string_view bytes);

// "01-00000002, 01-00000005 a 01-00000007": documents (10 digits each, in
// key order) with runs of consecutive numbers of one desk shown as their
// first and last.
std::string documentList(const std::vector<std::string>& ids);

// The record area of the open `file` blank but for primary key `key`, for
// a read or a start by it.
void placeKey(platform::data::IndexedFile& file, std::string_view key);

// Every record of the open `file` from primary key `from` on while `keep`
// says so (false ends the pass), in key order, without locks.
bool scanFrom(platform::data::IndexedFile& file, std::string_view from,
              const std::function<bool(std::string_view record)>& keep);

class Run {
public:
    Run(const platform::data::DataContext& data, platform::values::Clock& clock, const ZTransferInput& input,
        const ZObserver& observer)
        : data_(data), clock_(clock), in_(input), observer_(observer) {}

    ZTransferResult run();

    // Phases (false: the run stops, with the failure set).
    bool openFiles();
    bool copy();
    bool recordClosing();  // the three below, in one unit
    bool advanceCounter();
    bool writeClosingRecord();
    bool writeTaken();  // the documents taken, into CIERRES-DOCUMENTOS
    bool purge();       // the six below, each in units of its own
    bool deleteDocuments();
    bool moveExpenses();
    bool stampReceivables();
    bool deleteMoneyCount();
    bool deleteAudits();
    bool settle();

private:
    using File = std::unique_ptr<platform::data::IndexedFile>;

    bool open(File& slot, std::string_view name, bool creating);
    bool gatherMoved();
    // The desk's expenses, and its open payments on account, as they are now.
    bool gatherExpenses(std::vector<std::string>& expenses);
    void gatherReceivables(std::vector<std::string>& movements);
    // The desk's money count, and the audit records its Z deletes, as they are now.
    void gatherCount();
    void gatherAudits(std::vector<std::string>& audits);
    // Every record taken (the documents' headers, the expenses, the
    // movements, the count, the audit records) held by this run until its
    // files close, each as read under its lock: one another station holds
    // ends the operation here, before anything is printed or written.
    void holdTaken();
    // Finishing a recorded closing: the documents it took that are still in
    // the working files as it took them.
    bool gatherTaken();
    // Finishing a closing an earlier version recorded without saying what
    // it took (no CIERRES-DOCUMENTOS record): the documents whose history
    // copy under its number equals them; the supervisor told which stay.
    bool gatherEarlier();
    // The keys of the closing's records in CIERRES-DOCUMENTOS, read in one
    // pass; false with the failure set.
    bool takenParts(std::vector<std::string>& parts);
    // The supervisor told (a notice of the run) that the documents `ids`,
    // taken by the closing (`closing`: "Cierre 00000041" and what else
    // names it), stay for the next Z because they changed after `since`
    // ("copiarse al histórico"), and how much of the closing's total they
    // make by their history copies under its number; false with the failure
    // set when those copies could not be read.
    bool tellChanged(const std::vector<std::string>& ids, std::string_view closing, std::string_view since);
    bool writeHistory();
    // `count` steps in units of `batch` steps each, each unit committed
    // before the next begins; `step` makes the writes of item n (false:
    // the run stops, the unit's writes abandoned). `file` names the file a
    // failed commit is told of.
    bool inUnits(std::size_t count, std::size_t batch, std::string_view file,
                 const std::function<bool(std::size_t)>& step);
    // A unit of the run committed; false with the failure set (or the
    // station's notice told) when it did not. `file` is the one the unit
    // writes.
    bool committed(platform::data::UnitOfWork& unit, std::string_view file);
    // The documents of the moved set still as taken, for the delete.
    [[nodiscard]] bool unchangedSinceTaken(std::vector<const MovedDocument*>& unchanged);
    bool deleteDocument(const MovedDocument& document);

    void phase(ZPhase phase);
    void record();
    // Stops the run with `message`, or with what stopped the operation once
    // it is doomed: a failed read in the one shape, the stopped station's
    // message, or nothing more when the station told it already.
    bool fail(std::string message);
    // fail() for a write or a locked read that came back refused for its
    // record (a failure of the files ended the operation at the data layer,
    // and a doom is told as fail() says): the run's own words.
    bool refused(std::string_view words);
    void notice(std::string message) { result_.notices.push_back(std::move(message)); }

    const platform::data::DataContext& data_;
    platform::values::Clock& clock_;
    const ZTransferInput& in_;
    const ZObserver& observer_;
    ZPhase phase_ = ZPhase::Open;
    bool started_ = false;  // the first phase, Open, was entered
    std::size_t records_ = 0;
    ZTransferResult result_;

    File facturasT_, facturasR_, historicoT_, historicoR_, cierres_, taken_, gastos_, gastosH_, receivables_, count_,
        audits_;

    std::vector<MovedDocument> moved_;
    // What the run took of the desk before writing anything (not when it
    // finishes a recorded closing): the expenses moved and the movements
    // stamped are those taken, as taken.
    TakenRecords day_;
    bool dayTaken_ = false;
    platform::values::Decimal paidTotal_{};
};

}  // namespace forms::closing::ztransfer
