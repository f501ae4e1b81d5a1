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
            auto target = makeStore(to.location);
            StoreCode code = target->open(to.address(*entry), entry->layout, Durability::Full, StoreOpen::Existing);
            if (code == StoreCode::Missing) continue;
            if (code != StoreCode::Ok) {
                report.error = failure(*target, entry->name, "no se pudo abrir el destino");
                return report;
            }
            StoreRow row;
            code = target->findFrom(0, "", 0, true, row);
            if (code == StoreCode::Ok) {
                report.error = std::string(entry->name) +
                               ": el destino ya tiene registros (use --replace para reemplazarlos)";
                return report;
            }
            if (code != StoreCode::NotFound) {
                report.error = failure(*target, entry->name, "no se pudo leer el destino");
                return report;
            }
        }
    }

    for (const CatalogueEntry* entry : files) {
        auto source = makeStore(from.location);
        StoreCode code = source->open(from.address(*entry), entry->layout, Durability::Full, StoreOpen::Existing);
        if (code == StoreCode::Missing) continue;
        if (code != StoreCode::Ok) {
            report.error = failure(*source, entry->name, "no se pudo abrir el origen");
            return report;
        }
        auto target = makeStore(to.location);
        if (target->open(to.address(*entry), entry->layout, Durability::Full, StoreOpen::CreateEmpty) !=
                StoreCode::Ok ||
            target->beginBulk(kCommitEvery) != StoreCode::Ok) {
            report.error = failure(*target, entry->name, "no se pudo crear el destino");
            return report;
        }
        long copied = 0;
        if (std::string why = copyRecords(*source, *target, entry->name, copied); !why.empty()) {
            report.error = why;
            return report;
        }
        if (target->endBulk() != StoreCode::Ok) {
            report.error = failure(*target, entry->name, "no se pudo terminar la copia");
            return report;
        }
        target->close();
        source->close();
        ++report.files;
        report.records += copied;
        if (progress) progress(std::string(entry->name) + ": " + std::to_string(copied) + " registros");
    }
    report.ok = true;
    return report;
}

}  // namespace platform::data
