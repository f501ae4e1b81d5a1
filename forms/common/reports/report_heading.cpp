/*
 * Gathers the company, date and time of a report's heading and writes the heading's lines to a
 * ReportFile. reportHeading() reads the registry and the clock once and returns plain strings,
 * which writeReportHeading() then places by column. writeDeskHeading() is the same heading with a
 * fixed scope line and a single line of column titles. The heading should be written before other
 * records, since the first record of a file ignores its advance.
 */
#include "forms/common/reports/report_heading.h"

#include "platform/items/registry.h"
#include "platform/log/log.h"
#include "platform/text/fit.h"
#include "platform/values/clock.h"
#include "platform/values/date.h"
#include "records/empresas.h"
#include "records/items/startup.h"
#include "records/record.h"

namespace forms::common {

using platform::data::Spacing;
using records::Empresas;

ReportHeading reportHeading(platform::forms::Context& context) {
    auto& registry = context.service<platform::items::Registry>();
    const platform::items::Item company = registry.bind(records::items::kRegEmpPar);
    const platform::items::Item workingDate = registry.bind(records::items::kFechaSistema);
    const records::ConstRecordRef<Empresas> emp(company.view());

    ReportHeading heading;
    // A two-digit code such as "01" becomes "0001" and fills columns 3 to 6, just ahead of the
    // name at 7.
    heading.companyCode = "00" + std::string(emp.code(Empresas::companyCode));
    heading.companyName = std::string(emp.text(Empresas::companyName).substr(0, 30));
    heading.taxIdLabel = std::string(emp.text(Empresas::taxIdLabel));
    heading.taxId = std::string(emp.text(Empresas::taxId));
    // The date is the working date kept in the registry, while the time below comes from the
    // clock, so the two need not belong to the same day.
    heading.date = platform::values::dateToDisplay(workingDate.view(), platform::values::DateParts::AsStored);
    std::string now;
    if (context.service<platform::values::Clock>().readTime(now)) {
        // The clock's text is cut as two digits each of hours, minutes and seconds: "143005"
        // prints as "14:30:05".
        heading.time = now.substr(0, 2) + ":" + now.substr(2, 2) + ":" + now.substr(4, 2);
    } else {
        platform::log::warning("reporte sin hora: el reloj no respondió");
        heading.time = std::string(8, ' ');
    }
    return heading;
}

void writeReportHeading(ReportFile& report, const ReportHeading& heading, std::string_view title,
                        std::initializer_list<std::string_view> scopeLines,
                        std::initializer_list<std::string_view> columns, std::size_t ruleWidth) {
    // A rule of 40 fills columns 3 to 42; put() cuts a longer one at the end of the record.
    const std::string rule(ruleWidth, '-');
    report.write(ReportLine().put(3, heading.companyCode).put(7, 36, heading.companyName), Spacing::One);
    report.write(ReportLine().put(3, 12, heading.taxIdLabel).put(14, 25, heading.taxId), Spacing::One);
    report.write(ReportLine().put(3, title), Spacing::Two);
    // Each label ends right before its value: "Fecha: " takes columns 3 to 9 and "Hora: " 22 to
    // 27.
    report.write(ReportLine().put(3, "Fecha: ").put(10, heading.date).put(22, "Hora: ").put(28, heading.time),
                 Spacing::Two);
    for (const auto line : scopeLines) report.write(ReportLine().put(3, line), Spacing::Two);
    report.write(ReportLine().put(3, rule), Spacing::Two);
    for (const auto line : columns) report.write(ReportLine().put(3, line), Spacing::One);
    report.write(ReportLine().put(3, rule), Spacing::One);
}

std::string periodLine(std::string_view fromText, std::string_view toText) {
    // Both dates are fitted to 10 characters, so the line is 31 long and ends at column 33 when
    // written from column 3.
    return "Desde: " + platform::text::fit(fromText, 10) + " al " + platform::text::fit(toText, 10);
}

std::string titleWithDesk(std::string_view title, std::size_t at, std::string_view desk) {
    std::string out(title);
    // `at` counts from 0 and the desk is written over the title, not inserted: "CAJA 00 X" with at
    // 5 and desk "07" gives "CAJA 07 X". An `at` past the end of the title throws
    // std::out_of_range.
    out.replace(at, desk.size(), desk);
    return out;
}

void writeDeskHeading(ReportFile& report, const ReportHeading& heading, std::string_view title,
                      std::string_view columns, std::size_t ruleWidth) {
    writeReportHeading(report, heading, title, {"Caja Abierta"}, {columns}, ruleWidth);
}

}  // namespace forms::common
