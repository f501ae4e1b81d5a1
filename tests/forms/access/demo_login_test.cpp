// The way in over the demo restaurant, with every real form of the system:
// scripted logins reach the floor plan and leave their login records at the
// scripted clock, a linked user works with the linked rights under his own
// name, and a station that names its user refuses the others.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "records/empresas.h"
#include "records/items/authorization.h"
#include "records/items/startup.h"
#include "records/usuarios.h"
#include "tests/forms/access/start_records.h"
#include "tests/support/station_fixture.h"

namespace {

using accesstest::loginLog;
using ostrel::testing::StationFixture;
using records::Usuarios;
namespace it = records::items;

// Leaving the floor plan ends the run.
constexpr std::string_view kLeaveFloor =
    "expect-form frmEscogerMesa\nclick btnSalir\nexpect-message Desea Salir del Sistema?\nanswer yes\n";

std::string withoutCodeAndName(std::string record) {
    record.replace(static_cast<std::size_t>(Usuarios::accessCode.offset), 42, 42, ' ');
    return record;
}

TEST(DemoLogin, KeypadLoginWritesEntryAndExitAtTheScriptedClock) {
    StationFixture station;
    const auto run = station.run("clock 20261214 09300000\n"
                                 "click btnAcceso(1)\nclick btnAcceso(1)\nclick btnAcceso(1)\nclick btnAcceso(1)\n"
                                 "clock 20261214 09301525\nclick btnAceptar\n"
                                 "clock 20261214 17450000\n" +
                                 std::string(kLeaveFloor));
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_EQ(loginLog(station.data()), (std::vector<std::string>{"20261214 09301525 ENTRADA|JOSE PEREZ",
                                                                  "20261214 17450000 SALIDA|JOSE PEREZ"}));
    EXPECT_EQ(station.item(it::kRegUsrPar).text(), *station.find("USUARIOS", "1111"));
    EXPECT_EQ(station.item(it::kReg07Par).text(), *station.find("CAJAS", "01"));
}

TEST(DemoLogin, LinkedUserWorksWithTheLinkedRightsUnderHisOwnName) {
    StationFixture station;
    const auto run = station.run("clock 20261214 11000000\ntype txtClave 3333\nkey Enter\n" + std::string(kLeaveFloor));
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;

    const std::string logged = station.item(it::kRegUsrPar).text();
    EXPECT_EQ(withoutCodeAndName(logged), withoutCodeAndName(*station.find("USUARIOS", "1111")));
    EXPECT_EQ(logged.substr(1, 42), station.find("USUARIOS", "3333")->substr(1, 42));
    EXPECT_EQ(station.item(it::kUsuarioQueAutoriza).text(), station.find("USUARIOS", "3333")->substr(13, 30));
    EXPECT_EQ(loginLog(station.data()), (std::vector<std::string>{"20261214 11000000 ENTRADA|PEDRO GOMEZ",
                                                                  "20261214 11000000 SALIDA|PEDRO GOMEZ"}));
}

TEST(DemoLogin, AStationThatNamesItsUserRefusesTheOthers) {
    StationFixture station;
    std::string company = *station.find("EMPRESAS", "1");
    company[static_cast<std::size_t>(records::Empresas::perStation.offset)] = '1';
    station.put("EMPRESAS", company);
    const auto folder = station.workdir().path() / "STATIONS" / station.workdir().station() / "RORIRERUZIV";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "DEDIVUDA.CFG", std::ios::binary | std::ios::trunc)
        << "CAJA POR DEFECTO: 01\r\nUSUARIO: JOSE PEREZ\r\n";

    // LUISA MARQUEZ is neither the station's user nor allowed on any station;
    // PEDRO GOMEZ passes under the name of his linked record, JOSE PEREZ.
    const auto run = station.run("clock 20261214 12000000\n"
                                 "type txtClave 2222\nkey Enter\n"
                                 "expect-message Usuario no puede entrar en esta caja!\nanswer ok\n"
                                 "expect-text txtClave \"\"\n"
                                 "type txtClave 3333\nkey Enter\n" +
                                 std::string(kLeaveFloor));
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_NE(run.transcript.find("message style=48 title=\"QV\" text=\"Usuario no puede entrar en esta caja!\""),
              std::string::npos)
        << run.transcript;
    EXPECT_EQ(loginLog(station.data()), (std::vector<std::string>{"20261214 12000000 ENTRADA|PEDRO GOMEZ",
                                                                  "20261214 12000000 SALIDA|PEDRO GOMEZ"}));
}

}  // namespace
