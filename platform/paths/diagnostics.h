// The station's diagnostic settings, given on its command line and off by
// default. A station service (context().service<StationDiagnostics>()).
#pragma once

#include <string_view>

namespace platform::data {

struct StationDiagnostics {
    // The supervisor's kitchen-order test forms (--kitchen-test): they draw
    // real numbers and mark real lines, so a station started plainly has
    // neither their programs nor the options menu's button.
    bool kitchenTest = false;
};

// The setting the kitchen-order test programs are announced under.
inline constexpr std::string_view kKitchenTestSetting = "kitchen-test";

}  // namespace platform::data
