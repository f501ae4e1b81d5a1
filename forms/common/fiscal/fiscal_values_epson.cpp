// The Epson family's value table; see fiscal_family_values.h.
#include "forms/common/fiscal/fiscal_family_values.h"
#include "forms/common/printing/print_patterns.h"
#include "forms/common/printing/print_reads.h"
#include "records/document_ref.h"
#include "records/facturas_r.h"
#include "records/impresoras.h"

namespace forms::common {

using platform::values::Decimal;
using records::ConstRecordRef;
using records::FacturasR;
using records::FacturasT;

namespace {

// `digits` digits of |value| with `scale` decimals; nothing when it has more.
std::optional<std::string> fixedDigits(Decimal value, int scale, std::size_t digits) {
    // digitText does not cut a value that is too large, so the length shows whether it fits. With
    // scale 2 and 9 digits, 1234567.89 gives "123456789", while 12345678.90 needs ten digits and
    // gives nothing.
    std::string text = digitText(value, scale, digits);
    if (text.size() > digits) return std::nullopt;
    return text;
}

}  // namespace

std::optional<FiscalFill> fillEpsonValues(const platform::data::DataContext& data, const FiscalDocument& doc,
                                          ValueTable& values) {
    const auto& h = doc.header;
    FiscalFill fill;
    fillFamilyHeader(data, doc, values);
    values.set(48, records::DocumentRef::fromStored(doc.reference).lastTwo());
    // The service for the printer: "0" and nine digits, units to millions.
    const auto service = fixedDigits(h.number(FacturasT::service), 2, 9);
    // The service is checked before the customer and the lines, so an amount that does not fit
    // ends the job early. The fill is returned with its refusal because an empty result is kept
    // for lines that could not be read.
    if (!service) {
        fill.refusal = kAmountTooLong;
        return fill;
    }
    values.set(32, "0" + *service);
    fillFamilyCustomer(data, doc, values, 50);
    // Fields 80 to 83 are set for credit notes only. The time is shortened to hours and minutes:
    // "143005" becomes "14:30".
    if (doc.creditNote) {
        values.set(80, ConstRecordRef<records::Impresoras>(doc.printerRecord).text(records::Impresoras::printerName));
        values.set(81, records::DocumentRef::fromStored(doc.reference).number());
        values.set(82, h.text(FacturasT::dateAndId).substr(0, 8));
        const std::string time = std::string(h.text(FacturasT::documentTime));
        values.set(83, time.substr(0, 2) + ":" + time.substr(2, 2));
    }

    int base = kFirstItemField;
    const bool read = forEachFiscalLine(data, doc, fill, base, [&](const ConstRecordRef<FacturasR>& line) {
        const Decimal rate = line.number(FacturasR::taxRate);
        const auto quantity = fixedDigits(line.number(FacturasR::quantity), 3, 7);
        const auto price = fixedDigits(line.number(FacturasR::unitPrice), 2, 10);
        // The limits are seven digits with three decimals for the quantity, up to 9999.999, and
        // ten with two for the price, up to 99999999.99. Both are tested before any field of the
        // line is set.
        if (!quantity || !price) {
            fill.refusal = kAmountTooLong;
            return;
        }
        values.setLiteral(base + 2, line.text(FacturasR::productCode));
        values.setLiteral(base + 3, line.text(FacturasR::description));
        values.set(base + 4, *quantity);
        values.set(base + 5, *price);
        values.set(base + 6, fiscalAmount(line.number(FacturasR::lineAmount)));
        values.set(base + 7, fiscalAmount(line.number(FacturasR::listPrice)));
        const std::string rateDigits = digitText(rate, 2, 4);
        // A rate of 16.00 gives "1600". A zero or negative rate gives "0000", since the digits
        // alone would not show a minus sign.
        values.set(base + 8, rate > Decimal{0, 0} ? rateDigits.substr(rateDigits.size() - 4) : "0000");
        values.set(base + 9, fiscalAmount(rate));
    });
    if (!read) return std::nullopt;
    // No service item is added after the lines, because the service already went out in field 32.
    // The fill may still carry a refusal from one of the lines.
    return fill;
}

}  // namespace forms::common
