// The split form's writes killed (SIGKILL) at every point of their unit: the
// seat sub-tables of a table are all made or none, and a unit of a line
// moved to a seat stands on exactly one table, whole; then the same
// operation goes through on what the kill left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/common/tables/seat_code.h"
#include "forms/transfers/line_move.h"
#include "forms/transfers/seat_tables.h"
#include "platform/values/clock.h"
#include "records/mesas.h"
#include "records/pedidos_r.h"
#include "tests/forms/transfers/transfer_records.h"
#include "tests/support/kill_points.h"

namespace {

using namespace forms::transfers;
using records::Mesas;
using records::PedidosR;
using platform::values::Decimal;

constexpr int kSeats = 4;

TEST(KilledSeatTables, EverySeatOfTheTableIsMadeOrNone) {
    ostrel::testing::killAtEveryPoint({
        [](const platform::data::DataContext& data) {
            ostrel::testing::loadRecords(data, Mesas::file, {transferstest::table("0007")});
        },
        [](const platform::data::DataContext& data) { makeSeatTables(data, "0007", kSeats); },
        {Mesas::file},
        kSeats,
        1,
        [](const platform::data::DataContext& data, bool) {
            EXPECT_EQ(makeSeatTables(data, "0007", kSeats), SeatTablesOutcome::Made);
            EXPECT_EQ(ostrel::testing::allRecords(data, Mesas::file).size(), 1u + kSeats);
        },
    });
}

// Table 0001 with a line of three units; its first seat empty.
void prepareLines(const platform::data::DataContext& data) {
    ostrel::testing::loadRecords(data, PedidosR::file, {transferstest::line("0001", "12000000", 1, 3000, 1000)});
}

std::string moveOneUnit(const platform::data::DataContext& data) {
    platform::values::FixedClock clock("20261214", "13000000");
    static const std::string seat = *forms::common::seatCode("0001", 1);
    return moveLine(data, clock, {.giving = "0001", .receiving = seat, .lineNumber = 1});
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

TEST(KilledUnitMove, AUnitStandsOnExactlyOneTable) {
    ostrel::testing::killAtEveryPoint({
        prepareLines,
        [](const platform::data::DataContext& data) { moveOneUnit(data); },
        {PedidosR::file},
        // The new line under the seat, the giving line's reduced quantity.
        2,
        1,
        [](const platform::data::DataContext& data, bool whole) {
            EXPECT_EQ(unitsOnEachSide(data), (std::pair<std::int64_t, std::int64_t>{whole ? 2000 : 3000,
                                                                                      whole ? 1000 : 0}));
            EXPECT_EQ(moveOneUnit(data), "");
            EXPECT_EQ(unitsOnEachSide(data), (std::pair<std::int64_t, std::int64_t>{whole ? 1000 : 2000,
                                                                                      whole ? 2000 : 1000}));
        },
    });
}

}  // namespace
