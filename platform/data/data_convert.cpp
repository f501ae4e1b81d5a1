// The conversion of a working folder to the shared database (see data_convert.h).
#include "platform/data/data_convert.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/data/catalogue.h"
#include "platform/data/file_location.h"
#include "platform/data/sqlite_checkpointer.h"
#include "platform/data/sqlite_pool.h"
#include "platform/data/store.h"
#include "platform/files/file_modes.h"

namespace platform::data {

namespace {

namespace fs = std::filesystem;

// Turns a folder's one-database-per-file data into a single shared database. The old files are
// listed, copied into a database under a temporary name, and that database is renamed into place;
// then the old files are moved to a side folder. The order carries the guarantee: nothing old is
// touched until the new database has its final name. That name also tells a later run how far the
// work got, since a folder that has it needs only the move.
constexpr const char* kBuilding = ".OSTREL.DB.convirtiendo";
constexpr const char* kFormerFolder = "FORMATO-ANTERIOR";

// `entry` points into the context's catalogue, so the catalogue must outlive the list.
struct FormerFile {
    const CatalogueEntry* entry;
    fs::path path;
};

// The shared files of the older layout the folder still holds.
std::vector<FormerFile> formerFiles(const DataContext& context) {
    std::vector<FormerFile> found;
    for (const CatalogueEntry& entry : context.catalogue->entries()) {
        if (entry.scratch) continue;
        std::string error;
        auto path = catalogueFilePath(context, entry, error);
        std::error_code ec;
        if (path && fs::is_regular_file(*path, ec)) found.push_back({&entry, *path});
    }
    return found;
}

// SQLite's side files go too: a -wal or -journal left by an interrupted run could otherwise be
// taken for part of the next database built under this name. Errors are ignored, as these files
// are often absent.
void removeDatabase(const fs::path& path) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        fs::path file = path;
        file += suffix;
        std::error_code ec;
        fs::remove(file, ec);
    }
}

// Copies every old file into the database being built; the reason on a failure.
std::string build(const DataContext& context, const std::vector<FormerFile>& files, const fs::path& building,
                  CopyReport& report, const std::function<void(const std::string&)>& progress) {
    for (const FormerFile& file : files) {
        const std::string name(file.entry->name);
        // The old file is reached by its own path with no database named; the target below is the
        // reverse, a name inside `building` with no path.
        auto source = makeStore("");
        if (source->open(StoreAddress{file.path, name, {}}, file.entry->layout, Durability::Full,
                         StoreOpen::Existing) != StoreCode::Ok)
            return name + ": no se pudo abrir: " + source->lastError();
        auto target = makeStore("");
        if (target->open(StoreAddress{{}, serverFileName(context, *file.entry, file.path), building},
                         file.entry->layout, Durability::Full, StoreOpen::CreateEmpty) != StoreCode::Ok ||
            target->beginBulk(std::chrono::hours(24)) != StoreCode::Ok)
            return name + ": no se pudo crear en la base nueva: " + target->lastError();
        long copied = 0;
        if (std::string why = copyRecords(*source, *target, name, copied); !why.empty()) {
            target->abandonBulk();
            return why;
        }
        if (target->endBulk() != StoreCode::Ok) return name + ": no se pudo grabar: " + target->lastError();
        // Counted only after endBulk succeeded, so the report never includes a file whose records
        // were not committed.
        ++report.files;
        report.records += copied;
        if (progress) progress(name + ": " + std::to_string(copied) + " registros");
    }
    return {};
}

// The old files (and their logs) out of the way, into FORMATO-ANTERIOR.
std::string moveAside(const std::vector<FormerFile>& files, const fs::path& data) {
    const fs::path aside = data / kFormerFolder;
    std::error_code ec;
    if (!platform::files::makeStationFolders(aside, ec)) return aside.string() + ": " + ec.message();
    for (const FormerFile& file : files) {
        // The main file moves last because formerFiles looks for it alone. If a run stops after
        // moving the -wal, the next still finds the main file, skips the missing -wal and moves
        // the rest; with the main file gone first, its logs would stay behind.
        for (const char* suffix : {"-wal", "-shm", ""}) {
            fs::path from = file.path;
            from += suffix;
            if (!fs::exists(from, ec)) continue;
            fs::rename(from, aside / from.filename(), ec);
            if (ec) return from.string() + ": no se pudo apartar: " + ec.message();
        }
    }
    platform::files::syncFolder(data);
    return {};
}

}  // namespace

CopyReport convertToSharedDatabase(const DataContext& context,
                                   const std::function<void(const std::string&)>& progress) {
    CopyReport report;
    if (!context.catalogue) {
        report.error = "el contexto de datos no tiene catálogo de archivos";
        return report;
    }
    const fs::path database = sharedDatabasePath(context.workdir);
    const fs::path data = database.parent_path();
    const std::vector<FormerFile> files = formerFiles(context);
    std::error_code ec;
    if (fs::exists(database, ec)) {
        // Converted before: what is left of the old files only moves aside.
        if (std::string why = moveAside(files, data); !why.empty()) {
            report.error = why;
            return report;
        }
        report.ok = true;
        return report;
    }
    // Tested only after the look for the shared database, because a folder fully converted has no
    // old files either and must count as a success.
    if (files.empty()) {
        report.error = data.string() + ": no hay archivos de datos del formato anterior que convertir";
        return report;
    }
    const fs::path building = data / kBuilding;
    removeDatabase(building);
    std::string why = build(context, files, building, report, progress);
    // Only the main file is renamed below, and SQLite looks for a -wal by the database's name, so
    // every record has to be in the main file before the rename.
    if (why.empty()) settleSqliteDatabase(building, why);
    if (why.empty()) {
        fs::rename(building, database, ec);
        if (ec || !platform::files::syncFolder(data))
            why = database.string() + ": no se pudo poner en su lugar: " + ec.message();
    }
    if (!why.empty()) {
        drainSqlitePool();
        removeDatabase(building);
        // Drops the counts of files copied before the failure: if the third file fails, the report
        // says 0 files, not 2, since the whole build is thrown away.
        report = CopyReport{};
        report.error = why;
        return report;
    }
    platform::files::keepForStations(database);
    drainSqlitePool();
    if (std::string left = moveAside(files, data); !left.empty()) {
        // `ok` stays false although the new database is in place and the counts stand. Running
        // again takes the branch for an existing database and only repeats the move.
        report.error = "convertida, pero " + left;
        return report;
    }
    report.ok = true;
    return report;
}

}  // namespace platform::data
