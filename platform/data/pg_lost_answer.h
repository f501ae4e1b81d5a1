// An answer the server's connection lost on its way back: the commit of a
// unit or of a bulk scope's step, or a single write outside both. Whether
// the server made it is asked from a new connection, once the cut session
// has ended (the station ends it and waits): from then on, what was sent is
// on file or never will be.
#pragma once

#include <cstdint>
#include <string>

#include "platform/data/store.h"

namespace platform::data {

// A commit whose connection ended, looked up by the id written in its
// transaction (`what`: "unidad de trabajo …" or "copia …", for the log;
// `backend`: the cut session's server process). Ok: committed; IoError:
// not (`error` says so); Unsure: the server could not be asked.
StoreCode pgCommitAfterLoss(const std::string& location, std::int64_t backend, const std::string& id,
                            const std::string& what, const std::string& why, std::string& error);

// A write outside units and bulk scopes: one statement committing on its
// own, or a transaction holding that statement alone.
struct PgSingleWrite {
    enum class Kind { Insert, Update, Remove };
    Kind kind = Kind::Insert;
    std::string key;         // the record's primary key (k0)
    std::string data;        // the record written (insert, update)
    std::int64_t id = 0;     // the row changed (update, remove)
    std::int64_t ver = 0;    // its version when the write was sent
    std::string table;       // the quoted table name
    std::int64_t backend = 0;  // the server process of the write's connection
};

// A single write whose connection ended before its answer came, looked up
// by its row: Ok when the row shows the write (logged as a warning), Lost
// when it shows the write was never made (`error` says so), Unsure when the
// row shows neither or the server could not be asked (`error` says why).
StoreCode pgWriteAfterLoss(const std::string& location, const PgSingleWrite& write, const std::string& what,
                           const std::string& why, std::string& error);

// Test seam: the next look-up after a lost answer finds the server out of
// reach for its whole wait.
void failNextLookUpAfterLoss();

}  // namespace platform::data
