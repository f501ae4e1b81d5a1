// The copy of the data files kept outside DATA\ (see placed_files.h).
#include "tools/ostrel-data/placed_files.h"

#include <chrono>
#include <optional>
#include <vector>

#include "platform/data/catalogue.h"
#include "platform/data/data_copy.h"
#include "platform/data/file_location.h"
#include "platform/data/store.h"
#include "platform/paths/paths.h"
#include "records/clientescne.h"

namespace tools::data {

namespace {

using namespace platform::data;

constexpr std::chrono::milliseconds kCommitEvery{250};

// Where the stations of `context` keep `entry`, when outside DATA\.
std::optional<StoreAddress> placedAddress(const DataContext& context, const CatalogueEntry& entry) {
    if (entry.name != records::ClientesCne::file) return std::nullopt;
    const auto paths = StationPaths::make(context.workdir, "OSTREL-DATA");
    const auto mapped = paths.map(records::ClientesCne::windowsPath);
    if (!mapped) return std::nullopt;
    return StoreAddress{mapped.path, serverFileName(context, entry, mapped.path)};
}

std::vector<std::pair<const CatalogueEntry*, StoreAddress>> placedFiles(const DataContext& context) {
    std::vector<std::pair<const CatalogueEntry*, StoreAddress>> files;
    if (!context.catalogue) return files;
    for (const CatalogueEntry& entry : context.catalogue->entries())
        if (auto address = placedAddress(context, entry)) files.emplace_back(&entry, *address);
    return files;
}

std::string failure(const Store& store, std::string_view name, std::string_view what) {
    return std::string(name) + ": " + std::string(what) + (store.lastError().empty() ? "" : ": " + store.lastError());
}

}  // namespace

std::string placedTargetHoldingRecords(const DataContext& to) {
    for (const auto& [entry, address] : placedFiles(to)) {
        auto target = makeStore(to.location.value_or(""));
        StoreCode code = target->open(address, entry->layout, Durability::Full, StoreOpen::Existing);
        if (code == StoreCode::Missing) continue;
        if (code != StoreCode::Ok) return failure(*target, entry->name, "no se pudo abrir el destino");
        StoreRow row;
        code = target->findFrom(0, "", 0, true, row);
        if (code == StoreCode::Ok)
            return std::string(entry->name) + ": el destino ya tiene registros (use --replace para reemplazarlos)";
        if (code != StoreCode::NotFound) return failure(*target, entry->name, "no se pudo leer el destino");
    }
    return {};
}

PlacedCopy copyPlacedFiles(const DataContext& from, const DataContext& to,
                           const std::function<void(const std::string&)>& progress) {
    PlacedCopy report;
    const auto targets = placedFiles(to);
    for (const auto& [entry, address] : placedFiles(from)) {
        auto source = makeStore(from.location.value_or(""));
        StoreCode code = source->open(address, entry->layout, Durability::Full, StoreOpen::Existing);
        if (code == StoreCode::Missing) continue;
        if (code != StoreCode::Ok) {
            report.error = failure(*source, entry->name, "no se pudo abrir el origen");
            return report;
        }
        StoreAddress targetAddress;
        for (const auto& [targetEntry, candidate] : targets)
            if (targetEntry->name == entry->name) targetAddress = candidate;
        auto target = makeStore(to.location.value_or(""));
        if (target->open(targetAddress, entry->layout, Durability::Full, StoreOpen::CreateEmpty) != StoreCode::Ok ||
            target->beginBulk(kCommitEvery) != StoreCode::Ok) {
            report.error = failure(*target, entry->name, "no se pudo crear el destino");
            return report;
        }
        long copied = 0;
        if (std::string why = platform::data::copyRecords(*source, *target, entry->name, copied); !why.empty()) {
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

}  // namespace tools::data
