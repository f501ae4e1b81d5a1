// The server store: tables, checks, statements, write transactions and bulk
// scopes on PostgreSQL. A unit's transaction, which the store joins, is
// pg_unit.cpp's.
#include "platform/data/pg_store.h"
#include "platform/log/log.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <random>

#include "platform/data/data_location.h"
#include "platform/data/fault_seams.h"
#include "platform/data/pg_lock_proof.h"
#include "platform/data/pg_lost_answer.h"
#include "platform/data/pg_unit.h"
#include "platform/data/store_columns.h"

namespace platform::data {

namespace {

constexpr std::size_t kMaxTableName = 63;
// A browse's batches start small, for its first record's wait, and double:
// a thousand records in six round trips (ten from batches of 2).
constexpr int kFirstBatch = 16;
constexpr int kBatchGrowth = 2;
constexpr int kLargestBatch = 512;

// Writes of this process per table, so that a batch read here sees them at once.
std::uint64_t& localWrites(const std::string& table) {
    static std::map<std::string, std::uint64_t> counts;
    return counts[table];
}
std::mutex localWritesMutex;

std::string p(int n) { return "$" + std::to_string(n); }

std::string expectedMeta(const Layout& layout) {
    return std::to_string(layout.recordLength) + "|" + layout.describeKeys();
}

std::string pgRowColumns(int key) {
    return "SELECT id,ver," + k(key) + "," + (key == 0 ? std::string("0::int8") : s(key)) + ",data FROM {T} ";
}

// The duplicate sequence a record joins with the value at $n of alternate key `key`.
std::string nextSeq(int key, int n) {
    return "(SELECT coalesce(max(o." + s(key) + "),0)+1 FROM {T} AS o WHERE o." + k(key) + "=" + p(n) + ")";
}

// RETURNING id, then for each alternate key whether another record has the
// value at its parameter (from $first on).
std::string returning(int keys, int first) {
    std::string text = " RETURNING r.id";
    for (int i = 1; i < keys; ++i)
        text += ",EXISTS(SELECT 1 FROM {T} AS o WHERE o." + k(i) + "=" + p(first + i - 1) + " AND o.id<>r.id)";
    return text;
}

// The change's condition that no session holds the target's record lock,
// its keys bound after `params`: this process holds none of it (its record
// locks know their own), so any holder is another station's, whatever its
// process id. Asked of the lock manager for that one key, as the lock
// proof asks (pg_lock_proof.h), never of the whole lock table: a shared try,
// refused while a session holds the lock; granted, it is let go in the same
// expression, so the change leaves no lock behind.
std::string unlessHeld(const StoreTarget& target, std::vector<PgParam>& params) {
    if (!target.unlessHeld) return "";
    const std::string keys = p(static_cast<int>(params.size()) + 1) + "::int4," +
                             p(static_cast<int>(params.size()) + 2) + "::int4";
    params.push_back(PgParam::integer(target.unlessHeld->space));
    params.push_back(PgParam::integer(target.unlessHeld->item));
    return " AND CASE WHEN pg_catalog.pg_try_advisory_lock_shared(" + keys +
           ") THEN pg_catalog.pg_advisory_unlock_shared(" + keys + ") ELSE false END";
}

void pgBindAlternatesAndRecord(std::vector<PgParam>& params, const Layout& layout, std::string_view record) {
    for (std::size_t i = 1; i < layout.keys.size(); ++i) params.push_back(PgParam::blob(layout.keyOf(record, int(i))));
    params.push_back(PgParam::blob(record));
}

}  // namespace

std::uint64_t nameHash(std::string_view name) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string serverTableName(std::string_view fileName) {
    if (fileName.size() <= kMaxTableName) return std::string(fileName);
    char hash[20];
    std::snprintf(hash, sizeof hash, "~%016llx", static_cast<unsigned long long>(nameHash(fileName)));
    return std::string(fileName.substr(0, kMaxTableName - 17)) + hash;
}

namespace {

// The test seams of the next single write.
enum class WriteFault { None, CutBefore, AnswerLost };
std::atomic<WriteFault> singleWriteFault{WriteFault::None};

// Takes the seam armed for the last statement of a single write: cut before
// it is sent, or true when its answer is to be lost.
bool takeWriteFault() {
    if (singleWriteFault.load(std::memory_order_relaxed) == WriteFault::None) return false;
    const WriteFault fault = singleWriteFault.exchange(WriteFault::None);
    if (fault == WriteFault::CutBefore) cutNextStatement();
    return fault == WriteFault::AnswerLost;
}

// The id of one transaction of a bulk scope: the process, the time, a
// count and a random part, so that stations on other computers never draw it.
std::string newBulkStepId() {
    static std::atomic<std::uint64_t> serial{0};
    static const std::uint64_t salt = (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    char tail[20];
    std::snprintf(tail, sizeof tail, "%016llx", static_cast<unsigned long long>(salt));
    return "copia-" + std::to_string(::getpid()) + "-" +
           std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(now).count()) + "-" +
           std::to_string(++serial) + "-" + tail;
}

}  // namespace

void cutNextSingleWrite() { singleWriteFault = WriteFault::CutBefore; }
void loseNextSingleWriteAnswer() { singleWriteFault = WriteFault::AnswerLost; }

PgStore::PgStore(std::string location) : location_(std::move(location)) {}

PgConnection* PgStore::db() const { return linked_ ? linked_->conn() : conn_.get(); }

PgStore::~PgStore() { close(); }

std::string PgStore::describe() const { return shownLocation(location_) + " tabla " + table_; }

std::string PgStore::sql(std::string_view text) const {
    std::string out(text);
    for (std::size_t at = out.find("{T}"); at != std::string::npos; at = out.find("{T}", at + quoted_.size()))
        out.replace(at, 3, quoted_);
    return out;
}

bool PgStore::connected() {
    unconnected_ = StoreCode::Lost;
    // Inside a unit only the unit's connection is used: once it is lost,
    // every call of the unit fails, and nothing runs on another connection.
    if (linked_) {
        if (linked_->lost()) {
            error_ = describe() + ": " + linked_->lastError();
            return false;
        }
        if (linked_->conn()->alive()) {
            linked_->reopenIfEnded();
            return true;
        }
        error_ = describe() + ": conexión con el servidor perdida (" + linked_->conn()->error() + ")";
        linked_->lose(error_);
        return false;
    }
    if (scopeLost_) {
        error_ = describe() + ": conexión con el servidor perdida durante la copia";
        return false;
    }
    // A store used on another thread than the one whose connection it
    // shares takes that thread's, between its transactions.
    if (conn_ && !inWrite_ && !ownConnection_ && connThread_ != std::this_thread::get_id()) conn_.reset();
    // A connection the server ended while idle is replaced at once: nothing
    // was in flight. One that ended inside a transaction fails the call.
    if (conn_ && conn_->alive()) return true;
    if (conn_ && inWrite_) {
        error_ = describe() + ": conexión con el servidor perdida (" + conn_->error() + ")";
        creationUndone();
        conn_.reset();
        inWrite_ = false;
        scopeLost_ = bulk_;
        bulk_ = false;
        return false;
    }
    conn_.reset();
    ownConnection_ = false;
    std::string error;
    conn_ = sharedConnection(location_, error);
    if (!conn_) {
        error_ = error;
        unconnected_ = refusedAs(unconnectedRefusal(error));
        return false;
    }
    connThread_ = std::this_thread::get_id();
    quoted_ = conn_->identifier(table_);
    return true;
}

bool PgStore::ownConnection() {
    if (ownConnection_ && conn_ && conn_->alive()) return true;
    conn_.reset();
    std::string error;
    std::unique_ptr<PgConnection> taken = takeConnection(location_, error);
    if (!taken) {
        error_ = error;
        unconnected_ = refusedAs(unconnectedRefusal(error));
        return false;
    }
    conn_ = std::shared_ptr<PgConnection>(
        taken.release(), [](PgConnection* done) { giveConnection(std::unique_ptr<PgConnection>(done)); });
    ownConnection_ = true;
    quoted_ = conn_->identifier(table_);
    return true;
}

void PgStore::leaveOwnConnection() {
    if (!ownConnection_ || inWrite_ || creation_ == Creation::Pending) return;
    conn_.reset();
    ownConnection_ = false;
}

StoreCode PgStore::fail(const PgResult& result, std::string_view what) {
    if (linked_ && linked_->conn()->broken()) {
        error_ = describe() + ": " + std::string(what) + ": conexión con el servidor perdida (" +
                 linked_->conn()->error() + ")";
        linked_->lose(error_);
        return StoreCode::Lost;
    }
    if (linked_ && linked_->conn()->failedAhead()) {
        // The unit's BEGIN, its id row or a lock sent with this statement:
        // the unit could not begin (a server or login that only reads
        // refuses it there), told for what the server refused.
        error_ = describe() + ": " + maskSecrets(result.message(), location_);
        if (const auto refusal = serverRefusalOf(result.state())) return refusedAs(*refusal);
        return StoreCode::IoError;
    }
    if (!linked_ && conn_ && conn_->broken()) {
        error_ = describe() + ": " + std::string(what) + ": conexión con el servidor perdida (" + conn_->error() + ")";
        creationUndone();
        conn_.reset();
        inWrite_ = false;
        // Inside a bulk scope the later writes must not go on outside it.
        scopeLost_ = bulk_;
        bulk_ = false;
        return StoreCode::Lost;
    }
    error_ = describe() + ": " + std::string(what) + ": " + maskSecrets(result.message(), location_);
    const std::string state = result.state();
    if (state == "23505") return StoreCode::Duplicate;
    if (const auto refusal = serverRefusalOf(state)) return refusedAs(*refusal);
    if (state.starts_with("42") || state.starts_with("XX")) return StoreCode::Damaged;
    return StoreCode::IoError;
}

StoreCode PgStore::refusedAs(const ServerRefusalKind& refusal) {
    cause_ = refusal.cause;
    causeOf_ = error_;
    return refusal.code;
}

StoreCode PgStore::command(const std::string& text, std::string_view what) {
    if (!connected()) return unconnected_;
    PgResult r = db()->command(text);
    return r.ok() ? StoreCode::Ok : fail(r, what);
}

StoreCode PgStore::open(const StoreAddress& address, const Layout& layout, Durability durability, StoreOpen how) {
    close();
    error_.clear();
    creation_ = Creation::None;
    table_ = serverTableName(address.table);
    layout_ = layout;
    durability_ = durability;
    writeLock_ = static_cast<std::int64_t>(nameHash("w:" + table_));
    char channel[24];
    std::snprintf(channel, sizeof channel, "ostrel_%016llx", static_cast<unsigned long long>(nameHash(table_)));
    channel_ = channel;
    batch_ = Batch{};
    // A table made in a load's scope stays in that transaction until the
    // scope commits: on a connection of the store's own.
    if (how == StoreOpen::CreateInScope ? !ownConnection() : !connected()) return unconnected_;
    // A read failed by the test seam at an open that sends nothing (its
    // table checked already on the connection) fails here.
    if (conn_->cutIfDue()) {
        error_ = describe() + ": abrir: conexión con el servidor perdida (conexión cortada)";
        conn_.reset();
        return StoreCode::Lost;
    }
    StoreCode code = checkTable();
    if (code == StoreCode::Missing && how != StoreOpen::Existing && how != StoreOpen::ReadOnly) {
        code = createTable(how == StoreOpen::CreateInScope);
        if (code == StoreCode::Ok) code = checkTable();
    }
    if (code != StoreCode::Ok) {
        if (creation_ == Creation::Pending && conn_) conn_->command("ROLLBACK");
        creationUndone();
        inWrite_ = false;
        conn_.reset();
        ownConnection_ = false;
        return code;
    }
    open_ = true;
    if (how == StoreOpen::CreateEmpty) {
        code = removeAll();
        if (code != StoreCode::Ok) close();
    }
    return code;
}

StoreCode PgStore::checkTable() {
    const std::string expected = expectedMeta(layout_);
    auto known = conn_->checked.find(table_);
    if (known != conn_->checked.end() && known->second == expected) return StoreCode::Ok;
    PgResult r = conn_->run("SELECT to_regclass('ostrel_files') IS NOT NULL, to_regclass($1::text) IS NOT NULL",
                            {PgParam::blob(quoted_)});
    if (!r.ok() || r.rows() != 1) return fail(r, "abrir");
    const bool catalogue = r.integer(0, 0) != 0, table = r.integer(0, 1) != 0;
    if (!table) return StoreCode::Missing;
    std::string stored;
    if (catalogue) {
        PgResult m = conn_->run("SELECT record_length::text||'|'||keys FROM ostrel_files WHERE name=$1::text",
                                {PgParam::blob(table_)});
        if (!m.ok()) return fail(m, "abrir");
        if (m.rows() == 1) stored = std::string(m.bytes(0, 0));
    }
    if (stored.empty()) {
        error_ = describe() + ": la tabla no es un archivo de datos válido";
        return StoreCode::Damaged;
    }
    if (stored != expected) {
        auto bar = stored.find('|');
        error_ = describe() + ": registros de " + stored.substr(0, bar) + " bytes con claves " +
                 stored.substr(bar + 1) + ", se esperaban " + std::to_string(layout_.recordLength) +
                 " bytes con claves " + layout_.describeKeys();
        return StoreCode::Damaged;
    }
    conn_->checked[table_] = expected;
    return StoreCode::Ok;
}

StoreCode PgStore::createCatalogue() {
    if (StoreCode code = command("BEGIN", "crear"); code != StoreCode::Ok) return code;
    PgResult locked = conn_->run("SELECT pg_advisory_xact_lock($1::int8)", {PgParam::integer(kPgCreateLock)});
    if (!locked.ok()) {
        StoreCode code = fail(locked, "crear");
        if (conn_) conn_->command("ROLLBACK");
        return code;
    }
    PgResult made = conn_->command("CREATE TABLE IF NOT EXISTS ostrel_files(name text PRIMARY KEY, record_length "
                                   "integer NOT NULL, keys text NOT NULL)");
    // The stations' proof of their table locks and the table of unit ids
    // are made with the tables (pg_lock_proof.h, pg_unit.h): a station's
    // units only write in it.
    if (made.ok() && !conn_->checked.contains("ostrel_lock_proof")) {
        PgResult failed;
        if (!makeLockProof(*conn_, failed) || !makeUnitsTable(*conn_, failed)) made = std::move(failed);
    }
    if (!made.ok()) {
        StoreCode code = fail(made, "crear");
        if (conn_) conn_->command("ROLLBACK");
        return code;
    }
    StoreCode code = command("COMMIT", "crear");
    if (code == StoreCode::Ok) conn_->checked["ostrel_lock_proof"] = "";
    return code;
}

StoreCode PgStore::createTable(bool inScope) {
    if (StoreCode code = createCatalogue(); code != StoreCode::Ok) return code;
    // One station makes the table; one that waited finds it made. The wait
    // is the table's own, so a load filling a table it makes holds up only
    // the stations that want that table, and them no longer than the limit.
    if (StoreCode code = command("BEGIN;SET LOCAL lock_timeout='5s'", "crear"); code != StoreCode::Ok) return code;
    auto abort = [&](StoreCode code) {
        if (conn_) conn_->command("ROLLBACK");
        return code;
    };
    PgResult locked = conn_->run("SELECT pg_advisory_xact_lock($1::int8)",
                                 {PgParam::integer(static_cast<std::int64_t>(nameHash("c:" + table_)))});
    if (!locked.ok()) return abort(fail(locked, "crear"));
    // Asked of the catalogue itself, at this statement's snapshot: a table
    // made while this one waited is seen.
    PgResult there = conn_->run("SELECT EXISTS(SELECT 1 FROM pg_catalog.pg_class WHERE relname=$1::text AND "
                                "relnamespace=current_schema()::regnamespace)",
                                {PgParam::blob(table_)});
    if (!there.ok()) return abort(fail(there, "crear"));
    if (there.integer(0, 0) == 0) {
        std::string ddl = std::string("CREATE ") + (durability_ == Durability::Normal ? "UNLOGGED " : "") +
                          "TABLE {T}(id bigserial PRIMARY KEY, ver bigint NOT NULL DEFAULT 0, k0 bytea NOT NULL UNIQUE";
        for (std::size_t i = 1; i < layout_.keys.size(); ++i)
            ddl += "," + k(int(i)) + " bytea NOT NULL," + s(int(i)) + " bigint NOT NULL";
        ddl += ",data bytea NOT NULL)";
        for (std::size_t i = 1; i < layout_.keys.size(); ++i)
            ddl += ";CREATE INDEX ON {T}(" + k(int(i)) + "," + s(int(i)) + ")";
        PgResult table = conn_->command(sql(ddl));
        if (!table.ok()) return abort(fail(table, "crear"));
        PgResult meta = conn_->run(
            "INSERT INTO ostrel_files VALUES($1::text,$2::int4,$3::text) ON CONFLICT(name) DO UPDATE SET "
            "record_length=excluded.record_length, keys=excluded.keys",
            {PgParam::blob(table_), PgParam::integer(layout_.recordLength), PgParam::blob(layout_.describeKeys())});
        if (!meta.ok()) return abort(fail(meta, "crear"));
        if (inScope) {
            // Committed with the records of the first bulk scope, or never.
            creation_ = Creation::Pending;
            inWrite_ = true;
            return StoreCode::Ok;
        }
    }
    return command("COMMIT", "crear");
}

void PgStore::creationUndone() {
    if (creation_ != Creation::Pending) return;
    creation_ = Creation::Undone;
    if (conn_) conn_->checked.erase(table_);
}

void PgStore::discard() {
    unit_ = nullptr;
    linked_ = nullptr;
    if (!open_) return;
    if (bulk_) abandonBulk();
    if (conn_ && inWrite_) conn_->command("ROLLBACK");
    creationUndone();
    inWrite_ = false;
    open_ = false;
    // A table whose making was undone is not there to drop; one of the same
    // name may be another station's by now.
    if (creation_ != Creation::Undone && conn_ && !conn_->broken()) {
        PgResult dropped = conn_->command(sql("DROP TABLE IF EXISTS {T}"));
        PgResult forgotten = conn_->run("DELETE FROM ostrel_files WHERE name=$1::text", {PgParam::blob(table_)});
        if (!dropped.ok() || !forgotten.ok())
            platform::log::error(describe() + ": no se pudo borrar: " + (dropped.ok() ? forgotten : dropped).message());
    }
    conn_.reset();
    ownConnection_ = false;
}

void PgStore::close() {
    lastRead_.forget();  // the table may be made anew before it opens again
    unit_ = nullptr;
    linked_ = nullptr;
    if (!open_) return;
    if (bulk_) endBulk();
    if (conn_ && inWrite_) conn_->command("ROLLBACK");
    creationUndone();
    inWrite_ = false;
    open_ = false;
    conn_.reset();
    ownConnection_ = false;
}

StoreCode PgStore::rows(const std::string& text, const std::vector<PgParam>& params, int key, StoreRow& row) {
    if (!connected()) return unconnected_;
    PgResult r = db()->run(text, params);
    if (!r.ok()) return fail(r, "lectura");
    if (r.rows() == 0) return StoreCode::NotFound;
    std::string_view data = r.bytes(0, 4);
    if (static_cast<int>(data.size()) != layout_.recordLength) {
        error_ = describe() + ": registro " + std::to_string(r.integer(0, 0)) + " de " + std::to_string(data.size()) +
                 " bytes, se esperaban " + std::to_string(layout_.recordLength);
        return StoreCode::Damaged;
    }
    row.id = r.integer(0, 0);
    row.ver = r.integer(0, 1);
    row.key.assign(r.bytes(0, 2));
    row.seq = r.integer(0, 3);
    row.data.assign(data);
    row.duplicateFollows = key != 0 && r.rows() > 1 && r.bytes(1, 2) == std::string_view(row.key);
    rememberRead(row);
    return StoreCode::Ok;
}

void PgStore::rememberRead(const StoreRow& row) { lastRead_.remember(layout_, row); }

StoreCode PgStore::findEqual(int key, std::string_view value, StoreRow& row) {
    const std::string text = sql(pgRowColumns(key) + "WHERE " + k(key) + "=$1" +
                                 (key == 0 ? "" : " ORDER BY " + s(key) + " LIMIT 2"));
    return rows(text, {PgParam::blob(value)}, key, row);
}

std::uint64_t PgStore::changeMark() {
    std::lock_guard lock(localWritesMutex);
    std::uint64_t heard = 0;
    if (conn_)
        if (auto it = conn_->heard.find(channel_); it != conn_->heard.end()) heard = it->second;
    return localWrites(table_) + heard;
}

void PgStore::changed() {
    lastRead_.forget();
    if (linked_) linked_->channels.insert(channel_);
    {
        std::lock_guard lock(localWritesMutex);
        ++localWrites(table_);
    }
    batch_ = Batch{};
}

namespace {

// The row's place in the key's order against a position.
int compareAt(const StoreRow& row, std::string_view value, std::int64_t seq) {
    if (int c = std::string_view(row.key).compare(value); c != 0) return c;
    return row.seq < seq ? -1 : row.seq > seq ? 1 : 0;
}

}  // namespace

bool PgStore::fromBatch(int key, std::string_view value, std::int64_t seq, bool inclusive, StoreCode& code,
                        StoreRow& row) {
    Batch& b = batch_;
    if (b.key != key || b.handed == 0) return false;
    // Only the position of the row handed out last continues the batch.
    if (compareAt(b.rows[b.handed - 1], value, seq) != 0) return false;
    if (!conn_ || !conn_->aliveLately() || changeMark() != b.mark) return false;
    if (inclusive) {
        // From the row itself (a browse's first read after its start): that
        // row again, while it still has its data (the first of a batch).
        const StoreRow& at = b.rows[b.handed - 1];
        if (static_cast<int>(at.data.size()) != layout_.recordLength) return false;
        row = at;
        code = StoreCode::Ok;
        return true;
    }
    if (b.handed < b.rows.size()) {
        // The record moves out of the batch; its key and place stay, for the
        // next read to continue from.
        StoreRow& next = b.rows[b.handed++];
        std::string data = std::move(next.data);
        row = next;
        row.data = std::move(data);
        code = StoreCode::Ok;
        return true;
    }
    if (!b.complete) return false;
    code = StoreCode::NotFound;
    return true;
}

StoreCode PgStore::fetchBatch(int key, std::string_view value, std::int64_t seq, bool inclusive, StoreRow& row) {
    if (!connected()) return unconnected_;
    if (!conn_->heard.contains(channel_)) {
        PgResult listen = conn_->command("LISTEN " + channel_);
        if (!listen.ok()) return fail(listen, "lectura");
        conn_->heard[channel_] = 0;
    }
    Batch next;
    next.key = key;
    next.size = batch_.key == key && !inclusive ? std::min(batch_.size * kBatchGrowth, kLargestBatch) : kFirstBatch;
    next.mark = changeMark();
    const char* op = inclusive ? ">=" : ">";
    const std::string text = key == 0 ? sql(pgRowColumns(0) + "WHERE k0" + op + "$1 ORDER BY k0 LIMIT $2::int8")
                                      : sql(pgRowColumns(key) + "WHERE (" + k(key) + "," + s(key) + ")" + op +
                                            "($1,$3::int8) ORDER BY " + k(key) + "," + s(key) + " LIMIT $2::int8");
    std::vector<PgParam> params{PgParam::blob(value), PgParam::integer(next.size + 1)};
    if (key != 0) params.push_back(PgParam::integer(seq));
    PgResult r = conn_->run(text, params);
    if (!r.ok()) return fail(r, "lectura");
    next.complete = r.rows() <= next.size;
    for (int n = 0; n < r.rows(); ++n) {
        StoreRow one;
        std::string_view data = r.bytes(n, 4);
        if (static_cast<int>(data.size()) != layout_.recordLength) {
            if (n == 0) {
                error_ = describe() + ": registro " + std::to_string(r.integer(n, 0)) + " de " +
                         std::to_string(data.size()) + " bytes, se esperaban " + std::to_string(layout_.recordLength);
                return StoreCode::Damaged;
            }
            next.complete = false;  // handed out up to the damaged row, which the next fetch meets first
            break;
        }
        one.id = r.integer(n, 0);
        one.ver = r.integer(n, 1);
        one.key.assign(r.bytes(n, 2));
        one.seq = r.integer(n, 3);
        one.data.assign(data);
        if (!next.rows.empty()) next.rows.back().duplicateFollows = key != 0 && next.rows.back().key == one.key;
        next.rows.push_back(std::move(one));
    }
    if (!next.complete && !next.rows.empty()) next.rows.pop_back();  // kept to tell a duplicate follows
    batch_ = std::move(next);
    if (batch_.rows.empty()) return StoreCode::NotFound;
    row = batch_.rows[0];
    batch_.handed = 1;
    return StoreCode::Ok;
}

StoreCode PgStore::findFrom(int key, std::string_view value, std::int64_t seq, bool inclusive, StoreRow& row) {
    StoreCode code;
    // Inside a unit every row is read where its writes are: no batch.
    // A browse's first read (from its start, inclusive) fetches the first
    // batch with it: no round trip for the one record.
    if (!linked_ && fromBatch(key, value, seq, inclusive, code, row)) return code;
    if (!linked_) return fetchBatch(key, value, seq, inclusive, row);
    batch_ = Batch{};
    const char* op = inclusive ? ">=" : ">";
    if (key == 0)
        return rows(sql(pgRowColumns(0) + "WHERE k0" + op + "$1 ORDER BY k0 LIMIT 1"), {PgParam::blob(value)}, 0, row);
    const std::string text = sql(pgRowColumns(key) + "WHERE (" + k(key) + "," + s(key) + ")" + op +
                                 "($1,$2::int8) ORDER BY " + k(key) + "," + s(key) + " LIMIT 2");
    return rows(text, {PgParam::blob(value), PgParam::integer(seq)}, key, row);
}

StoreCode PgStore::findById(std::int64_t id, int key, StoreRow& row) {
    return rows(sql(pgRowColumns(key) + "WHERE id=$1::int8"), {PgParam::integer(id)}, key, row);
}

StoreCode PgStore::lookupPrimary(std::string_view primaryKey, StoreTarget& target) {
    if (lastRead_.take(primaryKey, target)) return StoreCode::Ok;
    if (!connected()) return unconnected_;
    const int keys = static_cast<int>(layout_.keys.size());
    std::string text = "SELECT id,ver";
    for (int i = 1; i < keys; ++i) text += "," + k(i);
    PgResult r = db()->run(sql(text + " FROM {T} WHERE k0=$1"), {PgParam::blob(primaryKey)});
    if (!r.ok()) return fail(r, "lectura");
    if (r.rows() == 0) return StoreCode::NotFound;
    target.id = r.integer(0, 0);
    target.ver = r.integer(0, 1);
    target.alternates.assign(static_cast<std::size_t>(keys), std::string());
    for (int i = 1; i < keys; ++i) target.alternates[static_cast<std::size_t>(i)] = std::string(r.bytes(0, 1 + i));
    return StoreCode::Ok;
}

// Writes that give a record a duplicate sequence follow each other on the
// table (its transaction lock), so that sequences grow in write order across
// stations; other writes (a rewrite keeping its alternate keys, a delete) take
// no such lock and commit together with other stations'. The lock key is a
// number of our own, never data. Browsing stations hear of a write after it
// committed (NOTIFY in a transaction of its own, which writes nothing durable,
// so that notifying never holds a commit up).
std::string PgStore::sequenceLock() const { return "SELECT pg_advisory_xact_lock(" + std::to_string(writeLock_) + ")"; }

std::string PgStore::notify() const { return ";NOTIFY " + channel_; }

StoreCode PgStore::lockSequences() {
    if (linked_) {
        // Taken in the round trip of the write that needs it.
        if (linked_->sequenceLocks.contains(writeLock_)) return StoreCode::Ok;
        if (!connected()) return unconnected_;
        linked_->conn()->sendAhead(PgPiped::constant(sequenceLock()));
        linked_->sequenceLocks.insert(writeLock_);
        return StoreCode::Ok;
    }
    if (sequencesLocked_) return StoreCode::Ok;
    // A single write takes its transaction here, with the lock.
    const bool opens = singleWrite_ && !inWrite_;
    StoreCode code = command(opens ? "BEGIN;" + sequenceLock() : sequenceLock(), "escritura");
    sequencesLocked_ = code == StoreCode::Ok;
    if (opens) inWrite_ = sequencesLocked_;
    return code;
}

StoreCode PgStore::beginWrite() {
    if (linked_) {
        // A write after the unit's connection was lost must not go on elsewhere.
        if (!linked_->lost()) return StoreCode::Ok;
        error_ = describe() + ": " + linked_->lastError();
        return StoreCode::Lost;
    }
    if (scopeLost_) {
        error_ = describe() + ": conexión con el servidor perdida durante la copia";
        return StoreCode::Lost;
    }
    if (creation_ == Creation::Pending && !bulk_) {
        error_ = describe() + ": la tabla se llena con una copia";
        return StoreCode::IoError;
    }
    if (!bulk_) {
        // No transaction yet: a write of one statement commits on its own,
        // in one round trip, as a raw statement does.
        if (!connected()) return unconnected_;
        singleWrite_ = true;
        inWrite_ = false;
        sequencesLocked_ = false;
        sent_.reset();
        return StoreCode::Ok;
    }
    std::string text = "SAVEPOINT op";
    if (std::chrono::steady_clock::now() - bulkCommitted_ >= bulkInterval_) {
        stepId_ = newBulkStepId();
        text = "COMMIT" + notify() + ";BEGIN;" + sequenceLock() + ";" + stepRecord() + ";SAVEPOINT op";
        bulkCommitted_ = std::chrono::steady_clock::now();
        StoreCode code = command(text, "escritura");
        if (code == StoreCode::Ok) creation_ = Creation::None;
        return code;
    }
    return command(text, "escritura");
}

StoreCode PgStore::commitWrite() {
    if (linked_) return StoreCode::Ok;
    if (!bulk_ && singleWrite_ && !inWrite_) {
        // Committed with its statement: only the browsing stations are told,
        // without waiting for the answer.
        singleWrite_ = false;
        sent_.reset();
        if (conn_) conn_->commandLater(notify().substr(1));
        return StoreCode::Ok;
    }
    // A single write in a transaction of its own: its COMMIT may reach the
    // server and its answer be lost.
    const bool single = !bulk_ && sent_;
    const bool loseAnswer = single && takeWriteFault();
    StoreCode code = command(bulk_ ? std::string("RELEASE op") : "COMMIT" + notify(), "escritura");
    if (single && (code == StoreCode::Lost || (code == StoreCode::Ok && loseAnswer))) {
        if (code == StoreCode::Ok) dropAnswer("escritura");
        code = settleSingleWrite();
        if (code == StoreCode::Ok && conn_) conn_->commandLater(notify().substr(1));
    }
    if (!bulk_) {
        inWrite_ = false;
        singleWrite_ = false;
        sent_.reset();
    }
    if (code != StoreCode::Ok) rollbackWrite();
    return code;
}

void PgStore::rollbackWrite() {
    if (linked_) return;
    singleWrite_ = false;
    sent_.reset();
    if (!conn_ || conn_->broken()) return;
    if (bulk_) {
        conn_->command("ROLLBACK TO op; RELEASE op");
    } else if (inWrite_) {
        conn_->command("ROLLBACK");
        inWrite_ = false;
    }
}

StoreCode PgStore::runWrite(const std::string& text, const std::vector<PgParam>& params, PgSingleWrite write,
                           std::string_view what, PgResult& result) {
    const bool single = singleWrite_ && !linked_ && !bulk_;
    // Committing on its own: its answer, once sent, is the only word of it.
    const bool commitsAlone = single && !inWrite_;
    if (single) {
        write.table = quoted_;
        write.backend = conn_->backendPid();
        sent_ = std::move(write);
    }
    const bool loseAnswer = commitsAlone && takeWriteFault();
    // The last write of a unit of its own carries the unit's commit.
    const bool commitsUnit = linked_ && endsUnit_;
    if (commitsUnit) linked_->sendCommitBehind();
    result = db()->run(text, params);
    if (commitsUnit && !linked_->tookCommitBehind()) {
        result = PgResult();
        return settleLostUnit(std::move(write), what);
    }
    if (result.ok() && !loseAnswer) return StoreCode::Ok;
    if (result.ok()) {
        result = PgResult();
        dropAnswer(what);
        return settleSingleWrite();
    }
    const StoreCode code = fail(result, what);
    result = PgResult();
    return code == StoreCode::Lost && commitsAlone ? settleSingleWrite() : code;
}

void PgStore::dropAnswer(std::string_view what) {
    conn_.reset();
    error_ = describe() + ": " + std::string(what) + ": conexión con el servidor perdida (respuesta perdida)";
}

StoreCode PgStore::settleSingleWrite() {
    const std::string why = error_;  // the failed call, as fail() put it
    std::string error;
    const StoreCode code = pgWriteAfterLoss(location_, *sent_, describe(), why, error);
    sent_.reset();
    if (code != StoreCode::Ok) {
        error_ = error;
        return code;
    }
    // Made: the browsing stations hear of it on the shared connection again.
    std::string unused;
    conn_ = sharedConnection(location_, unused);
    connThread_ = std::this_thread::get_id();
    ownConnection_ = false;
    return code;
}

StoreCode PgStore::settleLostUnit(PgSingleWrite write, std::string_view what) {
    const std::string why = describe() + ": " + std::string(what) + ": conexión con el servidor perdida (" +
                            linked_->conn()->error() + ")";
    const StoreCode unit = linked_->settleLostCommit(why);
    if (unit != StoreCode::Ok) {
        error_ = describe() + ": " + linked_->lastError();
        // Not committed: the write was cut, as one cut before it was sent.
        return unit == StoreCode::IoError ? StoreCode::Lost : unit;
    }
    // Committed: whether the statement changed its record is the row's to
    // tell. The cut session has ended already.
    write.table = quoted_;
    write.backend = 0;
    std::string error;
    if (pgWriteAfterLoss(location_, write, describe(), why, error) == StoreCode::Ok) return StoreCode::Ok;
    error_ = describe() + ": la operación se grabó sin que su registro muestre el cambio (" + why + ")";
    return StoreCode::Unsure;
}

StoreCode PgStore::insert(std::string_view record, bool& sharesAlternate) {
    const int keys = static_cast<int>(layout_.keys.size());
    std::string columns = "INSERT INTO {T} AS r(k0", values = "$1";
    for (int i = 1; i < keys; ++i) {
        columns += "," + k(i) + "," + s(i);
        values += "," + p(1 + i) + "," + nextSeq(i, 1 + i);
    }
    // Inside a unit a taken key must not fail the statement (that would end
    // the whole transaction): the row is simply not inserted. Sequences
    // start at 1, so the one drawn tells whether another record has the
    // value: no second look at the key's index.
    std::string drawn = " RETURNING r.id";
    for (int i = 1; i < keys; ++i) drawn += ",r." + s(i) + ">1";
    const std::string text = sql(columns + ",data) VALUES(" + values + "," + p(1 + keys) + ")" +
                                 (linked_ ? " ON CONFLICT (k0) DO NOTHING" : "") + drawn);
    std::vector<PgParam> params{PgParam::blob(layout_.keyOf(record, 0))};
    pgBindAlternatesAndRecord(params, layout_, record);
    if (!connected()) return unconnected_;
    if (keys > 1 && !bulk_)
        if (StoreCode code = lockSequences(); code != StoreCode::Ok) return code;
    changed();
    PgResult r;
    const StoreCode code =
        runWrite(text, params, {PgSingleWrite::Kind::Insert, std::string(layout_.keyOf(record, 0)), std::string(record)},
                 "escritura", r);
    sharesAlternate = false;
    if (code != StoreCode::Ok || !r.ok()) return code;
    if (r.rows() == 0) {
        error_ = describe() + ": clave duplicada";
        return StoreCode::Duplicate;
    }
    for (int i = 1; i < keys; ++i) sharesAlternate = sharesAlternate || r.integer(0, i) != 0;
    return StoreCode::Ok;
}

StoreCode PgStore::update(const StoreTarget& target, std::string_view record, bool& sharesAlternate) {
    const int keys = static_cast<int>(layout_.keys.size());
    std::string text = "UPDATE {T} AS r SET ver=ver+1";
    bool newSequence = false;
    for (int i = 1; i < keys; ++i)
        if (layout_.keyOf(record, i) != target.alternates[static_cast<std::size_t>(i)]) {
            text += "," + s(i) + "=" + nextSeq(i, 3 + i) + "," + k(i) + "=" + p(3 + i);
            newSequence = true;
        }
    std::vector<PgParam> params{PgParam::integer(target.id), PgParam::integer(target.ver),
                                PgParam::blob(layout_.keyOf(record, 0))};
    pgBindAlternatesAndRecord(params, layout_, record);
    text += ",data=" + p(3 + keys) + " WHERE id=$1::int8 AND ver=$2::int8 AND k0=$3" + unlessHeld(target, params) +
            returning(keys, 4);
    if (!connected()) return unconnected_;
    if (newSequence && !bulk_)
        if (StoreCode code = lockSequences(); code != StoreCode::Ok) return code;
    changed();
    PgResult r;
    const StoreCode code = runWrite(sql(text), params,
                                    {PgSingleWrite::Kind::Update, std::string(layout_.keyOf(record, 0)),
                                     std::string(record), target.id, target.ver},
                                    "actualización", r);
    sharesAlternate = false;
    if (code != StoreCode::Ok || !r.ok()) return code;
    if (r.rows() == 0) return hiddenByPolicy(target, "actualización");
    for (int i = 1; i < keys; ++i) sharesAlternate = sharesAlternate || r.integer(0, i) != 0;
    return StoreCode::Ok;
}

StoreCode PgStore::hiddenByPolicy(const StoreTarget& target, std::string_view what) {
    // A row the login sees at the version it read, but may not change: the
    // table's row security hides it from the change (a policy that lets
    // the login read, the owner's, and none that lets it change). Looked
    // for only once a change found nothing, which is otherwise a record
    // changed or deleted since it was read.
    PgResult r = db()->run(sql("SELECT pg_catalog.row_security_active(tableoid) FROM {T} WHERE id=$1::int8 AND "
                               "ver=$2::int8"),
                           {PgParam::integer(target.id), PgParam::integer(target.ver)});
    if (!r.ok()) return fail(r, what);
    if (r.rows() == 0 || r.integer(0, 0) == 0) return StoreCode::NotFound;
    error_ = describe() + ": " + std::string(what) + ": la seguridad por filas de la tabla oculta el registro";
    return refusedAs({StoreCode::Denied, kHiddenByPolicy});
}

StoreCode PgStore::remove(const StoreTarget& target, std::string_view primaryKey) {
    if (!connected()) return unconnected_;
    changed();
    std::vector<PgParam> params{PgParam::integer(target.id), PgParam::integer(target.ver), PgParam::blob(primaryKey)};
    const std::string text = "DELETE FROM {T} WHERE id=$1::int8 AND ver=$2::int8 AND k0=$3" +
                             unlessHeld(target, params) + " RETURNING id";
    PgResult r;
    const StoreCode code = runWrite(
        sql(text), params, {PgSingleWrite::Kind::Remove, std::string(primaryKey), {}, target.id, target.ver}, "borrado", r);
    if (code != StoreCode::Ok || !r.ok()) return code;
    return r.rows() == 1 ? StoreCode::Ok : hiddenByPolicy(target, "borrado");
}

StoreCode PgStore::removeAll() {
    // Emptied, never dropped: another station may have the table open.
    if (StoreCode code = beginWrite(); code != StoreCode::Ok) return code;
    changed();
    if (StoreCode code = command(sql("DELETE FROM {T}"), "vaciar"); code != StoreCode::Ok) {
        rollbackWrite();
        return code;
    }
    return commitWrite();
}

StoreCode PgStore::exportRows(std::int64_t afterId, int limit, std::vector<StoredRecord>& rows, std::int64_t& lastId) {
    if (!connected()) return unconnected_;
    const int keys = static_cast<int>(layout_.keys.size());
    std::string text = "SELECT id,data";
    for (int i = 1; i < keys; ++i) text += "," + s(i);
    PgResult r = conn_->run(sql(text + " FROM {T} WHERE id>$1::int8 ORDER BY id LIMIT $2::int8"),
                            {PgParam::integer(afterId), PgParam::integer(limit)});
    if (!r.ok()) return fail(r, "lectura");
    rows.clear();
    for (int n = 0; n < r.rows(); ++n) {
        StoredRecord row{std::string(r.bytes(n, 1)), std::vector<std::int64_t>(static_cast<std::size_t>(keys), 0)};
        if (static_cast<int>(row.data.size()) != layout_.recordLength) {
            error_ = describe() + ": registro " + std::to_string(r.integer(n, 0)) + " de " +
                     std::to_string(row.data.size()) + " bytes, se esperaban " + std::to_string(layout_.recordLength);
            return StoreCode::Damaged;
        }
        for (int i = 1; i < keys; ++i) row.seqs[static_cast<std::size_t>(i)] = r.integer(n, 1 + i);
        lastId = r.integer(n, 0);
        rows.push_back(std::move(row));
    }
    return StoreCode::Ok;
}

StoreCode PgStore::importRow(const StoredRecord& row) {
    if (!connected()) return unconnected_;
    const int keys = static_cast<int>(layout_.keys.size());
    std::string columns = "INSERT INTO {T}(k0", values = "$1";
    std::vector<PgParam> params{PgParam::blob(layout_.keyOf(row.data, 0))};
    for (int i = 1; i < keys; ++i) {
        columns += "," + k(i) + "," + s(i);
        values += "," + p(2 * i) + "," + p(2 * i + 1) + "::int8";
        params.push_back(PgParam::blob(layout_.keyOf(row.data, i)));
        params.push_back(PgParam::integer(row.seqs[static_cast<std::size_t>(i)]));
    }
    params.push_back(PgParam::blob(row.data));
    changed();
    PgResult r = conn_->run(sql(columns + ",data) VALUES(" + values + "," + p(2 * keys) + ")"), params);
    return r.ok() ? StoreCode::Ok : fail(r, "escritura");
}

StoreCode PgStore::beginBulk(std::chrono::milliseconds interval) {
    if (bulk_) return StoreCode::Ok;
    // A table made at open is already inside the scope's transaction.
    const bool begun = creation_ == Creation::Pending;
    if (!begun && !ownConnection()) return unconnected_;
    stepId_ = newBulkStepId();
    StoreCode code =
        command((begun ? "" : "BEGIN;") + sequenceLock() + ";" + stepRecord(), "iniciar copia");
    if (code != StoreCode::Ok) return code;
    bulk_ = true;
    inWrite_ = true;
    bulkInterval_ = interval;
    bulkCommitted_ = std::chrono::steady_clock::now();
    return StoreCode::Ok;
}

void PgStore::abandonBulk() {
    scopeLost_ = false;
    if (!bulk_) return;
    bulk_ = false;
    inWrite_ = false;
    if (conn_ && !conn_->broken()) conn_->command("ROLLBACK");
    creationUndone();
    leaveOwnConnection();
}

StoreCode PgStore::endBulk() {
    if (scopeLost_) {
        scopeLost_ = false;
        error_ = describe() + ": conexión con el servidor perdida durante la copia; no se grabó";
        return StoreCode::Lost;
    }
    if (!bulk_) return StoreCode::Ok;
    // Still in the scope's transaction while the commit is sent: a
    // connection that ended meanwhile fails it instead of being replaced.
    const std::int64_t backend = conn_ ? conn_->backendPid() : 0;
    StoreCode code = command("COMMIT" + notify(), "terminar copia");
    bulk_ = false;
    inWrite_ = false;
    scopeLost_ = false;
    if (code == StoreCode::Ok && takeLostCommitAnswer()) {
        conn_.reset();
        error_ = describe() + ": terminar copia: respuesta perdida";
        code = StoreCode::Lost;
    }
    if (code == StoreCode::Lost) {
        // The commit may have reached the server before the connection ended.
        const std::string why = error_;
        code = pgCommitAfterLoss(location_, backend, stepId_, "copia " + stepId_ + " de " + describe(), why, error_);
        if (code != StoreCode::Ok) error_ = describe() + ": " + error_;
    }
    if (code != StoreCode::Ok && conn_ && !conn_->broken()) conn_->command("ROLLBACK");
    if (code == StoreCode::Ok) creation_ = Creation::None;
    creationUndone();
    leaveOwnConnection();
    return code;
}

std::string PgStore::stepRecord() const { return "INSERT INTO ostrel_units(id) VALUES('" + stepId_ + "')"; }

}  // namespace platform::data
