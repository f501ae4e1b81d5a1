// What a server's statement needs to prove a record's lock: the lock's two
// keys and the token of the lock session of this process that took it,
// the number the session drew when it connected and holds a lock on for as
// long as it lives (0: no session, so no lock). The session's process id is
// not part of it: the server reuses process ids, a token is never another
// live session's.
#pragma once

#include <cstdint>

namespace platform::data {

struct HeldLook {
    std::int64_t space = 0;
    std::int64_t item = 0;
    std::int64_t ownToken = 0;
};

}  // namespace platform::data
