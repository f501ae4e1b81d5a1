// The sales-by-document report; see documents_report.h.
#include "forms/reports/documents_report.h"

#include <array>

#include "forms/common/record_access.h"
#include "forms/common/reports/report_file.h"
#include "forms/common/reports/report_heading.h"
#include "forms/common/reports/report_masks.h"
#include "platform/data/data_context.h"
#include "platform/text/fit.h"
#include "platform/values/date.h"
#include "records/facturas_t.h"
#include "records/historico_t.h"

namespace forms::reports {

using common::ReportLine;
using platform::data::Spacing;
using platform::values::Decimal;
using records::FacturasT;

namespace {

// Used for the detail totals and the closing sums alike, both put at position 23, so the figures
// share one column.
constexpr std::string_view kAmountMask = "<<<,<<<,<<<,<><.<<";
// The table's width: 38 dashes from position 3 reach position 40, where the 18 characters of
// kAmountMask put at 23 end too.
constexpr std::size_t kDocumentsRule = 38;
// "Facturación" as the report's printers know it: "ó" is the byte 0xA2.
constexpr std::string_view kTotalInvoiced = "Total Facturaci\xA2n:";

// Indexed by kind - 1. The fifth text has no partner in kKindStatus, because kind 5 accepts a
// document before any status is looked up.
constexpr std::array<std::string_view, 5> kKindLines = {"DOCUMENTOS CANCELADOS", "DOCUMENTOS POR COBRAR",
                                                        "DOCUMENTOS ANULADOS", "DOCUMENTOS PENDIENTES",
                                                        "TODAS LOS DOCUMENTOS"};
constexpr std::array<char, 4> kKindStatus = {FacturasT::paid, FacturasT::sentToReceivables, FacturasT::annulled,
                                             FacturasT::issuedUnpaid};

// Compares only the first character of the status. Kind 3, for example, reads kKindStatus[2], the
// annulled one; a kind outside 1 to 5 passes nothing, so its report stays empty.
bool statusPasses(int kind, std::string_view status) {
    if (kind == 5) return true;
    if (kind < 1 || kind > 4) return false;
    return status.front() == kKindStatus[static_cast<std::size_t>(kind - 1)];
}

// Words the range for the heading. An origin outside 1 to 3 gives an empty text that is never
// written, since walk reads no document for it and the heading waits for one.
std::string rangeLine(const DocumentsRequest& r) {
    switch (r.origin) {
        case 1: return "Caja Abierta";
        case 2: return "Desde: " + r.closingFrom + "   al " + r.closingTo;
        case 3: return common::periodLine(r.dateFromText, r.dateToText);
        default: return "";
    }
}

std::string_view kindLine(int kind) {
    return kind >= 1 && kind <= 5 ? kKindLines[static_cast<std::size_t>(kind - 1)] : std::string_view();
}

ReportLine amountLine(std::string_view caption, const Decimal& amount) {
    return ReportLine().put(3, caption).put(23, common::printedOrStars(amount, kAmountMask));
}

struct Sums {
    Decimal subtotal{0, 2}, service{0, 2}, tax{0, 2}, total{0, 2};
};

// Writes the documents read from `records` until `pastEnd` says a record lies
// beyond the range; the heading before the first, the sums after the last.
class DocumentsWriter {
public:
    // Keeps references only, so the report, the heading and the request must outlive the writer,
    // as they do in buildDocumentsReport.
    DocumentsWriter(common::ReportFile& report, const common::ReportHeading& heading, const DocumentsRequest& request)
        : report_(report), heading_(heading), request_(request) {}

    // Both filters come before any output, so a document of another desk or status neither starts
    // the heading nor enters the sums.
    void take(const records::ConstRecordRef<FacturasT>& doc) {
        if (doc.code(FacturasT::issuingDesk) != request_.desk) return;
        if (!statusPasses(request_.kind, doc.text(FacturasT::status))) return;
        // The heading waits for the first document that passes. finish() tests the same flag, so
        // heading and sums appear together or not at all.
        if (!any_) writeHeading();
        any_ = true;
        // The first eight bytes of this field are the date, the same part that walk compares with
        // dateTo.
        const std::string shown = platform::values::dateToDisplay(doc.bytesOf(FacturasT::dateAndId).substr(0, 8),
                                                                  platform::values::DateParts::AsStored);
        const Decimal total = doc.number(FacturasT::total);
        report_.write(ReportLine()
                          .put(3, shown)
                          .put(14, doc.bytesOf(FacturasT::documentNumber))
                          .put(23, common::printedOrStars(total, kAmountMask)),
                      Spacing::One);
        // Every listed document counts, annulled ones included under kinds 3 and 5.
        sums_.subtotal = sums_.subtotal + doc.number(FacturasT::signedSubtotal);
        sums_.service = sums_.service + doc.number(FacturasT::signedService);
        sums_.tax = sums_.tax + doc.number(FacturasT::signedTax);
        sums_.total = sums_.total + total;
    }

    // Must run once, after the walk. The grand total is written twice, under the rule and again as
    // the last line of the breakdown.
    void finish() {
        if (!any_) return;
        report_.write(ReportLine().put(3, std::string(kDocumentsRule, '-')), Spacing::One);
        report_.write(amountLine(kTotalInvoiced, sums_.total), Spacing::One);
        report_.feed(Spacing::Two);
        report_.write(ReportLine().put(3, "---------- DETALLES ------------------"), Spacing::One);
        report_.write(amountLine("Subtotal..:", sums_.subtotal), Spacing::One);
        report_.write(amountLine("IVA.......:", sums_.tax), Spacing::One);
        // This caption stands for the service sum.
        report_.write(amountLine("En Porcentaje:", sums_.service), Spacing::One);
        report_.write(amountLine("Total General:", sums_.total), Spacing::One);
        report_.feed(Spacing::Ten);
    }

private:
    void writeHeading() {
        // 29 is the length of the title up to and including the colon; a new wording must change
        // both together.
        const std::string title = common::titleWithDesk("** Ventas por Docum. de Caja:     **", 29, request_.desk);
        common::writeReportHeading(report_, heading_, title, {rangeLine(request_), kindLine(request_.kind)},
                                   {"Fecha       Documento            Monto"}, kDocumentsRule);
    }

    common::ReportFile& report_;
    const common::ReportHeading& heading_;
    const DocumentsRequest& request_;
    Sums sums_;
    bool any_ = false;
};

// The selection of one origin over `file`, ended by the range's end (a
// failed read ends the operation, the report abandoned unfinished).
void walk(common::OpenFile& file, const DocumentsRequest& r, DocumentsWriter& writer) {
    if (!file.ok()) return;  // missing: no document
    std::string from;
    std::size_t key = 0;
    // Each origin picks the key that orders its range and the value to start from. Ten zeros start
    // the open desks at the lowest number; after a date they start at that day's first document.
    switch (r.origin) {
        case 1: from = "0000000000"; break;
        case 2: from = r.closingFrom, key = 6; break;
        case 3: from = r.dateFrom + "0000000000", key = 1; break;
        default: return;
    }
    common::KeyOrder<FacturasT> documents(file.file(), from, key);
    while (const auto* doc = documents.next()) {
        // Records come in key order, so the first one past the limit ends the walk. Both ends are
        // included, as an equal value is not greater. The comparison is of text, which follows the
        // numbers only at equal width: "00000012" sorts before "00000100", but "12" would sort
        // after "100". Origin 1 has no limit and reads to the end.
        if (r.origin == 2 && doc->bytesOf(FacturasT::closingNumber) > r.closingTo) break;
        if (r.origin == 3 && doc->bytesOf(FacturasT::dateAndId).substr(0, 8) > r.dateTo) break;
        writer.take(*doc);
    }
}

}  // namespace

bool buildDocumentsReport(platform::forms::Context& context, const DocumentsRequest& request) {
    const common::ReportHeading heading = common::reportHeading(context);
    common::ReportFile report(context, kDocumentsReportName);
    if (!report.ok()) return false;
    const auto& data = context.service<platform::data::DataContext>();
    // Either file is read through the FacturasT layout, so history records must keep its fields in
    // the same places and offer the keys that walk uses for closings and dates.
    common::OpenFile file(data, request.origin == 1 ? FacturasT::file : records::HistoricoT::file);
    DocumentsWriter writer(report, heading, request);
    walk(file, request, writer);
    writer.finish();
    return report.finish();
}

}  // namespace forms::reports
