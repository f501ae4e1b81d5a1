// The split form's writes killed (SIGKILL) at every point of their unit: the
// seat sub-tables of a table are all made or none, and a unit of a line
// moved to a seat stands on exactly one table, whole; then the same
// operation goes through on what the kill left. A row chosen on the form
// (the line moved and both sides refreshed) is one unit too: the line, both
// headers and the seat's order number all take or none.
// Each with one of its reads failing, at every read: the same whole or
// nothing, the operator told when nothing was done, and the same operation
// going through next (a row chosen after a failed one draws the number the
// failed one did not take). Each whose commit cannot be made sure on disk
// claims neither outcome.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/common/tables/seat_code.h"
#include "forms/transfers/chosen_line_move.h"
#include "forms/transfers/line_move.h"
#include "forms/transfers/seat_tables.h"
#include "platform/values/clock.h"
#include "records/mesas.h"
#include "records/consecutivos.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "tests/forms/transfers/transfer_records.h"
#include "tests/forms/transfers/unsure_commit.h"
#include "tests/support/kill_points.h"
#include "tests/support/read_faults.h"

namespace {

using namespace forms::transfers;
using records::Mesas;
using records::PedidosR;
using records::PedidosT;
using platform::values::Decimal;

constexpr int kSeats = 4;

void prepareTable(const platform::data::DataContext& data) {
    ostrel::testing::loadRecords(data, Mesas::file, {transferstest::table("0007")});
}

void seatsAgain(const platform::data::DataContext& data, bool) {
    EXPECT_EQ(makeSeatTables(data, "0007", kSeats), SeatTablesOutcome::Made);
    EXPECT_EQ(ostrel::testing::allRecords(data, Mesas::file).size(), 1u + kSeats);
}

TEST(KilledSeatTables, EverySeatOfTheTableIsMadeOrNone) {
    ostrel::testing::killAtEveryPoint({
        prepareTable,
        [](const platform::data::DataContext& data) { makeSeatTables(data, "0007", kSeats); },
        {Mesas::file},
        kSeats,
        1,
        seatsAgain,
    });
}

TEST(FailedReadSeatTables, AFailedReadMakesEverySeatOrNoneAndSaysSo) {
    if (ostrel::testing::killChild()) GTEST_SKIP();
    ostrel::testing::failAtEveryRead({
        prepareTable,
        [](const platform::data::DataContext& data) {
            return makeSeatTables(data, "0007", kSeats) != SeatTablesOutcome::Made;
        },
        {Mesas::file},
        seatsAgain,
    });
}

// Table 0001 with a line of three units; its first seat empty.
void prepareLines(const platform::data::DataContext& data) {
    ostrel::testing::loadRecords(data, PedidosR::file, {transferstest::line("0001", "12000000", 1, 3000, 1000)});
}

std::string moveOneUnit(const platform::data::DataContext& data) {
    platform::values::FixedClock clock("20261214", "13000000");
    static const std::string seat = *forms::common::seatCode("0001", 1);
    return moveLine(data, clock,
                    {.giving = "0001", .receiving = seat, .lineNumber = 1,
                     .writeRefused = "Problemas al actualizar pedidos renglones destino!"});
}

// The units on each table, in thousandths.
std::pair<std::int64_t, std::int64_t> unitsOnEachSide(const platform::data::DataContext& data) {
    std::pair<std::int64_t, std::int64_t> units{0, 0};
    for (const std::string& bytes : ostrel::testing::allRecords(data, PedidosR::file)) {
        const records::ConstRecordRef<PedidosR> line(bytes);
        const auto thousandths = static_cast<std::int64_t>(line.number(PedidosR::quantity).units);
        (forms::common::isSeatCode(line.text(PedidosR::tableCode)) ? units.second : units.first) += thousandths;
    }
    return units;
}

// One unit more moved after the first took or not.
void nextUnit(const platform::data::DataContext& data, bool whole) {
    EXPECT_EQ(unitsOnEachSide(data), (std::pair<std::int64_t, std::int64_t>{whole ? 2000 : 3000, whole ? 1000 : 0}));
    EXPECT_EQ(moveOneUnit(data), "");
    EXPECT_EQ(unitsOnEachSide(data), (std::pair<std::int64_t, std::int64_t>{whole ? 1000 : 2000, whole ? 2000 : 1000}));
}

TEST(KilledUnitMove, AUnitStandsOnExactlyOneTable) {
    ostrel::testing::killAtEveryPoint({
        prepareLines,
        [](const platform::data::DataContext& data) { moveOneUnit(data); },
        {PedidosR::file},
        // The new line under the seat, the giving line's reduced quantity.
        2,
        1,
        nextUnit,
    });
}

TEST(FailedReadUnitMove, AFailedReadMovesTheUnitOrNothingAndSaysSo) {
    if (ostrel::testing::killChild()) GTEST_SKIP();
    ostrel::testing::failAtEveryRead({
        prepareLines,
        [](const platform::data::DataContext& data) { return !moveOneUnit(data).empty(); },
        {PedidosR::file},
        nextUnit,
    });
}

TEST(UnsureSeatTables, SeatsWhoseCommitIsUnsureClaimNothing) {
    if (ostrel::testing::killChild()) GTEST_SKIP();
    transferstest::expectNothingClaimedWhenUnsure(prepareTable, [](const platform::data::DataContext& data) {
        return makeSeatTables(data, "0007", kSeats) != SeatTablesOutcome::Unsure;
    });
}

TEST(UnsureUnitMove, AUnitMoveWhoseCommitIsUnsureClaimsNothing) {
    if (ostrel::testing::killChild()) GTEST_SKIP();
    transferstest::expectNothingClaimedWhenUnsure(
        prepareLines, [](const platform::data::DataContext& data) { return !moveOneUnit(data).empty(); });
}

}  // namespace

namespace {

// Table 0001 with a line of one unit (number 1) and one of two (number 2)
// and its header; its first seat without an order; the next order number 8.
void prepareRow(const platform::data::DataContext& data) {
    using namespace transferstest;
    ostrel::testing::loadRecords(data, PedidosR::file,
                                 {line("0001", "12000000", 1, 1000, 1000), line("0001", "12000001", 2, 2000, 1000)});
    ostrel::testing::loadRecords(data, PedidosT::file, {order("0001", "007", 3000)});
    ostrel::testing::loadRecords(data, records::Consecutivos::file, {counters()});
}

// Row 1 of the table chosen on the split form: the line (or a unit of it)
// to seat 1, both sides refreshed. Whether anything was told.
bool chooseRowOne(const platform::data::DataContext& data) {
    platform::values::FixedClock clock("20261214", "13000000");
    static const std::string seat = *forms::common::seatCode("0001", 1);
    const auto moved =
        moveChosenLine(data, clock,
                       {.giving = "0001", .receiving = seat, .lineNumber = 1,
                        .writeRefused = "Problemas al actualizar pedidos renglones destino!"},
                       {"0001", {{}, "007", {}}}, {seat, {{}, "007", "0001"}});
    bool told = !moved.problem.empty() || !moved.messages.empty();
    for (const auto* side : {&moved.origin, &moved.destination})
        if (*side) told = told || !(*side)->messages.empty();
    return told;
}

// Each table's subtotal on its header ("none" without one) and summed over its lines.
struct Sides {
    std::string header[2];
    std::int64_t lines[2] = {0, 0};
    std::string orderNumber;  // the seat's
};

Sides sidesOf(const platform::data::DataContext& data) {
    Sides sides;
    sides.header[0] = sides.header[1] = "none";
    for (const std::string& bytes : ostrel::testing::allRecords(data, PedidosR::file)) {
        const records::ConstRecordRef<PedidosR> l(bytes);
        sides.lines[forms::common::isSeatCode(l.text(PedidosR::tableCode)) ? 1 : 0] +=
            static_cast<std::int64_t>(l.number(PedidosR::lineAmount).units);
    }
    for (const std::string& bytes : ostrel::testing::allRecords(data, PedidosT::file)) {
        const records::ConstRecordRef<PedidosT> h(bytes);
        const int side = forms::common::isSeatCode(h.text(PedidosT::tableCode)) ? 1 : 0;
        sides.header[side] = platform::values::toString(h.number(PedidosT::subtotal));
        if (side == 1) sides.orderNumber = std::string(h.code(PedidosT::orderNumber));
    }
    return sides;
}

std::string cents(std::int64_t amount) { return platform::values::toString(Decimal{amount, 2}); }

// The row chosen again: the headers count their lines, and the seat's order
// number is the first one drawn whether or not the first row took.
void nextRow(const platform::data::DataContext& data, bool whole) {
    EXPECT_FALSE(chooseRowOne(data));
    const Sides sides = sidesOf(data);
    // Taken: the one-unit line then a unit of the other; not taken: the one-unit line.
    EXPECT_EQ(sides.lines[1], whole ? 2000 : 1000);
    for (int side = 0; side < 2; ++side) EXPECT_EQ(sides.header[side], cents(sides.lines[side])) << side;
    EXPECT_EQ(sides.orderNumber, "00000008");
    // The view reads the records' bytes: they must outlive it.
    const std::vector<std::string> counterRecords = ostrel::testing::allRecords(data, records::Consecutivos::file);
    const records::ConstRecordRef<records::Consecutivos> counters(counterRecords.at(0));
    EXPECT_EQ(counters.bytesOf(records::Consecutivos::orderCounter), "00000009");
}

TEST(KilledChosenRow, TheLineBothHeadersAndTheSeatsNumberTakeTogether) {
    ostrel::testing::killAtEveryPoint({
        prepareRow,
        [](const platform::data::DataContext& data) { chooseRowOne(data); },
        {PedidosR::file, PedidosT::file, records::Consecutivos::file},
        // The line under the seat and its removal from the table, the table's
        // other line renumbered, the table's header, the draw, the seat's header.
        6,
        1,
        nextRow,
    });
}

TEST(FailedReadChosenRow, AFailedReadMovesTheRowWholeOrNothingAndSaysSo) {
    if (ostrel::testing::killChild()) GTEST_SKIP();
    ostrel::testing::failAtEveryRead({
        prepareRow,
        chooseRowOne,
        {PedidosR::file, PedidosT::file, records::Consecutivos::file},
        nextRow,
    });
}

TEST(UnsureChosenRow, ARowWhoseCommitIsUnsureClaimsNothingAndListsNothing) {
    if (ostrel::testing::killChild()) GTEST_SKIP();
    transferstest::expectNothingClaimedWhenUnsure(prepareRow, chooseRowOne);
}

}  // namespace
