// The clock a scripted station reads: the system clock until the script's
// first `clock` line, then a fixed clock frozen at each `clock` line's moment,
// or failing every read after `clock fail` until the next `clock` line.
#pragma once

#include <atomic>

#include "platform/headless/script.h"
#include "platform/values/clock.h"

namespace platform::script {

class StationClock final : public values::Clock {
public:
    void apply(const ClockSetting& setting);

    bool readDate(std::string& yymmdd) override;
    bool readTime(std::string& hhmmsscc) override;

private:
    values::Clock& current();

    values::SystemClock system_;
    values::FixedClock fixed_;
    std::atomic<bool> fixedInUse_{false};
};

}  // namespace platform::script
