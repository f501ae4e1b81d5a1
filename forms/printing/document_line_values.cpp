// Document line values: one block of ten fields per printed line from field
// 101 on (codes and descriptions stored literally), the lines filtered by the
// station desk's switches, and the footer fields 046, 047 and 078.
#include "forms/common/printing/print_patterns.h"
#include "forms/common/printing/print_reads.h"
#include "forms/printing/document_values.h"
#include "records/empresas.h"

namespace forms::printing {

using common::edited;
using common::kAmountPattern;
using platform::values::Decimal;
using records::Cajas;
using records::ConstRecordRef;
using records::Empresas;
using records::FacturasR;
using records::FacturasT;

namespace {

// The trailing blanks count. The comparison in quantityForm includes the length, so a bare "NIT"
// would not equal a ten-character blank-padded field.
constexpr std::string_view kNitLabel = "NIT       ";

enum class QuantityForm { Whole, TwoDecimals, ThreeDecimals };

// The company's label is tested first and overrides the desk: with that label, a desk set to no
// decimals still prints three. For other companies the desk's line format matters only once its
// decimals switch is not 0.
QuantityForm quantityForm(const DocumentFacts& facts) {
    const ConstRecordRef<Empresas> company(facts.regEmpPar);
    if (company.text(Empresas::taxIdLabel) == kNitLabel) return QuantityForm::ThreeDecimals;
    if (facts.desk.digit(Cajas::quantityDecimals) == 0) return QuantityForm::Whole;
    return facts.desk.digit(Cajas::documentLineFormat) == 1 ? QuantityForm::ThreeDecimals : QuantityForm::TwoDecimals;
}

// The whole form cuts the decimals and does not round, so 2,75 prints as 2.
std::string editedQuantity(Decimal quantity, QuantityForm form) {
    switch (form) {
        case QuantityForm::Whole:
            return edited(Decimal{platform::values::wholePart(quantity), 0}, common::kWholePattern);
        case QuantityForm::TwoDecimals: return edited(quantity, common::kQuantity2Pattern);
        case QuantityForm::ThreeDecimals: break;
    }
    return edited(quantity, common::kQuantity3Pattern);
}

}  // namespace

// Walks the document's lines and gives each printed one the next block of ten fields: the first
// description goes to field 103, the second to 113. Returns the number of blocks filled, which the
// job uses to size the page.
std::optional<int> fillLineValues(const platform::data::DataContext& data, const DocumentFacts& facts,
                                  common::ValueTable& values) {
    const ConstRecordRef<Cajas> station(facts.reg07Par);
    const ConstRecordRef<Empresas> company(facts.regEmpPar);
    // The two switches have opposite senses: 0 here leaves dependent lines out, while 1 in the
    // next one leaves zero-priced lines out. Both are read from the station's own desk, whereas
    // the quantity form follows the desk in facts.desk.
    const bool dependentLinesOut = station.digit(Cajas::dependentLinesPrinted) == 0;
    const bool zeroLinesOut = station.digit(Cajas::zeroLinesLeftOut) == 1;
    const std::string_view companyProduct = company.text(Empresas::separatelyTotalledProduct);
    const QuantityForm form = quantityForm(facts);

    int items = 0;
    int base = common::kFirstItemField;
    Decimal companyProductTotal{0, 2};
    const bool read = common::forEachDocumentLine(
        data, facts.header.code(FacturasT::documentId), [&](const ConstRecordRef<FacturasR>& line) {
            const Decimal unitPrice = line.number(FacturasR::unitPrice);
            const bool zeroPrice = platform::values::isZero(unitPrice);
            // Only a zero unit price can leave a line out; a dependent line with a price is
            // printed whatever the switches say. The return comes before any counting, so a
            // skipped line uses no block, leaves no gap and adds nothing to the company product
            // total.
            if (zeroPrice && ((dependentLinesOut && line.digit(FacturasR::groupFlag) == 1) || zeroLinesOut)) return;
            ++items;
            const Decimal quantity = line.number(FacturasR::quantity);
            const Decimal listPrice = line.number(FacturasR::listPrice);
            const Decimal taxRate = line.number(FacturasR::taxRate);
            // Takes the single stored character as it stands, without reading it as a number.
            values.setLiteral(base + 1, line.bytes().substr(FacturasR::priceNumber.offset, 1));
            values.setLiteral(base + 2, line.text(FacturasR::productCode));
            values.setLiteral(base + 3, line.text(FacturasR::description));
            values.set(base + 4, editedQuantity(quantity, form));
            values.set(base + 5, common::printedAmount(unitPrice));
            values.set(base + 6, common::printedAmount(line.number(FacturasR::lineAmount)));
            values.set(base + 7, common::printedAmount(listPrice));
            // Cut to two decimals, not rounded: 3,33 x 1,5 = 4,995 gives 4,99. The magnitude is
            // taken of the list price alone, so the product keeps the sign of the quantity.
            const Decimal extended = platform::values::truncate(platform::values::abs(listPrice) * quantity, 2);
            values.set(base + 8, common::printedAmount(extended));
            const std::string rate = common::printedAmount(taxRate);
            values.set(base + 9, rate);
            // Each taxed line overwrites the field, so the last one printed decides it. If no
            // printed line is taxed, the rate from the header stage remains.
            if (taxRate > Decimal{0, 0}) values.set(47, rate);
            // The magnitude is taken after every addition, not once at the end: a total of 30,00
            // followed by a line of -50,00 becomes 20,00. The order of the lines can therefore
            // change the result when signs are mixed.
            if (line.text(FacturasR::productCode) == companyProduct)
                companyProductTotal = common::lowElevenDigits(
                    platform::values::abs(companyProductTotal + line.number(FacturasR::lineAmount)));
            base += common::kItemFields;
        });
    // A failed read leaves before the footer fields are set, and blocks already filled stay in the
    // table; the caller must drop the job.
    if (!read) return std::nullopt;

    // The separately totalled product is taken out of the exempt base and shown in field 078: a
    // base of 500,00 with 80,00 of that product prints 420,00 here. It depends on the finished
    // walk for the total.
    const Decimal exempt = platform::values::abs(facts.header.number(FacturasT::exemptBase) - companyProductTotal);
    values.set(46, common::printedAmount(exempt));
    values.set(78, edited(companyProductTotal, kAmountPattern));
    return items;
}

}  // namespace forms::printing
