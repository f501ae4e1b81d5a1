// The sales by document by the plain walk; see reference_walks.h.
#include <algorithm>
#include <string>
#include <vector>

#include "forms/common/record_access.h"
#include "forms/common/reports/report_file.h"
#include "forms/common/reports/report_heading.h"
#include "forms/common/reports/report_masks.h"
#include "platform/data/data_context.h"
#include "records/historico_t.h"
#include "tests/forms/reports/reference_walks.h"

namespace ostrel::testing::reports {

using forms::common::KeyOrder;
using forms::common::OpenFile;
using forms::common::ReportLine;
using platform::data::Spacing;
using platform::values::Decimal;
using records::HistoricoT;

namespace {

// The mask is 18 characters wide, so an amount put at column 23 ends at column 40, level with the
// 38 dashes that start at column 3.
constexpr std::string_view kMask = "<<<,<<<,<<<,<><.<<";

struct Listed {
    std::string key;  // date and id (unique): the order of the list
    std::string number;
    Decimal subtotal, service, tax, total;
};

// Kinds 1 to 4 each take one status, 5 takes every record, and a number outside 1 to 5 takes none.
bool kindTakes(int kind, char status) {
    switch (kind) {
        case 1: return status == 'C';
        case 2: return status == 'P';
        case 3: return status == 'A';
        case 4: return status == ' ';
        default: return kind == 5;
    }
}

// The key starts with the date as YYYYMMDD, so comparing text compares dates. Both ends of the
// range are included.
bool inRange(const forms::reports::DocumentsRequest& r, const records::ConstRecordRef<HistoricoT>& h) {
    const std::string_view date = h.bytesOf(HistoricoT::dateAndId).substr(0, 8);
    return date >= r.dateFrom && date <= r.dateTo;
}

ReportLine amount(std::string_view caption, const Decimal& value) {
    return ReportLine().put(3, caption).put(23, forms::common::printedOrStars(value, kMask));
}

}  // namespace

// The result is false if the report or the sales file cannot be opened, otherwise whatever
// finishing the report gives.
bool writeDocumentsReference(platform::forms::Context& context, const forms::reports::DocumentsRequest& request) {
    const auto heading = forms::common::reportHeading(context);
    forms::common::ReportFile report(context, forms::reports::kDocumentsReportName);
    OpenFile file(context.service<platform::data::DataContext>(), HistoricoT::file);
    if (!report.ok() || !file.ok()) return false;
    std::vector<Listed> listed;
    KeyOrder<HistoricoT> every(file.file(), "");
    while (const auto* h = every.next()) {
        // The status is the record's first byte. Desk, kind and date are tested on each record
        // read, with no narrowing by key.
        if (h->code(HistoricoT::issuingDesk) != request.desk || !kindTakes(request.kind, h->bytes().front()) ||
            !inRange(request, *h))
            continue;
        listed.push_back({std::string(h->bytesOf(HistoricoT::dateAndId)),
                          std::string(h->bytesOf(HistoricoT::documentNumber)), h->number(HistoricoT::signedSubtotal),
                          h->number(HistoricoT::signedService), h->number(HistoricoT::signedTax), h->number(HistoricoT::total)});
    }
    // The walk follows the file's own key, so the list is put in date order here. Equal keys do
    // not occur, so the unstable sort still gives one fixed order.
    std::sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) { return a.key < b.key; });
    // An empty list ends the report before any heading or totals. This also guards the caption
    // lookup below, since a kind outside 1 to 5 lists nothing.
    if (listed.empty()) return report.finish();

    // The order must match the numbers in kindTakes: kind 1 reads entry 0, the status C caption.
    const char* kinds[] = {"DOCUMENTOS CANCELADOS", "DOCUMENTOS POR COBRAR", "DOCUMENTOS ANULADOS",
                           "DOCUMENTOS PENDIENTES", "TODAS LOS DOCUMENTOS"};
    const std::string range = forms::common::periodLine(request.dateFromText, request.dateToText);
    // The title has 29 characters up to and including the colon, so that number must change with
    // its wording.
    forms::common::writeReportHeading(
        report, heading, forms::common::titleWithDesk("** Ventas por Docum. de Caja:     **", 29, request.desk),
        {range, kinds[request.kind - 1]}, {"Fecha       Documento            Monto"}, 38);
    Decimal subtotal{0, 2}, service{0, 2}, tax{0, 2}, total{0, 2};
    for (const auto& d : listed) {
        const std::string date = d.key.substr(0, 8);
        report.write(ReportLine()
                         .put(3, date.substr(6, 2) + "/" + date.substr(4, 2) + "/" + date.substr(0, 4))
                         .put(14, d.number)
                         .put(23, forms::common::printedOrStars(d.total, kMask)),
                     Spacing::One);
        // The four sums are kept apart: the total adds up the records' own totals and is not
        // worked out from subtotal, service and tax.
        subtotal = subtotal + d.subtotal;
        service = service + d.service;
        tax = tax + d.tax;
        total = total + d.total;
    }
    report.write(ReportLine().put(3, std::string(38, '-')), Spacing::One);
    // The byte A2 is the accented o of the DOS code pages, and the escape stops there because n is
    // no hex digit. The same sum is printed again as the last line of the details.
    report.write(amount("Total Facturaci\xA2n:", total), Spacing::One);
    report.feed(Spacing::Two);
    report.write(ReportLine().put(3, "---------- DETALLES ------------------"), Spacing::One);
    report.write(amount("Subtotal..:", subtotal), Spacing::One);
    report.write(amount("IVA.......:", tax), Spacing::One);
    report.write(amount("En Porcentaje:", service), Spacing::One);
    report.write(amount("Total General:", total), Spacing::One);
    report.feed(Spacing::Ten);
    return report.finish();
}

}  // namespace ostrel::testing::reports
