// A data-layer fault (platform/data/fault_seams.h) armed for a scope: armed
// when the guard is made and disarmed when it goes, however the test leaves
// the scope (a failed ASSERT, an exception), so that a fault one test armed
// never fails the next test's read, write or sync.
//
//   ostrel::testing::ArmedReadFault fault(n);  // the nth read from now fails
//   const auto run = station.run(script);
//   fault.disarm();                            // the checks below read clean
#pragma once

#include <cstdint>

#include "platform/data/fault_seams.h"

namespace ostrel::testing {

template <void (*arm)(std::uint64_t)>
class ArmedFault {
public:
    // The `n`th from now fails (0: none, the guard then only disarms a fault
    // armed meanwhile by the code under test, such as a hook).
    explicit ArmedFault(std::uint64_t n) { arm(n); }
    ~ArmedFault() {
        if (armed_) arm(0);
    }
    ArmedFault(const ArmedFault&) = delete;
    ArmedFault& operator=(const ArmedFault&) = delete;

    // Disarmed now, before the scope ends.
    void disarm() {
        arm(0);
        armed_ = false;
    }

private:
    bool armed_ = true;
};

using ArmedReadFault = ArmedFault<&platform::data::armReadFault>;
using ArmedWriteFault = ArmedFault<&platform::data::armWriteFault>;
using ArmedSyncFault = ArmedFault<&platform::data::armSyncFault>;

}  // namespace ostrel::testing
