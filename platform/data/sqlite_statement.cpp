// What the embedded engine's statements share.
#include "platform/data/sqlite_statement.h"

namespace platform::data {

namespace {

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

}  // namespace

std::string_view columnBlob(sqlite3_stmt* stmt, int column) {
    const void* p = sqlite3_column_blob(stmt, column);
    int n = sqlite3_column_bytes(stmt, column);
    return p ? std::string_view(static_cast<const char*>(p), static_cast<std::size_t>(n)) : std::string_view();
}

std::string sqlName(const std::string& name) { return '"' + name + '"'; }

int addShareMarks(StoreHandle& handle) {
    constexpr int flags = SQLITE_UTF8 | SQLITE_DIRECTONLY;
    int rc = sqlite3_create_function_v2(handle.db, "ostrel_seq", 1, flags, &handle, markSequence, nullptr, nullptr,
                                        nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(handle.db, "ostrel_shared", 2, flags, &handle, markShared, nullptr, nullptr,
                                        nullptr);
    return rc;
}

}  // namespace platform::data
