// The copy of every shared data file between two places (see data_copy.h).
#include "platform/data/data_copy.h"

#include <chrono>
#include <memory>
#include <vector>

#include "platform/data/catalogue.h"
#include "platform/data/file_location.h"
#include "platform/data/store.h"

namespace platform::data {

namespace {

// Copies the shared data files of one place to another, and compares the two afterwards when
// asked. Place turns a context and a catalogue entry into a store address; copyDataFiles and
// checkDataFiles walk the same list of entries and hand each pair of addresses to copyFile or
// sameRecords. Records are read in batches in the order they were added, with a position carried
// from one batch to the next. The first failure ends the run, and files finished before it stay in
// the target.
constexpr int kBatch = 500;
constexpr std::chrono::milliseconds kCommitEvery{250};

struct Place {
    const DataContext& context;
    std::string location;

    // An unset location is treated as "", the embedded engine. Only a reference to the context is
    // kept, so it must outlive the Place.
    explicit Place(const DataContext& c) : context(c), location(c.location.value_or("")) {}

    StoreAddress address(const CatalogueEntry& entry) const {
        std::string error;
        auto path = catalogueFilePath(context, entry, error);
        StoreAddress address{*path, serverFileName(context, entry, *path), {}};
        // Only the embedded engine gets a database path; for a server it stays empty and the
        // location passed to makeStore says where to go.
        if (location.empty()) address.database = sharedDatabasePath(context.workdir);
        return address;
    }
};

std::string failure(const Store& store, std::string_view name, std::string_view what) {
    return std::string(name) + ": " + std::string(what) + (store.lastError().empty() ? "" : ": " + store.lastError());
}

// A store's records in the order they were added, a batch at a time.
class AddedOrder {
public:
    explicit AddedOrder(Store& store) : store_(store) {}

    // The next record (nullptr at the end); false when a read failed.
    bool next(const StoredRecord*& row) {
        // Both sides are 0 at the start, so the first call reads a batch. Refilling clears
        // `rows_`, so a record handed out earlier is valid only until the next call.
        if (at_ == rows_.size() && !ended_) {
            rows_.clear();
            at_ = 0;
            if (store_.exportRows(after_, kBatch, rows_, after_) != StoreCode::Ok) return false;
            // An empty batch is the end, not a short one. `ended_` keeps later calls from reading
            // again, which matters when the other side of a comparison still has records.
            ended_ = rows_.empty();
        }
        row = at_ < rows_.size() ? &rows_[at_++] : nullptr;
        return true;
    }

private:
    Store& store_;
    std::vector<StoredRecord> rows_;
    std::size_t at_ = 0;
    std::int64_t after_ = 0;
    bool ended_ = false;
};

// The copy and the check go over the same files at the same addresses.
std::vector<const CatalogueEntry*> sharedFiles(const DataContext& context) {
    std::vector<const CatalogueEntry*> files;
    for (const CatalogueEntry& entry : context.catalogue->entries())
        if (!entry.scratch) files.push_back(&entry);
    return files;
}

constexpr std::string_view kNoCatalogue = "el contexto de datos no tiene catálogo de archivos";

}  // namespace

// `copied` is added to, never reset, so the caller starts it at 0. After a failure it holds the
// number of records committed one by one before the failing one.
std::string copyRecords(Store& source, Store& target, const std::string& name, long& copied) {
    std::int64_t after = 0;
    for (;;) {
        std::vector<StoredRecord> rows;
        if (source.exportRows(after, kBatch, rows, after) != StoreCode::Ok)
            return failure(source, name, "no se pudo leer el origen");
        // With 1200 records and full batches the reads give 500, 500, 200 and then none, which
        // ends the loop.
        if (rows.empty()) return {};
        for (const StoredRecord& row : rows) {
            if (target.beginWrite() != StoreCode::Ok || target.importRow(row) != StoreCode::Ok ||
                target.commitWrite() != StoreCode::Ok) {
                // The reason is taken before the rollback, which is a further call on the same
                // store and could replace its last error.
                std::string why = failure(target, name, "no se pudo grabar en el destino");
                target.rollbackWrite();
                return why;
            }
            ++copied;
        }
    }
}

std::string targetHoldingRecords(const std::string& location, const StoreAddress& address,
                                 const CatalogueEntry& entry) {
    auto target = makeStore(location);
    // Opened as Existing, not CreateEmpty, because this look must neither create the target nor
    // empty it.
    StoreCode code = target->open(address, entry.layout, Durability::Full, StoreOpen::Existing);
    if (code == StoreCode::Missing) return {};
    if (code != StoreCode::Ok) return failure(*target, entry.name, "no se pudo abrir el destino");
    StoreRow row;
    // One record is enough to refuse, so a single find replaces a count. NotFound is the good
    // answer here; other codes besides Ok are failed reads and also stop the copy.
    code = target->findFrom(0, "", 0, true, row);
    if (code == StoreCode::Ok) return entry.name + ": el destino ya tiene registros (use --replace para reemplazarlos)";
    if (code != StoreCode::NotFound) return failure(*target, entry.name, "no se pudo leer el destino");
    return {};
}

bool copyFile(const std::string& fromLocation, const StoreAddress& fromAddress, const std::string& toLocation,
              const StoreAddress& toAddress, const CatalogueEntry& entry, CopyReport& report,
              const std::function<void(const std::string&)>& progress) {
    auto source = makeStore(fromLocation);
    StoreCode code = source->open(fromAddress, entry.layout, Durability::Full, StoreOpen::Existing);
    // Returns before the target is opened, so a file the source lacks is not emptied in the
    // target, even with `replace`, and is not counted.
    if (code == StoreCode::Missing) return true;
    if (code != StoreCode::Ok) {
        report.error = failure(*source, entry.name, "no se pudo abrir el origen");
        return false;
    }
    auto target = makeStore(toLocation);
    // CreateEmpty discards what the target held, so any check for existing records has to come
    // before this call.
    if (target->open(toAddress, entry.layout, Durability::Full, StoreOpen::CreateEmpty) != StoreCode::Ok ||
        target->beginBulk(kCommitEvery) != StoreCode::Ok) {
        report.error = failure(*target, entry.name, "no se pudo crear el destino");
        return false;
    }
    long copied = 0;
    report.error = copyRecords(*source, *target, entry.name, copied);
    if (!report.error.empty()) return false;
    if (target->endBulk() != StoreCode::Ok) {
        report.error = failure(*target, entry.name, "no se pudo terminar la copia");
        return false;
    }
    // Reached only once endBulk has succeeded, so a file that failed midway adds nothing to either
    // count.
    ++report.files;
    report.records += copied;
    if (progress) progress(entry.name + ": " + std::to_string(copied) + " registros");
    return true;
}

std::string sameRecords(const std::string& fromLocation, const StoreAddress& fromAddress, const std::string& toLocation,
                        const StoreAddress& toAddress, const CatalogueEntry& entry) {
    auto source = makeStore(fromLocation);
    StoreCode code = source->open(fromAddress, entry.layout, Durability::Full, StoreOpen::ReadOnly);
    // Matches copyFile, which skips a missing source: whatever the target holds under that name is
    // no difference.
    if (code == StoreCode::Missing) return {};
    if (code != StoreCode::Ok)
        return failure(*source, entry.name, "no se pudo abrir el origen para comprobar la copia");
    auto target = makeStore(toLocation);
    if (target->open(toAddress, entry.layout, Durability::Full, StoreOpen::ReadOnly) != StoreCode::Ok)
        return failure(*target, entry.name, "no se pudo abrir el destino para comprobar la copia");
    // Two independent readers advance in step, so at most one batch of each side is in memory
    // however large the file is.
    AddedOrder original(*source), copied(*target);
    for (long number = 1;; ++number) {
        const StoredRecord* want = nullptr;
        const StoredRecord* got = nullptr;
        if (!original.next(want))
            return failure(*source, entry.name, "no se pudo leer el origen para comprobar la copia");
        if (!copied.next(got))
            return failure(*target, entry.name, "no se pudo leer el destino para comprobar la copia");
        if (!want && !got) return {};
        // The null tests come first, both to guard the dereferences and to catch unequal lengths.
        // With 3 records in the source and 2 in the copy, round 3 has `want` but no `got` and
        // reports record 3.
        if (!want || !got || want->data != got->data || want->seqs != got->seqs)
            return entry.name + ": la copia no es igual al origen (registro " + std::to_string(number) +
                   "); ¿trabajó una estación sobre él durante la copia?";
    }
}

std::string checkDataFiles(const DataContext& fromContext, const DataContext& toContext,
                           const std::function<bool(std::string_view name)>& leftOut) {
    if (!fromContext.catalogue) return std::string(kNoCatalogue);
    const Place from(fromContext), to(toContext);
    for (const CatalogueEntry* entry : sharedFiles(fromContext)) {
        if (leftOut && leftOut(entry->name)) continue;
        // The source catalogue's entry serves both sides, so the two files are opened with one
        // layout.
        auto why = sameRecords(from.location, from.address(*entry), to.location, to.address(*entry), *entry);
        if (!why.empty()) return why;
    }
    return {};
}

CopyReport copyDataFiles(const DataContext& fromContext, const DataContext& toContext, bool replace,
                         const std::function<void(const std::string&)>& progress) {
    CopyReport report;
    const Place from(fromContext), to(toContext);
    if (!fromContext.catalogue) {
        report.error = kNoCatalogue;
        return report;
    }
    const std::vector<const CatalogueEntry*> files = sharedFiles(fromContext);

    // Every target file is looked at before anything is written.
    if (!replace) {
        for (const CatalogueEntry* entry : files) {
            report.error = targetHoldingRecords(to.location, to.address(*entry), *entry);
            if (!report.error.empty()) return report;
        }
    }
    // A failure returns with `ok` false and the counts so far: if the third of three existing
    // files fails, `files` is 2 and those two remain copied.
    for (const CatalogueEntry* entry : files)
        if (!copyFile(from.location, from.address(*entry), to.location, to.address(*entry), *entry, report, progress))
            return report;
    report.ok = true;
    return report;
}

}  // namespace platform::data
