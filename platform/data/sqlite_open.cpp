// The SQLite store's file: opening it (its place, a pooled connection, its
// table checked against the layout or made), closing it and removing it.
#include "platform/data/sqlite_store.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "platform/data/sqlite_link.h"
#include "platform/data/sqlite_pool.h"
#include "platform/data/sqlite_statement.h"
#include "platform/data/sqlite_vfs.h"
#include "platform/data/status.h"
#include "platform/files/file_modes.h"
#include "platform/log/log.h"

namespace platform::data {

namespace {

constexpr const char* kFormat = "ostrel-indexed 1";
constexpr const char* kSharedFormat = "ostrel-shared 1";
constexpr int kLargePageRecord = 4000;  // records above this get 8 KB pages

// A table's layout as a handle remembers it checked.
std::string tableSignature(const std::string& table, const Layout& layout) {
    return table + '|' + std::to_string(layout.recordLength) + '|' + layout.describeKeys();
}

}  // namespace

// The meta table of a store: its format, record length and keys.
struct StoreMeta {
    std::unordered_map<std::string, std::string> values;
};

StoreCode SqliteStore::open(const StoreAddress& address, const Layout& layout, Durability durability, StoreOpen how) {
    UnitLinks* unit = unit_;  // a unit of this thread that may already write the database
    close();
    unit_ = unit;
    error_.clear();
    engineWords_.clear();
    shared_ = !address.database.empty();
    path_ = shared_ ? address.database : address.path;
    table_ = shared_ ? address.table : std::string();
    rec_ = shared_ ? sqlName(table_) : "rec";
    formerPath_ = shared_ ? address.path : std::filesystem::path();
    label_ = shared_ ? path_.string() + ", tabla " + table_ : path_.string();
    sql_.clear();
    database_ = std::filesystem::absolute(path_).lexically_normal().string();
    layout_ = layout;
    durability_ = durability;
    const bool create = how == StoreOpen::CreateEmpty || how == StoreOpen::CreateMissing ||
                        how == StoreOpen::CreateInScope;
    readOnly_ = how == StoreOpen::ReadOnly;
    if (shared_ && table_.find('"') != std::string::npos) {
        error_ = label_ + ": nombre de archivo no permitido";
        return StoreCode::Damaged;
    }

    FileId file;
    bool regular = false;
    const bool exists = statFile(path_, file, regular);
    if (shared_ && formerLayoutLeft()) return StoreCode::Damaged;
    if (StoreCode code = checkPlace(exists, regular, create); code != StoreCode::Ok) return code;

    const std::string key = poolKey(path_, durability, readOnly_);
    if (exists) {
        handle_ = sqlitePool().take([&](const StoreHandle& idle) { return idle.key == key; });
        if (handle_ && handle_->file != file) handle_.reset();  // the file was replaced: the old handle goes
    }
    if (!handle_) {
        if (StoreCode code = openHandle(key, create); code != StoreCode::Ok) {
            handle_.reset();
            return code;
        }
        statFile(path_, handle_->file, regular);
    }
    if (StoreCode code = checkTable(create, how == StoreOpen::CreateInScope); code != StoreCode::Ok) {
        close();
        return code;
    }
    useUnit(unit_);
    if (how == StoreOpen::CreateEmpty) {
        StoreCode code = removeAll();
        if (code != StoreCode::Ok) {
            close();
            return code;
        }
    }
    return StoreCode::Ok;
}

// Something other than a file at the path is Damaged; a missing file is
// Missing unless it may be made, and then its folder is made (for the
// stations only).
StoreCode SqliteStore::checkPlace(bool exists, bool regular, bool create) {
    if (exists && !regular) {
        error_ = path_.string() + ": no es un archivo de datos";
        return StoreCode::Damaged;
    }
    if (!exists && !create) return StoreCode::Missing;
    if (!exists) {
        std::error_code ec;
        if (!platform::files::makeStationFolders(path_.parent_path(), ec)) {
            error_ = path_.string() + ": no se pudo crear la carpeta: " + ec.message();
            if (ec == std::errc::permission_denied || ec == std::errc::read_only_file_system) return StoreCode::Denied;
            return ec == std::errc::no_space_on_device ? StoreCode::Full : StoreCode::IoError;
        }
    }
    return StoreCode::Ok;
}

// Anything at the file's name of the older layout: which of the two holds
// the records is not for a station to guess.
bool SqliteStore::formerLayoutLeft() {
    if (formerPath_.empty()) return false;
    struct stat st {};
    if (::lstat(formerPath_.c_str(), &st) != 0) return false;
    error_ = label_ + ": la carpeta tiene el archivo " + formerPath_.string() +
             " del formato anterior (una base por archivo) o algo en su lugar; conviértala con "
             "\"ostrel-data convert\" antes de usarla";
    return true;
}

// A new connection at the file's synchronous setting. On a failure the
// caller drops the connection.
StoreCode SqliteStore::openHandle(const std::string& key, bool create) {
    if (StoreCode code = connect(key, create, false); code != StoreCode::Ok) return code;
    if (readOnly_) return StoreCode::Ok;
    const StoreCode code = exec(durability_ == Durability::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
    // The log cannot be made beside the database: a read-only disk or folder.
    if (code == StoreCode::IoError && !sharedMemoryPossible()) return folderRefusesWrites();
    return code;
}

StoreCode SqliteStore::folderRefusesWrites() {
    const std::filesystem::path folder = path_.has_parent_path() ? path_.parent_path() : ".";
    const int why = ::access(folder.c_str(), W_OK) == 0 ? EACCES : errno;
    error_ = label_ + ": su carpeta no admite escritura (" + std::strerror(why) + ")";
    return StoreCode::Denied;
}

// The file's table as the handle sees it, checked as a store of the layout
// (made first when it may be and it is missing).
StoreCode SqliteStore::checkTable(bool create, bool inScope) {
    createPending_ = false;
    const std::string signature = tableSignature(table_, layout_);
    if (handle_->checked.count(signature)) return StoreCode::Ok;
    StoreMeta meta;
    bool noMeta = false;
    StoreCode read = readMeta(meta, noMeta);
    if (read != StoreCode::Ok && readOnly_ && !sharedMemoryPossible()) {
        // A file in a folder this user may only read: no station can write
        // it either (a writer needs the shared-memory file beside it), so it
        // is read as a file that does not change.
        const std::string key = handle_->key;
        if (StoreCode code = connect(key, false, true); code != StoreCode::Ok) return code;
        meta = StoreMeta{};
        read = readMeta(meta, noMeta);
    }
    if (read != StoreCode::Ok && !readOnly_ && !sharedMemoryPossible()) {
        // The database is there but its log cannot be made beside it: the
        // folder refuses writes (a read-only disk or folder).
        return folderRefusesWrites();
    }
    if (read != StoreCode::Ok) return read;
    if (readOnly_ && noMeta) {
        if (shared_) return StoreCode::Missing;
        error_ = label_ + ": no es un archivo de datos válido";
        return StoreCode::Damaged;
    }
    if (noMeta && shared_ && create && inScope && unit_ && !unitConnection(unit_, database_)) {
        // Made by the unit's first write, in its transaction: a load killed
        // before its commit leaves no table.
        createPending_ = true;
        return StoreCode::Ok;
    }
    if (noMeta) {
        StoreCode code = shared_ ? createSharedTable(meta, create) : createSchema(meta, create);
        if (code != StoreCode::Ok) return code;
    }
    if (StoreCode code = checkMeta(meta); code != StoreCode::Ok) return code;
    handle_->checked.insert(signature);
    return StoreCode::Ok;
}

// The shared-memory file beside the store exists or may be made.
bool SqliteStore::sharedMemoryPossible() const {
    std::filesystem::path shm = path_;
    shm += "-shm";
    if (::access(shm.c_str(), F_OK) == 0) return true;
    const std::filesystem::path folder = path_.has_parent_path() ? path_.parent_path() : std::filesystem::path(".");
    return ::access(folder.c_str(), W_OK) == 0;
}

StoreCode SqliteStore::connect(const std::string& key, bool create, bool unchanging) {
    auto handle = std::make_unique<StoreHandle>();
    handle->key = key;
    const bool existed = ::access(path_.c_str(), F_OK) == 0;
    int flags = SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI;
    // A reader that may write the file opens it so: after a station was
    // killed mid-write only a connection that may write can recover the log
    // before reading. The store still refuses every write of a read-only open.
    const bool mayWrite = !readOnly_ || (existed && !unchanging && ::access(path_.c_str(), W_OK) == 0);
    flags |= !mayWrite ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(uriOf(path_, unchanging).c_str(), &handle->db, flags, watchedVfsName());
    if (rc == SQLITE_OK) rc = addShareMarks(*handle);
    handle_ = std::move(handle);
    if (rc != SQLITE_OK) {
        StoreCode code = fail(rc, "no se pudo abrir");
        return (!create && !existed && (rc & 0xff) == SQLITE_CANTOPEN) ? StoreCode::Missing : code;
    }
    // A store this station makes is for the stations only; its journal files take its mode.
    if (!existed) platform::files::keepForStations(path_);
    sqlite3_busy_handler(handle_->db, busyWait, handle_.get());
    // A new shared database keeps its log beside it from its first write on
    // (a table may first be made inside a unit, where the mode cannot change).
    if (!existed && shared_ && !readOnly_) return exec("PRAGMA journal_mode=WAL");
    return StoreCode::Ok;
}

// The meta rows of the store's table (without their "<table>/" on the shared
// database); `noMeta` when there are none.
StoreCode SqliteStore::readMeta(StoreMeta& meta, bool& noMeta) {
    Use q(*handle_, "SELECT name,value FROM meta");
    if (q.prepared() != SQLITE_OK) {
        int rc = q.prepared();
        if ((rc & 0xff) == SQLITE_ERROR) {
            noMeta = true;
            return StoreCode::Ok;
        }
        // Only a database that answers is judged: a refused access, a busy
        // file or a failed read keep their own status.
        StoreCode code = failReading(rc);
        return code == StoreCode::Duplicate ? StoreCode::Damaged : code;
    }
    const std::string prefix = shared_ ? table_ + "/" : std::string();
    std::string databaseFormat;
    int rc = SQLITE_OK;
    while ((rc = q.step()) == SQLITE_ROW) {
        const std::string_view name = q.blobAt(0);
        if (shared_ && name == "format") databaseFormat = std::string(q.blobAt(1));
        if (name.starts_with(prefix)) meta.values[std::string(name.substr(prefix.size()))] = std::string(q.blobAt(1));
    }
    if (rc != SQLITE_DONE) return failReading(rc);
    if (shared_ && databaseFormat != kSharedFormat) {
        error_ = path_.string() + ": no es una base de datos de archivos compartidos";
        return StoreCode::Damaged;
    }
    noMeta = meta.values.empty();
    return StoreCode::Ok;
}

// A failed read of the meta rows: a database that answered with something
// else is no data file of ours; one the files or the disk refused (a full
// disk where the shared-memory index could not grow, a refused access, an
// I/O error) is told by its cause, not as a damaged file.
StoreCode SqliteStore::failReading(int rc) {
    const StoreCode code = fail(rc, "no es un archivo de datos válido");
    std::optional<Status> cause;
    if (code == StoreCode::Full) cause = Status::DiskFull;
    if (code == StoreCode::Denied) cause = Status::PermissionDenied;
    if (code == StoreCode::Busy) cause = Status::BusyTimeout;
    if (code == StoreCode::IoError) cause = Status::IoError;
    if (cause)
        error_ = label_ + ": " + std::string(statusText(*cause)) + (engineWords_.empty() ? "" : ": " + engineWords_);
    return code;
}

// Makes the store's tables in an empty database, then reads what the meta
// table holds (another station may have made it first).
StoreCode SqliteStore::createSchema(StoreMeta& meta, bool create) {
    // A store is made only where nothing else lives: an empty database.
    bool empty = false;
    {
        Use q(*handle_, "SELECT count(*) FROM sqlite_master");
        if (q.prepared() == SQLITE_OK && q.step() == SQLITE_ROW) empty = q.intAt(0) == 0;
    }
    if (!create || !empty) {
        error_ = label_ + ": no es un archivo de datos válido";
        return StoreCode::Damaged;
    }
    if (layout_.recordLength > kLargePageRecord)
        sqlite3_exec(handle_->db, "PRAGMA page_size=8192", nullptr, nullptr, nullptr);
    std::string schema = "PRAGMA journal_mode=WAL; BEGIN IMMEDIATE;"
                         "CREATE TABLE IF NOT EXISTS meta(name TEXT PRIMARY KEY, value TEXT NOT NULL);"
                         "CREATE TABLE IF NOT EXISTS rec(id INTEGER PRIMARY KEY, ver INTEGER NOT NULL DEFAULT 0, k0 "
                         "BLOB NOT NULL UNIQUE";
    for (std::size_t i = 1; i < layout_.keys.size(); ++i)
        schema += ", " + k(int(i)) + " BLOB NOT NULL, " + s(int(i)) + " INTEGER NOT NULL";
    schema += ", data BLOB NOT NULL);";
    for (std::size_t i = 1; i < layout_.keys.size(); ++i)
        schema += "CREATE INDEX IF NOT EXISTS rec_" + k(int(i)) + " ON rec(" + k(int(i)) + "," + s(int(i)) + ");";
    schema += std::string("INSERT OR IGNORE INTO meta VALUES('format','") + kFormat + "'),('record_length','" +
              std::to_string(layout_.recordLength) + "'),('keys','" + layout_.describeKeys() + "');COMMIT;";
    int rc = sqlite3_exec(handle_->db, schema.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        StoreCode code = fail(rc, "no se pudo crear");
        sqlite3_exec(handle_->db, "ROLLBACK", nullptr, nullptr, nullptr);
        return code;
    }
    Use q(*handle_, "SELECT name,value FROM meta");
    while (q.prepared() == SQLITE_OK && q.step() == SQLITE_ROW)
        meta.values[std::string(q.blobAt(0))] = std::string(q.blobAt(1));
    return StoreCode::Ok;
}

std::string SqliteStore::sharedTableSchema() const {
    const std::string t = sqlName(table_);
    std::string schema = "CREATE TABLE IF NOT EXISTS meta(name TEXT PRIMARY KEY, value TEXT NOT NULL);"
                         "INSERT OR IGNORE INTO meta VALUES('format','" +
                         std::string(kSharedFormat) + "');CREATE TABLE IF NOT EXISTS " + t +
                         "(id INTEGER PRIMARY KEY, ver INTEGER NOT NULL DEFAULT 0, k0 BLOB NOT NULL UNIQUE";
    for (std::size_t i = 1; i < layout_.keys.size(); ++i)
        schema += ", " + k(int(i)) + " BLOB NOT NULL, " + s(int(i)) + " INTEGER NOT NULL";
    schema += ", data BLOB NOT NULL);";
    for (std::size_t i = 1; i < layout_.keys.size(); ++i)
        schema += "CREATE INDEX IF NOT EXISTS " + sqlName(table_ + "_" + k(int(i))) + " ON " + t + "(" + k(int(i)) +
                  "," + s(int(i)) + ");";
    schema += "INSERT OR IGNORE INTO meta VALUES('" + table_ + "/format','" + kFormat + "'),('" + table_ +
              "/record_length','" + std::to_string(layout_.recordLength) + "'),('" + table_ + "/keys','" +
              layout_.describeKeys() + "');";
    return schema;
}

// Makes the file's table in the shared database (and the database's meta
// table when the database is new), then reads the table's meta rows. A table
// of that name without meta rows is no table of ours.
StoreCode SqliteStore::createSharedTable(StoreMeta& meta, bool create) {
    if (!create) return StoreCode::Missing;
    bool stranger = false;
    {
        Use q(*handle_, "SELECT count(*) FROM sqlite_master WHERE name=?1");
        if (q.prepared() == SQLITE_OK) {
            sqlite3_bind_text(q.get(), 1, table_.c_str(), static_cast<int>(table_.size()), SQLITE_STATIC);
            stranger = q.step() == SQLITE_ROW && q.intAt(0) != 0;
        }
    }
    if (stranger) {
        error_ = label_ + ": no es un archivo de datos válido";
        return StoreCode::Damaged;
    }
    const std::string schema = sharedTableSchema();
    int rc = SQLITE_OK;
    if (sqlite3* inUnit = unitConnection(unit_, database_)) {
        // Made with the unit's writes: it exists if the unit commits.
        rc = sqlite3_exec(inUnit, schema.c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc, "no se pudo crear");
        meta.values = {{"format", kFormat},
                       {"record_length", std::to_string(layout_.recordLength)},
                       {"keys", layout_.describeKeys()}};
        return StoreCode::Ok;
    }
    rc = sqlite3_exec(handle_->db, ("PRAGMA journal_mode=WAL; BEGIN IMMEDIATE;" + schema + "COMMIT;").c_str(), nullptr,
                      nullptr, nullptr);
    if (rc != SQLITE_OK) {
        StoreCode code = fail(rc, "no se pudo crear");
        sqlite3_exec(handle_->db, "ROLLBACK", nullptr, nullptr, nullptr);
        return code;
    }
    bool noMeta = false;
    return readMeta(meta, noMeta);
}

// Damaged unless the meta table names this format, the layout's record length and its keys.
StoreCode SqliteStore::checkMeta(StoreMeta& meta) {
    auto& m = meta.values;
    if (m["format"] != kFormat) {
        error_ = label_ + ": no es un archivo de datos válido";
        return StoreCode::Damaged;
    }
    if (m["record_length"] != std::to_string(layout_.recordLength) || m["keys"] != layout_.describeKeys()) {
        error_ = label_ + ": registros de " + m["record_length"] + " bytes con claves " + m["keys"] +
                 ", se esperaban " + std::to_string(layout_.recordLength) + " bytes con claves " +
                 layout_.describeKeys();
        return StoreCode::Damaged;
    }
    return StoreCode::Ok;
}

void SqliteStore::close() {
    lastRead_.forget();  // the file may be made anew before it opens again
    unit_ = nullptr;
    linked_ = nullptr;
    if (!handle_) return;
    if (bulk_) endBulk();
    if (!sqlite3_get_autocommit(handle_->db)) sqlite3_exec(handle_->db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlitePool().give(std::move(handle_));
}

void SqliteStore::discard() {
    unit_ = nullptr;
    linked_ = nullptr;
    if (!handle_) return;
    if (bulk_) abandonBulk();
    if (!sqlite3_get_autocommit(handle_->db)) sqlite3_exec(handle_->db, "ROLLBACK", nullptr, nullptr, nullptr);
    const std::string key = handle_->key;
    if (shared_) {
        // Only the file's table goes; the database and its other files stay.
        const std::string drop = "BEGIN IMMEDIATE; DROP TABLE IF EXISTS " + rec_ +
                                 "; DELETE FROM meta WHERE name IN ('" + table_ + "/format','" + table_ +
                                 "/record_length','" + table_ + "/keys'); COMMIT;";
        if (sqlite3_exec(handle_->db, drop.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            platform::log::error(label_ + ": no se pudo borrar: " + sqlite3_errmsg(handle_->db));
            sqlite3_exec(handle_->db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        handle_.reset();
        // Handles that checked the table would take a new one of that name for it.
        const std::string database = key.substr(0, key.size() - 4);
        while (sqlitePool().take([&](const StoreHandle& idle) { return idle.key.starts_with(database); })) {
        }
        return;
    }
    handle_.reset();
    while (sqlitePool().take([&](const StoreHandle& idle) { return idle.key == key; })) {
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::path file = path_;
        file += suffix;
        std::error_code ec;
        std::filesystem::remove(file, ec);
        if (ec) platform::log::error(file.string() + ": no se pudo borrar: " + ec.message());
    }
}

}  // namespace platform::data
