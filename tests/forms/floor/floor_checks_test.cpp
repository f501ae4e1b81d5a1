// The floor plan's opening and the checks of opening a table, as tables of
// cases: the title, the repaint period, barred areas (blank slots bar
// nothing), the issuing desk, the own-table switch and a free table.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "forms/floor/floor_opening.h"
#include "forms/floor/floor_painter.h"
#include "forms/floor/table_opening.h"
#include "forms/floor/table_orders.h"
#include "platform/values/decimal.h"

namespace {

using namespace forms::floor;
using platform::values::Decimal;

// The user name takes a 30-character field, so the 9 letters of ANA PEREZ are followed by 21
// blanks; trimming it would shift the desk and the date.
TEST(FloorTitle, KeepsEveryFieldWithItsBlanks) {
    const std::string title = floorTitle("J-12345678-9", "ANA PEREZ", "01", "20261214");
    // Each field and its label add up: 11+12 for the fiscal number, 10+30 for the user, 8 for the
    // desk, 17 for the date, and three separators of 5 make 103.
    EXPECT_EQ(title.size(), 103u);
    EXPECT_EQ(title, "ID. FISCAL:J-12345678-9  -  USUARIO:  ANA PEREZ" + std::string(21, ' ') +
                         "  -  CAJA: 01  -  FECHA: 14/12/2026");
}

// Decimal takes the digits and then the number of decimals, so {15, 0} is 15 seconds. The sign is
// dropped: -15 gives the same 15000 as 15.
TEST(RepaintInterval, SecondsToMilliseconds) {
    EXPECT_EQ(repaintInterval(Decimal{0, 0}), 0);  // the form falls back to a minute
    EXPECT_EQ(repaintInterval(Decimal{15, 0}), 15000);
    EXPECT_EQ(repaintInterval(Decimal{-15, 0}), 15000);
    EXPECT_EQ(repaintInterval(Decimal{99, 0}), 99000);
}

// `barred` holds six one-character slots side by side, and a case has to keep all six, blanks
// included.
struct BarredCase {
    const char* name;
    const char* area;
    const char* barred;
    bool refused;
};

void PrintTo(const BarredCase& c, std::ostream* os) { *os << c.name; }

class BarredAreaTest : public ::testing::TestWithParam<BarredCase> {};

// A blank slot matches nothing, not even a blank area: area " " against "A     " meets five blank
// slots and is still let through.
TEST_P(BarredAreaTest, ComparesEachSlot) {
    EXPECT_EQ(isBarredArea(GetParam().area, GetParam().barred), GetParam().refused);
}

INSTANTIATE_TEST_SUITE_P(Areas, BarredAreaTest,
                         ::testing::Values(BarredCase{"NoSlots", "A", "      ", false},
                                           BarredCase{"FirstSlot", "A", "A     ", true},
                                           BarredCase{"LastSlot", "C", "AB   C", true},
                                           BarredCase{"OtherArea", "C", "AB    ", false},
                                           BarredCase{"BlankAreaBlankSlots", " ", "A     ", false},
                                           BarredCase{"CaseMatters", "a", "A     ", false}),
                         [](const auto& instance) { return std::string(instance.param.name); });

// The desk is the first two digits of the document number, compared by value and not as text: " 1"
// equals the "01" of 0100000012.
TEST(SameDesk, ComparesTwoDigitNumbers) {
    EXPECT_TRUE(sameDesk("01", "0100000012"));
    EXPECT_FALSE(sameDesk("01", "0200000012"));
    EXPECT_TRUE(sameDesk(" 1", "0100000012"));
}

// "0000" stands for no own table and hides nothing, while an empty one counts as a table that
// matches no other.
TEST(OwnTable, OnlyTheOwnTableUnlessNone) {
    EXPECT_FALSE(hiddenByOwnTable(false, "0001", "0002"));
    EXPECT_FALSE(hiddenByOwnTable(true, "0000", "0002"));
    EXPECT_FALSE(hiddenByOwnTable(true, "0002", "0002"));
    EXPECT_TRUE(hiddenByOwnTable(true, "0001", "0002"));
    EXPECT_TRUE(hiddenByOwnTable(true, "", "0002"));  // a blank own table shows nothing
}

// A table with no order found is free. With an order found, a total of 0.00 is free only when the
// last argument is false; 10.50 is taken.
TEST(FreeTable, ZeroTotalIsFreeUnlessTimeCharged) {
    EXPECT_TRUE(isFreeTable({}, false));
    EXPECT_TRUE(isFreeTable({.found = true, .waiter = "001", .total = Decimal{0, 2}}, false));
    EXPECT_FALSE(isFreeTable({.found = true, .waiter = "001", .total = Decimal{0, 2}}, true));
    EXPECT_FALSE(isFreeTable({.found = true, .waiter = "001", .total = Decimal{1050, 2}}, false));
}

// Short codes are filled with zeros on the left to three digits.
TEST(PlainCode, ThreeDigits) {
    EXPECT_EQ(plainCode(Decimal{7, 0}), "007");
    EXPECT_EQ(plainCode(Decimal{123, 0}), "123");
}

}  // namespace
