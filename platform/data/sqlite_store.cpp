// The SQLite store: schema, statements, write transactions, bulk scopes and
// the per-process handle pool.
#include "platform/data/sqlite_store.h"

#include "platform/data/record_packing.h"
#include "platform/log/log.h"

#include <fcntl.h>
#include <pthread.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "platform/data/idle_pool.h"
#include "platform/data/log_sync.h"
#include "platform/files/file_modes.h"

namespace platform::data {

namespace {

constexpr const char* kFormat = "ostrel-indexed 1";
constexpr const char* kSharedFormat = "ostrel-shared 1";
constexpr std::chrono::seconds kBusyLimit{5};
constexpr std::size_t kPoolIdleMax = 32;
constexpr int kLargePageRecord = 4000;  // records above this get 8 KB pages

// Handles are pooled by database: a handle knows which of its tables it has
// checked against their layouts.
std::string poolKey(const std::filesystem::path& path, Durability durability, bool readOnly) {
    return path.string() + (durability == Durability::Full ? "|F" : "|N") + (readOnly ? "|R" : "|W");
}

// A table's layout as a handle remembers it checked.
std::string tableSignature(const std::string& table, const Layout& layout) {
    return table + '|' + std::to_string(layout.recordLength) + '|' + layout.describeKeys();
}

// A name SQL reads as one identifier (catalogue names hold no quote).
std::string sqlName(const std::string& name) { return '"' + name + '"'; }

struct FileId {
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const FileId&) const = default;
};

// The store's URI: every byte outside the unreserved ones escaped, so that
// no '?' or '#' in a folder's name is read as a parameter.
std::string uriOf(const std::filesystem::path& path, bool unchanging) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : std::filesystem::absolute(path).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return unchanging ? uri + "?immutable=1" : uri;
}

bool statFile(const std::filesystem::path& path, FileId& id, bool& regular) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    id = {st.st_dev, st.st_ino};
    regular = S_ISREG(st.st_mode);
    return true;
}

}  // namespace

struct StoreHandle {
    sqlite3* db = nullptr;
    std::string key;
    FileId file;
    std::chrono::steady_clock::time_point busySince;  // the wait the busy handler is in
    std::unordered_map<std::string, sqlite3_stmt*> statements;
    std::set<std::string> checked;  // tables found of their layout (tableSignature)
    bool shareMarked = false;       // set by the write just run (markSequence, markShared)

    ~StoreHandle() {
        for (auto& [sql, stmt] : statements) sqlite3_finalize(stmt);
        if (db) sqlite3_close_v2(db);
    }

    // Prepared once per handle, kept for the handle's life; reset after each use.
    int prepare(const std::string& sql, sqlite3_stmt*& stmt) {
        auto it = statements.find(sql);
        if (it != statements.end()) {
            stmt = it->second;
            return SQLITE_OK;
        }
        int rc = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                                    nullptr);
        if (rc == SQLITE_OK) statements.emplace(sql, stmt);
        return rc;
    }
};

namespace {

// The engine meets a lock another connection holds: a writer outside the
// file's write turn (a schema being made, a file being emptied at its
// opening, a copy) or a reader meeting a log being reset. It asks again
// after short sleeps, up to the limit: the engine's own handler sleeps in
// growing steps up to 100 ms, and a waiter would sleep on long after the
// lock was free.
int busyWait(void* handle, int count) {
    auto& since = static_cast<StoreHandle*>(handle)->busySince;
    const auto now = std::chrono::steady_clock::now();
    if (count == 0) since = now;
    if (now - since >= kBusyLimit) return 0;
    std::this_thread::sleep_for(std::chrono::microseconds(count < 20 ? 50 : 200));
    return 1;
}

IdlePool<StoreHandle>& pool() {
    static IdlePool<StoreHandle> instance(kPoolIdleMax);
    return instance;
}

// A BLOB column of the current row; empty for NULL.
std::string_view columnBlob(sqlite3_stmt* stmt, int column) {
    const void* p = sqlite3_column_blob(stmt, column);
    int n = sqlite3_column_bytes(stmt, column);
    return p ? std::string_view(static_cast<const char*>(p), static_cast<std::size_t>(n)) : std::string_view();
}

// One statement in use: bindings in, rows out, reset when the call ends so
// that no read transaction outlives the call.
class Use {
public:
    Use(StoreHandle& handle, const std::string& sql) { rc_ = handle.prepare(sql, stmt_); }
    ~Use() {
        if (stmt_) {
            sqlite3_reset(stmt_);
            sqlite3_clear_bindings(stmt_);
        }
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    int prepared() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }
    void blob(int index, std::string_view bytes) {
        // An empty value must stay a BLOB: a NULL would compare with nothing.
        if (bytes.empty()) sqlite3_bind_zeroblob(stmt_, index, 0);
        else sqlite3_bind_blob(stmt_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
    }
    void integer(int index, std::int64_t value) { sqlite3_bind_int64(stmt_, index, value); }
    int step() { return sqlite3_step(stmt_); }
    std::string_view blobAt(int column) const { return columnBlob(stmt_, column); }
    std::int64_t intAt(int column) const { return sqlite3_column_int64(stmt_, column); }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

// The parameters insert and update share: each alternate key of `record`
// from ?first on (key 1 at ?first, key 2 at ?first+1 …), then the record itself.
// `packed` keeps the stored bytes until the statement has run.
void bindAlternatesAndRecord(Use& q, const Layout& layout, std::string_view record, int first, std::string& packed) {
    const int keys = static_cast<int>(layout.keys.size());
    for (int i = 1; i < keys; ++i) q.blob(first + i - 1, layout.keyOf(record, i));
    q.blob(first + keys - 1, packRecord(record, packed));
}

std::string k(int key) { return "k" + std::to_string(key); }
std::string s(int key) { return "s" + std::to_string(key); }

std::string rowColumnsText(int key) {
    return "SELECT id,ver," + k(key) + "," + (key == 0 ? std::string("0") : s(key)) + ",data FROM rec ";
}

std::string rowColumns(int key) { return rowColumnsText(key); }

std::string param(int n) { return "?" + std::to_string(n); }

std::uint64_t kindKey(int kind, int key) { return std::uint64_t(kind) * 64 + std::uint64_t(key); }

// The duplicate sequence a record joins with the value at `p` of alternate
// key `key`: one past the last one of that value, 1 for a new value.
std::string nextSeqSql(int key, int p) {
    return "coalesce((SELECT o." + s(key) + " FROM rec AS o WHERE o." + k(key) + "=" + param(p) + " ORDER BY o." +
           s(key) + " DESC LIMIT 1),0)+1";
}

// Whether a write leaves its record sharing an alternate key's value with
// another record is answered by the write statement itself, through two
// functions of the connection that mark its handle as the statement runs.
// A key whose duplicate sequence the write sets (every key of an insert, the
// changed keys of an update) goes through ostrel_seq: the record joined
// others of its value exactly when its sequence is past 1 (sequences start
// at 1). The keys an update leaves alone go through ostrel_shared, with a
// look for another record of the same value. Neither a statement of its own
// (one more statement a write) nor a RETURNING clause (the engine keeps each
// written row in a table made for the statement) is needed.
void markSequence(sqlite3_context* context, int, sqlite3_value** args) {
    const sqlite3_int64 sequence = sqlite3_value_int64(args[0]);
    if (sequence > 1) static_cast<StoreHandle*>(sqlite3_user_data(context))->shareMarked = true;
    sqlite3_result_int64(context, sequence);
}

void markShared(sqlite3_context* context, int, sqlite3_value** args) {
    if (sqlite3_value_int(args[0]) != 0) static_cast<StoreHandle*>(sqlite3_user_data(context))->shareMarked = true;
    sqlite3_result_value(context, args[1]);
}

int addShareMarks(StoreHandle& handle) {
    constexpr int flags = SQLITE_UTF8 | SQLITE_DIRECTONLY;
    int rc = sqlite3_create_function_v2(handle.db, "ostrel_seq", 1, flags, &handle, markSequence, nullptr, nullptr,
                                        nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(handle.db, "ostrel_shared", 2, flags, &handle, markShared, nullptr, nullptr,
                                        nullptr);
    return rc;
}

// The look for another record sharing the value of alternate key `key` with
// the row being updated (the key keeps its value).
std::string othersShareSql(int key) {
    return "EXISTS(SELECT 1 FROM rec AS o WHERE o." + k(key) + "=rec." + k(key) + " AND o.id<>rec.id)";
}

StoreCode codeOf(int rc) {
    switch (rc & 0xff) {
        case SQLITE_OK:
        case SQLITE_DONE:
        case SQLITE_ROW: return StoreCode::Ok;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return StoreCode::Busy;
        case SQLITE_CONSTRAINT: return StoreCode::Duplicate;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH: return StoreCode::Denied;
        case SQLITE_FULL: return StoreCode::Full;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:
        case SQLITE_SCHEMA:
        case SQLITE_MISMATCH: return StoreCode::Damaged;
        default: return StoreCode::IoError;
    }
}

}  // namespace

namespace {

// The unit of this thread's open transaction on `database`, if it has one:
// a table made while it holds the database's write lock is made inside it.
sqlite3* unitConnection(UnitLinks* unit, const std::string& database);

}  // namespace

SqliteStore::SqliteStore() = default;

namespace {

bool wordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// `text` with every whole word "rec" (the table's name in the statements'
// texts) changed to `table`. Done where a statement is first used on a file,
// often with the write turn held, so by hand: a regular expression took a
// tenth of a millisecond a statement.
std::string withTable(const std::string& text, const std::string& table) {
    std::string out;
    out.reserve(text.size() + 4 * table.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t found = text.find("rec", at);
        if (found == std::string::npos) {
            out.append(text, at, std::string::npos);
            break;
        }
        const std::size_t end = found + 3;
        const bool whole = (found == 0 || !wordCharacter(text[found - 1])) &&
                           (end == text.size() || !wordCharacter(text[end]));
        out.append(text, at, found - at);
        out.append(whole ? table : std::string("rec"));
        at = end;
    }
    return out;
}

}  // namespace

const std::string& SqliteStore::sql(std::uint64_t kind, const std::function<std::string()>& build) {
    auto [it, fresh] = sql_.try_emplace(kind);
    // Texts are written for the table "rec"; a shared file's table has its own name.
    if (fresh) it->second = rec_ == "rec" ? build() : withTable(build(), rec_);
    return it->second;
}

SqliteStore::~SqliteStore() { close(); }

StoreCode SqliteStore::fail(int rc, std::string_view what) {
    error_ = label_ + ": " + std::string(what);
    StoreHandle* h = linked_ ? linked_ : handle_.get();
    if (!h || !h->db) return codeOf(rc);
    error_ += std::string(": ") + sqlite3_errmsg(h->db);
    // A failed open or write says why through the operating system's error:
    // a refused access and a full disk each have their own status.
    const StoreCode code = codeOf(rc);
    if (code != StoreCode::IoError && code != StoreCode::Damaged) return code;
    const int rcBase = rc & 0xff;
    if (rcBase != SQLITE_IOERR && rcBase != SQLITE_CANTOPEN) return code;
    switch (sqlite3_system_errno(h->db)) {
        case EACCES:
        case EPERM:
        case EROFS: return StoreCode::Denied;
        case ENOSPC:
        case EDQUOT: return StoreCode::Full;
        default: return code;
    }
}

StoreCode SqliteStore::exec(const char* sql) {
    int rc = sqlite3_exec(db().db, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? StoreCode::Ok : fail(rc, sql);
}

// The meta table of a store: its format, record length and keys.
struct StoreMeta {
    std::unordered_map<std::string, std::string> values;
};

StoreCode SqliteStore::open(const StoreAddress& address, const Layout& layout, Durability durability, StoreOpen how) {
    UnitLinks* unit = unit_;  // a unit of this thread that may already write the database
    close();
    unit_ = unit;
    error_.clear();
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
        handle_ = pool().take([&](const StoreHandle& idle) { return idle.key == key; });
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
    int rc = sqlite3_open_v2(uriOf(path_, unchanging).c_str(), &handle->db, flags, nullptr);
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
        StoreCode code = fail(rc, "no es un archivo de datos válido");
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
    if (rc != SQLITE_DONE) return fail(rc, "no es un archivo de datos válido");
    if (shared_ && databaseFormat != kSharedFormat) {
        error_ = path_.string() + ": no es una base de datos de archivos compartidos";
        return StoreCode::Damaged;
    }
    noMeta = meta.values.empty();
    return StoreCode::Ok;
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
    pool().give(std::move(handle_));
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
        while (
            pool().take([&](const StoreHandle& idle) { return idle.key.starts_with(key.substr(0, key.size() - 4)); })) {
        }
        return;
    }
    handle_.reset();
    while (pool().take([&](const StoreHandle& idle) { return idle.key == key; })) {
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::path file = path_;
        file += suffix;
        std::error_code ec;
        std::filesystem::remove(file, ec);
        if (ec) platform::log::error(file.string() + ": no se pudo borrar: " + ec.message());
    }
}

StoreCode SqliteStore::readRow(void* stmt, int key, StoreRow& row) {
    auto* st = static_cast<sqlite3_stmt*>(stmt);
    if (StoreCode code = unpacked(columnBlob(st, 4), sqlite3_column_int64(st, 0), row.data); code != StoreCode::Ok)
        return code;
    row.id = sqlite3_column_int64(st, 0);
    row.ver = sqlite3_column_int64(st, 1);
    const void* kp = sqlite3_column_blob(st, 2);
    row.key.assign(kp ? static_cast<const char*>(kp) : "", static_cast<std::size_t>(sqlite3_column_bytes(st, 2)));
    row.seq = sqlite3_column_int64(st, 3);
    row.duplicateFollows = false;
    lastRead_.remember(layout_, row);
    (void)key;
    return StoreCode::Ok;
}

StoreCode SqliteStore::firstRow(void* stmt, int key, StoreRow& row) {
    auto* st = static_cast<sqlite3_stmt*>(stmt);
    int rc = sqlite3_step(st);
    if (rc == SQLITE_DONE) return StoreCode::NotFound;
    if (rc != SQLITE_ROW) return fail(rc, "lectura");
    StoreRow found;
    if (StoreCode code = readRow(st, key, found); code != StoreCode::Ok) return code;
    if (key != 0) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) found.duplicateFollows = columnBlob(st, 2) == std::string_view(found.key);
        else if (rc != SQLITE_DONE) return fail(rc, "lectura");
    }
    row = std::move(found);
    return StoreCode::Ok;
}

StoreCode SqliteStore::findEqual(int key, std::string_view value, StoreRow& row) {
    const std::string& text = sql(kindKey(0, key), [&] {
        return rowColumns(key) + "WHERE " + k(key) + "=?1" + (key == 0 ? "" : " ORDER BY " + s(key) + " LIMIT 2");
    });
    Use q(db(), text);
    if (q.prepared() != SQLITE_OK) return fail(q.prepared(), "lectura");
    q.blob(1, value);
    return firstRow(q.get(), key, row);
}

StoreCode SqliteStore::findFrom(int key, std::string_view value, std::int64_t seq, bool inclusive, StoreRow& row) {
    const char* op = inclusive ? ">=" : ">";
    const std::string& text = sql(kindKey(inclusive ? 1 : 2, key), [&] {
        return key == 0 ? rowColumns(0) + "WHERE k0" + op + "?1 ORDER BY k0 LIMIT 1"
                        : rowColumns(key) + "WHERE (" + k(key) + "," + s(key) + ")" + op + "(?1,?2) ORDER BY " +
                              k(key) + "," + s(key) + " LIMIT 2";
    });
    Use q(db(), text);
    if (q.prepared() != SQLITE_OK) return fail(q.prepared(), "lectura");
    q.blob(1, value);
    if (key != 0) q.integer(2, seq);
    return firstRow(q.get(), key, row);
}

namespace {

// A long scan reads through memory-mapped pages: no copy per page read, and
// the connection keeps the mapping, so the next long scan finds the pages
// mapped (a customer search repeated as the cashier types). A scan of a few
// records never maps: a mapped connection maps the file again at each later
// read that finds it grown, and on a virtual machine each unmap stops every
// processor to flush its address cache (a kitchen send took twice as long
// with its connections mapped, eight stations sending).
void mapForScan(sqlite3* db, ScanSpan span) {
    if (span == ScanSpan::Many) sqlite3_exec(db, "PRAGMA mmap_size=1073741824", nullptr, nullptr, nullptr);
}

}  // namespace

StoreCode SqliteStore::unpacked(std::string_view stored, std::int64_t id, std::string& record) {
    if (unpackRecord(stored, layout_.recordLength, record)) return StoreCode::Ok;
    error_ = label_ + ": registro " + std::to_string(id) + " de " + std::to_string(stored.size()) +
             " bytes, se esperaban " + std::to_string(layout_.recordLength);
    return StoreCode::Damaged;
}

StoreCode SqliteStore::scanPrimary(std::string_view value, const std::function<bool(std::string_view record)>& visit,
                                   ScanSpan span) {
    mapForScan(db().db, span);
    Use q(db(), sql(kindKey(8, 0), [] { return rowColumns(0) + "WHERE k0>=?1 ORDER BY k0"; }));
    if (q.prepared() != SQLITE_OK) return fail(q.prepared(), "lectura");
    q.blob(1, value);
    for (;;) {
        const int rc = q.step();
        if (rc == SQLITE_DONE) return StoreCode::Ok;
        if (rc != SQLITE_ROW) return fail(rc, "lectura");
        if (StoreCode code = unpacked(q.blobAt(4), q.intAt(0), unpacked_); code != StoreCode::Ok) return code;
        if (!visit(unpacked_)) return StoreCode::Ok;
    }
}

StoreCode SqliteStore::selectWhere(const std::function<bool(std::string_view record)>& keep,
                                   std::vector<std::string>& records) {
    mapForScan(db().db, ScanSpan::Many);
    Use q(db(), sql(kindKey(9, 0), [] { return std::string("SELECT id,k0,data FROM rec"); }));
    if (q.prepared() != SQLITE_OK) return fail(q.prepared(), "lectura");
    std::vector<std::pair<std::string, std::string>> kept;
    for (;;) {
        const int rc = q.step();
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) return fail(rc, "lectura");
        if (StoreCode code = unpacked(q.blobAt(2), q.intAt(0), unpacked_); code != StoreCode::Ok) return code;
        if (keep(unpacked_)) kept.emplace_back(q.blobAt(1), unpacked_);
    }
    // The primary key's order: bytes compared as unsigned, as the index compares them.
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    records.clear();
    records.reserve(kept.size());
    for (auto& [key, data] : kept) records.push_back(std::move(data));
    return StoreCode::Ok;
}

StoreCode SqliteStore::findById(std::int64_t id, int key, StoreRow& row) {
    Use q(db(), sql(kindKey(3, key), [&] { return rowColumns(key) + "WHERE id=?1"; }));
    if (q.prepared() != SQLITE_OK) return fail(q.prepared(), "lectura");
    q.integer(1, id);
    return firstRow(q.get(), key, row);
}

StoreCode SqliteStore::beginWrite() {
    if (linked_) {
        // A write outside the unit's transaction would commit on its own.
        if (!sqlite3_get_autocommit(linked_->db)) return StoreCode::Ok;
        error_ = label_ + ": la transacción de la operación se deshizo";
        return StoreCode::IoError;
    }
    if (!bulk_) return exec("BEGIN IMMEDIATE");
    if (std::chrono::steady_clock::now() - bulkCommitted_ >= bulkInterval_) {
        if (StoreCode code = exec("COMMIT"); code != StoreCode::Ok) return code;
        if (StoreCode code = exec("BEGIN IMMEDIATE"); code != StoreCode::Ok) return code;
        bulkCommitted_ = std::chrono::steady_clock::now();
    }
    return exec("SAVEPOINT op");
}

StoreCode SqliteStore::commitWrite() {
    if (linked_) return StoreCode::Ok;
    StoreCode code = exec(bulk_ ? "RELEASE op" : "COMMIT");
    if (code != StoreCode::Ok) rollbackWrite();
    return code;
}

void SqliteStore::rollbackWrite() {
    if (linked_) return;
    if (bulk_) {
        sqlite3_exec(handle_->db, "ROLLBACK TO op; RELEASE op", nullptr, nullptr, nullptr);
    } else if (!sqlite3_get_autocommit(handle_->db)) {
        sqlite3_exec(handle_->db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

StoreCode SqliteStore::lookupPrimary(std::string_view primaryKey, StoreTarget& target) {
    if (lastRead_.take(primaryKey, target)) return StoreCode::Ok;
    const int keys = static_cast<int>(layout_.keys.size());
    Use q(db(), sql(kindKey(6, keys), [&] {
              std::string sql = "SELECT id,ver";
              for (int i = 1; i < keys; ++i) sql += "," + k(i);
              return sql + " FROM rec WHERE k0=?1";
          }));
    if (q.prepared() != SQLITE_OK) return fail(q.prepared(), "lectura");
    q.blob(1, primaryKey);
    int rc = q.step();
    if (rc == SQLITE_DONE) return StoreCode::NotFound;
    if (rc != SQLITE_ROW) return fail(rc, "lectura");
    target.id = q.intAt(0);
    target.ver = q.intAt(1);
    target.alternates.assign(static_cast<std::size_t>(keys), std::string());
    for (int i = 1; i < keys; ++i) target.alternates[static_cast<std::size_t>(i)] = std::string(q.blobAt(1 + i));
    return StoreCode::Ok;
}

StoreCode SqliteStore::insert(std::string_view record, bool& sharesAlternate) {
    lastRead_.forget();
    // One statement: the duplicate sequences and whether values are shared
    // are worked out inside it, so the write lock is held for it alone.
    const int keys = static_cast<int>(layout_.keys.size());
    const std::string& text = sql(kindKey(4, keys), [&] {
        std::string columns = "INSERT INTO rec(k0", values = "?1";
        for (int i = 1; i < keys; ++i) {
            columns += "," + k(i) + "," + s(i);
            values += "," + param(1 + i) + ",ostrel_seq(" + nextSeqSql(i, 1 + i) + ")";
        }
        return columns + ",data) VALUES(" + values + "," + param(1 + keys) + ")";
    });
    Use q(db(), text);
    if (q.prepared() != SQLITE_OK) return fail(q.prepared(), "escritura");
    q.blob(1, layout_.keyOf(record, 0));
    bindAlternatesAndRecord(q, layout_, record, 2, packed_);
    db().shareMarked = false;
    const int rc = q.step();
    if ((rc & 0xff) == SQLITE_CONSTRAINT) return StoreCode::Duplicate;
    if (rc != SQLITE_DONE) return fail(rc, "escritura");
    sharesAlternate = db().shareMarked;
    return StoreCode::Ok;
}

StoreCode SqliteStore::update(const StoreTarget& target, std::string_view record, bool& sharesAlternate) {
    lastRead_.forget();
    // Only the alternate keys whose value changes are set, so that the
    // indexes of the others are left alone; a changed value joins the end of
    // its new duplicates. One statement per set of changed keys.
    const int keys = static_cast<int>(layout_.keys.size());
    unsigned changed = 0;
    for (int i = 1; i < keys; ++i)
        if (layout_.keyOf(record, i) != target.alternates[static_cast<std::size_t>(i)]) changed |= 1u << i;
    const std::string& text = sql((std::uint64_t(changed) << 16) | (std::uint64_t(keys) << 8) | 0xff, [&] {
        std::string kept;  // the looks for the keys left alone
        for (int i = 1; i < keys; ++i)
            if (!(changed & (1u << i))) kept += (kept.empty() ? "" : " OR ") + othersShareSql(i);
        std::string update = "UPDATE rec SET ver=" + (kept.empty() ? "ver+1" : "ostrel_shared(" + kept + ",ver+1)");
        for (int i = 1; i < keys; ++i)
            if (changed & (1u << i))
                update += "," + s(i) + "=ostrel_seq(" + nextSeqSql(i, 3 + i) + ")," + k(i) + "=" + param(3 + i);
        return update + ",data=" + param(3 + keys) + " WHERE id=?1 AND ver=?2 AND k0=?3";
    });
    Use q(db(), text);
    if (q.prepared() != SQLITE_OK) return fail(q.prepared(), "actualización");
    q.integer(1, target.id);
    q.integer(2, target.ver);
    q.blob(3, layout_.keyOf(record, 0));
    bindAlternatesAndRecord(q, layout_, record, 4, packed_);
    db().shareMarked = false;
    const int rc = q.step();
    if (rc != SQLITE_DONE) return fail(rc, "actualización");
    sharesAlternate = false;
    if (sqlite3_changes(db().db) == 0) return StoreCode::NotFound;
    sharesAlternate = db().shareMarked;
    return StoreCode::Ok;
}

StoreCode SqliteStore::remove(const StoreTarget& target, std::string_view primaryKey) {
    lastRead_.forget();
    Use q(db(), sql(kindKey(10, 0), [] { return std::string("DELETE FROM rec WHERE id=?1 AND ver=?2 AND k0=?3"); }));
    if (q.prepared() != SQLITE_OK) return fail(q.prepared(), "borrado");
    q.integer(1, target.id);
    q.integer(2, target.ver);
    q.blob(3, primaryKey);
    int rc = q.step();
    if (rc != SQLITE_DONE) return fail(rc, "borrado");
    return sqlite3_changes(db().db) == 1 ? StoreCode::Ok : StoreCode::NotFound;
}

StoreCode SqliteStore::removeAll() {
    lastRead_.forget();
    if (StoreCode code = beginWrite(); code != StoreCode::Ok) return code;
    if (StoreCode code = exec(sql(kindKey(11, 0), [] { return std::string("DELETE FROM rec"); }).c_str());
        code != StoreCode::Ok) {
        rollbackWrite();
        return code;
    }
    return commitWrite();
}

StoreCode SqliteStore::exportRows(std::int64_t afterId, int limit, std::vector<StoredRecord>& rows,
                                  std::int64_t& lastId) {
    const int keys = static_cast<int>(layout_.keys.size());
    Use q(db(), sql(kindKey(12, keys), [&] {
              std::string select = "SELECT id,data";
              for (int i = 1; i < keys; ++i) select += "," + s(i);
              return select + " FROM rec WHERE id>?1 ORDER BY id LIMIT ?2";
          }));
    if (q.prepared() != SQLITE_OK) return fail(q.prepared(), "lectura");
    q.integer(1, afterId);
    q.integer(2, limit);
    rows.clear();
    int rc;
    while ((rc = q.step()) == SQLITE_ROW) {
        StoredRecord row{std::string(), std::vector<std::int64_t>(static_cast<std::size_t>(keys), 0)};
        if (StoreCode code = unpacked(q.blobAt(1), q.intAt(0), row.data); code != StoreCode::Ok) return code;
        for (int i = 1; i < keys; ++i) row.seqs[static_cast<std::size_t>(i)] = q.intAt(1 + i);
        lastId = q.intAt(0);
        rows.push_back(std::move(row));
    }
    return rc == SQLITE_DONE ? StoreCode::Ok : fail(rc, "lectura");
}

StoreCode SqliteStore::importRow(const StoredRecord& row) {
    lastRead_.forget();
    const int keys = static_cast<int>(layout_.keys.size());
    Use q(db(), sql(kindKey(13, keys), [&] {
              std::string columns = "INSERT INTO rec(k0", values = "?1";
              for (int i = 1; i < keys; ++i) {
                  columns += "," + k(i) + "," + s(i);
                  values += "," + param(2 * i) + "," + param(2 * i + 1);
              }
              return columns + ",data) VALUES(" + values + "," + param(2 * keys) + ")";
          }));
    if (q.prepared() != SQLITE_OK) return fail(q.prepared(), "escritura");
    q.blob(1, layout_.keyOf(row.data, 0));
    for (int i = 1; i < keys; ++i) {
        q.blob(2 * i, layout_.keyOf(row.data, i));
        q.integer(2 * i + 1, row.seqs[static_cast<std::size_t>(i)]);
    }
    q.blob(2 * keys, packRecord(row.data, packed_));
    int rc = q.step();
    if (rc == SQLITE_DONE) return StoreCode::Ok;
    if ((rc & 0xff) == SQLITE_CONSTRAINT) return StoreCode::Duplicate;
    return fail(rc, "escritura");
}

StoreCode SqliteStore::beginBulk(std::chrono::milliseconds interval) {
    if (bulk_) return StoreCode::Ok;
    // The scope's commits take the file's own setting: synced on a shared
    // file, so its last commit is durable; not on a scratch file, which the
    // operation that writes it rebuilds each time (as the server engine
    // keeps its scratch tables out of its log). A scratch copy synced in
    // full was a table move's largest cost before its unit, with eight
    // stations syncing at once.
    if (StoreCode code = exec("BEGIN IMMEDIATE"); code != StoreCode::Ok) return code;
    bulk_ = true;
    bulkInterval_ = interval;
    bulkCommitted_ = std::chrono::steady_clock::now();
    return StoreCode::Ok;
}

StoreCode SqliteStore::endBulk() {
    if (!bulk_) return StoreCode::Ok;
    bulk_ = false;
    StoreCode code = exec("COMMIT");
    if (code != StoreCode::Ok) sqlite3_exec(handle_->db, "ROLLBACK", nullptr, nullptr, nullptr);
    return code;
}

void SqliteStore::abandonBulk() {
    if (!bulk_) return;
    bulk_ = false;
    sqlite3_exec(handle_->db, "ROLLBACK", nullptr, nullptr, nullptr);
}

namespace {

// A unit's commit on the shared database leaves the log's checkpoint for
// after the turn (log_sync.h) instead of running it inside the commit.
int checkpointLater(void*, sqlite3* db, const char* database, int pages) {
    if (pages >= kCheckpointPages / 2)
        checkpointAfterTurn(sqlite3_db_filename(db, database), pages >= kWaitedCheckpointPages);
    return SQLITE_OK;
}

// A unit's transaction on one file: a connection of its own (an idle one of
// the pool when there is one). On the shared database its commit only writes
// the log, which the unit syncs after its turn; any other file syncs in full
// at the commit.
class SqliteLink final : public UnitLink {
public:
    SqliteLink(std::unique_ptr<StoreHandle> handle, bool syncAfterTurn)
        : handle_(std::move(handle)), syncAfterTurn_(syncAfterTurn) {}
    ~SqliteLink() override { rollback(); }
    StoreHandle* handle() const { return handle_.get(); }

    StoreCode commit() override {
        if (!handle_) return StoreCode::IoError;
        const int rc = sqlite3_exec(handle_->db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            error_ = handle_->key.substr(0, handle_->key.find('|')) + ": COMMIT: " + sqlite3_errmsg(handle_->db);
            const int err = sqlite3_system_errno(handle_->db);
            rollback();
            if ((rc & 0xff) == SQLITE_FULL || err == ENOSPC || err == EDQUOT) return StoreCode::Full;
            if ((rc & 0xff) == SQLITE_READONLY || err == EACCES || err == EROFS) return StoreCode::Denied;
            return (rc & 0xff) == SQLITE_BUSY ? StoreCode::Busy : StoreCode::IoError;
        }
        if (syncAfterTurn_) syncAfterTurn(std::string(sqlite3_db_filename(handle_->db, "main")) + "-wal");
        giveBack();
        return StoreCode::Ok;
    }
    void rollback() override {
        if (!handle_) return;
        if (!sqlite3_get_autocommit(handle_->db)) sqlite3_exec(handle_->db, "ROLLBACK", nullptr, nullptr, nullptr);
        giveBack();
    }
    bool broken() const override { return !handle_ || sqlite3_get_autocommit(handle_->db); }
    const std::string& lastError() const override { return error_; }

private:
    // Idle connections of the pool sync every commit in full and checkpoint
    // the log themselves.
    void giveBack() {
        if (syncAfterTurn_) {
            sqlite3_exec(handle_->db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
            sqlite3_wal_autocheckpoint(handle_->db, kCheckpointPages);
        }
        pool().give(std::move(handle_));
    }

    std::unique_ptr<StoreHandle> handle_;
    bool syncAfterTurn_ = false;
    std::string error_;
};

}  // namespace

bool SqliteStore::othersCannotCommit() const { return linked_ && !sqlite3_get_autocommit(linked_->db); }

void SqliteStore::useUnit(UnitLinks* unit) {
    unit_ = unit;
    linked_ = nullptr;
    if (!unit || !handle_) return;
    if (UnitLink* link = unit->link(database_)) linked_ = static_cast<SqliteLink*>(link)->handle();
}

StoreCode SqliteStore::enterUnit() {
    if (!unit_ || !handle_) return StoreCode::Ok;
    if (readOnly_) {
        error_ = label_ + ": abierto solo para lectura";
        return StoreCode::Denied;
    }
    if (linked_) return StoreCode::Ok;
    // Any idle connection to this file will do: its layout was checked when
    // it was made, and the unit's statements are the stores' own.
    const std::string key = poolKey(path_, Durability::Full, false);
    std::unique_ptr<StoreHandle> handle = pool().take(
        [&](const StoreHandle& idle) { return idle.key == key && idle.file == handle_->file; });
    if (!handle) {
        handle = std::make_unique<StoreHandle>();
        handle->key = key;
        handle->file = handle_->file;
        int rc = sqlite3_open_v2(uriOf(path_, false).c_str(), &handle->db,
                                 SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE, nullptr);
        if (rc == SQLITE_OK) rc = addShareMarks(*handle);
        if (rc != SQLITE_OK) {
            linked_ = handle.get();
            StoreCode code = fail(rc, "no se pudo abrir");
            linked_ = nullptr;
            return code;
        }
        sqlite3_busy_handler(handle->db, busyWait, handle.get());
    }
    linked_ = handle.get();
    // On the shared database (a log, WAL) the unit's commit only writes; the
    // log is synced once the unit has let go of the write turn (log_sync.h).
    StoreCode code = exec(shared_ ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL");
    // Its checkpoint too waits until the turn is let go.
    if (shared_) sqlite3_wal_hook(handle->db, checkpointLater, nullptr);
    if (code == StoreCode::Ok) code = exec("BEGIN IMMEDIATE");
    if (code == StoreCode::Ok && createPending_) {
        code = exec(sharedTableSchema().c_str());
        if (code != StoreCode::Ok) sqlite3_exec(handle->db, "ROLLBACK", nullptr, nullptr, nullptr);
        createPending_ = false;
    }
    linked_ = nullptr;
    if (code != StoreCode::Ok) return code;
    auto* link = static_cast<SqliteLink*>(
        unit_->addLink(database_, std::make_unique<SqliteLink>(std::move(handle), shared_)));
    linked_ = link->handle();
    return StoreCode::Ok;
}

namespace {

sqlite3* unitConnection(UnitLinks* unit, const std::string& database) {
    if (!unit) return nullptr;
    UnitLink* link = unit->link(database);
    return link ? static_cast<SqliteLink*>(link)->handle()->db : nullptr;
}

}  // namespace

namespace {

// A passive checkpoint on a connection of its own, closed after it.
void checkpointNow(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr) == SQLITE_OK)
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    sqlite3_close_v2(db);
}

// The process's checkpoints, run by a thread of their own so that the station
// whose commit crossed the log's length does not wait for the copy and the
// database's sync. Each checkpoint opens its own connection and closes it, so
// that no connection of it outlives the work (the last connection to close
// removes the log). A process forked from one that started the thread starts
// its own; a fork waits for a checkpoint under way, whose connection and the
// engine's record of the locks it holds would go to the child without the
// thread that closes them (the child's log then never started over).
class Checkpointer {
public:
    static Checkpointer& instance() {
        static Checkpointer* one = [] {
            auto* made = new Checkpointer;  // never destroyed: the thread may outlive main
            ::pthread_atfork([] { instance().beforeFork(); }, [] { instance().mutex_.unlock(); },
                             [] { instance().forked(); });
            return made;
        }();
        return *one;
    }

    void add(std::string path) {
        std::unique_lock lock(mutex_);
        if (std::find(queue_.begin(), queue_.end(), path) == queue_.end()) queue_.push_back(std::move(path));
        if (owner_ != ::getpid()) {
            owner_ = ::getpid();
            busy_ = false;
            std::thread([this] { work(); }).detach();
        }
        wake_.notify_one();
    }

    // Waits until every checkpoint handed over has run.
    void settle() {
        std::unique_lock lock(mutex_);
        if (owner_ != ::getpid()) return;
        idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }

private:
    // Holds the thread between two checkpoints until the fork is made (the
    // lock is let go in the parent after it, and made anew in the child).
    void beforeFork() {
        std::unique_lock lock(mutex_);
        if (owner_ == ::getpid()) idle_.wait(lock, [this] { return !busy_; });
        lock.release();
    }

    // In a forked child only the forking thread goes on: what the parent's
    // checkpoint thread held or had queued is not the child's.
    void forked() {
        new (&mutex_) std::mutex;
        new (&wake_) std::condition_variable;
        new (&idle_) std::condition_variable;
        new (&queue_) std::vector<std::string>;
        owner_ = 0;
        busy_ = false;
    }

    void work() {
        const pid_t mine = ::getpid();
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return !queue_.empty(); });
            if (owner_ != mine) return;
            std::string path = std::move(queue_.front());
            queue_.erase(queue_.begin());
            busy_ = true;
            lock.unlock();
            checkpointNow(path);
            lock.lock();
            busy_ = false;
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<std::string> queue_;
    pid_t owner_ = 0;
    bool busy_ = false;
};

}  // namespace

void runLeftCheckpoints() {
    for (LeftCheckpoint& left : takeLeftCheckpoints()) {
        if (!left.waited) {
            Checkpointer::instance().add(std::move(left.databasePath));
            continue;
        }
        // Only one checkpoint of a database runs at a time: the thread's first.
        Checkpointer::instance().settle();
        checkpointNow(left.databasePath);
    }
}

void settleCheckpoints() { Checkpointer::instance().settle(); }

void drainSqlitePool() {
    settleCheckpoints();
    pool().drain();
}

bool settleSqliteDatabase(const std::filesystem::path& path, std::string& error) {
    drainSqlitePool();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) error = path.string() + ": " + (db ? sqlite3_errmsg(db) : "no se pudo abrir");
    // The last connection to close removes the log.
    sqlite3_close_v2(db);
    if (rc != SQLITE_OK) return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!synced) error = path.string() + ": no se pudo asegurar en el disco: " + std::strerror(errno);
    return synced;
}

}  // namespace platform::data
