// The engine a data location names.
#include "platform/data/store.h"

#include "platform/data/data_location.h"
#include "platform/data/pg_store.h"
#include "platform/data/process_settings.h"
#include "platform/data/sqlite_pool.h"
#include "platform/data/sqlite_store.h"

namespace platform::data {

std::unique_ptr<Store> makeStore(const std::string& location) {
    // Said at the start of the station and the tools already; here for a
    // program that starts elsewhere (tests, benchmarks).
    configureProcess();
    if (isServerLocation(location)) return std::make_unique<PgStore>(location);
    return std::make_unique<SqliteStore>();
}

// The engine-neutral bulk reads: a browse on the primary key, one record a call.
StoreCode Store::scanPrimary(std::string_view value, const std::function<bool(std::string_view record)>& visit,
                             ScanSpan) {
    std::string from(value);
    std::int64_t seq = 0;
    bool inclusive = true;
    for (;;) {
        StoreRow row;
        const StoreCode code = findFrom(0, from, seq, inclusive, row);
        if (code == StoreCode::NotFound) return StoreCode::Ok;
        if (code != StoreCode::Ok) return code;
        if (!visit(row.data)) return StoreCode::Ok;
        from = row.key;
        seq = row.seq;
        inclusive = false;
    }
}

StoreCode Store::selectWhere(const std::function<bool(std::string_view record)>& keep,
                             std::vector<std::string>& records) {
    records.clear();
    return scanPrimary(
        {},
        [&](std::string_view record) {
            if (keep(record)) records.emplace_back(record);
            return true;
        },
        ScanSpan::Many);
}

void drainStorePool() {
    drainSqlitePool();
    drainConnections();
}

}  // namespace platform::data
