// The engine a data location names.
#include "platform/data/store.h"

#include "platform/data/data_location.h"
#include "platform/data/pg_store.h"
#include "platform/data/sqlite_store.h"

namespace platform::data {

std::unique_ptr<Store> makeStore(const std::string& location) {
    if (isServerLocation(location)) return std::make_unique<PgStore>(location);
    return std::make_unique<SqliteStore>();
}

void drainStorePool() {
    drainSqlitePool();
    drainConnections();
}

}  // namespace platform::data
