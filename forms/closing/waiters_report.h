// The waiters' product sub-report ("REPORTES\REPORTEPM.TXT"): how much of
// the station desk's single product each active waiter sold on the open
// desk's documents that are not annulled (desk "00": every desk), and the
// total. The heading comes before the first active waiter; a waiter who sold
// none gets no line; no active waiter leaves the file empty.
//
// The documents and their lines are each read once, in key order; the lines
// printed are those of a walk of the waiters that reads every document for
// each of them.
#pragma once

#include <string>
#include <string_view>

#include "forms/common/reports/report_heading.h"
#include "platform/data/data_context.h"
#include "platform/paths/paths.h"

namespace forms::closing {

inline constexpr std::string_view kWaitersReportName = "REPORTEPM";

// Writes the report whole; false (logged) when it could not be written.
bool writeWaitersReport(const platform::data::StationPaths& paths, const platform::data::DataContext& data,
                        const common::ReportHeading& heading, std::string_view desk, std::string_view singleProduct);

}  // namespace forms::closing
