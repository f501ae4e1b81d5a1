// Captured writes as plain statements; see same_writes.h.
#include "bench/same_writes.h"

#include <sys/file.h>

#include <cstdio>
#include <fstream>
#include <string_view>

namespace bench {

namespace {

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// The reset lets the next write that shares this statement bind its own values; SQLite refuses to
// bind while a statement is still in the middle of a run.
void step(sqlite3_stmt* statement) {
    sqlite3_step(statement);
    sqlite3_reset(statement);
}

// Two hex digits make one byte: "4f" is 4 * 16 + 15 = 79. `c | 0x20` folds capitals to small
// letters, so both cases read alike. The input must hold hex digits only; an odd last one is
// dropped.
std::string unhex(std::string_view hex) {
    std::string bytes(hex.size() / 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
        bytes[i] = static_cast<char>(digit(hex[2 * i]) * 16 + digit(hex[2 * i + 1]));
    }
    return bytes;
}

// The blob literal right after `marker` in `line` (from `from` on), and where it ends.
bool literalAfter(const std::string& line, const std::string& marker, std::size_t from, std::string& value,
                  std::size_t* end = nullptr) {
    // An empty marker matches the next blob literal wherever it stands. On failure `value` and
    // `end` keep what they had.
    const std::size_t at = line.find(marker + "x'", from);
    if (at == std::string::npos) return false;
    const std::size_t start = at + marker.size() + 2;
    const std::size_t close = line.find('\'', start);
    if (close == std::string::npos) return false;
    value = unhex(std::string_view(line).substr(start, close - start));
    if (end) *end = close + 1;
    return true;
}

// Each search resumes past the closing quote of the literal before it, so they come out in line
// order.
std::vector<std::string> literals(const std::string& line) {
    std::vector<std::string> found;
    std::string value;
    std::size_t from = 0, end = 0;
    while (literalAfter(line, "", from, value, &end)) {
        found.push_back(value);
        from = end;
    }
    return found;
}

// One captured line as a plain write; false for a line it does not know.
bool parseSame(const std::string& line, SameStatements& statements, SameWrite& write) {
    const std::size_t q1 = line.find('"'), q2 = q1 == std::string::npos ? q1 : line.find('"', q1 + 1);
    if (q2 == std::string::npos) return false;
    // The name keeps its double quotes, so it can go straight into the new SQL.
    const std::string table = line.substr(q1, q2 - q1 + 1);
    if (line.rfind("INSERT", 0) == 0) {
        const std::size_t open = line.find('(', q2), close = line.find(')', open);
        int keys = 0;
        // The parenthesis counts as k0 and each ",k" before the closing one adds a key:
        // "(k0,k1,s1,data)" has two.
        for (std::size_t at = open; at < close; at = line.find(",k", at + 1)) ++keys;
        const std::vector<std::string> found = literals(line);
        // k0 and the record give one literal each and every alternate key two, hence 2 * keys.
        // With three keys, k0 is at 0, k1 at 1, k2 at 3 and the record at 5; those at 2 and 4 are
        // passed over.
        if (keys < 1 || found.size() != static_cast<std::size_t>(2 * keys)) return false;
        std::string sql = "INSERT INTO " + table + "(k0", values = "?1";
        write.values = {found[0]};
        for (int i = 1; i < keys; ++i) {
            sql += ",k" + std::to_string(i) + ",s" + std::to_string(i);
            values += ",?" + std::to_string(i + 1) + ",1";
            write.values.push_back(found[static_cast<std::size_t>(2 * i - 1)]);
        }
        write.values.push_back(found.back());
        // Two keys give (k0,k1,s1,data) VALUES(?1,?2,1,?3), in the order of `values`.
        write.statement = statements.get(sql + ",data) VALUES(" + values + ",?" + std::to_string(keys + 1) + ")");
    } else if (line.rfind("UPDATE", 0) == 0) {
        const std::size_t where = line.find(" WHERE id=");
        std::string data, k0;
        if (where == std::string::npos || !literalAfter(line, ",data=", 0, data) ||
            !literalAfter(line, " k0=", where, k0))
            return false;
        std::string sql = "UPDATE " + table + " SET data=?1";
        write.values = {data};
        // Stopping at WHERE keeps the search among the assigned columns.
        for (std::size_t at = line.find(",k"); at < where; at = line.find(",k", at + 1)) {
            const std::size_t eq = line.find('=', at);
            std::string value;
            // Only a column set directly to a blob literal is carried over; one set to another
            // expression is passed by.
            if (eq == std::string::npos || line.compare(eq, 3, "=x'") != 0 ||
                !literalAfter(line, line.substr(at, eq + 1 - at), at, value))
                continue;
            write.values.push_back(value);
            // The value is already pushed, so the size is its parameter number: the record is ?1,
            // a first changed key ?2, and k0 takes the number after the last.
            sql += "," + line.substr(at + 1, eq - at - 1) + "=?" + std::to_string(write.values.size());
        }
        write.values.push_back(k0);
        write.statement = statements.get(sql + " WHERE k0=?" + std::to_string(write.values.size()));
    } else if (line.rfind("DELETE", 0) == 0) {
        std::string k0;
        if (!literalAfter(line, " k0=", 0, k0)) return false;
        write.values = {k0};
        write.statement = statements.get("DELETE FROM " + table + " WHERE k0=?1");
    } else {
        return false;
    }
    return write.statement != nullptr;
}

}  // namespace

sqlite3_stmt* SameStatements::get(const std::string& sql) {
    // A text that fails to prepare stays in the map as null, so it is reported once and later
    // writes with it are left out by parseSame.
    auto [it, added] = prepared.emplace(sql, nullptr);
    if (added && sqlite3_prepare_v2(db, sql.c_str(), -1, &it->second, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "bench_raw_worker: %s: %s\n", sql.c_str(), sqlite3_errmsg(db));
    return it->second;
}

// Every SameWrite holding one of these handles is unusable afterwards, so run the units first;
// finalize before closing the connection.
void SameStatements::finalize() {
    for (auto& [sql, statement] : prepared) sqlite3_finalize(statement);
    prepared.clear();
}

// A blank line closes a unit and ROLLBACK drops the writes gathered since the last one; writes not
// followed by a blank line are not returned. The units borrow their statements from `statements`,
// which must outlive them.
std::vector<SameUnit> parseCapture(const std::string& path, SameStatements& statements) {
    std::vector<SameUnit> units;
    std::ifstream in(path);
    SameUnit unit;
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) {
            if (!unit.empty()) units.push_back(std::move(unit));
            unit.clear();
        } else if (line == "ROLLBACK") {
            unit.clear();
        } else {
            SameWrite write;
            if (parseSame(line, statements, write)) unit.push_back(std::move(write));
        }
    }
    return units;
}

void runSame(sqlite3* db, const SameUnit& unit, int line) {
    // Taken before BEGIN IMMEDIATE and let go after COMMIT, so those sharing the lock queue here
    // and not on the database's write lock. flock belongs to the open file description, so each
    // contender needs its own open of the file.
    if (line >= 0) ::flock(line, LOCK_EX);
    exec(db, "BEGIN IMMEDIATE");
    for (const SameWrite& w : unit) {
        // Parameters count from 1. SQLITE_STATIC makes SQLite read the bytes in place, so `unit`
        // must stay unchanged until the step is done.
        for (std::size_t i = 0; i < w.values.size(); ++i)
            sqlite3_bind_blob(w.statement, static_cast<int>(i + 1), w.values[i].data(),
                              static_cast<int>(w.values[i].size()), SQLITE_STATIC);
        step(w.statement);
    }
    exec(db, "COMMIT");
    if (line >= 0) ::flock(line, LOCK_UN);
}

}  // namespace bench
