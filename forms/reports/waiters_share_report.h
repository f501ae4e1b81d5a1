// The sales-by-waiter report, "REPORTES\VMESONEROS.TXT": for each waiter 001
// to 999 with paid ("C") documents of the open desks, the waiters'
// percentage of the sum of their subtotals, cut to cents, and the total of
// the printed amounts. The dates only label the report.
//
// Sums are exact and a figure beyond its printed field prints stars. A
// missing data file reads as empty; one that cannot be read leaves no
// report at all (logged).
#pragma once

#include <string>

#include "platform/forms/context.h"
#include "platform/values/decimal.h"

namespace forms::reports {

inline constexpr std::string_view kWaitersShareReportName = "VMESONEROS";

struct WaitersShareRequest {
    std::string desk;  // two characters; blank or "00": every desk
    std::string dateFromText, dateToText;
    platform::values::Decimal percentage{0, 2};
    int firstWaiter = 0;     // 0: no lower bound
    int lastWaiter = 0;      // 0: no upper bound
    bool printTotal = true;  // the total line and the blank line after it
};

// Writes the report; false when it was abandoned (no file left).
bool buildWaitersShareReport(platform::forms::Context& context, const WaitersShareRequest& request);

}  // namespace forms::reports
