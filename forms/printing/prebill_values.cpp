/*
 * Turns one open order into the values a pre-bill's templates print: company, table and waiter,
 * amounts, customer, then a group of fields for each printed order line. fillPreBillValues drives
 * the work and ends with fillPreBillLines, which walks PEDIDOS-R and counts. The surcharged total
 * goes from totalWithIgtf to igtfInCurrency1, and on to REDONDEARIGTF when the company asks for
 * rounding. The count may exceed the groups written, and the caller must check it before printing.
 * The order is only read here.
 */
#include "forms/printing/prebill_values.h"

#include <string>

#include "forms/common/printing/print_conversions.h"
#include "forms/common/printing/print_header_values.h"
#include "forms/common/printing/print_patterns.h"
#include "forms/common/printing/print_reads.h"
#include "forms/printing/print_groups.h"
#include "platform/log/log.h"
#include "records/empresas.h"
#include "records/pedidos_r.h"

namespace forms::printing {

using common::edited;
using common::kAmountPattern;
using records::Cajas;
using records::ConstRecordRef;
using records::Empresas;
using records::PedidosR;
using records::PedidosT;

namespace {

// Modulus that holds a rounded amount to nine whole digits.
constexpr std::int64_t kNineDigits = 1'000'000'000;

// A text shorter than two characters comes back whole, since size() - 2 would wrap around on an
// unsigned size. The result is a view into the caller's text and lives no longer than it.
std::string_view lastTwo(std::string_view text) { return text.size() < 2 ? text : text.substr(text.size() - 2); }

// The order's lines in entry order: false when PEDIDOS-R could not be read.
bool fillPreBillLines(const platform::data::DataContext& data, const PreBillFacts& facts, common::ValueTable& values,
                      int& items) {
    // The station's own desk decides which lines are left out; the format desk decides only how
    // quantities print.
    const ConstRecordRef<Cajas> station(facts.reg07Par);
    const bool groupLinesOut = station.digit(Cajas::dependentLinesPrinted) == 0;
    const bool zeroLinesOut = station.digit(Cajas::zeroLinesLeftOut) == 1;
    const bool wholeQuantity = facts.formatDesk.digit(Cajas::quantityDecimals) == 0;
    const std::string_view table = facts.header.text(PedidosT::tableCode);

    // The walk starts at the table's code followed by eight zeros, ahead of its first line. In the
    // callback, true goes on to the next record and false ends the walk.
    return common::forEachFromKey(data, PedidosR::file, std::string(table) + "00000000", [&](std::string_view bytes) {
        const ConstRecordRef<PedidosR> line(bytes);
        // The first line of another table ends the walk; without this the pre-bill would run on
        // into the next table's order.
        if (line.text(PedidosR::tableCode) != table) return false;
        const Decimal unitPrice = line.number(PedidosR::unitPrice);
        // A dependent line goes out whatever its price, unlike in the history document, where it
        // must also be priced at zero. Neither of these two skips adds to the count.
        if (groupLinesOut && line.digit(PedidosR::groupFlag) == 1) return true;
        if (zeroLinesOut && platform::values::isZero(unitPrice)) return true;
        // Every printed line counts; the size check refuses a pre-bill past
        // the groups the table holds.
        if (++items > kPreBillGroups) return true;
        const int base = common::kFirstItemField + common::kItemFields * (items - 1);
        setGroupValues(values, base,
                       {line.text(PedidosR::productCode), line.text(PedidosR::productText),
                        line.number(PedidosR::quantity), unitPrice, line.number(PedidosR::lineAmount),
                        line.number(PedidosR::listPrice), line.number(PedidosR::taxRate)},
                       wholeQuantity);
        return true;
    });
}

}  // namespace

// Adds 3 % (Decimal{3, 2} is 0.03), the surcharge cut to three decimals and the sum rounded to
// two: 10.55 gives 0.3165, cut to 0.316, then 10.866, printed as 10.87.
Decimal totalWithIgtf(Decimal total) {
    const Decimal surcharge = platform::values::truncate(total * Decimal{3, 2}, 3);
    return common::lowElevenDigits(platform::values::roundHalfAway(total + surcharge, 2));
}

// Raises an amount to the next whole unit once its cents reach 3: 12.02 stays 12.02, 12.03 becomes
// 13.00. Negative amounts come back unchanged. The result wraps past nine whole digits, so
// 999999999.50 gives 0.00.
Decimal REDONDEARIGTF(Decimal amount) {
    const auto cents = platform::values::rescale(amount, 2).units;
    if (cents < 0 || cents % 100 < 3) return amount;
    const auto whole = static_cast<std::int64_t>(cents / 100);
    return Decimal{static_cast<platform::values::int128>((whole + 1) % kNineDigits) * 100, 2};
}

// Converts the surcharged total by dividing it by the factor. With 108.50 and a factor of 35 the
// quotient is 3.10, which is returned as it stands or, when rounded, as 4.00.
Decimal igtfInCurrency1(Decimal withIgtf, Decimal factor1, bool rounded) {
    const auto quotient = platform::values::divide(withIgtf, factor1, 2);
    // A company with a zero factor still gets its pre-bill: the field prints zero and the log
    // keeps a warning.
    if (!quotient) {
        platform::log::warning("Total con IGTF en divisa 1: divisor cero, se imprime cero");
        return Decimal{0, 2};
    }
    const Decimal u = common::lowElevenDigits(*quotient);
    return rounded ? REDONDEARIGTF(u) : u;
}

// Returns the number of lines that print, or nullopt when PEDIDOS-R could not be read, by which
// time the heading and amounts are already in the table. The caller clears the table first, so
// that groups of an earlier job do not remain.
std::optional<int> fillPreBillValues(const platform::data::DataContext& data, const PreBillFacts& facts,
                                     common::ValueTable& values) {
    const auto& order = facts.header;
    const ConstRecordRef<Empresas> company(facts.regEmpPar);
    const Decimal total = order.number(PedidosT::total);
    const Decimal factor1 = company.number(Empresas::currency1ExchangeFactor);
    const Decimal addend = company.number(Empresas::equivalentAdjustment);

    common::fillCompanyValues(facts.regEmpPar, facts.regUsrPar, values);
    values.set(2, common::printedDate(facts.fechaSistema));
    common::fillTableAndWaiter(data, order.text(PedidosT::tableCode), order.code(PedidosT::waiterCode), values);

    // Worked out once, so that fields 022 and 023 rest on the same rounded total.
    const Decimal withIgtf = totalWithIgtf(total);
    values.set(22, common::printedAmount(withIgtf));
    values.set(23, common::printedAmount(
                       igtfInCurrency1(withIgtf, factor1, company.digit(Empresas::roundPreBillSurcharge) == 1)));
    // The service percentage loses its decimals: 10.50 prints as 10.
    values.set(30, edited(Decimal{platform::values::wholePart(order.number(PedidosT::servicePercentage)), 0},
                          common::kWholePattern));
    values.set(31, common::printedAmount(order.number(PedidosT::subtotal)));
    values.set(32, common::printedAmount(order.number(PedidosT::service)));
    values.set(33, common::printedAmount(total));
    // With the company's switch off, field 082 is set from a zero amount and the reference value
    // is not used.
    const Decimal inReference = company.digit(Empresas::referenceEquivalentShown) == 1
                                    ? common::totalInReference(total, company.number(Empresas::referenceValue), addend)
                                    : Decimal{0, 2};
    values.set(82, common::printedAmount(inReference));
    values.set(34, "");
    values.set(35, common::printedTime(order.text(PedidosT::createdTime)));
    values.set(43, common::printedAmount(order.number(PedidosT::tax)));
    // Subtotal plus tax, without the service: 100.00 and 16.00 give 116.00, whatever field 032
    // shows.
    values.set(45, common::printedAmount(order.number(PedidosT::subtotal) + order.number(PedidosT::tax)));
    values.set(46, common::printedAmount(order.number(PedidosT::exemptBase)));
    values.set(48, lastTwo(facts.referencia07));
    values.set(49, common::printedAmount(common::totalInCurrency1(total, factor1, addend)));
    values.set(13, common::printedAmount(
                       common::totalInCurrency2(total, factor1, company.number(Empresas::currency2ExchangeFactor))));
    setCustomerValues(data, order.text(PedidosT::customerCode), {51, false}, values);

    int items = 0;
    if (!fillPreBillLines(data, facts, values, items)) return std::nullopt;
    return items;
}

}  // namespace forms::printing
