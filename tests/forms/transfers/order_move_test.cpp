// The whole-order move over real data files: re-pricing for the destination
// table, numbering after the destination's lines, the destination keeping its
// own header with the figures of all its lines, and failures that leave no
// line on both tables or on neither.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>

#include "forms/common/record_access.h"
#include "forms/common/tables/table_hold.h"
#include "forms/transfers/order_move.h"
#include "platform/data/failure.h"
#include "platform/data/fault_seams.h"
#include "platform/operation/operation.h"
#include "platform/text/fit.h"
#include "platform/values/decimal.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/temporal_r.h"
#include "tests/forms/transfers/transfer_records.h"
#include "tests/support/armed_faults.h"
#include "tests/support/case_name.h"
#include "tests/support/station_fixture.h"
#include "tests/support/temp_workdir.h"

namespace {

using forms::transfers::countDestinationLines;
using forms::transfers::moveOrder;
using forms::transfers::repriceForTable;
using forms::transfers::SideService;
using ostrel::testing::StationFixture;
using platform::values::Decimal;
using platform::values::toString;
using records::PedidosR;
using records::PedidosT;
using namespace transferstest;

// Price is in hundredths, quantity in thousandths and discount in hundredths of a percent, so 1500
// means 15.00 %. The two texts are the unit price and line amount expected back.
struct RepricingCase {
    std::int64_t price, qty, discount;
    bool oneCent;
    const char* unit;
    const char* amount;
};
// Each step cuts to cents instead of rounding: 10.01 less 12.50 % is 8.75875, kept as 8.75, and
// 1.500 of that is 13.125, kept as 13.12. A negative discount does not raise the price. One cent
// wins over a discount, and half a unit at 0.01 comes to 0.00.
const std::array kRepricingCases{
    RepricingCase{1000, 2000, 1500, false, "8.50", "17.00"}, RepricingCase{1001, 1500, 1250, false, "8.75", "13.12"},
    RepricingCase{1000, 2000, 0, false, "10.00", "20.00"},   RepricingCase{1000, 2000, -500, false, "10.00", "20.00"},
    RepricingCase{1000, 2000, 0, true, "0.01", "0.02"},      RepricingCase{1000, 500, 1500, true, "0.01", "0.00"},
};

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of RepricingCase. A discount of -500 is printed as "minus 500".
void PrintTo(const RepricingCase& c, std::ostream* os) {
    *os << "price " << c.price << " qty " << c.qty << " discount " << (c.discount < 0 ? "minus " : "")
        << (c.discount < 0 ? -c.discount : c.discount) << (c.oneCent ? " one cent" : "");
}

class Repricing : public ::testing::TestWithParam<RepricingCase> {};

TEST_P(Repricing, ForTheDestinationTable) {
    const RepricingCase& c = GetParam();
    // The product of 2 and 3 decimals has 5: 1001 x 1500 is 15.01500, cut to 15.01. This is the
    // amount the line had before the re-pricing.
    const Decimal amount = platform::values::truncate(Decimal{c.price * c.qty, 5}, 2);
    const auto p = repriceForTable(Decimal{c.price, 2}, Decimal{c.qty, 3}, amount, Decimal{c.discount, 2}, c.oneCent);
    EXPECT_EQ(toString(p.unitPrice), c.unit);
    EXPECT_EQ(toString(p.lineAmount), c.amount);
}

INSTANTIATE_TEST_SUITE_P(OrderMove, Repricing, ::testing::ValuesIn(kRepricingCases), ostrel::testing::CaseNamer());

// The destination tables of these cases charge no service.
const SideService kNoService{};

// Gives every test two orders whose headers agree with their lines: 0001 has 2 x 10.00 and 1 x
// 30.00, 50.00 in all, and 0002 has 10.00 and 20.00, 30.00 in all. Table 0009 is free and gives
// 15.00 % off.
class OrderMoveTest : public ::testing::Test {
protected:
    OrderMoveTest() : station({.demo = false}) {
        station.load("MESAS", {table("0001"), table("0002"), table("0009", 1500)});
        station.load("PEDIDOS-T", {order("0001", "007", 5000, "V1"), order("0002", "003", 3000, "V2")});
        station.load("PEDIDOS-R", {line("0001", "12000000", 1, 2000, 1000, 1), line("0001", "12050000", 2, 1000, 3000),
                                   line("0002", "11000000", 1, 1000, 1000), line("0002", "11100000", 2, 2000, 1000)});
    }

    // The result is dereferenced unchecked, so the code must be one loaded in MESAS. A table that
    // does not exist can be tried as an origin only, which is passed as a plain code.
    records::Record<records::Mesas> tableRecord(std::string_view code) {
        return *forms::common::findByKey<records::Mesas>(station.data(), code);
    }
    // The move inside an operation, as a form runs it: its refusal, or the
    // failure that ended the operation.
    std::string toldByMove(std::string_view origin, std::string_view destination) {
        // While this scope is alive a failed file access is thrown as FileFailed; without it
        // moveOrder returns a message of its own. It must therefore be opened before the call.
        platform::operation::Scope operation;
        try {
            // An empty text means the order moved.
            return moveOrder(station.data(), origin, tableRecord(destination), kNoService);
        } catch (const platform::data::FileFailed& stopped) {
            return stopped.what();
        }
    }
    // The key of a line is its table code padded to 20 characters followed by its time of entry.
    // Nothing is returned when there is no such line, so a test that dereferences the result at
    // once expects the line to exist.
    std::optional<records::Record<PedidosR>> lineAt(std::string_view table, std::string_view time) {
        auto found = station.find("PEDIDOS-R", platform::text::fit(table, 20) + std::string(time));
        if (!found) return std::nullopt;
        return records::Record<PedidosR>(*found);
    }
    std::optional<records::Record<PedidosT>> header(std::string_view table) {
        auto found = station.find("PEDIDOS-T", platform::text::fit(table, 20));
        if (!found) return std::nullopt;
        return records::Record<PedidosT>(*found);
    }

    StationFixture station;
};

TEST_F(OrderMoveTest, OntoAnOrderTheLinesFollowAndTheDestinationKeepsItsHeader) {
    // These two lines are what the numbering continues from: the moved ones become 003 and 004.
    const auto before = countDestinationLines(station.data(), "0002");
    EXPECT_EQ(before.count, 2);
    EXPECT_EQ(toString(before.total), "30.00");

    EXPECT_EQ(moveOrder(station.data(), "0001", tableRecord("0002"), kNoService), "");

    EXPECT_FALSE(header("0001"));
    EXPECT_FALSE(lineAt("0001", "12000000"));
    const auto merged = header("0002");
    ASSERT_TRUE(merged);
    // Waiter and customer are those of 0002, not the 007 and V1 that came with the moved order.
    EXPECT_EQ(merged->code(PedidosT::waiterCode), "003");
    EXPECT_EQ(merged->text(PedidosT::customerCode).substr(0, 2), "V2");
    // The destination's 30.00 plus the 50.00 moved, with no discount on 0002.
    EXPECT_EQ(toString(merged->number(PedidosT::subtotal)), "80.00");
    const auto moved = lineAt("0002", "12000000");
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->code(PedidosR::lineNumber), "003");
    EXPECT_EQ(moved->text(PedidosR::lineTableCode).substr(0, 4), "0002");
    // The line was already marked as sent on 0001, and the mark has to travel with it.
    EXPECT_EQ(moved->digit(PedidosR::sentFlag1), 1);
    EXPECT_EQ(lineAt("0002", "12050000")->code(PedidosR::lineNumber), "004");
    EXPECT_EQ(countDestinationLines(station.data(), "0002").count, 4);
}

TEST_F(OrderMoveTest, OntoAnEmptyDiscountTableTheHeaderMovesWithTheRepricedSubtotal) {
    EXPECT_EQ(moveOrder(station.data(), "0001", tableRecord("0009"), kNoService), "");

    const auto moved = header("0009");
    ASSERT_TRUE(moved);
    // With no header on 0009 to keep, the origin's own goes over, waiter included.
    EXPECT_EQ(moved->code(PedidosT::waiterCode), "007");
    // 2 x 10,00 and 1 x 30,00 at 15 % off: 17,00 + 25,50.
    EXPECT_EQ(toString(moved->number(PedidosT::subtotal)), "42.50");
    // No lines were there before, so the numbering starts at 001.
    EXPECT_EQ(lineAt("0009", "12000000")->code(PedidosR::lineNumber), "001");
    EXPECT_EQ(toString(lineAt("0009", "12000000")->number(PedidosR::unitPrice)), "8.50");
    EXPECT_FALSE(header("0001"));
    // The station's scratch file keeps the copies of the last move only.
    EXPECT_TRUE(station.find("TEMPORAL-R", platform::text::fit("0009", 20) + "12050000"));
    // A second move from 0009 shows the scratch file being emptied: its copies are keyed by
    // destination, so the keys of 0009 would still be found if the old ones were kept.
    EXPECT_EQ(moveOrder(station.data(), "0009", tableRecord("0002"), kNoService), "");
    EXPECT_TRUE(station.find("TEMPORAL-R", platform::text::fit("0002", 20) + "12050000"));
    EXPECT_FALSE(station.find("TEMPORAL-R", platform::text::fit("0009", 20) + "12050000"));
}

TEST_F(OrderMoveTest, ADiscountReachesThePriceAndAmountOnlyNotTheTaxIncludedPrice) {
    // The re-pricing sets the unit price and the line amount; every other
    // byte of the line, its tax rate and tax-included list price included,
    // travels as it was.
    records::Record<PedidosR> taxed(line("0001", "12100000", 3, 1000, 1000));
    // 16 % on the price of 10.00 gives the 11.60 of the next line. Both values are set by hand so
    // that the test can see them arrive unchanged.
    taxed.move(PedidosR::taxRate, Decimal{1600, 2});
    taxed.move(PedidosR::listPrice, Decimal{1160, 2});
    // Added to the two lines of the fixture, so the move carries three.
    station.put("PEDIDOS-R", taxed.bytes());
    EXPECT_EQ(moveOrder(station.data(), "0001", tableRecord("0009"), kNoService), "");
    const auto moved = lineAt("0009", "12100000");
    ASSERT_TRUE(moved);
    // 10.00 less 15 % is 8.50, and with a quantity of one the amount is the same.
    EXPECT_EQ(toString(moved->number(PedidosR::unitPrice)), "8.50");
    EXPECT_EQ(toString(moved->number(PedidosR::lineAmount)), "8.50");
    EXPECT_EQ(toString(moved->number(PedidosR::taxRate)), "16.00");
    EXPECT_EQ(toString(moved->number(PedidosR::listPrice)), "11.60");
}

TEST_F(OrderMoveTest, ATimeOfEntryTakenOnTheDestinationGetsTheNextHundredth) {
    // Takes the very time of the first line of 0001. As the time is part of the key, moving that
    // line unchanged would collide with this one.
    station.put("PEDIDOS-R", line("0002", "12000000", 3, 1000, 500));
    EXPECT_EQ(moveOrder(station.data(), "0001", tableRecord("0002"), kNoService), "");
    // The line already there keeps its key and its price; it is the arriving one that gives way.
    EXPECT_EQ(toString(lineAt("0002", "12000000")->number(PedidosR::unitPrice)), "5.00");
    const auto moved = lineAt("0002", "12000001");
    ASSERT_TRUE(moved);
    EXPECT_EQ(toString(moved->number(PedidosR::lineAmount)), "20.00");
    // Three lines on the destination and two moved: none was overwritten.
    EXPECT_EQ(countDestinationLines(station.data(), "0002").count, 5);
}

// The station's scratch file that cannot be made (a folder stands in its
// place) ends the move's operation with the data layer's failure of that
// file, before anything moves.
TEST_F(OrderMoveTest, AScratchFileThatCannotBeMadeStopsTheMoveBeforeAnythingMoves) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the folder stands in the embedded engine's place";
    // The scratch file has the station's name in its own, so the path is built from the same
    // context the move uses.
    const auto scratch = station.workdir().path() / "DATA" / ("TEMPORAL-R-" + station.data().station + ".DAT");
    // Creating a child as well leaves a folder that is not empty, which a plain file removal
    // cannot clear out of the way.
    std::filesystem::create_directories(scratch / "x");
    EXPECT_EQ(toldByMove("0001", "0002"), "Problemas al leer TEMPORAL-R: archivo dañado (93)!");
    EXPECT_TRUE(header("0001"));
    EXPECT_TRUE(lineAt("0001", "12000000"));
    EXPECT_FALSE(lineAt("0002", "12000000"));
}

// A write of the move's unit refused as on a full disk (a moved line, the
// destination's new header) ends the move's operation there with that
// write's failure, and nothing moves.
TEST_F(OrderMoveTest, AWriteTheDiskRefusesEndsTheMoveAsThatWrite) {
    // The number is the position of the refused write. Each of the two lines is written under 0009
    // and removed from 0001, which makes four writes, so the fifth is the destination's header.
    const std::pair<std::uint64_t, const char*> cases[] = {{1, "PEDIDOS-R"}, {5, "PEDIDOS-T"}};
    for (const auto& [write, file] : cases) {
        SCOPED_TRACE(file);
        ostrel::testing::ArmedWriteFault writeFault(write);
        // Both rounds start from the same files, which holds only because the refused move of the
        // first one left nothing behind.
        const std::string told = toldByMove("0001", "0009");
        writeFault.disarm();
        EXPECT_EQ(told, std::string("Problemas al grabar ") + file + ": disco lleno (95)!");
        EXPECT_TRUE(header("0001"));
        EXPECT_FALSE(header("0009"));
        // In the second round both lines had already been moved when the header was refused, so
        // finding them on 0001 shows that those writes were undone.
        EXPECT_TRUE(lineAt("0001", "12000000"));
        EXPECT_FALSE(lineAt("0009", "12000000"));
    }
}

TEST_F(OrderMoveTest, RefusalsLeaveBothTablesAsTheyWere) {
    // No origin header; a destination subtotal that would not fit its field.
    EXPECT_EQ(moveOrder(station.data(), "0005", tableRecord("0002"), kNoService), "Mesa origen no se encuentra!");
    // The price is 99999999999.99, so adding any other line of the two orders carries the subtotal
    // into one more digit.
    station.put("PEDIDOS-R", line("0002", "11200000", 3, 1000, 9999999999999));
    // Only the fact of a refusal is checked, not its wording.
    EXPECT_NE(moveOrder(station.data(), "0001", tableRecord("0002"), kNoService), "");
    EXPECT_TRUE(header("0001"));
    EXPECT_TRUE(lineAt("0001", "12000000"));
    EXPECT_TRUE(lineAt("0001", "12050000"));
    EXPECT_FALSE(lineAt("0002", "12000000"));
    // The extra line was put in the file without touching the header, so 30.00 is the value from
    // before the attempt.
    EXPECT_EQ(toString(header("0002")->number(PedidosT::subtotal)), "30.00");
}

TEST_F(OrderMoveTest, AHeaderHeldElsewhereStopsTheMoveBeforeAnyLineMoves) {
    // Another station holds the origin's header: the move stops at its hold.
    auto other = station.data();
    other.station = "OTRA";
    // Kept until the end of the test, so that both attempts below meet the same hold.
    forms::common::HeldRecord<PedidosT> held(other, platform::text::fit("0001", 20));
    ASSERT_TRUE(held.held());
    auto records = [&] {
        // Whole records are compared, absent ones included, so a change of a single byte in any of
        // the five would show.
        return std::array{station.find("PEDIDOS-R", platform::text::fit("0001", 20) + "12000000"),
                          station.find("PEDIDOS-R", platform::text::fit("0001", 20) + "12050000"),
                          station.find("PEDIDOS-R", platform::text::fit("0002", 20) + "12000000"),
                          station.find("PEDIDOS-T", platform::text::fit("0001", 20)),
                          station.find("PEDIDOS-T", platform::text::fit("0002", 20))};
    };
    const auto before = records();

    EXPECT_EQ(toldByMove("0001", "0002"),
              "Problemas al grabar PEDIDOS-T: registro 0001 bloqueado por otra estación (99)!");
    EXPECT_EQ(records(), before);
    // Outside an operation nothing is thrown: the move's own words.
    EXPECT_EQ(moveOrder(station.data(), "0001", tableRecord("0002"), kNoService), "No elimina pedido con mesa origen!");
    EXPECT_EQ(records(), before);
    // The third entry is the place the first moved line would take. It was empty at the start, so
    // the equality above means that no copy arrived there.
    EXPECT_FALSE(before[2]);
    EXPECT_EQ(countDestinationLines(station.data(), "0002").count, 2);
}

TEST_F(OrderMoveTest, TheDestinationHeaderTakesTheFiguresOfAllItsLines) {
    // Service of 10 % on the destination; the lines carry no tax.
    const SideService service{true, Decimal{1000, 2}, 0};
    EXPECT_EQ(moveOrder(station.data(), "0001", tableRecord("0002"), service), "");
    const auto merged = header("0002");
    ASSERT_TRUE(merged);
    EXPECT_EQ(toString(merged->number(PedidosT::subtotal)), "80.00");
    // 10 % of the 80.00 of all four lines, not just of the 50.00 that moved. The total is then
    // 88.00, and the whole 80.00 is exempt.
    EXPECT_EQ(toString(merged->number(PedidosT::service)), "8.00");
    EXPECT_EQ(merged->number(PedidosT::servicePercentage), (Decimal{10, 0}));
    EXPECT_EQ(toString(merged->number(PedidosT::total)), "88.00");
    EXPECT_EQ(toString(merged->number(PedidosT::exemptBase)), "80.00");
}

}  // namespace
