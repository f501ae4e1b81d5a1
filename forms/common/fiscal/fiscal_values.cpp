// The value table of a fiscal print job; see fiscal_values.h.
#include "forms/common/fiscal/fiscal_values.h"

#include <array>

#include "forms/common/lookup.h"
#include "forms/common/printing/print_conversions.h"
#include "forms/common/printing/print_header_values.h"
#include "forms/common/printing/print_patterns.h"
#include "forms/common/printing/print_reads.h"
#include "platform/text/fit.h"
#include "records/clientes.h"
#include "records/document_ref.h"
#include "records/empresas.h"
#include "records/facturas_r.h"
#include "records/historico_r.h"
#include "records/tasasiva.h"

namespace forms::common {

using platform::values::Decimal;
using records::Cajas;
using records::Clientes;
using records::ConstRecordRef;
using records::Empresas;
using records::FacturasR;
using records::FacturasT;

namespace {

// Turns one invoice or credit note into the numbered table entries of a fiscal print job.
// fillFiscalValues writes header, customer and payments, then walks the document lines and ends
// with the service charge as a last item. The walk and the service share `base`, the start of the
// current item block. A document that can't be printed leaves its message in FiscalFill::refusal,
// while an empty result means the lines could not be read. In both cases the table may be partly
// filled, so a caller must check both before using it.
constexpr std::size_t kCompanyText = 60;

std::string amountEdit(Decimal value) { return fiscalAmount(value); }

std::string_view first(std::string_view text, std::size_t n) { return text.substr(0, std::min(n, text.size())); }

// fillDocumentHeader has to run first: the settings after it replace some of the entries it fills
// with their fiscal form.
void fillHeader(const platform::data::DataContext& data, const FiscalDocument& doc, ValueTable& values) {
    const auto& h = doc.header;
    const ConstRecordRef<Empresas> company(doc.regEmpPar);
    fillDocumentHeader(data, {doc.reference, h, doc.regEmpPar, doc.regUsrPar}, values);
    // The fiscal entries take the company's texts to their full width.
    values.set(4, first(company.text(Empresas::companyName), kCompanyText));
    values.set(36, first(company.text(Empresas::companyName), kCompanyText));
    values.set(38, first(company.text(Empresas::headingLine2), kCompanyText));
    values.set(41, first(company.text(Empresas::headingLine3), kCompanyText));
    values.set(31, amountEdit(h.number(FacturasT::subtotal)));
    values.set(32, amountEdit(h.number(FacturasT::service)));
    values.set(33, amountEdit(h.number(FacturasT::total)));
    values.set(43, amountEdit(h.number(FacturasT::tax)));
    // Added up from the two stored amounts; the service amount is not part of this sum.
    values.set(45, amountEdit(h.number(FacturasT::subtotal) + h.number(FacturasT::tax)));
    values.set(35, printedTime(h.text(FacturasT::documentTime)));
    values.set(46, amountEdit(h.number(FacturasT::exemptBase)));
    values.set(48, records::DocumentRef::fromStored(doc.reference).lastTwo());

    const Decimal total = h.number(FacturasT::total);
    const Decimal addend = company.number(Empresas::equivalentAdjustment);
    // When the company does not show the equivalent this is zero with two decimals, so entry 82 is
    // still written under its rule, as an edited zero.
    const Decimal inReference = company.digit(Empresas::referenceEquivalentShown) == 1
                                    ? platform::values::abs(
                                          totalInReference(total, company.number(Empresas::referenceValue), addend))
                                    : Decimal{0, 2};
    if (doc.rules.referenceEntry82) values.set(82, amountEdit(inReference));
    // The factor stored in the invoice, not the company's: entry 49 follows the document's own
    // rate, while entry 82 above uses the company record's referenceValue.
    const Decimal factor1 = h.number(FacturasT::referenceValue);
    values.set(49, amountEdit(totalInCurrency1(total, factor1, addend)));
    if (doc.rules.currency2Entry)
        values.set(13, amountEdit(totalInCurrency2(total, factor1, h.number(FacturasT::currency2Factor))));
}

void fillCustomer(const platform::data::DataContext& data, const FiscalDocument& doc, ValueTable& values) {
    const auto customer = LEERCLIENTE(data, doc.header.text(FacturasT::customerCode));
    if (!customer.found) return;  // the entries stay blank
    const ConstRecordRef<Clientes> c(customer.record);
    const std::string_view address = c.text(Clientes::address);
    const std::string_view name = c.text(Clientes::customerName);
    // The further texts print their first 60 characters of 80; the name
    // also as a line of 40 and its last 10.
    constexpr std::size_t kText = 60, kNameLine = 40;
    values.setLiteral(50, c.text(Clientes::customerCode));
    values.setLiteral(51, name);
    values.setLiteral(54, c.text(Clientes::fiscalId));
    values.setLiteral(56, address.substr(0, Clientes::addressLineWidth));
    // substr throws when its start lies past the end, so the address text must be at least
    // addressLineWidth long; the cut of the name at 40 below needs the same.
    values.setLiteral(57, address.substr(Clientes::addressLineWidth, Clientes::addressLineWidth));
    values.setLiteral(59, c.text(Clientes::telephone).substr(0, kText));
    values.setLiteral(60, c.text(Clientes::furtherText1).substr(0, kText));
    values.setLiteral(62, c.text(Clientes::furtherText2).substr(0, kText));
    values.setLiteral(76, name.substr(0, kNameLine));
    values.setLiteral(77, name.substr(kNameLine));
}

// The positions place the codes side by side in entry 71, so each type keeps its column: cash and
// cheques give "EF/", six blanks, "CH/". A type with amountEntry 0 still shows in entries 70 and
// 71 and still gets its payment command.
struct PaymentType {
    std::string_view name;
    std::string_view code;  // in entry 71
    int position;           // 1-based, in entry 71; 0 none
    int amountEntry;        // 0 none
};

// Types 1 to 8; the two foreign currencies share the debit card's places.
constexpr std::array<PaymentType, 8> kPaymentTypes{{{"EFECTIVO", "EF/", 1, 67},
                                                    {"CHEQUES", "CH/", 10, 68},
                                                    {"TARJETA DEBITO", "TD/", 7, 69},
                                                    {"TARJETA CREDITO", "TC/", 4, 81},
                                                    {"BONOS", "BO/", 13, 0},
                                                    {"OTROS", "OT", 16, 0},
                                                    {"DIVISAS", "DI/", 7, 69},
                                                    {"DIVISAS2", "DI/", 7, 69}}};

// `lead` (3 characters) + digits 2-13 of the amount; nothing when the first
// digit is not zero.
std::optional<std::string> paymentCommand(std::string_view lead, Decimal amount) {
    // 1234.56 becomes "0000000123456", and the command takes the twelve digits after the first
    // zero. The largest amount that fits is 9,999,999,999.99; one cent more puts a 1 in the first
    // place and is refused.
    const std::string digits = digitText(amount, 2, 13);
    if (digits.size() > 13 || digits[0] != '0') return std::nullopt;
    return std::string(lead) + digits.substr(1);
}

}  // namespace

// The sign is dropped, and zero comes entirely from the padding: 12.5 with scale 2 and width 6
// gives "001250". The result can be longer than `width`, so a caller building a fixed-width
// command must check its size, as paymentCommand and itemCommand do.
std::string digitText(Decimal value, int scale, std::size_t width) {
    auto units = platform::values::rescale(platform::values::abs(value), scale).units;
    std::string digits;
    while (units > 0) {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(units % 10)));
        units /= 10;
    }
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

std::string fiscalAmount(Decimal value) { return printedAmount(value); }

std::string unmatchedRateMessage(std::string_view lineNumber) {
    return "Tasa de impuesto del renglón " + std::string(lineNumber) +
           " no corresponde a la impresora fiscal, documento no impreso!";
}

// A line with a price is never left out. These switches come from the station's desk in reg07Par,
// whereas fillFiscalValues takes its quantity and service switches from the document's desk.
bool lineLeftOut(const ConstRecordRef<FacturasR>& line, std::string_view reg07Par) {
    const ConstRecordRef<Cajas> station(reg07Par);
    return platform::values::isZero(line.number(FacturasR::unitPrice)) &&
           ((station.digit(Cajas::dependentLinesPrinted) == 0 && line.digit(FacturasR::groupFlag) == 1) ||
            station.digit(Cajas::zeroLinesLeftOut) == 1);
}

bool forEachFiscalLine(const platform::data::DataContext& data, const FiscalDocument& doc, FiscalFill& fill, int& base,
                       const std::function<void(const ConstRecordRef<FacturasR>&)>& line) {
    base = kFirstItemField;
    return forEachDocumentLine(
        data, doc.header.code(FacturasT::documentId),
        [&](const ConstRecordRef<FacturasR>& each) {
            // A refusal does not end the walk; the remaining lines are still visited and pass here
            // without effect, which keeps the first refusal's message. A line left out returns
            // before the count and the step of `base`, so printed lines fill consecutive blocks
            // without gaps.
            if (!fill.refusal.empty() || lineLeftOut(each, doc.reg07Par)) return;
            ++fill.items;
            line(each);
            // Advanced only after the callback, which writes relative to its own block. After two
            // printed lines `base` is kFirstItemField + 20, the block the service item then takes.
            base += kItemFields;
        },
        doc.fromHistory ? records::HistoricoR::file : FacturasR::file);
}

// For reading only; decimals beyond the pattern are cut, not rounded: 2.759 shows as 2.75. The
// item command carries three decimals and keeps 2759.
std::string itemQuantity(Decimal quantity, bool wholeQuantities) {
    return wholeQuantities ? edited(Decimal{platform::values::wholePart(quantity), 0}, kWholePattern)
                           : edited(platform::values::truncate(quantity, 2), kQuantity2Pattern);
}

void fillFamilyHeader(const platform::data::DataContext& data, const FiscalDocument& doc, ValueTable& values) {
    const auto& h = doc.header;
    fillDocumentHeader(data, {doc.reference, h, doc.regEmpPar, doc.regUsrPar}, values);
    values.set(35, printedTime(h.text(FacturasT::documentTime)));
    values.set(46, amountEdit(h.number(FacturasT::exemptBase)));
    const ConstRecordRef<Empresas> company(doc.regEmpPar);
    values.set(49, amountEdit(totalInCurrency1(h.number(FacturasT::total), h.number(FacturasT::referenceValue),
                                               company.number(Empresas::equivalentAdjustment))));
}

// The record is returned by value, so the caller can read further customer fields without a second
// lookup.
std::optional<records::Record<Clientes>> fillFamilyCustomer(const platform::data::DataContext& data,
                                                          const FiscalDocument& doc, ValueTable& values,
                                                          std::size_t addressWidth) {
    const auto customer = LEERCLIENTE(data, doc.header.text(FacturasT::customerCode));
    if (!customer.found) return std::nullopt;  // the entries stay blank
    const ConstRecordRef<Clientes> c(customer.record);
    // The printed texts are the first 50 characters of their 80.
    constexpr std::size_t kPrinted = 50;
    values.setLiteral(50, c.text(Clientes::customerCode));
    values.setLiteral(51, c.text(Clientes::customerName));
    values.setLiteral(54, c.text(Clientes::fiscalId));
    values.setLiteral(56, c.text(Clientes::address).substr(0, addressWidth));
    values.setLiteral(59, c.text(Clientes::telephone).substr(0, kPrinted));
    values.setLiteral(60, c.text(Clientes::furtherText1).substr(0, kPrinted));
    values.setLiteral(62, c.text(Clientes::furtherText2).substr(0, kPrinted));
    return customer.record;
}

int priceDigitOffset(std::string_view amountWidth) {
    if (amountWidth == "11") return 3;
    if (amountWidth == "12") return 2;
    return 4;
}

// The order decides when rates coincide: with rate1 at zero, a zero-rate line gets the zero
// marker, but with rate2 or rate3 at zero it gets theirs. A blank is a valid marker, so callers
// must test the optional and not the character.
std::optional<char> taxMarker(Decimal rate, std::string_view regIvaPar, bool creditNote) {
    using records::Tasasiva;
    const ConstRecordRef<Tasasiva> rates(regIvaPar);
    std::optional<char> marker;
    // Tested in this order, a later match winning.
    if (rate == rates.number(Tasasiva::rate1)) marker = creditNote ? '1' : '!';
    if (platform::values::isZero(rate)) marker = creditNote ? '0' : ' ';
    if (rate == rates.number(Tasasiva::rate3)) marker = creditNote ? '2' : '"';
    if (rate == rates.number(Tasasiva::rate2)) marker = creditNote ? '3' : '#';
    return marker;
}

// With offset 4, a price of 12.50 and a quantity of 1.5 give the marker, "0000001250", "00001500"
// and the description padded to 35, together 54 characters. `priceOffset` must be at least 1,
// since a negative skip would wrap to a huge unsigned value.
std::optional<std::string> itemCommand(char marker, Decimal price, Decimal quantity, std::string_view description,
                                       int priceOffset) {
    const std::string priceDigits = digitText(price, 2, 13);
    const std::string quantityDigits = digitText(quantity, 3, 8);
    const auto skipped = static_cast<std::size_t>(priceOffset - 1);
    // The digits skipped in front must all be zero: at offset 4, 99,999,999.99 fits and
    // 100,000,000.00 is refused. A price of zero passes, because find_first_not_of then returns
    // npos, which is never below `skipped`.
    if (priceDigits.size() > 13 || quantityDigits.size() > 8 || priceDigits.find_first_not_of('0') < skipped)
        return std::nullopt;
    std::string text(first(description, 35));
    text.resize(35, ' ');
    return std::string(1, marker) + priceDigits.substr(skipped, 10) + quantityDigits + text;
}

// Has two sources for the payment commands: the header's payment rows when an amount was received,
// otherwise, for status "P", one command over the whole total. A document with neither gets no
// command and no entry 71. On false, entries written so far remain in the table.
bool fillFiscalPayments(const FiscalDocument& doc, ValueTable& values) {
    const auto& h = doc.header;
    const bool receivables = h.text(FacturasT::status) == "P";
    std::string codes(60, ' ');
    int entry = 90;
    if (!platform::values::isZero(h.number(FacturasT::amountReceived))) {
        for (int r = 1; r <= FacturasT::paymentRows; ++r) {
            const auto row = FacturasT::paymentRow(r);
            const Decimal amount = h.number(row.amountPaid);
            // Rows without a positive amount use no entry, so the commands stay consecutive:
            // payments in rows 1 and 3 go to entries 90 and 91.
            if (amount <= Decimal{0, 0}) continue;
            const int type = h.digit(row.type);
            // Three blanks keep the command at its width of 15; such a row still gets a command
            // but leaves entries 70 and 71 and the amount entries alone.
            std::string lead = "   ";  // a type outside 1-8
            if (type >= 1 && type <= 8) {
                const PaymentType& t = kPaymentTypes[static_cast<std::size_t>(type - 1)];
                values.set(70, t.name);
                codes.replace(static_cast<std::size_t>(t.position - 1), t.code.size(), t.code);
                if (t.amountEntry != 0) values.set(t.amountEntry, amountEdit(amount));
                lead = "2" + std::string(h.text(row.fiscalCode));
            }
            const auto command = paymentCommand(lead, amount);
            if (!command) return false;
            values.set(entry++, *command);
        }
        // Written once after the loop, when `codes` holds the codes of all paid rows.
        values.set(71, codes);
    } else if (receivables) {
        const auto command = paymentCommand("2" + std::string(doc.desk.bytes().substr(Cajas::fiscalField.offset, 2)),
                                            h.number(FacturasT::total));
        if (!command) return false;
        values.set(90, *command);
    }
    // The last row with an amount wins: rows 1 and 3 give "103".
    for (int r = 1; r <= 6 && doc.rules.closingCode80; ++r)
        if (!platform::values::isZero(h.number(FacturasT::paymentRow(r).amountPaid)))
            values.set(80, "10" + std::to_string(r));
    // Must follow the loop, because a receivable's "107" replaces the row code; it also replaces
    // the payment name and codes set above.
    if (receivables && doc.rules.closingCode80) {
        values.set(80, "107");
        values.set(70, "CREDITO");
        values.set(71, "CREDITO");
    }
    // Set for every document that gets this far, whatever the rules say about entry 80.
    values.set(75, receivables ? "102" : "101");
    return true;
}

std::optional<FiscalFill> fillFiscalValues(const platform::data::DataContext& data, const FiscalDocument& doc,
                                           ValueTable& values) {
    fillHeader(data, doc, values);
    fillCustomer(data, doc, values);
    FiscalFill fill;
    // Payments come before the line walk, so an amount that does not fit refuses the document
    // without reading its lines.
    if (!fillFiscalPayments(doc, values)) {
        fill.refusal = kAmountTooLong;
        return fill;
    }

    const bool wholeQuantities = doc.desk.digit(Cajas::quantityDecimals) == 0;
    const std::string_view prefix = doc.creditNote ? "d" : "";
    int base = kFirstItemField;
    // Captures `base` by reference, so one helper serves each line's block and, after the walk,
    // the service item's block.
    const auto putCommand = [&](const std::string& command) {
        values.setLiteral(base + 1, std::string(prefix) + command);
    };
    const bool read = forEachFiscalLine(data, doc, fill, base, [&](const ConstRecordRef<FacturasR>& line) {
        const Decimal price = line.number(FacturasR::unitPrice);
        const Decimal rate = line.number(FacturasR::taxRate);
        const auto marker = taxMarker(rate, doc.regIvaPar, doc.creditNote);
        // The return leaves only this line's callback; the refusal is what makes forEachFiscalLine
        // skip the rest. The command is checked before the block is written, so a refused line
        // leaves its block untouched.
        if (!marker) {
            fill.refusal = unmatchedRateMessage(line.code(FacturasR::lineNumber));
            return;
        }
        const Decimal quantity = line.number(FacturasR::quantity);
        const auto command = itemCommand(*marker, price, quantity, line.text(FacturasR::description), doc.priceOffset);
        if (!command) {
            fill.refusal = kAmountTooLong;
            return;
        }
        putCommand(*command);
        values.setLiteral(base + 2, line.text(FacturasR::productCode));
        values.setLiteral(base + 3, line.text(FacturasR::description));
        values.set(base + 4, itemQuantity(quantity, wholeQuantities));
        values.set(base + 5, amountEdit(price));
        values.set(base + 6, amountEdit(line.number(FacturasR::lineAmount)));
        values.set(base + 7, amountEdit(line.number(FacturasR::listPrice)));
        values.setLiteral(base + 8, line.text(FacturasR::secondDescription));
        values.set(base + 9, amountEdit(rate));
        // One printed line with a blank second description is enough to set this for the whole
        // document.
        if (platform::text::isBlank(line.text(FacturasR::secondDescription))) fill.blankComment = true;
    });
    if (!read) return std::nullopt;
    // Leaving here also keeps a line's refusal from being replaced by one from the service item.
    if (!fill.refusal.empty()) return fill;

    const Decimal service = doc.header.number(FacturasT::service);
    // The desk's switch has effect only for printers whose rules set serviceSwitch; for the others
    // the service is printed whatever the desk says.
    const bool serviceLeftOut = doc.rules.serviceSwitch && doc.desk.digit(Cajas::noFiscalService) == 1;
    if (service > Decimal{0, 0} && !serviceLeftOut) {
        // The service goes out under the marker taxMarker gives a zero rate, with a quantity of
        // 1.000, which itemCommand writes as "00001000".
        const auto command = itemCommand(doc.creditNote ? '0' : ' ', service, Decimal{1000, 3}, "SERVICIO",
                                         doc.priceOffset);
        if (!command) {
            fill.refusal = kAmountTooLong;
            return fill;
        }
        // Counted by hand, since the walk counts document lines only. The service block receives
        // its command alone, without readable entries, and does not affect blankComment.
        ++fill.items;
        putCommand(*command);
    }
    return fill;
}

}  // namespace forms::common
