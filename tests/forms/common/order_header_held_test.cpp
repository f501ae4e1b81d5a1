// Another station holds the order's header (PEDIDOS-T of the table) while
// the cashier runs an operation that rewrites it: the data layer raises the
// held record as the one failure value where it finds it, told once in one
// box that names the file, the record and the cause, and nothing of the
// operation is written.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "tests/support/kill_points.h"
#include "tests/support/station_fixture.h"
#include "tests/support/two_stations.h"

namespace {

using ostrel::testing::StationProcess;

constexpr const char* kLogin =
    "clock 20261214 13000000\n"
    "type txtClave 1234\n"
    "click btnAceptar\n"
    "expect-form frmEscogerMesa\n"
    "type txtMesa 0002\nkey Enter\nexpect-form frmPedidos\n";

constexpr const char* kHeld = "Problemas al grabar PEDIDOS-T: registro 0002 bloqueado por otra estación (99)!";

struct HeldCase {
    const char* name;
    const char* steps;      // on the order screen of table 0002, the operation that rewrites its header
    const char* formAfter;  // where the cashier is once the box is answered
    const char* leaving;    // from there back to the floor plan
};

const HeldCase kCases[] = {
    {"LineEntry", "type txtProducto HAMB01\nkey Enter\n", "frmPedidos", "key F2\nexpect-form frmEscogerMesa\n"},
    {"Issue", "click btnFacturar\n", "frmPedidos", "key F2\nexpect-form frmEscogerMesa\n"},
};

void PrintTo(const HeldCase& c, std::ostream* out) { *out << c.name; }

using Param = std::tuple<StationProcess, HeldCase>;

std::string caseName(const ::testing::TestParamInfo<Param>& param) {
    return std::string(ostrel::testing::nameOf(std::get<StationProcess>(param.param))) + "_" +
           std::get<HeldCase>(param.param).name;
}

class OrderHeaderHeldElsewhere : public ostrel::testing::TwoStations<ostrel::testing::StationFixture, Param> {};

ostrel::testing::Files orderFiles(const platform::data::DataContext& data) {
    return ostrel::testing::filesOf(data, {records::PedidosT::file, records::PedidosR::file, records::FacturasT::file,
                                           records::FacturasR::file});
}

// The file is there; false when it has not come within a minute.
bool fileAppears(const std::filesystem::path& path) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!std::filesystem::exists(path))
        if (std::chrono::steady_clock::now() > until) return false;
        else std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return true;
}

// The files as the box left them are taken once the cashier answered it;
// the other station lets the header go only then.
TEST_P(OrderHeaderHeldElsewhere, TheOperationStopsOnceInTheOneShapeWithNothingWritten) {
    const HeldCase& c = std::get<HeldCase>(GetParam());
    const auto before = orderFiles(stationA.data());
    const std::filesystem::path folder = stationA.workdir().path();
    ostrel::testing::Files told;
    ASSERT_EQ(stationB().lock(records::PedidosT::file, "0002"), "00");
    std::thread other([&] {
        if (fileAppears(folder / "TOLD.png")) told = orderFiles(stationA.data());
        stationB().release();
        std::ofstream(folder / "RELEASED").put('1');
    });
    const auto run = stationA.run(std::string(kLogin) + c.steps +
                                  "expect-message " + kHeld + "\nanswer ok\nexpect-form " + c.formAfter +
                                  "\nsnapshot TOLD.png\nwait-file RELEASED 60000\n" + c.leaving +
                                  "click btnSalir\nexpect-message Desea Salir del Sistema?\nanswer yes\n");
    if (!std::filesystem::exists(folder / "TOLD.png")) std::ofstream(folder / "TOLD.png").put('1');
    other.join();
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    std::vector<std::string> failures;
    for (const std::string& text : ostrel::testing::boxTexts(run))
        if (text.find("Problemas") != std::string::npos) failures.push_back(text);
    EXPECT_EQ(failures, std::vector<std::string>{kHeld}) << run.transcript;
    EXPECT_EQ(told, before);
}

INSTANTIATE_TEST_SUITE_P(Operations, OrderHeaderHeldElsewhere,
                         ::testing::Combine(ostrel::testing::bothProcesses(), ::testing::ValuesIn(kCases)),
                         caseName);

}  // namespace
