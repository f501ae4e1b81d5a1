// Header values of the printed document: the fields every stored document
// shares (forms/common/print_header_values.h), and the document form's own:
// the number without zeros, the percentages, the time, the tax rate and the
// totals converted with the document's factors (fields 012, 013, 019, 020,
// 035, 047-049, 082).
#include "forms/common/printing/print_conversions.h"
#include "forms/common/printing/print_header_values.h"
#include "forms/common/printing/print_patterns.h"
#include "forms/printing/document_values.h"
#include "records/document_ref.h"
#include "records/empresas.h"
#include "records/mesas.h"
#include "platform/values/whole_number.h"

namespace forms::printing {

using common::edited;
using common::kAmountPattern;
using platform::values::Decimal;
using records::ConstRecordRef;
using records::Empresas;
using records::FacturasT;

// Runs the shared header filler first and then sets the form's own fields, so a field written by
// both keeps the value set here. The filler also hands back the record of the document's table,
// which supplies the copies count returned at the end.
int fillHeaderValues(const platform::data::DataContext& data, const DocumentFacts& facts, common::ValueTable& values) {
    const auto& doc = facts.header;
    const auto table = common::fillDocumentHeader(data, {facts.reference, doc, facts.regEmpPar, facts.regUsrPar},
                                                  values);
    const ConstRecordRef<Empresas> company(facts.regEmpPar);
    const auto ref = records::DocumentRef::fromStored(facts.reference);

    // Going through a number drops the leading zeros: 0001234 becomes 1234. A number part that
    // cannot be read as a whole number is printed from 0.
    values.set(12, edited(Decimal{platform::values::wholeNumber(ref.number()).value_or(0), 0}, common::kNumberPattern));
    values.set(19, edited(doc.number(FacturasT::discountPercentage), kAmountPattern));
    values.set(20, edited(doc.number(FacturasT::surchargePercentage), kAmountPattern));
    const Decimal total = doc.number(FacturasT::total);
    const Decimal addend = company.number(Empresas::equivalentAdjustment);
    // Only a company with the switch at 1 gets the conversion, printed as a magnitude even for a
    // negative total. In the other case field 082 is still written, from a zero amount.
    const Decimal inReference = company.digit(Empresas::referenceEquivalentShown) == 1
                                    ? platform::values::abs(common::totalInReference(
                                          total, company.number(Empresas::referenceValue), addend))
                                    : Decimal{0, 2};
    values.set(82, edited(inReference, kAmountPattern));
    values.set(35, common::printedTime(doc.text(FacturasT::documentTime)));
    // A first value only: fillLineValues runs later and replaces field 047 with the rate of a
    // taxed line. Compact documents keep this one.
    values.set(47, edited(doc.number(FacturasT::appliedTaxRate), kAmountPattern));
    values.set(48, ref.lastTwo());
    // The document's own stored factor serves both conversions below, while the addend comes from
    // the company record and enters only the first.
    const Decimal factor1 = doc.number(FacturasT::referenceValue);
    values.set(49, edited(common::totalInCurrency1(total, factor1, addend), kAmountPattern));
    values.set(
        13, edited(common::totalInCurrency2(total, factor1, doc.number(FacturasT::currency2Factor)), kAmountPattern));
    return static_cast<int>(platform::values::wholePart(table.record.number(records::Mesas::documentCopies)));
}

}  // namespace forms::printing
