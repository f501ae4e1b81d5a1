// Two stations on one table: another station holds the table's lock record
// (in this process, and in a process of its own), the order screen and the
// payment form opened from the floor refuse the table with "Mesa bloqueada
// por otra estación!"; once that station is gone the table opens here.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "platform/data/store.h"
#include "tests/forms/order/order_fixture.h"
#include "tests/support/two_stations.h"

namespace {

using ordertest::OrderStation;
using ostrel::testing::StationProcess;
namespace items = records::items;

struct Screen {
    const char* name;
    const char* form;
    const char* leave;  // the script line that leaves it once it holds the table
};

void PrintTo(const Screen& c, std::ostream* os) { *os << c.name; }

class TableOpenOnAnotherStation
    : public ostrel::testing::TwoStations<OrderStation, std::tuple<Screen, StationProcess>> {};

TEST_P(TableOpenOnAnotherStation, IsRefusedUntilThatStationIsGone) {
    const Screen& screen = std::get<Screen>(GetParam());
    OrderStation& station = stationA;
    station.item(items::kOrigenCancelacion).set(items::OrigenCancelacion::fromFloor);
    if (std::string_view(screen.form) == "frmCancelacion") {
        station.load("FACTURAS-T", {ordertest::unpaidDocument("0012")});
        station.item(items::kDocumentoACancelar).set("0100000001");
    }
    ASSERT_EQ(stationB().lock("BLOQUEO", "0012"), "00");

    const auto refused = station.run("expect-message Mesa bloqueada por otra estación!\nanswer ok\n", screen.form);
    EXPECT_EQ(refused.exitStatus, 0) << refused.transcript << refused.diagnostics;

    stationB().end();
    const auto opened = station.run(std::string("expect-form ") + screen.form + "\n" + screen.leave + "\n",
                                    screen.form);
    EXPECT_EQ(opened.exitStatus, 0) << opened.transcript << opened.diagnostics;
    EXPECT_EQ(opened.transcript.find("message"), std::string::npos) << opened.transcript;
}

const auto kScreens = ::testing::Values(Screen{"OrderScreen", "frmPedidos", "click BtnMesas"},
                                        Screen{"PaymentFromTheFloor", "frmCancelacion", "click btnSalir"});

INSTANTIATE_TEST_SUITE_P(Screens, TableOpenOnAnotherStation,
                         ::testing::Combine(kScreens, ostrel::testing::bothProcesses()), [](const auto& instance) {
                             return std::string(std::get<Screen>(instance.param).name) + "_" +
                                    std::string(ostrel::testing::nameOf(std::get<StationProcess>(instance.param)));
                         });

// A table lock that cannot be taken for any other reason than another
// station holding it: no station opens the table, each shows what is wrong
// with which file, and nothing is written.
struct LockFault {
    const char* name;
    void (*spoil)(const std::filesystem::path& lockFile);
    const char* shown;  // after "Problemas al leer BLOQUEO: "
};

void PrintTo(const LockFault& c, std::ostream* os) { *os << c.name; }

const LockFault kFaults[] = {
    {"DamagedLockFile",
     [](const std::filesystem::path& file) {
         std::filesystem::remove(file);
         std::FILE* out = std::fopen(file.c_str(), "wb");
         std::fputs("esto no es un archivo de datos, sino texto suelto que lo reemplaza", out);
         std::fclose(out);
     },
     "archivo dañado (93)!"},
    {"LockFileIsAFolder",
     [](const std::filesystem::path& file) {
         std::filesystem::path lock = file;
         lock += ".lck";
         std::filesystem::remove(lock);
         std::filesystem::create_directory(lock);
     },
     "no se pudo abrir su archivo de bloqueos (.lck), es una carpeta (92)!"},
};

class TableWhoseLockFails : public ::testing::TestWithParam<std::tuple<LockFault, Screen>> {};

TEST_P(TableWhoseLockFails, OpensOnNoStation) {
    const auto& [fault, screen] = GetParam();
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the faults are of files on this machine";
    OrderStation station;
    station.item(items::kOrigenCancelacion).set(items::OrigenCancelacion::fromFloor);
    std::filesystem::path lockFile;
    {
        platform::data::IndexedFile file(station.data(), records::Bloqueo::file);
        ASSERT_TRUE(file.open(platform::data::OpenMode::ReadOnly).ok());
        lockFile = file.path();
    }
    platform::data::drainStorePool();
    fault.spoil(lockFile);
    const auto before = station.find("PEDIDOS-T", "0012");

    // Every try meets the same refusal: nothing is left behind that lets a later one in.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        const auto run = station.run(
            std::string("expect-message Problemas al leer BLOQUEO: ") + fault.shown + "\nanswer ok\n",
            screen.form);
        EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        EXPECT_NE(run.transcript.find("no se abrió"), std::string::npos) << run.transcript;
    }
    EXPECT_EQ(station.find("PEDIDOS-T", "0012"), before);
}

INSTANTIATE_TEST_SUITE_P(Faults, TableWhoseLockFails, ::testing::Combine(::testing::ValuesIn(kFaults), kScreens),
                         [](const auto& instance) {
                             return std::string(std::get<0>(instance.param).name) + std::get<1>(instance.param).name;
                         });

}  // namespace
