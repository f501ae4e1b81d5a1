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

constexpr int kBatch = 500;
constexpr std::chrono::milliseconds kCommitEvery{250};

struct Place {
    const DataContext& context;
    std::string location;

    explicit Place(const DataContext& c) : context(c), location(c.location.value_or("")) {}

    StoreAddress address(const CatalogueEntry& entry) const {
        std::string error;
        auto path = catalogueFilePath(context, entry, error);
        StoreAddress address{*path, serverFileName(context, entry, *path), {}};
        if (location.empty()) address.database = sharedDatabasePath(context.workdir);
        return address;
    }
};

std::string failure(const Store& store, std::string_view name, std::string_view what) {
    return std::string(name) + ": " + std::string(what) + (store.lastError().empty() ? "" : ": " + store.lastError());
}

}  // namespace

std::string copyRecords(Store& source, Store& target, const std::string& name, long& copied) {
    std::int64_t after = 0;
    for (;;) {
        std::vector<StoredRecord> rows;
        if (source.exportRows(after, kBatch, rows, after) != StoreCode::Ok)
            return failure(source, name, "no se pudo leer el origen");
        if (rows.empty()) return {};
        for (const StoredRecord& row : rows) {
            if (target.beginWrite() != StoreCode::Ok || target.importRow(row) != StoreCode::Ok ||
                target.commitWrite() != StoreCode::Ok) {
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
    StoreCode code = target->open(address, entry.layout, Durability::Full, StoreOpen::Existing);
    if (code == StoreCode::Missing) return {};
    if (code != StoreCode::Ok) return failure(*target, entry.name, "no se pudo abrir el destino");
    StoreRow row;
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
    if (code == StoreCode::Missing) return true;
    if (code != StoreCode::Ok) {
        report.error = failure(*source, entry.name, "no se pudo abrir el origen");
        return false;
    }
    auto target = makeStore(toLocation);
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
    ++report.files;
    report.records += copied;
    if (progress) progress(entry.name + ": " + std::to_string(copied) + " registros");
    return true;
}

CopyReport copyDataFiles(const DataContext& fromContext, const DataContext& toContext, bool replace,
                         const std::function<void(const std::string&)>& progress) {
    CopyReport report;
    const Place from(fromContext), to(toContext);
    std::vector<const CatalogueEntry*> files;
    if (!fromContext.catalogue) {
        report.error = "el contexto de datos no tiene catálogo de archivos";
        return report;
    }
    for (const CatalogueEntry& entry : fromContext.catalogue->entries())
        if (!entry.scratch) files.push_back(&entry);

    // Every target file is looked at before anything is written.
    if (!replace) {
        for (const CatalogueEntry* entry : files) {
            report.error = targetHoldingRecords(to.location, to.address(*entry), *entry);
            if (!report.error.empty()) return report;
        }
    }
    for (const CatalogueEntry* entry : files)
        if (!copyFile(from.location, from.address(*entry), to.location, to.address(*entry), *entry, report, progress))
            return report;
    report.ok = true;
    return report;
}

}  // namespace platform::data
