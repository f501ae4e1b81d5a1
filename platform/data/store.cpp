// The engine a data location names.
#include "platform/data/store.h"

#include <sqlite3.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/data/data_location.h"
#include "platform/data/pg_store.h"
#include "platform/data/sqlite_pool.h"
#include "platform/data/sqlite_store.h"

namespace platform::data {

namespace {

// Each statement the embedded engine runs inside a transaction allocates
// its statement journal and savepoint and frees them at its end. With the C
// library's defaults the freed top of the heap goes back to the system after
// nearly every statement and is asked for again at the next one; on a
// virtual machine each give-back flushes every processor's address cache,
// which was a third of a document issue's time in its unit. A process that
// opens data keeps its heap's top instead (up to 64 MB, grown 4 MB at a
// time), whichever engine it opens first.
void keepHeapTop() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_TOP_PAD, 4 << 20);
#endif
}

// The embedded engine counts every allocation under one lock of the
// process unless told not to. Nothing here reads those counts, and with
// several threads of one process working data at once each waited for the
// others' allocations (a third of a table move's time with eight). Said
// before the engine starts; once it has started the engine refuses the
// setting, and nothing changes.
void leaveAllocationsUncounted() { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); }

// Inside a transaction each statement that may fail halfway keeps the pages
// it changes in a statement journal: in memory up to the engine's default of
// 64 KB, in a temporary file beyond. Once one statement of a transaction has
// gone past it, every later statement of that transaction writes its journal
// to that file, two system calls a page: a document issue wrote about 340
// pages that way with the write turn held. A statement's journal now stays
// in memory up to 1 MB (the engine allocates it in pieces of that size, so a
// much larger bound would cost every statement that size of memory); a bulk
// statement beyond it still goes to a file. Said before the engine starts,
// as above.
void keepStatementJournalsInMemory() { sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, 1 << 20); }

}  // namespace

std::unique_ptr<Store> makeStore(const std::string& location) {
    static const bool settled = (keepHeapTop(), leaveAllocationsUncounted(), keepStatementJournalsInMemory(), true);
    (void)settled;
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
