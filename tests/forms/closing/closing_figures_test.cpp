// The closing figures of a desk over real files: the hand-computed desk-day
// (desk_day.h), the switches that move the expenses and the per-user sums,
// the firm's share reduction, conversions, and files that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "forms/closing/closing_figures.h"
#include "forms/common/record_access.h"
#include "platform/data/store.h"
#include "tests/forms/closing/desk_day.h"
#include "tests/support/case_name.h"
#include "tests/support/data_files.h"
#include "platform/operation/operation.h"

namespace {

using namespace deskday;
using forms::closing::computeDeskFigures;
using forms::closing::DeskFigures;
using forms::closing::FigureSettings;
using forms::closing::foreignAmounts;
using forms::closing::reducedWaitersShare;

// Base settings shared by the tests; a case changes only what it is about. expensesFromCash and
// waitersReduction are not set here, so they keep the defaults of FigureSettings, under which the
// desk-day gives 150 in cash and a waiters' share of 40.
FigureSettings settings(const char* desk = "01") {
    FigureSettings s;
    s.desk = desk;
    s.salesByUser = true;
    s.companyFactor1 = d("36.50");
    // Codes are blank-filled to 12 characters, like the keys of the users file. Their order fixes
    // the index of the per-user results: userTotal[0] belongs to 1111, [1] to 1234 and [2] to
    // 4444, so a code inserted in the middle shifts the checks below.
    s.userCodes = {"1111        ", "1234        ", "4444        "};
    return s;
}

TEST(ClosingFigures, TheHandComputedDeskDay) {
    platform::operation::Scope operation;  // as the closing form reads them
    ostrel::testing::StationFixture station({.demo = false});
    load(station);
    const DeskFigures f = computeDeskFigures(station.data(), settings());

    struct Amount {
        const char* name;
        Decimal value;
        const char* expected;
    };
    // The rows can be checked against each other. Paid 453.60, not paid 50.40 and receivables
    // 92.80 make the total of 596.80, which is also 480 + 76.80 + 40. Cash, debit, credit and the
    // two local currency sums make 492.60; less 42.50 of expenses and 5 of tips that is the
    // computer total of 445.10. The two paid users, 201.60 and 252, add up to the paid 453.60.
    const Amount amounts[] = {
        {"cash", f.cash, "150"},
        {"transfers", f.transfers, "0"},
        {"debit", f.debit, "152"},
        {"credit", f.credit, "15"},
        {"vouchers", f.vouchers, "0"},
        {"currency1Local", f.currency1Local, "100"},
        {"currency1Foreign", f.currency1Foreign, "2.74"},
        {"currency2Local", f.currency2Local, "75.60"},
        {"currency2Foreign", f.currency2Foreign, "8284"},
        {"tips", f.tips, "5"},
        {"expenses", f.expenses, "42.50"},
        {"igtf", f.igtf, "3"},
        {"computerTotal", f.computerTotal, "445.10"},
        {"annulled", f.annulled.amount, "50"},
        {"toReceivables", f.toReceivables.amount, "92.80"},
        {"notPaid", f.notPaid.amount, "50.40"},
        {"paid", f.paid.amount, "453.60"},
        {"onAccount", f.onAccount.amount, "40"},
        {"openOrders", f.openOrders.amount, "65.50"},
        {"subtotal", f.subtotal, "480"},
        {"tax", f.tax, "76.80"},
        {"subtotalPlusTax", f.subtotalPlusTax, "556.80"},
        {"waitersShare", f.waitersShare, "40"},
        {"total", f.total, "596.80"},
        {"type 2 documents", f.tableTypes[1].documents, "2"},
        {"type 2 subtotal", f.tableTypes[1].subtotal, "160"},
        {"type 2 tax", f.tableTypes[1].tax, "25.60"},
        {"type 2 service", f.tableTypes[1].service, "16"},
        {"type 2 total", f.tableTypes[1].total, "201.60"},
        {"type 1 documents", f.tableTypes[0].documents, "0"},
        {"user 1111", f.userTotal[0], "201.60"},
        {"user 1111 currency", f.userCurrency[0], "8284"},
        {"user 1234", f.userTotal[1], "252"},
        {"user 1234 currency", f.userCurrency[1], "2.74"},
        {"user 4444", f.userTotal[2], "0"},
        {"counted currency", f.counted.currencyLocal, "109.50"},
        {"cash difference", f.differences[forms::closing::kCashDiff], "50"},
        {"debit difference", f.differences[forms::closing::kDebitDiff], "0"},
        {"credit difference", f.differences[forms::closing::kCreditDiff], "-5"},
        {"transfers difference", f.differences[forms::closing::kTransfersDiff], "0"},
        {"currency difference", f.differences[forms::closing::kCurrencyDiff], "9.50"},
    };
    // A difference is the counted amount less the computed one, so credit is negative when less
    // was counted. The currency difference sets the counted 109.50 against the 100 of the first
    // currency alone, giving 9.50.
    for (const Amount& a : amounts) EXPECT_EQ(a.value, d(a.expected)) << a.name;
    EXPECT_EQ(f.annulled.count, 1);
    EXPECT_EQ(f.toReceivables.count, 1);
    EXPECT_EQ(f.notPaid.count, 1);
    EXPECT_EQ(f.paid.count, 3);
    EXPECT_EQ(f.onAccount.count, 2);
    EXPECT_EQ(f.openOrders.count, 2);
    EXPECT_TRUE(f.counted.onFile);
}

// The switches and settings that change the sums, each on the same desk-day.
struct ClosingFigureSwitchesCase {
    const char* name;
    // Runs on a fresh settings() before the figures are computed; check then sees only the result,
    // so each case states its whole effect in these two functions.
    std::function<void(FigureSettings&)> set;
    std::function<void(const DeskFigures&)> check;
};
const ClosingFigureSwitchesCase kClosingFigureSwitchesCases[] = {
    {"expenses off the cash: the total is net of them once", [](FigureSettings& s) { s.expensesFromCash = true; },
     [](const DeskFigures& f) {
         // 150 - 42.50 = 107.50. The computer total stays at 445.10 because the expenses were
         // already deducted there, and must not be taken off a second time. The difference grows
         // with the smaller cash: 200 counted less 107.50 is 92.50.
         EXPECT_EQ(f.cash, d("107.50"));
         EXPECT_EQ(f.computerTotal, d("445.10"));
         EXPECT_EQ(f.differences[forms::closing::kCashDiff], d("92.50"));
     }},
    {"no sales by user: nothing per user", [](FigureSettings& s) { s.salesByUser = false; },
     [](const DeskFigures& f) {
         EXPECT_EQ(f.userTotal[0], d("0"));
         EXPECT_EQ(f.userCurrency[1], d("0"));
     }},
    {"the firm's reduction of 33", [](FigureSettings& s) { s.waitersReduction = d("33"); },
     [](const DeskFigures& f) { EXPECT_EQ(f.waitersShare, d("26.80")); }},
    {"a reduction above 100 counts as 100", [](FigureSettings& s) { s.waitersReduction = d("250"); },
     [](const DeskFigures& f) {
         // The reduction is capped, so the share stops at 0 instead of turning negative; at 33 %
         // it is 40 × 0.67 = 26.80. The total still holds the full share of 40, since the
         // reduction touches waitersShare only.
         EXPECT_EQ(f.waitersShare, d("0"));
         EXPECT_EQ(f.total, d("596.80"));
     }},
    {"desk 02 sees only its own documents and expenses, and every open order", [](FigureSettings& s) { s.desk = "02"; },
     [](const DeskFigures& f) {
         // 999 - 7 of expenses = 992. Without a count on file the counted cash is taken as 0,
         // hence the difference of -999. Open orders are not filtered by desk, which is why the
         // count stays at 2 here and the amount at 65.50 for desk 00.
         EXPECT_EQ(f.cash, d("999"));
         EXPECT_EQ(f.expenses, d("7"));
         EXPECT_EQ(f.computerTotal, d("992"));
         EXPECT_EQ(f.userTotal[0], d("999"));
         EXPECT_EQ(f.onAccount.count, 0);
         EXPECT_EQ(f.openOrders.count, 2);
         EXPECT_FALSE(f.counted.onFile);
         EXPECT_EQ(f.differences[forms::closing::kCashDiff], d("-999"));
     }},
    {"\"<NINGUNA>\": desk 00 has nothing of its own", [](FigureSettings& s) { s.desk = "00"; },
     [](const DeskFigures& f) {
         EXPECT_EQ(f.computerTotal, d("0"));
         EXPECT_EQ(f.paid.count, 0);
         EXPECT_EQ(f.openOrders.amount, d("65.50"));
     }},
};

// GoogleTest finds this by argument-dependent lookup and prints the case by its name instead of
// dumping the bytes of the struct.
void PrintTo(const ClosingFigureSwitchesCase& c, std::ostream* os) { *os << c.name; }

class ClosingFigureSwitches : public ::testing::TestWithParam<ClosingFigureSwitchesCase> {};

TEST_P(ClosingFigureSwitches, ChangeTheSumsOnTheSameDeskDay) {
    platform::operation::Scope operation;  // as the closing form reads them
    const ClosingFigureSwitchesCase& c = GetParam();
    ostrel::testing::StationFixture station({.demo = false});
    load(station);
    FigureSettings s = settings();
    c.set(s);
    c.check(computeDeskFigures(station.data(), s));
}

INSTANTIATE_TEST_SUITE_P(ClosingFigures, ClosingFigureSwitches, ::testing::ValuesIn(kClosingFigureSwitchesCases),
                         ostrel::testing::CaseNamer());

TEST(ClosingFigures, ADocumentWithAZeroFactorIsLeftOutOfTheForeignSums) {
    platform::operation::Scope operation;  // as the closing form reads them
    ostrel::testing::StationFixture station({.demo = false});
    load(station);
    // One more paid document of 10 in the first currency, whose own factor is 0. The company
    // factor of 36.50 in the settings does not stand in for it: the local sum goes from 100 to 110
    // and user 1234 from 252 to 262, while the foreign units stay at 2.74.
    station.put(records::FacturasT::file, document({.id = "0100000007",
                                                    .status = 'C',
                                                    .subtotal = "10",
                                                    .service = "0",
                                                    .tax = "0",
                                                    .total = "10",
                                                    .received = "10",
                                                    .payments = {{7, "10"}},
                                                    .user = "1234",
                                                    .factor1 = "0"}));
    const DeskFigures f = computeDeskFigures(station.data(), settings());
    EXPECT_EQ(f.currency1Local, d("110"));     // its local money still counts
    EXPECT_EQ(f.currency1Foreign, d("2.74"));  // but not its units
    EXPECT_EQ(f.userCurrency[1], d("2.74"));
    EXPECT_EQ(f.userTotal[1], d("262"));
}

TEST(ClosingFigures, MissingFilesAreEmptyAndAnUnreadableOneStopsWithItsName) {
    platform::operation::Scope operation;  // as the closing form reads them
    ostrel::testing::StationFixture station({.demo = false});
    load(station);
    const auto data = station.data();
    // The desk-day is loaded first and these three are then taken away, so the rest of the day
    // still gives figures. Cash drops from 150 to 125 because part of it comes from the removed
    // files.
    for (const char* name : {"GASTOS", "CONTEODINERO", "CUENTASPORCOBRAR"})
        ostrel::testing::removeDataFile(station.workdir().path(), name);
    const DeskFigures f = computeDeskFigures(data, settings());
    EXPECT_EQ(f.expenses, d("0"));
    EXPECT_EQ(f.cash, d("125"));
    EXPECT_FALSE(f.counted.onFile);

    platform::data::drainStorePool();  // no connection kept open on the file replaced below
    const auto gastos = station.workdir().path() / "DATA" / "GASTOS.DAT";
    // A missing file would count as empty, as shown above, so the failure needs something standing
    // at that path that cannot be opened as a data file.
    std::filesystem::create_directory(gastos);  // something in the file's place, no data file
    try {
        (void)computeDeskFigures(data, settings());
        // Reached only when nothing was thrown; without it a silent result would pass the test.
        ADD_FAILURE() << "an unreadable GASTOS gave figures";
    } catch (const forms::common::ReadFailed& e) {
        EXPECT_NE(std::string(e.what()).find("Problemas al leer GASTOS: "), std::string::npos) << e.what();
        EXPECT_TRUE(platform::data::isFailure(e.status()));
    }
}

TEST(ClosingFigures, Conversions) {
    struct Case {
        const char *c1, *c2, *f1, *f2, *addend, *d1, *d2;
    };
    // The quotient by the first factor is cut to three decimals before anything else: 100 / 36.50
    // = 2.739, which rounds to 2.74, and times 4000 gives 10956 rather than 10958.90. The addend
    // goes in before the rounding: 2.739 + 0.01 = 2.749, so 2.75. A second factor of 0 is accepted
    // and gives 0.
    for (const Case& c :
         {Case{"100", "0", "36.50", "4000", "0", "2.74", "0"}, Case{"0", "100", "36.50", "4000", "0", "0", "10956"},
          Case{"100", "0", "36.50", "0", "0.01", "2.75", "0"},
          Case{"100.00", "0", "3", "0", "0", "33.33", "0"},  // 33.333 cut, then rounded
          Case{"2", "0", "3", "0", "0", "0.67", "0"}}) {     // 0.666 rounds up
        const auto got = foreignAmounts(d(c.c1), d(c.c2), d(c.f1), d(c.f2), d(c.addend));
        ASSERT_TRUE(got);
        EXPECT_EQ(got->d1, d(c.d1)) << c.c1 << " / " << c.f1;
        EXPECT_EQ(got->d2, d(c.d2)) << c.c2 << " / " << c.f1 << " × " << c.f2;
    }
    // A first factor of 0 leaves nothing to divide by, so there is no result at all rather than a
    // zero; the caller has to test for it.
    EXPECT_FALSE(foreignAmounts(d("1"), d("0"), d("0"), d("1"), d("0")));
    // The share reduction: 10,01 less 33 % is 6,70; 0 % keeps it; 100 % leaves nothing.
    EXPECT_EQ(reducedWaitersShare(d("10.01"), d("33")), d("6.70"));
    // The edges of the range. In the case before, 10.01 × 0.67 is 6.7067 and 6.70 is expected, so
    // the share is not rounded to the nearest cent.
    EXPECT_EQ(reducedWaitersShare(d("10.01"), d("0")), d("10.01"));
    EXPECT_EQ(reducedWaitersShare(d("10.01"), d("100")), d("0"));
}

}  // namespace
