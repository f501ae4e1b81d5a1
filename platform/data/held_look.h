// What a store needs to look, inside the statement of a change, whether
// another server session holds a record's lock: the lock's two keys and the
// session of this process that may hold it itself (0: none), known by its
// backend's process id and by the number it drew when it connected, which it
// holds a lock on for as long as it lives (the server reuses process ids).
#pragma once

#include <cstdint>

namespace platform::data {

struct HeldLook {
    std::int64_t space = 0;
    std::int64_t item = 0;
    std::int64_t ownSession = 0;
    std::int64_t ownToken = 0;
};

}  // namespace platform::data
