// The sales-by-waiter report; see waiters_share_report.h.
#include "forms/reports/waiters_share_report.h"

#include <array>

#include "forms/common/record_access.h"
#include "forms/common/reports/report_file.h"
#include "forms/common/reports/report_heading.h"
#include "forms/common/reports/report_masks.h"
#include "forms/reports/waiter_settings.h"
#include "platform/data/data_context.h"
#include "platform/text/fit.h"
#include "records/facturas_t.h"
#include "records/mesoneros.h"

namespace forms::reports {

using common::ReportLine;
using platform::data::Spacing;
using platform::values::Decimal;
using records::FacturasT;
using records::Mesoneros;

namespace {

constexpr std::size_t kShareRule = 40;
constexpr int kWaiters = 999;

// A code read as a number: each character its digit, so blanks read 0.
int codeNumber(std::string_view code) {
    int value = 0;
    // The low four bits of a digit character are its value and those of a blank are 0, so " 12"
    // gives 12. The remainder by 10 keeps other characters to one digit.
    for (const char c : code) value = value * 10 + (static_cast<unsigned char>(c) & 0x0F) % 10;
    return value;
}

// An entry that loadWaiters did not fill keeps "000" and an empty name, and prints so if documents
// add to its sum.
struct WaiterEntry {
    std::string code = "000";
    std::string name;
    Decimal sum{0, 2};
};

using WaiterTable = std::array<WaiterEntry, kWaiters + 1>;  // by code; entry 0 unused

// The waiters from the first code on, to the last code when there is one.
void loadWaiters(const platform::data::DataContext& data, const WaitersShareRequest& r, WaiterTable& table) {
    common::OpenFile file(data, Mesoneros::file);
    if (!file.ok()) return;
    // A first waiter of 0 gives "000", the start of the codes.
    common::KeyOrder<Mesoneros> waiters(file.file(), waiterCodeText(r.firstWaiter));
    while (const auto* waiter = waiters.next()) {
        const int code = codeNumber(waiter->code(Mesoneros::waiterCode));
        // The codes come in ascending order, so the first one beyond the range ends the reading.
        if (r.lastWaiter != 0 && code > r.lastWaiter) break;
        // Keeps the index inside the table, which has places 0 to 999.
        if (code < 1 || code > kWaiters) continue;
        table[static_cast<std::size_t>(code)].code = std::string(waiter->code(Mesoneros::waiterCode));
        table[static_cast<std::size_t>(code)].name = std::string(waiter->text(Mesoneros::waiterName));
    }
}

}  // namespace

// Works in two passes: the documents are added into the table by waiter, then the table is printed
// in the order of the codes. The waiters are loaded first, so that names are at hand whatever
// order the documents come in.
bool buildWaitersShareReport(platform::forms::Context& context, const WaitersShareRequest& request) {
    const common::ReportHeading heading = common::reportHeading(context);
    common::ReportFile report(context, kWaitersShareReportName);
    if (!report.ok()) return false;
    const auto& data = context.service<platform::data::DataContext>();
    WaiterTable table;
    loadWaiters(data, request, table);

    common::OpenFile file(data, FacturasT::file);
    // Desk 0, from "00" or blanks, takes the documents of every desk.
    const int desk = codeNumber(request.desk);
    bool any = false;
    if (file.ok()) {
        // The key is the waiter's code followed by a date; eight zeros start before any date of
        // the first waiter.
        common::KeyOrder<FacturasT> documents(file.file(), waiterCodeText(request.firstWaiter) + "00000000",
                                              FacturasT::waiterDateKey);
        while (const auto* doc = documents.next()) {
            if (doc->text(FacturasT::status) != "C") continue;
            const int waiter = codeNumber(doc->code(FacturasT::waiterCode));
            // The bounds are compared as numbers, and a bound of 0 is no bound. Documents outside
            // are passed over without ending the walk.
            if (request.firstWaiter != 0 && waiter < request.firstWaiter) continue;
            if (request.lastWaiter != 0 && waiter > request.lastWaiter) continue;
            if (desk != 0 && codeNumber(doc->code(FacturasT::issuingDesk)) != desk) continue;
            // The heading waits for the first document that passes the filters, so a report
            // without any stays empty.
            if (!any) {
                const std::string period = common::periodLine(request.dateFromText, request.dateToText);
                common::writeReportHeading(report, heading,
                                           common::titleWithDesk("** Ventas por Mesoneros..:     **", 29,
                                                                 platform::text::fit(request.desk, 2)),
                                           {period}, {"Mesonero                           Monto"}, kShareRule);
                any = true;
            }
            // A code outside 1 to 999 has no place in the table and adds to no sum, though its
            // document has already brought the heading.
            if (waiter >= 1 && waiter <= kWaiters) {
                auto& entry = table[static_cast<std::size_t>(waiter)];
                entry.sum = entry.sum + doc->number(FacturasT::signedSubtotal);
            }
        }
    }
    if (!any) return report.finish();

    Decimal total{0, 2};
    for (int code = 1; code <= kWaiters; ++code) {
        const auto& entry = table[static_cast<std::size_t>(code)];
        // Leaves out waiters without documents and those whose amounts cancel out, such as 50.00
        // and -50.00.
        if (platform::values::isZero(entry.sum)) continue;
        // The share of each waiter is cut to cents before it is added up.
        const Decimal share = platform::values::isZero(request.percentage)
                                  ? Decimal{0, 2}
                                  : platform::values::truncate(entry.sum * request.percentage * Decimal{1, 2}, 2);
        report.write(ReportLine()
                         .put(3, entry.code)
                         .put(8, 24, entry.name)
                         .put(26, common::printedOrStars(share, common::kMaskAmount17)),
                     Spacing::One);
        // Adding the cut shares makes the total agree with the printed column: at 12.50 %, two
        // sums of 10.05 give 1.25 each and 2.50 in total, where 20.10 cut once would give 2.51.
        total = total + share;
    }
    // With a percentage of 0 each waiter prints a share of 0.00, the total is 0 and this line is
    // left out.
    if (!platform::values::isZero(total) && request.printTotal) {
        report.write(ReportLine().put(8, "Totales:").put(26, common::printedOrStars(total, common::kMaskAmount17)),
                     Spacing::Two);
        report.feed(Spacing::One);
    }
    // Closes the page with or without the total line, as long as the heading was printed.
    report.feed(Spacing::Ten);
    return report.finish();
}

}  // namespace forms::reports
