// Who holds a record lock (record_locks.h): a station's connection. Apart
// from the locks themselves so that the headers that only name a holder
// (the file layer's) do not bring in the lock table and its waiting.
#pragma once

#include <cstdint>
#include <string>

namespace platform::data {

// A connection that may hold locks: its station, its own number, and whether
// the station refuses to share a lock between its own connections.
struct LockHolder {
    std::string station;
    std::uint64_t connection = 0;
    bool strict = false;
};

}  // namespace platform::data
