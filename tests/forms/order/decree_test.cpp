// The decree-2602 tax button on the real order screen: each taxed line of
// the table toggled between the general rate and the decree rate that the
// order's subtotal picks (below the threshold rate 2, at or above it rate 3),
// exempt lines and unknown rates kept; nothing once the order has a customer.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "records/items/order_entry.h"
#include "records/pedidos_r.h"
#include "records/tasasiva.h"
#include "tests/forms/order/order_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/decimals.h"

namespace {

using ordertest::OrderStation;
using platform::values::Decimal;
using platform::values::parseDecimal;
using records::Empresas;
using records::PedidosR;
namespace items = records::items;

using ostrel::testing::d;

// Builds one order line of table 0012 as record bytes. The quantity is 1.000, so the amount serves
// as unit price, line amount and list price alike, and the subtotal is the plain sum of the
// amounts.
std::string decreeLine(const char* time, int number, const char* rate, const char* amount) {
    records::Record<PedidosR> r;
    r.setText(PedidosR::tableCode, "0012");
    r.setText(PedidosR::entryTime, time);
    r.setText(PedidosR::lineTableCode, "0012");
    // Two zeros are put before the number whatever its length: 1 gives "001", but 10 would give
    // four characters, so `number` must stay a single digit.
    r.setCode(PedidosR::lineNumber, std::string(2, '0') + std::to_string(number));
    r.setText(PedidosR::productCode, "P");
    r.setText(PedidosR::productText, "PLATO");
    r.move(PedidosR::quantity, d("1.000"));
    r.move(PedidosR::unitPrice, d(amount));
    r.move(PedidosR::lineAmount, d(amount));
    r.move(PedidosR::taxRate, d(rate));
    r.move(PedidosR::listPrice, d(amount));
    r.setText(PedidosR::comboLinkTime, "00000000");
    return std::string(r.bytes());
}

// Reads back the rate stored for one line. The key is the table code padded with 16 spaces to 20
// bytes, then the entry time. The result is dereferenced unchecked, so the line must exist.
Decimal rateOf(const OrderStation& station, const char* time) {
    const auto found = station.find(PedidosR::file, std::string("0012") + std::string(16, ' ') + time);
    return records::ConstRecordRef<PedidosR>(*found).number(PedidosR::taxRate);
}

// Only the first line's amount varies between cases; the other three lines add 0.20, 0.10 and
// 0.20, the fixed 0.50.
struct ToggleCase {
    const char* name;
    const char* firstAmount;  // the subtotal is this plus 0.50
    const char* firstRateAfter;
};

// The limit is set to 2.00. The subtotals are 1.00 + 0.50 = 1.50, 1.50 + 0.50 = 2.00 and 2.50 +
// 0.50 = 3.00, so the middle case pins down that a subtotal equal to the limit takes rate 3.
const ToggleCase kDecreeButtonTogglesCases[] = {
    {"below the threshold", "1.00", "8.00"},
    {"equal to it", "1.50", "12.00"},
    {"above it", "2.50", "12.00"},
};

void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }

class DecreeButtonToggles : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(DecreeButtonToggles, TogglesEachTaxedLineByTheSubtotalAndKeepsTheOthers) {
    const ToggleCase& c = GetParam();
    OrderStation station({.company = {{Empresas::decree2602, '1'}}});
    // The company record is copied out of its item, changed and set back whole, which keeps the
    // decree flag given to the constructor.
    records::Record<records::Empresas> company(station.item(items::kRegEmpPar).view());
    company.move(Empresas::decree2602AmountLimit, d("2.00"));
    station.item(items::kRegEmpPar).set(company.bytes());
    // The four rates must differ from one another, since a line is told apart only by the rate it
    // carries.
    records::Record<records::Tasasiva> rates;
    rates.move(records::Tasasiva::rate1, d("16.00"));
    rates.move(records::Tasasiva::rate2, d("8.00"));
    rates.move(records::Tasasiva::rate3, d("12.00"));
    rates.move(records::Tasasiva::rate4, d("0.00"));
    station.item(items::kRegIvaPar).set(rates.bytes());
    station.put("PEDIDOS-T", ordertest::orderHeader("0012", "007"));
    // One line for each kind: at the general rate, exempt, at a rate that is none of the four, and
    // already at a decree rate.
    station.load(PedidosR::file,
                 {decreeLine("10000000", 1, "16.00", c.firstAmount), decreeLine("10000100", 2, "0.00", "0.20"),
                  decreeLine("10000200", 3, "9.99", "0.10"), decreeLine("10000300", 4, "8.00", "0.20")});
    const auto run = station.run("click btnIva\nclick BtnMesas\n", "frmPedidos");
    ASSERT_EQ(run.exitStatus, 0) << c.name << run.transcript << run.diagnostics;
    EXPECT_EQ(rateOf(station, "10000000"), d(c.firstRateAfter)) << c.name;
    EXPECT_EQ(rateOf(station, "10000100"), d("0.00")) << c.name;
    EXPECT_EQ(rateOf(station, "10000200"), d("9.99")) << c.name;
    // A line at 8.00 goes back to the general rate in all three cases, even where the subtotal
    // picks 12.00 for the first line; the subtotal matters only on the way to the decree rate.
    EXPECT_EQ(rateOf(station, "10000300"), d("16.00")) << c.name;
}

INSTANTIATE_TEST_SUITE_P(DecreeButton, DecreeButtonToggles, ::testing::ValuesIn(kDecreeButtonTogglesCases),
                         ostrel::testing::CaseNamer());

// The decree flag is on and the line carries the general rate, which the button changes in the
// cases above. The customer code in the header is what holds it back, so 16.00 must remain.
TEST(DecreeButton, DoesNothingOnceTheOrderHasACustomer) {
    OrderStation station({.company = {{Empresas::decree2602, '1'}}});
    records::Record<records::Tasasiva> rates;
    rates.move(records::Tasasiva::rate1, d("16.00"));
    rates.move(records::Tasasiva::rate2, d("8.00"));
    station.item(items::kRegIvaPar).set(rates.bytes());
    records::Record<records::PedidosT> header(ordertest::orderHeader("0012", "007"));
    header.setText(records::PedidosT::customerCode, "V12345678");
    station.put("PEDIDOS-T", header.bytes());
    station.load(PedidosR::file, {decreeLine("10000000", 1, "16.00", "1.00")});
    const auto run = station.run("click btnIva\nclick BtnMesas\n", "frmPedidos");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(rateOf(station, "10000000"), d("16.00"));
}

}  // namespace
