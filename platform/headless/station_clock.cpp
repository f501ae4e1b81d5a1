// The scripted station clock (see station_clock.h).
#include "platform/headless/station_clock.h"

#include <cstdio>

namespace platform::script {

// Sends each date or time read to the system clock or the fixed clock, as one flag decides. The
// flag is raised after the fixed clock is set up and is never lowered, so the first setting leaves
// the system clock for good.
void StationClock::apply(const ClockSetting& setting) {
    if (setting.fail) {
        fixed_.fail();
    } else {
        char date[16], time[16];
        std::snprintf(date, sizeof date, "%04d%02d%02d", setting.year, setting.month, setting.day);
        // Zero padding keeps the digits in place: 9:05:03.07 becomes "09050307".
        std::snprintf(time, sizeof time, "%02d%02d%02d%02d", setting.hour, setting.minute, setting.second,
                      setting.hundredths);
        fixed_.set(date, time);
    }
    fixedInUse_ = true;
}

values::Clock& StationClock::current() {
    if (fixedInUse_) return fixed_;
    return system_;
}

bool StationClock::readDate(std::string& yymmdd) { return current().readDate(yymmdd); }
bool StationClock::readTime(std::string& hhmmsscc) { return current().readTime(hhmmsscc); }

}  // namespace platform::script
