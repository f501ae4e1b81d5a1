// A new order's number is drawn after its first lines are written, in the
// lines' unit. The unit holds the data's write turn from its first write, so
// the counters record is taken before that write: a station holding the
// record and then writing must never leave the order without its number,
// and a draw after a unit's first write, the record not held first, is
// caught as a breach of the lock order.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "forms/common/counters.h"
#include "platform/data/indexed_file.h"
#include "platform/data/unit_of_work.h"
#include "platform/log/log.h"
#include "tests/forms/order/product_entry_fixture.h"
#include "tests/support/two_stations.h"

namespace {

using forms::common::CounterKind;
using producttest::product;
using producttest::ProductStation;
using records::PedidosT;

constexpr std::string_view kBreach = "orden de bloqueos";

class NewOrderBesideCountersHolder : public ostrel::testing::TwoStations<ProductStation> {
protected:
    NewOrderBesideCountersHolder() { stationA.load("PRODUCTOS", {product("P1", "POLLO ASADO", "10.00")}); }

    // The table's header taken out under the open screen (as a payment
    // elsewhere leaves it): the next line starts a new order.
    void dropHeader() {
        platform::data::IndexedFile headers(stationA.data(), PedidosT::file);
        ASSERT_TRUE(headers.open(platform::data::OpenMode::Update).ok());
        headers.setRecord(*stationA.find(PedidosT::file, "0012"));
        ASSERT_TRUE(headers.read().ok());
        ASSERT_TRUE(headers.remove().ok());
        EXPECT_TRUE(headers.close().ok());
    }
};

// Station A opens the order (its header and first number written), the
// header goes, then station B takes the counters record and, holding it,
// writes (waiting for the data's write turn) while A adds the first line of
// the new order. A waits for the record
// holding nothing, so B writes at once; once B lets go A writes its line
// and header and draws the order's next number: nothing refused.
TEST_P(NewOrderBesideCountersHolder, BothGoThroughAndTheOrderTakesItsNumber) {
    ProductStation& station = stationA;
    const std::filesystem::path go = station.workdir().path() / "go";
    ostrel::testing::StationRun run;
    std::thread adding([&] {
        run = station.order("wait-file go 20000\ntype txtProducto P1\nkey Enter\nexpect-text txtProducto \"\"\n");
    });
    // The opening drew 00000001 and wrote the header.
    for (int i = 0; i < 2000 && !station.find(PedidosT::file, "0012"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    dropHeader();
    ASSERT_EQ(stationB().lock("CONSECUTIVOS", "01"), "00");
    const platform::log::Capture log;
    std::ofstream(go).put('\n');
    // A reaches its line and waits for the record (its draw would give up
    // after 2 s): seen in the process's queue of the record's waiters.
    EXPECT_TRUE(ostrel::testing::someoneWaitsFor(station.data(), "CONSECUTIVOS"))
        << "station A never waited for the counters record";
    const auto before = std::chrono::steady_clock::now();
    const std::string written = stationB().writeInScope("MESAS", "ZZ99");
    const auto waited = std::chrono::steady_clock::now() - before;
    stationB().release();
    adding.join();

    EXPECT_EQ(written, "00");
    // A held no turn while it waited: B's write never waited out A's draw.
    EXPECT_LT(waited, station.data().counterWait);
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_TRUE(ostrel::testing::boxesShown(run).empty()) << run.transcript;
    EXPECT_EQ(station.lines().size(), 1u);
    const auto header = station.find(PedidosT::file, "0012");
    ASSERT_TRUE(header);
    EXPECT_EQ(records::ConstRecordRef<PedidosT>(*header).code(PedidosT::orderNumber), "00000002");
    EXPECT_EQ(forms::common::peekCounter(station.data(), CounterKind::Order), "00000003");
    EXPECT_FALSE(log.contains(kBreach)) << log.text();
}

INSTANTIATE_TEST_SUITE_P(Stations, NewOrderBesideCountersHolder, ostrel::testing::bothProcesses(),
                         ostrel::testing::processName);

// A unit that writes and then draws: with the counters held first the draw
// waits for nobody; without, it is a breach (logged; a debug build stops).
TEST(CountersLockOrder, ADrawAfterAUnitsFirstWriteNeedsTheRecordHeldFirst) {
    ordertest::OrderStation station;
    const auto writeThenDraw = [&] {
        platform::data::UnitOfWork unit(station.data());
        platform::data::IndexedFile tables(station.data(), records::Mesas::file);
        ASSERT_TRUE(tables.open(platform::data::OpenMode::Update).ok());
        tables.setRecord(ordertest::tableRecord("ZZ01"));
        ASSERT_TRUE(tables.write().ok());
        EXPECT_TRUE(forms::common::drawCounter(station.data(), CounterKind::Order).drawn());
    };
    {
        const platform::log::Capture log;
        const forms::common::CountersHeld held(station.data());
        ASSERT_TRUE(held.ok());
        writeThenDraw();
        EXPECT_FALSE(log.contains(kBreach)) << log.text();
    }
    // A breach ends the test that makes it, in every build (strict checks,
    // as every test run sets them).
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::setenv("OSTREL_STRICT_CHECKS", "1", 1);
    EXPECT_DEATH(writeThenDraw(), "orden de bloqueos");
}

}  // namespace
