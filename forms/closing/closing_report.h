// The closing report of a desk ("REPORTES\CI-" + closing number + ".TXT"):
// the heading, the computer's totals, the counted money, the differences,
// the details, the summary and, by the station desk's switches, the paid
// documents by table type, the sales by user, the kitchen-order counts and
// the day's logins. Built as lines from the desk's figures and the values
// read for it; written whole, so that a missing or partial report is never
// printed.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "forms/closing/closing_figures.h"
#include "forms/common/reports/report_closing_lines.h"
#include "forms/common/reports/report_heading.h"
#include "platform/data/data_context.h"
#include "platform/paths/paths.h"

namespace forms::closing {

struct ReportUser {
    std::string code;  // 12 characters
    std::string name;  // 28 characters
};

struct LoginEntry {
    std::string userName;  // 30 characters
    std::string time;      // HHMMSScc
    std::string kind;      // "ENTRADA", "SALIDA"
};

struct ClosingReportInput {
    std::string desk;               // 2 characters
    std::string closingNumber;      // 8 digits
    std::string tipoCierre;         // 20 characters
    common::ReportHeading heading;  // company, tax id, date and time
    std::string workingDate;        // YYYYMMDD, for the day's logins
    // Switches of the station's own desk.
    bool waitersShareLine = true;               // 290 not 0
    bool tableTypes = false;                    // 180
    bool salesByUser = false;                   // 257
    bool kitchenCounts = false;                 // 293
    bool userLog = false;                       // 281
    std::array<std::string, 9> tableTypeNames;  // read for the types printed
    std::vector<ReportUser> users;
    std::array<std::string, 12> printerNames;  // blank for a code with no active printer
    std::array<Decimal, 12> kitchenCounters{};
    std::vector<LoginEntry> logins;
};

std::vector<common::report::Line> closingReportLines(const DeskFigures& figures, const ClosingReportInput& input);

// The names of the table types that have paid documents with a subtotal;
// "???.." for a type not on file, marked "*", or a file that cannot be read.
std::array<std::string, 9> tableTypeNames(const platform::data::DataContext& data, const DeskFigures& figures);

// The LOGIN entries of `date`, in key order; none when the file cannot be read.
std::vector<LoginEntry> loginsOf(const platform::data::DataContext& data, std::string_view date);

// "CI-" + the closing number: the report "REPORTES\CI-nnnnnnnn.TXT".
std::string closingReportName(std::string_view closingNumber);

// Writes `lines` as the whole report `name` ("REPORTES\" + name + ".TXT");
// false (logged) when it could not be written, and then no file of that
// name is left.
bool writeReportFile(const platform::data::StationPaths& paths, std::string_view name,
                     const std::vector<common::report::Line>& lines);

}  // namespace forms::closing
