// The side rule over data files: service and tax figures as a table of cases,
// lines with repeated numbers listed and renumbered once each, a found
// header taking zero figures, a line moved whole when it is zero, and a new
// unit taken back when the giving line is gone.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "forms/transfers/line_move.h"
#include "forms/transfers/order_side.h"
#include "platform/text/fit.h"
#include "platform/values/clock.h"
#include "tests/forms/transfers/transfer_records.h"
#include "tests/support/case_name.h"
#include "tests/support/station_fixture.h"

namespace {

using namespace forms::transfers;
using namespace transferstest;
using ostrel::testing::StationFixture;
using platform::text::fit;
using platform::values::Decimal;
using records::PedidosR;
using records::PedidosT;

// One row of the service and tax table. Each pair in taxed is a rate and the base it applies to.
// The three expected figures are whole cents, turned into two-decimal values when compared.
struct SideFiguresCase {
    const char* name;
    SideService service;
    std::vector<std::pair<Decimal, Decimal>> taxed;
    std::int64_t service_, tax, total;
};

const Decimal kSideBase{12345, 2};

// In the first row, 10 % of 123,45 is 12,345, cut to 12,34, and 16 % is 19,752, cut to 19,75, so
// the total is 155,54. A table percentage of 10,50 drops its fraction before use. One of 0,50
// drops to nothing yet still counts as set, so the desk's 10 does not step in. In the last row 8 %
// of 10,33 is 0,8264 and must give 82 cents, where rounding would give 83.
const SideFiguresCase kSideFiguresCasesCases[] = {
    {"worked example", {true, Decimal{1000, 2}, 0}, {{Decimal{1600, 2}, kSideBase}}, 1234, 1975, 15554},
    {"table 10,50 gives 10", {true, Decimal{1050, 2}, 7}, {{Decimal{1600, 2}, kSideBase}}, 1234, 1975, 15554},
    {"table 0,50 gives none, not the desk's", {true, Decimal{50, 2}, 10}, {}, 0, 0, 12345},
    {"table zero takes the desk's", {true, Decimal{0, 2}, 10}, {}, 1234, 0, 13579},
    {"switch off charges none", {false, Decimal{1000, 2}, 10}, {}, 0, 0, 12345},
    {"each rate on its own",
     {false, {}, 0},
     {{Decimal{800, 2}, Decimal{1033, 2}}, {Decimal{1600, 2}, Decimal{1033, 2}}},
     0,
     82 + 165,
     12345 + 247},
};

void PrintTo(const SideFiguresCase& c, std::ostream* os) { *os << c.name; }

class SideFiguresCases : public ::testing::TestWithParam<SideFiguresCase> {};

TEST_P(SideFiguresCases, ServiceAtTheWholePercentAndTaxPerRateCutToCents) {
    const SideFiguresCase& c = GetParam();
    // servicePercentage first settles the switch, the table's percentage and the desk's into one,
    // and sideFigures then applies it to the base.
    const auto f = sideFigures(kSideBase, c.taxed, servicePercentage(c.service));
    EXPECT_EQ(f.service, (Decimal{c.service_, 2})) << c.name;
    EXPECT_EQ(f.tax, (Decimal{c.tax, 2})) << c.name;
    EXPECT_EQ(f.total, (Decimal{c.total, 2})) << c.name;
}

INSTANTIATE_TEST_SUITE_P(SideFigures, SideFiguresCases, ::testing::ValuesIn(kSideFiguresCasesCases),
                         ostrel::testing::CaseNamer());

class SideOverFiles : public ::testing::Test {
protected:
    SideOverFiles() : station({.demo = false}), clock("20261214", "13000000") {
        station.load("CONSECUTIVOS", {counters()});
    }
    // The key is the table code padded to 20 characters followed by the eight-digit entry time.
    // Without the padding, 0001 and 00010 could not be told apart by position.
    std::optional<records::Record<PedidosR>> lineAt(std::string_view table, std::string_view time) {
        if (auto r = station.find("PEDIDOS-R", fit(table, 20) + std::string(time)))
            return records::Record<PedidosR>(*r);
        return std::nullopt;
    }
    StationFixture station;
    platform::values::FixedClock clock;
};

TEST_F(SideOverFiles, RepeatedNumbersAreListedOnceAndAFoundHeaderTakesZero) {
    station.load("PEDIDOS-T", {order("0001", "007", 99999)});
    // The line numbered 7 has the earliest time but must end as 3, after the two numbered 3, so
    // renumbering follows the old numbers and not the times. Table 00010 begins with the same
    // characters and must stay out of the listing.
    station.load("PEDIDOS-R", {line("0001", "12000000", 7, 0, 1000), line("0001", "12000100", 3, 0, 500),
                               line("0001", "12000200", 3, 0, 250), line("00010", "12000000", 1, 1000, 100)});
    const auto side = refreshSide(station.data(), clock, "0001", {});
    ASSERT_EQ(side.rows.size(), 3u);
    EXPECT_TRUE(side.messages.empty());
    EXPECT_EQ(lineAt("0001", "12000000")->number(PedidosR::lineNumber), (Decimal{3, 0}));
    EXPECT_EQ(lineAt("00010", "12000000")->number(PedidosR::lineNumber), (Decimal{1, 0}));
    const records::Record<PedidosT> h(*station.find("PEDIDOS-T", fit("0001", 20)));
    EXPECT_EQ(h.number(PedidosT::subtotal), (Decimal{0, 2}));
    EXPECT_EQ(h.number(PedidosT::total), (Decimal{0, 2}));
    // Refreshing 0001 must not make a header for the table whose code merely starts the same.
    EXPECT_FALSE(station.find("PEDIDOS-T", fit("00010", 20)));
}

TEST_F(SideOverFiles, AZeroQuantityMovesWholeAndNothingIsMadeFromIt) {
    station.load("PEDIDOS-R", {line("0001", "12000000", 1, 0, 1000), line("0001", "12000100", 2, 2000, 1000)});
    // The fourth value is the receiving table's line count, which the last case below raises to
    // its limit.
    const LineMove zero{"0001", "0002", 1, 0, false, "no"};
    EXPECT_EQ(moveLine(station.data(), clock, zero), "");
    EXPECT_FALSE(lineAt("0001", "12000000"));
    // The moved line is keyed by the clock's time, not by its old 12000000.
    EXPECT_EQ(lineAt("0002", "13000000")->number(PedidosR::quantity), (Decimal{0, 3}));

    // A number that no line has: nothing written anywhere.
    const LineMove missing{"0001", "0002", 9, 1, false, "no"};
    EXPECT_EQ(moveLine(station.data(), clock, missing), "Renglón no existe!");
    // 13000000 is already taken by the line moved above, so a line written by mistake would be
    // looked for at the next time.
    EXPECT_FALSE(lineAt("0002", "13000001"));

    // A full receiving table takes nothing more.
    const LineMove full{"0001", "0002", 2, 999, false, "no"};
    EXPECT_EQ(moveLine(station.data(), clock, full), "La mesa no puede tener más de 999 renglones!");
    // The refused line keeps its full quantity on the giving table.
    EXPECT_EQ(lineAt("0001", "12000100")->number(PedidosR::quantity), (Decimal{2000, 3}));
}

}  // namespace
