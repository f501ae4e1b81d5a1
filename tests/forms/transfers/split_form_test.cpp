// The split form driven headless over real data files with a frozen clock:
// the seat records copied from the table, lines moved to a seat and back,
// the seat's header made with the table header's customer and percentages,
// the kitchen hand-off on "SALIR", a seat another station holds refusing
// the split before anything is written, and a failed read after the seats
// were written telling that they were.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "forms/common/tables/table_hold.h"
#include "platform/data/fault_seams.h"
#include "platform/text/fit.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/items/transfers.h"
#include "tests/forms/transfers/transfer_records.h"
#include "tests/support/armed_faults.h"
#include "tests/support/read_faults.h"
#include "tests/support/station_fixture.h"

namespace {

using namespace records::items;
using namespace transferstest;
using ostrel::testing::StationFixture;
using platform::text::fit;
using platform::values::Decimal;
using records::PedidosR;
using records::PedidosT;

// Table 0012 with two lines, its split asked into two seats.
struct SplitTable {
    SplitTable() : station({.demo = false}) {
        records::Record<records::Mesas> t(table("0012"));
        t.setDigit(records::Mesas::serviceSwitch, 1);
        t.move(records::Mesas::servicePercentage, Decimal{1000, 2});
        tableRecord = t.bytes();
        station.load("MESAS", {tableRecord});
        records::Record<PedidosT> h(order("0012", "005", 0, "V12345678"));
        h.move(PedidosT::discountPercentage, Decimal{500, 2});
        h.setCode(PedidosT::orderNumber, "00000003");
        station.load("PEDIDOS-T", {std::string(h.bytes())});
        station.load("PEDIDOS-R", {line("0012", "12000000", 1, 2000, 1000), line("0012", "12000100", 2, 1000, 550)});
        station.load("CONSECUTIVOS", {counters()});
        station.item(kMesaLectura).set("0012");
        station.item(kReg08Par).set(tableRecord);
        station.item(kMesoneroLectura).set("005");
        station.item(kSillas).set("2");
        records::Record<records::Cajas> desk;
        desk.setCode(records::Cajas::deskCode, "01");
        station.item(kReg07Par).set(desk.bytes());
        station.item(kRegEmpPar).set(records::Record<records::Empresas>().bytes());
    }

    std::string tableRecord;
    StationFixture station;
};

class SplitFormTest : public ::testing::Test {
protected:
    std::optional<records::Record<PedidosT>> header(std::string_view code) {
        if (auto r = station.find("PEDIDOS-T", fit(code, 20))) return records::Record<PedidosT>(*r);
        return std::nullopt;
    }

    SplitTable split;
    std::string& tableRecord = split.tableRecord;
    StationFixture& station = split.station;
};

TEST_F(SplitFormTest, SeatsCopyTheTableAndLinesGoToASeatAndBack) {
    const auto run = station.run("clock 20261214 13000000\n"
                                 "expect-form frmDividirMesa\n"
                                 "expect-visible btnSilla3 no\n"
                                 "expect-color btnSilla1 #00FF00\n"
                                 "expect-rows ListViewPedidoOrigen 2\n"
                                 "expect-rows ListViewPedidoDestino 0\n"
                                 "click btnSilla2\n"
                                 "expect-color btnSilla2 #00FF00\n"
                                 "expect-color btnSilla1 #C0C0C0\n"
                                 "choose ListViewPedidoOrigen 1\n"
                                 "choose ListViewPedidoOrigen 2\n"
                                 "expect-rows ListViewPedidoDestino 2\n"
                                 "expect-text lblSubtotalDestino 15,50\n"
                                 "expect-text lblPorcentajeDestino 1,55\n"
                                 "expect-text lblTotalDestino 17,05\n"
                                 "choose ListViewPedidoDestino 1\n"
                                 "expect-rows ListViewPedidoOrigen 2\n"
                                 "expect-text lblSubtotalOrigen 20,00\n"
                                 "click btnSalir\n",
                                 "frmDividirMesa");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_NE(run.transcript.find("open FRMIMPRIMIRCOMANDA\n"), std::string::npos) << run.transcript;

    for (const char* seat : {"0012S1", "0012S2"}) {
        const auto r = station.find("MESAS", fit(seat, 20));
        ASSERT_TRUE(r) << seat;
        std::string expected = tableRecord;
        expected.replace(1, 20, fit(seat, 20));
        EXPECT_EQ(*r, expected) << seat;
    }
    EXPECT_FALSE(station.find("MESAS", fit("0012S3", 20)));

    // Seat 2 keeps the 5,50 line; its header is new, with the table's customer and discount.
    const auto seat = header("0012S2");
    ASSERT_TRUE(seat);
    EXPECT_EQ(seat->number(PedidosT::subtotal), (Decimal{550, 2}));
    EXPECT_EQ(seat->number(PedidosT::service), (Decimal{55, 2}));
    EXPECT_EQ(seat->code(PedidosT::waiterCode), "005");
    EXPECT_EQ(seat->text(PedidosT::createdTime), "13000000");
    EXPECT_EQ(seat->code(PedidosT::orderNumber), "00000008");
    EXPECT_EQ(seat->text(PedidosT::customerCode), fit("V12345678", 12));
    EXPECT_EQ(seat->number(PedidosT::discountPercentage), (Decimal{500, 2}));
    EXPECT_EQ(header("0012")->code(PedidosT::orderNumber), "00000003");
    EXPECT_EQ(header("0012")->number(PedidosT::subtotal), (Decimal{2000, 2}));
    EXPECT_FALSE(header("0012S1"));
}

TEST_F(SplitFormTest, ASeatAnotherStationHoldsRefusesTheSplit) {
    auto other = station.data();
    other.station = "OTRA";
    forms::common::TableHold hold(other);
    ASSERT_EQ(hold.take(fit("0012S2", 20)), forms::common::TableHold::Result::Held);
    const auto run = station.run("expect-message Mesa bloqueada por otra estación!\nanswer ok\n", "frmDividirMesa");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_FALSE(station.find("MESAS", fit("0012S1", 20)));
    // Seat 1, taken before seat 2 was refused, is free again.
    forms::common::TableHold seat1(other);
    EXPECT_EQ(seat1.take(fit("0012S1", 20)), forms::common::TableHold::Result::Held);
}

// A write of the split refused by a full disk (a seat's lock record, a
// seat's table) is told as the write it was, and the split writes nothing.
TEST(SplitFormRefusedWrites, AreToldAsWrites) {
    const std::pair<std::uint64_t, const char*> cases[] = {{1, "BLOQUEO"}, {3, "MESAS"}};
    for (const auto& [write, file] : cases) {
        SCOPED_TRACE(file);
        SplitTable t;
        ostrel::testing::ArmedWriteFault writeFault(write);
        const auto run = t.station.run(std::string("expect-message Problemas al grabar ") + file +
                                           ": disco lleno (95)!\nanswer ok\n",
                                       "frmDividirMesa");
        writeFault.disarm();
        EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        EXPECT_FALSE(t.station.find("MESAS", fit("0012S1", 20)));
        EXPECT_FALSE(t.station.find("PEDIDOS-T", fit("0012S1", 20)));
    }
}

// A read failing once the seats are written, as the form opens (the
// table's order, the seats' lines): the box says the seats were written,
// before the failure. Every read after the seats' commit fails once.
TEST(SplitFormFailures, AReadFailingAfterTheSeatsAreWrittenSaysSo) {
    const auto open = [](int fail) {
        auto t = std::make_unique<SplitTable>();
        ostrel::testing::StationRun run;
        // The form is left open: only its opening is looked at.
        const int reads = ostrel::testing::readsOf(fail, [&] {
            run = t->station.run("expect-form frmDividirMesa\nexpect-rows ListViewPedidoOrigen 2\n", "frmDividirMesa");
        });
        return std::tuple{std::move(t), run, reads};
    };
    const auto [clean, ran, reads] = open(0);
    ASSERT_NE(ran.diagnostics.find("found form frmDividirMesa still waiting"), std::string::npos) << ran.diagnostics;
    const std::string told = "Sillas de la mesa 0012 grabadas; no se pudo seguir: Problemas al leer ";
    const int after = ostrel::testing::failEachReadAfterCommit(reads, [&](int fail) {
        const auto [t, run, counted] = open(fail);
        if (!t->station.find("MESAS", fit("0012S2", 20))) return false;
        EXPECT_NE(run.diagnostics.find("found message \"" + told), std::string::npos)
            << "read " << fail << ": " << run.transcript << run.diagnostics;
        return true;
    });
    EXPECT_GT(after, 0) << "no read after the seats' commit";
}

}  // namespace
