// The BMC family's value table; see fiscal_family_values.h.
#include "forms/common/fiscal/fiscal_family_values.h"
#include "forms/common/printing/print_conversions.h"
#include "forms/common/printing/print_patterns.h"
#include "forms/common/printing/print_reads.h"
#include "platform/text/fit.h"
#include "records/clientes.h"
#include "records/empresas.h"
#include "records/facturas_r.h"

namespace forms::common {

using platform::values::Decimal;
using records::Cajas;
using records::Clientes;
using records::ConstRecordRef;
using records::Empresas;
using records::FacturasR;
using records::FacturasT;

namespace {

constexpr std::size_t kBmcDescription = 29;
constexpr std::size_t kBmcMarkerPriceQuantity = 19;  // marker, 10 price and 8 quantity digits

// The 48-character item command: the marker, the low ten price digits, the
// eight quantity digits and 29 characters of the description.
std::optional<std::string> bmcItemCommand(char marker, Decimal price, Decimal quantity, std::string_view description) {
    // An empty result means that the price or quantity does not fit the command; both callers turn
    // it into the kAmountTooLong refusal.
    auto command = itemCommand(marker, price, quantity, description, 4);
    if (!command) return std::nullopt;
    // Cuts off the description part that itemCommand wrote, so that it can be replaced by one of
    // exactly 29 characters. The text must already have 19 characters here, since resize would
    // fill a shorter one with null characters.
    command->resize(kBmcMarkerPriceQuantity);
    return *command + platform::text::fit(description, kBmcDescription);
}

}  // namespace

// The length of the first part of a customer name, taken from the company record. Whole values
// from 1 to 50 are used as they are; anything else gives 40, so 35 stays 35 while 0 and 51 both
// become 40.
int bmcNameSplit(std::string_view regEmpPar) {
    const auto split = ConstRecordRef<Empresas>(regEmpPar).number(Empresas::fiscalLineWidth);
    const auto whole = platform::values::wholePart(split);
    return split.units < 0 || whole < 1 || whole > 50 ? 40 : static_cast<int>(whole);
}

// Has three outcomes: empty when the lines could not be read, a fill with a refusal text when a
// rate or an amount cannot be printed, and otherwise a complete fill. The caller has to check the
// refusal before using the values.
std::optional<FiscalFill> fillBmcValues(const platform::data::DataContext& data, const FiscalDocument& doc,
                                        ValueTable& values) {
    const auto& h = doc.header;
    FiscalFill fill;
    fillFamilyHeader(data, doc, values);
    const ConstRecordRef<Empresas> company(doc.regEmpPar);
    // When the company does not show the reference equivalent, a zero with two decimals is used,
    // so field 82 is set in either case.
    const Decimal inReference = company.digit(Empresas::referenceEquivalentShown) == 1
                                    ? platform::values::abs(totalInReference(
                                          h.number(FacturasT::total), company.number(Empresas::referenceValue),
                                          company.number(Empresas::equivalentAdjustment)))
                                    : Decimal{0, 2};
    values.set(82, fiscalAmount(inReference));
    // Without a customer record, fields 57, 76 and 77 are not set here and nameSplitReset keeps
    // its initial value.
    if (const auto customer = fillFamilyCustomer(data, doc, values, 40)) {
        const ConstRecordRef<Clientes> c(*customer);
        // The address's second printed line.
        values.setLiteral(57, c.text(Clientes::address).substr(Clientes::addressLineWidth, Clientes::addressLineWidth));
        const std::string name(c.text(Clientes::customerName));
        const int split = bmcNameSplit(doc.regEmpPar);
        // True when the stored width was out of range and the default replaced it: a stored 60
        // gives a split of 40 and sets the flag, a stored 35 does not.
        fill.nameSplitReset = split !=
                              static_cast<int>(platform::values::wholePart(company.number(Empresas::fiscalLineWidth)));
        // Both parts use the same split, so no character is lost or repeated: with 40, characters
        // 0 to 39 go to field 76 and the rest to 77. The name must be at least as long as the
        // split, or the second substr throws.
        values.setLiteral(76, name.substr(0, static_cast<std::size_t>(split)));
        values.setLiteral(77, name.substr(static_cast<std::size_t>(split)));
    }

    // This setting affects only the separate quantity field; the item command is built from the
    // full quantity.
    const bool wholeQuantities = doc.desk.digit(Cajas::quantityDecimals) == 0;
    int base = kFirstItemField;
    const bool read = forEachFiscalLine(data, doc, fill, base, [&](const ConstRecordRef<FacturasR>& line) {
        const Decimal rate = line.number(FacturasR::taxRate);
        // The credit note's markers, for both kinds.
        const auto marker = taxMarker(rate, doc.regIvaPar, true);
        // The return ends the work on this line only; the refusal left in fill is what the check
        // after the loop acts on. Both refusal checks come before the first set, so a refused line
        // writes none of its fields.
        if (!marker) {
            fill.refusal = unmatchedRateMessage(line.code(FacturasR::lineNumber));
            return;
        }
        const Decimal quantity = line.number(FacturasR::quantity);
        const Decimal price = line.number(FacturasR::unitPrice);
        const auto command = bmcItemCommand(*marker, price, quantity, line.text(FacturasR::description));
        if (!command) {
            fill.refusal = kAmountTooLong;
            return;
        }
        values.setLiteral(base + 1, *command);
        values.setLiteral(base + 2, line.text(FacturasR::productCode));
        values.setLiteral(base + 3, line.text(FacturasR::description));
        values.set(base + 4, itemQuantity(quantity, wholeQuantities));
        values.set(base + 5, fiscalAmount(price));
        values.set(base + 6, fiscalAmount(line.number(FacturasR::lineAmount)));
        const Decimal listPrice = line.number(FacturasR::listPrice);
        values.set(base + 7, fiscalAmount(listPrice));
        values.set(base + 8, fiscalAmount(platform::values::truncate(listPrice * quantity, 2)));
        values.set(base + 9, fiscalAmount(rate));
    });
    // A failed read is reported ahead of a refusal. The refusal test must come before the service
    // block, which could otherwise replace the message of a refused line with its own.
    if (!read) return std::nullopt;
    if (!fill.refusal.empty()) return fill;

    const Decimal service = h.number(FacturasT::service);
    if (service > Decimal{0, 0}) {
        // Decimal{1000, 3} is a quantity of 1.000, so the service is sold as one unit at its full
        // amount.
        const auto command = bmcItemCommand('0', service, Decimal{1000, 3}, "SERVICIO");
        if (!command) {
            fill.refusal = kAmountTooLong;
            return fill;
        }
        // The item is counted only once its command is known to fit, so a refused service leaves
        // the count unchanged.
        ++fill.items;
        values.setLiteral(base + 1, *command);
    }
    return fill;
}

}  // namespace forms::common
