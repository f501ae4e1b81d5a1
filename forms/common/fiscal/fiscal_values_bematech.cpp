// The Bematech family's value table; see fiscal_family_values.h.
#include <array>

#include "forms/common/fiscal/fiscal_family_values.h"
#include "forms/common/printing/print_conversions.h"
#include "forms/common/printing/print_patterns.h"
#include "forms/common/printing/print_reads.h"
#include "platform/values/mask.h"
#include "records/document_ref.h"
#include "records/empresas.h"
#include "records/facturas_r.h"

namespace forms::common {

using platform::values::Decimal;
using records::Cajas;
using records::ConstRecordRef;
using records::Empresas;
using records::FacturasR;
using records::FacturasT;

namespace {

// Amounts of eleven integer digits; prices and quantities with a decimal
// comma and no sign.
constexpr std::string_view kWideAmount = "ZZ,ZZZ,ZZZ,ZZ9.99-";
constexpr std::string_view kCommaPrice = "ZZZZZZZZZZ9,99";
constexpr std::string_view kCommaQuantity = "ZZZZ9,999";

constexpr std::array<std::string_view, 6> kPaymentNames{"EFECTIVO", "CHEQUE", "DEBITO", "CREDITO", "BONOS", "OTROS"};

std::string wide(Decimal value) { return edited(value, kWideAmount); }
// The pattern has no sign position, so the absolute value is edited and a negative price prints
// the same as a positive one.
std::string commaPrice(Decimal value) {
    return platform::values::editScreen(platform::values::abs(value), kCommaPrice);
}
std::string commaQuantity(Decimal value) {
    return platform::values::editScreen(platform::values::abs(value), kCommaQuantity);
}

// The name of the last payment row of types 1 to 6 with an amount, when
// anything was received.
std::string_view lastPaymentName(const records::Record<FacturasT>& h) {
    // The view stays valid after the return because it points into the static payment names. It
    // stays empty when nothing was received, and also when no row qualifies.
    std::string_view name;
    if (platform::values::isZero(h.number(FacturasT::amountReceived))) return name;
    for (int r = 1; r <= FacturasT::paymentRows; ++r) {
        const auto row = FacturasT::paymentRow(r);
        const int type = h.digit(row.type);
        // The range test on the type also keeps the index inside the six names: type 3 reads index
        // 2, "DEBITO". The loop does not stop at a match, so a later row replaces an earlier one;
        // with amounts in a type 1 row and then a type 4 row the result is "CREDITO".
        if (type >= 1 && type <= 6 && h.number(row.amountPaid) > Decimal{0, 0})
            name = kPaymentNames[static_cast<std::size_t>(type - 1)];
    }
    return name;
}

}  // namespace

// Sets the header and customer fields first, then one group of item fields per line, then a
// further item for the service charge. An empty result means that the lines could not be read; the
// table may already hold values by then, so the caller must not print from it.
std::optional<FiscalFill> fillBematechValues(const platform::data::DataContext& data, const FiscalDocument& doc,
                                             ValueTable& values) {
    const auto& h = doc.header;
    FiscalFill fill;
    fillFamilyHeader(data, doc, values);
    const Decimal subtotal = h.number(FacturasT::subtotal), tax = h.number(FacturasT::tax);
    values.set(31, wide(subtotal));
    values.set(32, wide(h.number(FacturasT::service)));
    values.set(33, digitText(h.number(FacturasT::total), 2, 13));
    values.set(43, wide(tax));
    values.set(45, wide(subtotal + tax));
    values.set(46, wide(h.number(FacturasT::exemptBase)));
    values.set(48, records::DocumentRef::fromStored(doc.reference).lastTwo());
    const ConstRecordRef<Empresas> company(doc.regEmpPar);
    values.set(49, wide(totalInCurrency1(h.number(FacturasT::total), h.number(FacturasT::referenceValue),
                                         company.number(Empresas::equivalentAdjustment))));
    fillFamilyCustomer(data, doc, values, 50);
    values.set(70, lastPaymentName(h));
    // The date is cut as YYYYMMDD: "20240315" gives day "15", month "03" and the two-digit year
    // "24". std::string::substr throws when the start lies past the end, so the header must supply
    // at least six date characters and four time characters.
    const std::string date(h.text(FacturasT::dateAndId).substr(0, 8));
    const std::string time(h.text(FacturasT::documentTime));
    values.set(84, date.substr(6, 2));
    values.set(85, date.substr(4, 2));
    values.set(86, date.substr(2, 2));
    values.set(87, time.substr(0, 2));
    values.set(88, time.substr(2, 2));
    values.set(89, time.substr(4, 2));

    const bool wholeQuantities = doc.desk.digit(Cajas::quantityDecimals) == 0;
    int base = kFirstItemField;
    // The lambda captures base by reference and reads it afresh for each line, so the field group
    // a line lands in is whatever base holds at that call. The service item below uses the value
    // base has when the loop ends.
    const bool read = forEachFiscalLine(data, doc, fill, base, [&](const ConstRecordRef<FacturasR>& line) {
        const Decimal quantity = line.number(FacturasR::quantity);
        const Decimal listPrice = line.number(FacturasR::listPrice);
        values.setLiteral(base + 2, line.text(FacturasR::productCode));
        values.setLiteral(base + 3, line.text(FacturasR::description));
        // With no quantity decimals set on the desk the whole part alone is printed; otherwise the
        // quantity shows three decimals after a comma.
        values.set(base + 4, wholeQuantities ? edited(Decimal{platform::values::wholePart(quantity), 0}, kWholePattern)
                                             : commaQuantity(quantity));
        values.set(base + 5, commaPrice(line.number(FacturasR::unitPrice)));
        values.set(base + 6, wide(line.number(FacturasR::lineAmount)));
        values.set(base + 7, wide(listPrice));
        // The product is cut to two decimals, not rounded: 1.99 times 1.255 is 2.49745 and prints
        // as 2.49.
        values.set(base + 8, wide(platform::values::truncate(listPrice * quantity, 2)));
        // The rate's last four digits: two integer digits, a comma, two decimals.
        const std::string rate = digitText(line.number(FacturasR::taxRate), 2, 4);
        // digitText can return more digits than the width asked for, so the last four are taken
        // from the end. A rate of 16.00 gives "1600" and is set as "16,00".
        const std::string four = rate.substr(rate.size() - 4);
        values.set(base + 9, four.substr(0, 2) + "," + four.substr(2, 2));
    });
    if (!read) return std::nullopt;

    const Decimal service = h.number(FacturasT::service);
    // A positive service charge is printed as one more item of quantity 1 and rate zero, and
    // fill.items must count it along with the lines. The literal "1,000" has the shape
    // commaQuantity gives, so both quantity styles match the lines above. Fields 6 to 8 of the
    // group are not set for it.
    if (service > Decimal{0, 0}) {
        ++fill.items;
        values.set(base + 2, "SER");
        values.set(base + 3, "SERVICIO");
        values.set(base + 4, wholeQuantities ? edited(Decimal{1, 0}, kWholePattern) : std::string("1,000"));
        values.set(base + 5, commaPrice(service));
        values.set(base + 9, "00,00");
    }
    return fill;
}

}  // namespace forms::common
