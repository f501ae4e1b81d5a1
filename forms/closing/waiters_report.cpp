// The waiters' product sub-report; see waiters_report.h.
#include "forms/closing/waiters_report.h"

#include <algorithm>
#include <map>

#include "forms/common/record_access.h"
#include "forms/common/reports/report_file.h"
#include "platform/text/fit.h"
#include "platform/values/mask.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/mesoneros.h"

namespace forms::closing {

using platform::values::Decimal;
using records::FacturasR;
using records::FacturasT;
using records::Mesoneros;

namespace {

// Nine characters: five integer places, the point and three decimals.
constexpr std::string_view kQuantityMask = "<<<<>.<<<";

// The low five integer digits and three decimals; zero prints blank.
std::string quantity(Decimal value) {
    // The blanks match the mask's length, so the column keeps its width.
    if (platform::values::isZero(value)) return std::string(kQuantityMask.size(), ' ');
    const Decimal whole = platform::values::pow10(5);
    Decimal kept = platform::values::abs(value);
    // Drops what exceeds five integer digits: 123456.789 divided by 100000 gives 1, and taking
    // away 100000 leaves 23456.789. The sign went with abs, so a negative quantity prints as its
    // magnitude.
    if (const auto over = platform::values::divide(kept, whole, 0)) kept = kept - *over * whole;
    return platform::values::editPrint(kept, kQuantityMask);
}

// captionWidth counts from column 3: 14 ends at column 16, 11 at column 13. The quantity always
// starts at 18.
common::ReportLine quantityLine(std::string_view caption, std::size_t captionWidth, Decimal value) {
    return common::ReportLine().put(3, 2 + captionWidth, caption).put(18, quantity(value));
}

// What each waiter sold of `product` on the desk's documents that are not
// annulled: the documents' waiters read once, then their lines in one pass,
// each file in a single read.
std::map<std::string, Decimal> soldByWaiter(const platform::data::DataContext& data, std::string_view desk,
                                            std::string_view product) {
    const bool everyDesk = desk == "00";
    // The lowest document id of the desk: "02" gives "0200000000". The lines' scan adds "000" to
    // it, as their key goes on after the document id.
    const std::string from = everyDesk ? std::string("0000000000") : std::string(desk) + "00000000";
    std::map<std::string, std::string, std::less<>> waiterOf;  // document id -> waiter code
    {
        common::OpenFile file(data, FacturasT::file);
        common::scanFrom<FacturasT>(file, from, [&](const records::ConstRecordRef<FacturasT>& doc) {
            // Returning false ends the scan. Ids are ordered by desk, so the first document of
            // another desk means the wanted ones are finished.
            if (!everyDesk && doc.code(FacturasT::issuingDesk) != desk) return false;
            // Annulled documents are left out of the map, and that absence is what later drops
            // their lines.
            if (doc.text(FacturasT::status)[0] != FacturasT::annulled)
                waiterOf.emplace(doc.key(0), doc.code(FacturasT::waiterCode));
            return true;
        });
    }
    std::map<std::string, Decimal> sold;
    common::OpenFile file(data, FacturasR::file);
    common::scanFrom<FacturasR>(file, from + "000", [&](const records::ConstRecordRef<FacturasR>& line) {
        if (!everyDesk && line.code(FacturasR::issuingDesk) != desk) return false;
        // Compared at full width, so the caller must pass the code padded as the file stores it.
        // Other products return true to go on with the scan.
        if (line.text(FacturasR::productCode) != product) return true;
        const auto document = waiterOf.find(line.code(FacturasR::documentId));
        if (document == waiterOf.end()) return true;
        // The first line of a waiter creates his entry at zero; later lines add to it.
        Decimal& total = sold[document->second];
        total = total + line.number(FacturasR::quantity);
        return true;
    });
    return sold;
}

}  // namespace

bool writeWaitersReport(const platform::data::StationPaths& paths, const platform::data::DataContext& data,
                        const common::ReportHeading& heading, std::string_view desk, std::string_view singleProduct) {
    using platform::data::Spacing;
    common::ReportFile report(paths, kWaitersReportName);
    common::OpenFile waiters(data, Mesoneros::file);
    if (!waiters.ok()) return report.finish();
    // Five characters plus 15 spaces make the 20-character code that the comparison in
    // soldByWaiter needs.
    const auto sold = soldByWaiter(data, desk, platform::text::fit(singleProduct, 5) + std::string(15, ' '));
    std::string title = platform::text::fit("** Ventas por Mesonero Caja:", 35);
    // The title is fixed at 35 characters; desk "02" gives "** Ventas por Mesonero Caja: 02  **".
    title.replace(29, 2, platform::text::fit(desk, 2));
    title.replace(33, 2, "**");
    Decimal total{};
    bool headed = false, any = false;
    common::KeyOrder<Mesoneros> order(waiters.file(), "000");
    while (const auto* waiter = order.next()) {
        if (waiter->digit(Mesoneros::status) == 1) continue;
        // Comes before the sales test, so active waiters who sold nothing still bring out the
        // heading, without total or feed.
        if (!headed) common::writeDeskHeading(report, heading, title, "Nombre               Cant.", 40);
        headed = true;
        const auto found = sold.find(std::string(waiter->code(Mesoneros::waiterCode)));
        if (found == sold.end() || platform::values::isZero(found->second)) continue;
        // Just the printed lines are totalled: sales under an inactive waiter, or a code not in
        // the waiters' file, are not in this sum.
        total = total + found->second;
        any = true;
        report.write(quantityLine(waiter->text(Mesoneros::waiterName), 14, found->second), Spacing::One);
    }
    if (any) {
        report.write(common::ReportLine().put(3, std::string(40, '-')), Spacing::One);
        report.write(quantityLine("Total.....:", 11, total), Spacing::One);
        report.feed(Spacing::Ten);
    }
    return report.finish();
}

}  // namespace forms::closing
