// What another station does to the data files in the multi-process tests,
// written once and run either in the test process (SameProcess) or in the
// child program ostrel-test-other-station (ChildProcess).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/data_context.h"

namespace platform::data {
class IndexedFile;
class BulkScope;
}  // namespace platform::data

namespace ostrel::testing {

class StationActions {
public:
    StationActions(const std::filesystem::path& workdir, const std::string& station);
    ~StationActions();
    StationActions(const StationActions&) = delete;
    StationActions& operator=(const StationActions&) = delete;

    // A locking read of the record whose primary key is `key` (blank-padded),
    // through an update connection of its own: its status ("00", "99", "23" …).
    // A granted lock is kept until release().
    std::string lock(std::string_view file, std::string_view key);
    // Writes a record whose primary key is `key` inside a bulk scope of its
    // own, kept open (the file's write turn held, nothing committed) until
    // release(): the write's status.
    std::string writeInScope(std::string_view file, std::string_view key);
    // Ends the scopes of writeInScope() (committing them) and closes the
    // connections of lock(), letting go of their records.
    void release();
    // Draws `count` numbers from counter "01" of CONSECUTIVOS (" 01" followed
    // by eight digits) as a program draws a document number: read without
    // lock, add one, rewrite; a refused rewrite draws again.
    std::vector<long> draw(int count);
    // Draws `count` numbers as draw() does, each inside a unit of work that
    // also writes a record "U<number>" (eight digits) into MESAS and into
    // BLOQUEO and then rewrites the MESAS one ("UNIDAD" at offset 100): four
    // writes a unit. A unit refused as a whole draws again.
    std::vector<long> drawInUnits(int count);

private:
    platform::data::DataContext context_;
    std::vector<std::unique_ptr<platform::data::IndexedFile>> held_;
    // A scope is destroyed (committed) before its file is closed.
    std::vector<std::pair<std::unique_ptr<platform::data::IndexedFile>, std::unique_ptr<platform::data::BulkScope>>>
        scopes_;
};

}  // namespace ostrel::testing
