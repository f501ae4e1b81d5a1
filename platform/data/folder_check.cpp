// The start-up check of a working folder's data files (see folder_check.h).
#include "platform/data/folder_check.h"

#include <filesystem>
#include <system_error>

#include "platform/data/data_location.h"
#include "platform/data/file_location.h"
#include "platform/data/store.h"
#include "platform/log/log.h"

namespace platform::data {

namespace fs = std::filesystem;

namespace {

std::string folderNamed(const fs::path& workdir) { return "la carpeta de trabajo \"" + workdir.string() + "\""; }

// The table of `entry` opened for reading only, as a station would open it;
// "" when it fits its layout or is not made yet, else why not.
std::string tableMisfit(const DataContext& data, const CatalogueEntry& entry, const fs::path& database) {
    std::string error;
    const auto path = catalogueFilePath(data, entry, error);
    if (!path) return {};
    auto store = makeStore("");
    const StoreAddress address{*path, serverFileName(data, entry, *path), database};
    const StoreCode code = store->open(address, entry.layout, Durability::Full, StoreOpen::ReadOnly);
    if (code == StoreCode::Ok) store->close();
    if (code == StoreCode::Ok || code == StoreCode::Missing) return {};
    std::string why = store->lastError().empty() ? entry.name + ": no se pudo abrir" : store->lastError();
    // The engine's own words go to the log; the reason the user reads is Spanish.
    if (const std::string words(store->engineWords()); !words.empty()) {
        platform::log::error("motor de datos: " + why);
        if (const auto at = why.find(": " + words); at != std::string::npos) why.erase(at, 2 + words.size());
    }
    return why;
}

}  // namespace

std::optional<std::string> checkFolderFiles(const DataContext& data) {
    if (isServerLocation(chooseDataLocation(data.location))) return std::nullopt;
    const fs::path folder = data.workdir / "DATA";
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return folderNamed(data.workdir) + " no tiene su carpeta de datos " + folder.string() +
               " (compruebe --workdir)";
    const fs::path database = sharedDatabasePath(data.workdir);
    // Every file the catalogue knows, those of the older layout first among
    // the reasons: that folder needs converting, not making.
    for (const CatalogueEntry& entry : data.catalogue->entries()) {
        if (entry.scratch) continue;
        if (std::string why = tableMisfit(data, entry, database); !why.empty()) return why;
    }
    if (!fs::is_regular_file(database, ec))
        return folderNamed(data.workdir) + " no tiene sus archivos de datos (" + database.string() + ")";
    return std::nullopt;
}

}  // namespace platform::data
