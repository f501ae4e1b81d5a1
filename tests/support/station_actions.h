// What another station does to the data files in the multi-process tests,
// written once and run either in the test process (SameProcess) or in the
// child program ostrel-test-other-station (ChildProcess).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_context.h"

namespace platform::data {
class IndexedFile;
}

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
    // Closes the connections of lock(), letting go of their records.
    void release();
    // Draws `count` numbers from counter "01" of CONSECUTIVOS (" 01" followed
    // by eight digits) as a program draws a document number: read without
    // lock, add one, rewrite; a refused rewrite draws again.
    std::vector<long> draw(int count);

private:
    platform::data::DataContext context_;
    std::vector<std::unique_ptr<platform::data::IndexedFile>> held_;
};

}  // namespace ostrel::testing
