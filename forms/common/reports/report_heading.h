// The heading of the desk reports (expenses, audits, sales per waiter): the
// company and its tax id, the report's title, the working date beside the
// clock's time, "Caja Abierta" and the column heads between two rules.
// The date is FECHA-SISTEMA, never the clock's.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "forms/common/reports/report_file.h"
#include "platform/forms/context.h"

namespace forms::common {

struct ReportHeading {
    std::string companyCode;  // three digits: "00" and the company's one
    std::string companyName;  // its first 30 characters
    std::string taxIdLabel;   // 10
    std::string taxId;        // 12
    std::string date;         // DD/MM/YYYY
    std::string time;         // HH:MM:SS; blank when the clock could not be read (logged)
};

// From REG-EMP-PAR, FECHA-SISTEMA and the station clock, read now.
ReportHeading reportHeading(platform::forms::Context& context);

// The heading of the report dialogs' files, at column 3: company (advance 1),
// tax id (1), `title` (2), date and time (2), each of `scopeLines` (2: the
// range, "Caja Abierta" or "Desde: ... al ...", and any line more), a rule of
// `ruleWidth` hyphens (2), each of `columns` (1) and the rule again (1).
void writeReportHeading(ReportFile& report, const ReportHeading& heading, std::string_view title,
                        std::initializer_list<std::string_view> scopeLines,
                        std::initializer_list<std::string_view> columns, std::size_t ruleWidth);

// "Desde: " and the first 10 characters of `fromText`, " al " and the first
// 10 of `toText`: the period line of the dated reports.
std::string periodLine(std::string_view fromText, std::string_view toText);

// `title` with `desk` written over it from 0-based position `at`.
std::string titleWithDesk(std::string_view title, std::size_t at, std::string_view desk);

// Lines 1 to 8 at column 3: company (advance 1), tax id (1), `title` (2),
// date and time (2), "Caja Abierta" (2), a rule of `ruleWidth` hyphens (2),
// `columns` (1), the rule again (1).
void writeDeskHeading(ReportFile& report, const ReportHeading& heading, std::string_view title,
                      std::string_view columns, std::size_t ruleWidth);

}  // namespace forms::common
