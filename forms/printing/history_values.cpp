// The history document's heading and footer values, its tax summary lines
// and payment summary, and the item builder over HISTORICO-R.
#include "forms/printing/history_values.h"

#include "forms/common/printing/print_bolivares.h"
#include "forms/common/printing/print_header_values.h"
#include "forms/common/printing/print_patterns.h"
#include "forms/common/printing/print_reads.h"
#include "forms/printing/payment_types.h"
#include "forms/printing/print_groups.h"
#include "platform/text/fit.h"
#include "records/document_ref.h"
#include "records/historico_r.h"
#include "records/mesas.h"

namespace forms::printing {

using common::edited;
using common::kAmountPattern;
using platform::values::Decimal;
using records::Cajas;
using records::ConstRecordRef;
using records::FacturasR;
using records::FacturasT;

namespace {

// Caps the groups written, not the lines counted: a document with 53 printing lines fills 50
// groups and fillLines still returns 53, so the excess shows in the count.
constexpr int kGroups = 50;
// Types 1 to 6 index kPaymentTypes from 0. Its seventh entry, "DIVISAS", stays out of the summary;
// raising this to 7 would let its "OI" land on the same position 16 as the "OT" of type 6.
constexpr int kTypesSummarised = 6;

// The rate label's "12" replaced by the decree rate's first two digits at `at`.
std::string withRate(std::string line, std::size_t at, std::string_view rate) {
    // Swaps two characters for two, so the amount at the end of the line keeps its column. The
    // ",00" of the label stays as it is: a rate starting with "16" prints "16,00%".
    line.replace(at, 2, platform::text::fit(rate, 2));
    return line;
}

// Walks the reference's lines in HISTORICO-R, read through the FacturasR layout, and returns how
// many print; nullopt means the walk failed, which is not the same as 0 lines.
std::optional<int> fillLines(const platform::data::DataContext& data, const HistoryFacts& facts,
                             common::ValueTable& values) {
    // Two desks decide here: the station's own desk says whether dependent lines are left out, the
    // format desk whether quantities print whole.
    const bool groupLinesOut = ConstRecordRef<Cajas>(facts.reg07Par).digit(Cajas::dependentLinesPrinted) == 0;
    const bool wholeQuantity = facts.formatDesk.digit(Cajas::quantityDecimals) == 0;
    int items = 0;
    const bool read = common::forEachDocumentLine(
        data, facts.reference,
        [&](const ConstRecordRef<FacturasR>& line) {
            // A flagged line is dropped only when its unit price is zero as well; one with a price
            // of its own prints and takes a number. The return comes before the count, so dropped
            // lines leave no gap in the numbering.
            const Decimal unitPrice = line.number(FacturasR::unitPrice);
            if (groupLinesOut && line.bytes()[FacturasR::groupFlag.offset] == '1' &&
                platform::values::isZero(unitPrice))
                return;
            if (++items > kGroups) return;
            const int base = common::kFirstItemField + common::kItemFields * (items - 1);
            // The item number is padded to three digits, 7 giving "007". The check above keeps it
            // at 50 or less, so the padding length cannot go below zero.
            const std::string counter = std::to_string(items);
            values.set(base + 1, std::string(3 - counter.size(), '0') + counter);
            setGroupValues(values, base,
                           {line.text(FacturasR::productCode), line.text(FacturasR::description),
                            line.number(FacturasR::quantity), unitPrice, line.number(FacturasR::lineAmount),
                            line.number(FacturasR::listPrice), line.number(FacturasR::taxRate)},
                           wholeQuantity);
        },
        records::HistoricoR::file);
    if (!read) return std::nullopt;
    return items;
}

}  // namespace

std::string summaryLine(std::string_view label, Decimal value) {
    std::string line = platform::text::fit(label, common::kSummaryLine);
    common::EDITARBOLIVARES(value, line);
    return line;
}

// Clears both fields first, so a document with no amount received leaves them empty. Otherwise the
// label in 070 is that of the last row that counts, while 071 gathers the codes of every such row:
// rows of type 1 and then 3 give "TARJETA DEBITO" and "EF/   TD/".
void fillPaymentSummary(const records::Record<FacturasT>& header, common::ValueTable& values) {
    values.set(70, "");
    values.set(71, "");
    if (platform::values::isZero(header.number(FacturasT::amountReceived))) return;
    std::string codes(common::kSummaryLine, ' ');
    for (int i = 1; i <= FacturasT::paymentRows; ++i) {
        const auto row = FacturasT::paymentRow(i);
        // Rows with a zero or negative amount name no payment type.
        if (header.number(row.amountPaid) <= Decimal{0, 0}) continue;
        const int type = header.digit(row.type);
        if (type < 1 || type > kTypesSummarised) continue;
        const PaymentType& t = kPaymentTypes[static_cast<std::size_t>(type - 1)];
        values.set(70, t.label);
        // Positions count from 1, the string from 0. Each code overwrites as many blanks as it has
        // characters, so the field keeps its width and two rows of one type show the code once.
        codes.replace(static_cast<std::size_t>(t.position - 1), t.code.size(), t.code);
    }
    values.set(71, codes);
}

// The heading, customer, payment and summary fields are set before the lines are read, so on
// nullopt the table is already partly filled and is not fit to print.
std::optional<FilledValues> fillHistoryValues(const platform::data::DataContext& data, const HistoryFacts& facts,
                                              common::ValueTable& values) {
    const auto& doc = facts.header;
    FilledValues filled;
    const auto table = common::fillDocumentHeader(data, {facts.reference, doc, facts.regEmpPar, facts.regUsrPar},
                                                  values);
    // A table not on file is a blank record: no copies.
    filled.copies = static_cast<int>(platform::values::wholePart(table.record.number(records::Mesas::documentCopies)));
    values.set(35, common::printedTime(doc.text(FacturasT::documentTime)));
    values.set(46, common::printedAmount(doc.number(FacturasT::exemptBase)));
    values.set(47, common::printedAmount(doc.number(FacturasT::appliedTaxRate)));
    values.set(48, records::DocumentRef::fromStored(facts.reference).lastTwo());
    setCustomerValues(data, doc.text(FacturasT::customerCode), {53, true}, values);
    fillPaymentSummary(doc, values);

    const std::string_view rate = facts.ivaDecreto2602;
    // The service charge is added to the exempt base: a service of 10.00 and a base of 40.00 print
    // as 50.00.
    values.set(90, summaryLine("EXENTO (E)", doc.number(FacturasT::service) + doc.number(FacturasT::exemptBase)));
    // The offsets 6 and 7 are where "12" starts in each label, counted from 0. Changing a label's
    // text means changing its offset too.
    values.set(91, withRate(summaryLine("BI G (12,00%)", doc.number(FacturasT::taxableBase)), 6, rate));
    values.set(92, withRate(summaryLine("IVA G (12,00%)", doc.number(FacturasT::tax)), 7, rate));
    values.set(93, summaryLine("TOTAL", doc.number(FacturasT::total)));
    values.set(94, summaryLine("EFECTIVO", doc.number(FacturasT::total)));

    const auto items = fillLines(data, facts, values);
    if (!items) return std::nullopt;
    filled.items = *items;
    return filled;
}

}  // namespace forms::printing
