// The kardex by the plain walk; see reference_walks.h.
#include <string>

#include "forms/common/record_access.h"
#include "forms/common/reports/report_file.h"
#include "forms/common/reports/report_heading.h"
#include "forms/common/reports/report_masks.h"
#include "platform/data/data_context.h"
#include "platform/text/fit.h"
#include "records/detalles.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/historico_r.h"
#include "records/historico_t.h"
#include "records/productos.h"
#include "tests/forms/reports/reference_walks.h"

namespace ostrel::testing::reports {

using forms::common::findByKey;
using forms::common::KeyOrder;
using forms::common::OpenFile;
using forms::common::ReportLine;
using platform::data::Spacing;
using platform::values::Decimal;
using namespace records;

namespace {

// The header of a line read again: only an annulled one leaves it out.
bool headerAnnulled(OpenFile& headers, const ConstRecordRef<FacturasR>& line) {
    // Without a header file no line can be shown to be annulled, so the lines still count.
    if (!headers.ok()) return false;
    const auto header = findByKey<FacturasT>(headers.file(), line.bytesOf(FacturasR::documentId));
    // A line whose header is not found counts as well; the lookup must succeed before the status
    // is read.
    return header && header->text(FacturasT::status) == "A";
}

// The mask holds up to 99999.99 in eight columns and the sign takes a ninth, so -2 prints as
// "2.00-" after four blanks. A value too large fills all nine columns with stars, the place of the
// sign included.
std::string quantity(const Decimal& value) {
    constexpr std::string_view mask = "ZZZZ9.99";
    const std::string shown = forms::common::printedOrStars(value, mask);
    return shown.front() == '*' ? std::string(9, '*') : shown + forms::common::printedSign(value, mask);
}

// The sums start at zero with three decimals. The final quantity is not kept but worked out when
// the line is written.
struct Figures {
    Decimal opening{0, 3}, entries{0, 3}, exits{0, 3};
};

// Adds one product's open lines, history lines and movements to f, which the caller passes in at
// zero. A source that does not open adds nothing. The code must have its full stored width,
// because it is compared byte for byte and has a date appended to it.
void walkProduct(const platform::data::DataContext& data, const std::string& code,
                 const forms::reports::KardexRequest& r, Figures& f) {
    OpenFile openHeaders(data, FacturasT::file), historyHeaders(data, HistoricoT::file);
    if (OpenFile open(data, FacturasR::file); open.ok()) {
        KeyOrder<FacturasR> lines(open.file(), code, 2);
        while (const auto* line = lines.next()) {
            if (line->bytesOf(FacturasR::productCode) != code) break;
            // Open lines are exits whatever their date; the period is not consulted here.
            if (line->text(FacturasR::status) != "A" && !headerAnnulled(openHeaders, *line))
                f.exits = f.exits + line->number(FacturasR::quantity);
        }
    }
    if (OpenFile history(data, HistoricoR::file); history.ok()) {
        // Starting at the code plus eight zeros passes over lines with a blank date, since a blank
        // sorts below "0".
        KeyOrder<FacturasR> lines(history.file(), code + "00000000", 3);
        while (const auto* line = lines.next()) {
            if (line->bytesOf(FacturasR::productKey4) != code) break;
            // An annulled line is left before the end test, so one dated past the end does not
            // stop the walk.
            if (line->text(FacturasR::status) == "A") continue;
            const std::string_view date = line->bytesOf(FacturasR::issueDate);
            if (!headerAnnulled(historyHeaders, *line)) {
                // Dates are yyyymmdd text, so comparing them as strings follows the calendar. A
                // sale before the period lowers the opening.
                if (date < r.dateFrom) f.opening = f.opening - line->number(FacturasR::quantity);
                else if (date <= r.dateTo) f.exits = f.exits + line->number(FacturasR::quantity);
            }
            // The end is tested after counting. With a period from 20250316 to 20250310, a line of
            // 20250312 still lowers the opening by its quantity, and then the walk stops.
            if (date > r.dateTo) break;
        }
    }
    if (OpenFile movements(data, Detalles::file); movements.ok()) {
        KeyOrder<Detalles> walk(movements.file(), code + "00000000", 2);
        while (const auto* m = walk.next()) {
            if (m->bytesOf(Detalles::productCode) != code) break;
            if (m->text(Detalles::status) == "A") continue;
            const std::string_view date = m->bytesOf(Detalles::movementDate);
            const Decimal q = m->number(Detalles::quantity);
            switch (m->number(Detalles::kind).units) {
                case Detalles::entry:
                    if (date < r.dateFrom) f.opening = f.opening + q;
                    else if (date <= r.dateTo) f.entries = f.entries + q;
                    break;
                case Detalles::exit:
                    if (date < r.dateFrom) f.opening = f.opening - q;
                    else if (date <= r.dateTo) f.exits = f.exits + q;
                    break;
                // Other kinds add nothing, but this leaves only the switch, so their date can
                // still end the walk below.
                default: break;
            }
            if (date > r.dateTo) break;
        }
    }
}

}  // namespace

// Lists the products in one walk and runs walkProduct() for each one listed. The order in the
// request decides only whether the code range applies, not the sequence. Returns false if the
// report or the product file does not open.
bool writeKardexReference(platform::forms::Context& context, const forms::reports::KardexRequest& request) {
    const auto heading = forms::common::reportHeading(context);
    forms::common::ReportFile report(context, forms::reports::kKardexReportName);
    const auto& data = context.service<platform::data::DataContext>();
    OpenFile products(data, Productos::file);
    if (!report.ok() || !products.ok()) return false;
    const bool bounded = request.order == 1 && !platform::text::isBlank(request.rangeTo);
    const std::string from = request.order == 1 ? platform::text::fit(request.rangeFrom, 20) : "";
    const std::string to = platform::text::fit(request.rangeTo, 20);
    bool any = false;
    KeyOrder<Productos> walk(products.file(), from);
    while (const auto* p = walk.next()) {
        const std::string code(p->bytesOf(Productos::productCode));
        if (bounded && code > to) break;
        // Only a stock of exactly zero passes this filter; a negative one is left out too.
        if (request.onlyWithoutStock && !platform::values::isZero(p->number(Productos::stock))) continue;
        // The heading waits for the first listed product, so a report with none stays empty.
        if (!any)
            forms::common::writeReportHeading(
                report, heading, "** Reporte de Kardex Lineal  **",
                {forms::common::periodLine(request.dateFromText, request.dateToText)},
                {"Cod.  Nombre del Producto               ", "Inicial   Entradas   Salidas     Final  "}, 40);
        any = true;
        report.write(ReportLine().put(3, 7, code).put(9, 32, p->bytesOf(Productos::productName)), Spacing::One);
        Figures f;
        walkProduct(data, code, request, f);
        // Columns 3, 13, 23 and 33 leave one blank between quantities nine wide. The last is
        // opening plus entries minus exits.
        report.write(ReportLine()
                         .put(3, quantity(f.opening))
                         .put(13, quantity(f.entries))
                         .put(23, quantity(f.exits))
                         .put(33, quantity(f.opening + f.entries - f.exits)),
                     Spacing::One);
    }
    if (any) report.feed(Spacing::Ten);
    return report.finish();
}

}  // namespace ostrel::testing::reports
