// The whole-order move killed (SIGKILL) at every point of its unit: the
// order is under exactly one table, whole (its lines and header as before,
// or every line and the header's figures under the destination); then the
// next move goes through. A move whose commit cannot be made sure on disk
// claims neither outcome.
// The same move with one of its reads failing, at every read: the order is
// whole under one table, the cashier was told when it did not move, and the
// next move goes through.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "forms/transfers/order_move.h"
#include "records/mesas.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "tests/forms/transfers/unsure_commit.h"
#include "tests/support/kill_points.h"
#include "tests/support/read_faults.h"

namespace {

using namespace records;
using platform::values::Decimal;

int linesOf(int table) { return (ostrel::testing::longRuns() ? 15 : 3) - (table == 2 ? 1 : 0); }

std::string tableOf(int n) { return "MESA" + std::to_string(n); }

// Tables 1 and 2 with an order each; table 3 free.
const std::vector<std::string_view> kFiles{PedidosR::file, PedidosT::file};

void prepare(const platform::data::DataContext& data) {
    std::vector<std::string> lines, headers;
    for (int table = 1; table <= 2; ++table) {
        for (int n = 1; n <= linesOf(table); ++n) {
            char time[32];  // room for any int, as the compiler cannot bound n
            std::snprintf(time, sizeof time, "1%d0000%02d", table, n);
            Record<PedidosR> r;
            r.setText(PedidosR::tableCode, tableOf(table));
            r.setText(PedidosR::entryTime, time);
            r.setText(PedidosR::lineTableCode, tableOf(table));
            r.move(PedidosR::lineNumber, Decimal{n, 0});
            r.setText(PedidosR::productCode, "PLATO");
            r.move(PedidosR::quantity, Decimal{1000, 3});
            r.move(PedidosR::unitPrice, Decimal{1000, 2});
            r.move(PedidosR::lineAmount, Decimal{1000, 2});
            r.move(PedidosR::taxRate, Decimal{1600, 2});
            lines.emplace_back(r.bytes());
        }
        Record<PedidosT> h;
        h.setText(PedidosT::tableCode, tableOf(table));
        headers.emplace_back(h.bytes());
    }
    ostrel::testing::loadRecords(data, PedidosR::file, lines);
    ostrel::testing::loadRecords(data, PedidosT::file, headers);
}

std::string move(const platform::data::DataContext& data, int from, int to) {
    Record<Mesas> destination;
    destination.setText(Mesas::tableCode, tableOf(to));
    return forms::transfers::moveOrder(data, tableOf(from), destination, {true, Decimal{1000, 2}, 0});
}

// The same order moved on when the first move took, otherwise moved again.
void nextMove(const platform::data::DataContext& data, bool whole) {
    EXPECT_EQ(move(data, whole ? 2 : 1, whole ? 3 : 2), "");
    EXPECT_EQ(ostrel::testing::allRecords(data, PedidosT::file).size(), 1u);  // one order, under one table
    EXPECT_EQ(ostrel::testing::allRecords(data, PedidosR::file).size(),
              static_cast<std::size_t>(linesOf(1) + linesOf(2)));
}

TEST(KilledOrderMove, AKilledMoveLeavesTheOrderWholeUnderExactlyOneTable) {
    ostrel::testing::killAtEveryPoint({
        prepare,
        [](const platform::data::DataContext& data) { move(data, 1, 2); },
        kFiles,
        // Each line copied and removed, the destination's header, the origin's.
        2 * linesOf(1) + 2,
        1,
        nextMove,
    });
}

TEST(FailedReadOrderMove, AFailedReadMovesTheWholeOrderOrNothingAndSaysSo) {
    if (ostrel::testing::killChild()) GTEST_SKIP();
    ostrel::testing::failAtEveryRead({
        prepare,
        [](const platform::data::DataContext& data) { return !move(data, 1, 2).empty(); },
        kFiles,
        nextMove,
    });
}

TEST(UnsureOrderMove, AMoveWhoseCommitIsUnsureClaimsNothing) {
    if (ostrel::testing::killChild()) GTEST_SKIP();
    transferstest::expectNothingClaimedWhenUnsure(
        prepare, [](const platform::data::DataContext& data) { return !move(data, 1, 2).empty(); });
}

}  // namespace
