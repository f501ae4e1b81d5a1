// The floor plan on the demo restaurant from the login on: leaving it ends
// the run with the logout record, and a table open on the order screen of a
// second station process is refused here until that station closes it or
// dies.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/data/indexed_file.h"
#include "platform/data/store.h"
#include "records/login.h"
#include "records/record.h"
#include "tests/support/station_fixture.h"
#include "tests/support/two_stations.h"

namespace {

using ostrel::testing::StationFixture;
using ::testing::HasSubstr;

constexpr const char* kLogin =
    "clock 20261214 12000000\ntype txtClave 1234\nclick btnAceptar\nexpect-form frmEscogerMesa\n";
constexpr const char* kLeave = "click btnSalir\nexpect-message Desea Salir del Sistema?\nanswer yes\n";

// Table 0001 through the waiter picker to the order screen.
constexpr const char* kOpenTable1 = "click mesa(1)\nexpect-form frmEscogerMesonero\ntype txtMesonero 5\nkey Enter\n";

std::vector<std::string> loginKinds(const platform::data::DataContext& data) {
    using records::Login;
    std::vector<std::string> kinds;
    platform::data::IndexedFile file(data, Login::file);
    EXPECT_TRUE(file.open(platform::data::OpenMode::ReadOnly).ok());
    records::RecordRef<Login> r(file.area());
    r.clear();
    if (file.start(0, 0).ok())
        while (file.readNext().ok()) kinds.emplace_back(r.text(Login::kind).substr(0, 7));
    return kinds;
}

TEST(FloorRoad, LeavingTheFloorPlanEndsTheRunWithTheLogout) {
    StationFixture station;
    const auto run = station.run(std::string(kLogin) + kLeave);
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_THAT(run.transcript, HasSubstr("close FRMESCOGERMESA\nclose FRMACCESO"));
    EXPECT_THAT(loginKinds(station.data()), ::testing::ElementsAre("ENTRADA", "SALIDA "));
}

// The other station is the real executable running a script over the same
// folder: a station running forms needs a process of its own.
class TwoStations : public ostrel::testing::TwoStations<StationFixture> {
protected:
    // This station tries table 0001 while the other has it open.
    ostrel::testing::StationRun tryTable(bool refused) {
        std::string script = std::string(kLogin) + kOpenTable1;
        if (refused) script += "expect-message Mesa bloqueada por otra estación!\nanswer ok\n";
        else script += "expect-form frmPedidos\nexpect-caption lblMesa 0001\nclick BtnMesas\n";
        return stationA.run(script + "expect-form frmEscogerMesa\n" + kLeave);
    }
    // The other station took ABIERTA.png, once the table's screen waited
    // for input: its opening, and the table's lock with it, done.
    bool opened() { return stationB().waitForFile("ABIERTA.png"); }
};

TEST_P(TwoStations, TableOpenElsewhereIsRefusedUntilThatStationDies) {
    stationB().startScript(std::string(kLogin) + kOpenTable1 + "expect-form frmPedidos\nsnapshot ABIERTA.png\n" +
                           "sleep 60000\n");
    ASSERT_TRUE(opened()) << "the other station never had the table open";

    auto run = tryTable(true);
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;

    stationB().end();
    run = tryTable(false);
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
}

TEST_P(TwoStations, TableIsFreeOnceTheOtherStationClosesIt) {
    stationB().startScript(std::string(kLogin) + kOpenTable1 + "expect-form frmPedidos\nsnapshot ABIERTA.png\n" +
                           "wait-file CIERRE.TXT 60000\nclick BtnMesas\n" + kLeave);
    ASSERT_TRUE(opened()) << "the other station never had the table open";
    auto run = tryTable(true);
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    std::ofstream(stationA.workdir().path() / "CIERRE.TXT") << "si\n";

    EXPECT_EQ(stationB().waitForEnd(), 0);
    run = tryTable(false);
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
}

// Two stations racing for a table whose lock cannot be taken (the lock
// file a folder, or the table file damaged): neither works on it without
// its lock; both say what is wrong, once (the forms the failed click opens
// run under its failure), and go back to the floor.
class LockFaults : public TwoStations {
protected:
    std::filesystem::path bloqueo() const { return stationA.workdir().path() / "DATA" / "BLOQUEO.DAT"; }
    std::filesystem::path lockFile() const {
        std::filesystem::path lock = bloqueo();
        lock += ".lck";
        return lock;
    }

    // `shown`: the message. Twenty races, each refused the same way on both
    // stations. The file is spoilt once the second station is past its
    // start (a folder holding a stray data file of the older layout never
    // lets a station start at all), and mended before the next race.
    void raceAfter(const std::function<void()>& spoil, const std::string& shown) {
        const std::filesystem::path spoilt = stationA.workdir().path() / "ESTROPEADO.TXT";
        const std::string script = std::string(kLogin) + "wait-file ESTROPEADO.TXT 20000\nclick mesa(1)\n" +
                                   "expect-message " + shown +
                                   "\nanswer ok\nexpect-form frmEscogerMesa\n" + kLeave;
        for (int trial = 1; trial <= 20; ++trial) {
            SCOPED_TRACE(trial);
            std::filesystem::remove_all(lockFile());
            std::filesystem::remove(bloqueo());
            std::filesystem::remove(spoilt);
            platform::data::drainStorePool();
            stationB().startScript(script);
            ASSERT_TRUE(stationB().waitFor("open FRMACCESO"));
            spoil();
            std::ofstream(spoilt) << "si\n";
            const auto run = stationA.run(script);
            EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
            EXPECT_EQ(stationB().waitForEnd(), 0);
        }
        EXPECT_FALSE(stationA.find("PEDIDOS-T", "0001"));
    }
};

TEST_P(LockFaults, ALockFileThatIsAFolderOpensTheTableOnNeitherStation) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the faults are of files on this machine";
    raceAfter(
        [&] { std::filesystem::create_directory(lockFile()); },
        "Problemas al leer BLOQUEO: no se pudo abrir su archivo de bloqueos (.lck), "
        "es una carpeta (92)!");
}

TEST_P(LockFaults, ADamagedTableFileOpensTheTableOnNeitherStation) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the faults are of files on this machine";
    raceAfter(
        [&] {
            std::FILE* out = std::fopen(bloqueo().c_str(), "wb");
            ASSERT_TRUE(out);
            std::fputs("esto no es un archivo de datos, sino texto suelto que lo reemplaza", out);
            std::fclose(out);
        },
        "Problemas al leer BLOQUEO: archivo dañado (93)!");
}

INSTANTIATE_TEST_SUITE_P(Stations, LockFaults, ostrel::testing::childProcessOnly(), ostrel::testing::processName);

INSTANTIATE_TEST_SUITE_P(Stations, TwoStations, ostrel::testing::childProcessOnly(), ostrel::testing::processName);

}  // namespace
