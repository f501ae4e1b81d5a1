// A station over an emptied benchmark folder for the reports over the
// history files: every data file of the catalogue created empty, the company
// of tools/closingday in REG-EMP-PAR, working date 14/12/2026 and a clock
// standing at 12:00:00, so that two runs of a report write the same bytes.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "app/station_services.h"
#include "platform/run/recording_runner.h"
#include "platform/values/clock.h"

namespace bench {

class HistoryStation {
public:
    explicit HistoryStation(std::string_view name);
    ~HistoryStation();  // removes the folder
    HistoryStation(const HistoryStation&) = delete;
    HistoryStation& operator=(const HistoryStation&) = delete;

    platform::forms::Context& context() { return services_.context(); }
    const platform::data::DataContext& data() { return services_.data(); }
    // The bytes of "REPORTES\<name>.TXT".
    std::string report(std::string_view name) const;

private:
    std::filesystem::path folder_;
    platform::data::StationPaths paths_;
    platform::run::RecordingRunner runner_;
    platform::values::FixedClock clock_;
    app::StationServices services_;
};

// Seconds `build` takes; aborts when it answers false (no report left).
double timed(const std::function<bool()>& build);

// Whether `reference` and then `build` leave the same non-empty bytes in
// "REPORTES\<name>.TXT".
bool sameBytes(HistoryStation& station, std::string_view name, const std::function<bool()>& reference,
               const std::function<bool()>& build);

}  // namespace bench
