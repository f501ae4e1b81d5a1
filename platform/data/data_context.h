// What a station hands the file layer: the files it knows, where they live,
// who it is, and its lock settings. Passed in, never global, so that two
// stations can live in one process (tests).
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/data/catalogue.h"

namespace platform::data {

// The record locks between stations (record_locks.h).
class LockProvider;

struct DataContext {
    // The data files by name (the records' catalogue, records/data_catalogue.h);
    // opening a file through a context without one is a programming error.
    std::shared_ptr<const Catalogue> catalogue;
    std::filesystem::path workdir;  // the installation's shared working folder
    // Where the data files live (data_location.h): "" for DATA/<NAME>.DAT under
    // `workdir`, "postgresql://…" for a server; unset: as OSTREL_DATA says.
    std::optional<std::string> location;
    std::string station;  // letters, digits, '-' and '_' only (it names scratch files)
    // Strict: connections of one station do not share a record lock.
    bool strictLocks = false;
    // How long a counter read waits for another station's lock.
    std::chrono::milliseconds counterWait{2000};
    // How long a write waits for its turn at a file another station is writing.
    std::chrono::milliseconds writeWait{5000};
    // Locks between stations; when empty, the operating system's (embedded
    // engine) or the server's advisory locks.
    std::shared_ptr<LockProvider> locks;
};

}  // namespace platform::data
