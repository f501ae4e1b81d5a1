// A table whose opening failed is not worked on. The demo's table 0002,
// one of its lines not yet sent to the kitchen and its header's total off
// by one (so that the opening rewrites the header, as after a change of
// prices or rates), is opened from the floor on the real station with that
// rewrite refused as on a full disk (the data layer's write seam, the
// station's OSTREL_FAIL_WRITE=3): the order screen closed to the floor, then
// one box in the one shape over the floor, nothing sent or printed, the
// books as before. Opened
// clean, the same table sends its line on the way out, so the refused run
// has something it could have sent.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/values/decimal.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/record.h"
#include "tests/support/armed_faults.h"
#include "tests/support/case_name.h"
#include "tests/support/kill_points.h"
#include "tests/support/station_fixture.h"
#include "tests/support/temp_workdir.h"

namespace {

using ostrel::testing::StationFixture;
using ostrel::testing::StationRun;
using records::PedidosR;
using records::PedidosT;

constexpr const char* kOpenTable0002 = "clock 20261214 13000000\ntype txtClave 1234\nclick btnAceptar\n"
                                       "expect-form frmEscogerMesa\ntype txtMesa 0002\nkey Enter\n";
constexpr const char* kLeave = "click btnSalir\nexpect-message Desea Salir del Sistema?\nanswer yes\n";
constexpr const char* kRefused = "Problemas al grabar PEDIDOS-T: disco lleno (95)!";

// Table 0002's header with a total the opening puts right, and its first
// kitchen line marked not sent.
void tableToPutRight(StationFixture& station) {
    for (const std::string& bytes : ostrel::testing::allRecords(station.data(), PedidosT::file)) {
        records::Record<PedidosT> header(bytes);
        if (!header.text(PedidosT::tableCode).starts_with("0002")) continue;
        header.move(PedidosT::total, header.number(PedidosT::total) + platform::values::Decimal{1, 0});
        station.put(PedidosT::file, header.bytes());
    }
    for (const std::string& bytes : ostrel::testing::allRecords(station.data(), PedidosR::file)) {
        records::Record<PedidosR> line(bytes);
        if (!line.text(PedidosR::tableCode).starts_with("0002") || line.digit(PedidosR::kitchenOrderFlag) != 1)
            continue;
        line.setDigit(PedidosR::sentFlag1, 0);
        station.put(PedidosR::file, line.bytes());
        return;
    }
    FAIL() << "table 0002 has no kitchen line";
}

struct Opening {
    const char* name;
    std::uint64_t refusedWrite;  // 0: none
    std::string script;          // after the table is chosen
    std::vector<std::string> boxes;
    bool printed;
};

void PrintTo(const Opening& c, std::ostream* os) { *os << c.name; }

const Opening kOpenings[] = {
    {"Clean", 0, "expect-form frmPedidos\nkey F2\nexpect-form frmEscogerMesa\n" + std::string(kLeave),
     {"Desea Salir del Sistema?"}, true},
    // Writes 1 and 2 are the login record and the table's lock record.
    {"HeaderRefused", 3,
     "expect-message " + std::string(kRefused) + "\nanswer ok\nexpect-form frmEscogerMesa\n" + kLeave,
     {kRefused, "Desea Salir del Sistema?"}, false},
};

class TableOpening : public ::testing::TestWithParam<Opening> {};

TEST_P(TableOpening, AFailedOpeningClosesToTheFloorWithNothingSent) {
    const Opening& c = GetParam();
    StationFixture station;
    tableToPutRight(station);
    if (::testing::Test::HasFatalFailure()) return;
    const auto lines = ostrel::testing::allRecords(station.data(), PedidosR::file);
    const auto headers = ostrel::testing::allRecords(station.data(), PedidosT::file);
    station.commands().clear();
    ostrel::testing::ArmedWriteFault fault(c.refusedWrite);
    const StationRun run = station.run(std::string(kOpenTable0002) + c.script);
    fault.disarm();
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(ostrel::testing::boxTexts(run), c.boxes) << run.transcript;
    // The failure's box shows over the floor: the order screen closed before
    // it. (A box's line is written once it is answered, and a box shown over
    // the order screen would be answered before that screen closes.)
    if (c.refusedWrite != 0) {
        const auto closed = run.transcript.find("close FRMPEDIDOS");
        const auto told = run.transcript.find(std::string("text=\"") + kRefused);
        ASSERT_NE(told, std::string::npos) << run.transcript;
        EXPECT_LT(closed, told) << run.transcript;
    }
    EXPECT_EQ(!station.commands().commands().empty(), c.printed) << run.transcript;
    if (!c.printed) {
        EXPECT_EQ(ostrel::testing::allRecords(station.data(), PedidosR::file), lines);
        EXPECT_EQ(ostrel::testing::allRecords(station.data(), PedidosT::file), headers);
        EXPECT_TRUE(ostrel::testing::allRecords(station.data(), "COMANDAS-IMPRESION").empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Table0002, TableOpening, ::testing::ValuesIn(kOpenings), ostrel::testing::CaseNamer());

}  // namespace
