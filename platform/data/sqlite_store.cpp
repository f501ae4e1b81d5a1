// The SQLite store's statements: its reads, its writes one statement each,
// their write transactions, bulk scopes and a unit's connection to the file.
// Opening, checking and removing the file is sqlite_open.cpp.
#include "platform/data/sqlite_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <functional>

#include "platform/data/books_report.h"
#include "platform/data/closed_folder.h"
#include "platform/data/record_packing.h"
#include "platform/data/sqlite_closed_mark.h"
#include "platform/data/sqlite_link.h"
#include "platform/data/sqlite_pool.h"
#include "platform/data/sqlite_statement.h"
#include "platform/data/sqlite_vfs.h"
#include "platform/data/unit_state.h"

namespace platform::data {

namespace {

// The parameters insert and update share: each alternate key of `record`
// from ?first on (key 1 at ?first, key 2 at ?first+1 …), then the record itself.
// `packed` keeps the stored bytes until the statement has run.
void bindAlternatesAndRecord(Use& q, const Layout& layout, std::string_view record, int first, std::string& packed) {
    const int keys = static_cast<int>(layout.keys.size());
    for (int i = 1; i < keys; ++i) q.blob(first + i - 1, layout.keyOf(record, i));
    q.blob(first + keys - 1, packRecord(record, packed));
}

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
    engineWords_.clear();
    StoreHandle* h = linked_ ? linked_ : handle_.get();
    if (!h || !h->db) return codeOf(rc);
    engineWords_ = sqlite3_errmsg(h->db);
    error_ += ": " + engineWords_;
    // A page the disk failed to give back reads as a damaged file (the
    // engine answers CORRUPT, or NOTADB for the first page, and no system
    // error): the failed read behind it makes it an I/O error.
    const bool diskFailed = takeDiskError();
    const int rcBase = rc & 0xff;
    if (diskFailed && (rcBase == SQLITE_CORRUPT || rcBase == SQLITE_NOTADB)) {
        error_ += " (falló la lectura del disco)";
        return StoreCode::IoError;
    }
    // A failed open or write says why through the operating system's error:
    // a refused access and a full disk each have their own status.
    const StoreCode code = codeOf(rc);
    if (code != StoreCode::IoError && code != StoreCode::Damaged) return code;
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
    if (!bulk_) return beginWriting();
    if (std::chrono::steady_clock::now() - bulkCommitted_ >= bulkInterval_) {
        if (StoreCode code = exec("COMMIT"); code != StoreCode::Ok) return code;
        if (StoreCode code = beginWriting(); code != StoreCode::Ok) return code;
        bulkCommitted_ = std::chrono::steady_clock::now();
    }
    return exec("SAVEPOINT op");
}

StoreCode SqliteStore::beginWriting() {
    if (StoreCode code = exec("BEGIN IMMEDIATE"); code != StoreCode::Ok || !shared_) return code;
    // A folder closed under the station (its data moved to a server) takes
    // no more writes: its mark is looked for under the write turn, inside
    // the transaction just begun, so no write lands after the closing.
    static const std::string closedMark(kClosedMarkQuery);
    StoreCode code = StoreCode::Ok;
    {
        Use q(db(), closedMark);
        // A database still without its meta table (its first table is being
        // made in this transaction) carries no mark.
        const int rc = q.prepared() == SQLITE_OK      ? q.step()
                       : q.prepared() == SQLITE_ERROR ? SQLITE_DONE
                                                      : q.prepared();
        if (rc == SQLITE_ROW) {
            error_ = closedFolderMessage(path_.parent_path().parent_path(), q.blobAt(0));
            code = StoreCode::Denied;
        } else if (rc != SQLITE_DONE) {
            code = fail(rc, "lectura");
        }
    }
    if (code == StoreCode::Ok) return code;
    sqlite3_exec(db().db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (code == StoreCode::Denied) stopWritesOfClosedFolder(error_);
    return code;
}

StoreCode SqliteStore::commitWrite() {
    if (linked_) return StoreCode::Ok;
    StoreCode code = exec(bulk_ ? "RELEASE op" : "COMMIT");
    if (code != StoreCode::Ok) rollbackWrite();
    else if (shared_ && !bulk_) noteBooksCommitted(database_);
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
    if (StoreCode code = beginWriting(); code != StoreCode::Ok) return code;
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
    else if (shared_) noteBooksCommitted(database_);
    return code;
}

void SqliteStore::abandonBulk() {
    if (!bulk_) return;
    bulk_ = false;
    sqlite3_exec(handle_->db, "ROLLBACK", nullptr, nullptr, nullptr);
}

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
    std::unique_ptr<StoreHandle> handle = sqlitePool().take(
        [&](const StoreHandle& idle) { return idle.key == key && idle.file == handle_->file; });
    if (!handle) {
        handle = std::make_unique<StoreHandle>();
        handle->key = key;
        handle->file = handle_->file;
        int rc = sqlite3_open_v2(uriOf(path_, false).c_str(), &handle->db,
                                 SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE, watchedVfsName());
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
    // Its checkpoint too waits until the turn is let go (the link's log hook).
    if (code == StoreCode::Ok) code = beginWriting();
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

}  // namespace platform::data
