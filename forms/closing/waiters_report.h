// The waiters' product sub-report ("REPORTES\REPORTEPM.TXT"): how much of
// the station desk's single product each active waiter sold on the open
// desk's documents that are not annulled (desk "00": every desk), and the
// total. The heading comes before the first active waiter; a waiter who sold
// none gets no line; no active waiter leaves the file empty.
//
// The documents are read once, in key order, and grouped by waiter; the
// lines printed are those of a walk of the waiters that reads every document
// for each of them.
#pragma once

#include <string>
#include <vector>

#include "forms/common/report_closing_lines.h"
#include "platform/data/data_context.h"

namespace forms::closing {

struct WaitersReportInput {
    std::string desk;           // 2 characters; "00" every desk
    std::string singleProduct;  // 5 characters
    std::string companyCode, companyName, taxIdLabel, taxId;
    std::string workingDate;  // YYYYMMDD
    std::string time;         // HHMMSS
};

inline constexpr std::string_view kWaitersReportName = "REPORTES\\REPORTEPM.TXT";

std::vector<common::report::Line> waitersReportLines(const platform::data::DataContext& data,
                                                     const WaitersReportInput& input);

}  // namespace forms::closing
