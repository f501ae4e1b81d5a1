// The data layer's settings of the whole process.
#include "platform/data/process_settings.h"

#include <sqlite3.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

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

void configureProcess() {
    // A function-local static: made once, safely, by whichever thread comes first.
    static const bool configured = (keepHeapTop(), leaveAllocationsUncounted(), keepStatementJournalsInMemory(), true);
    (void)configured;
}

}  // namespace platform::data
