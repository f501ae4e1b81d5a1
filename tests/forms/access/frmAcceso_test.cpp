// The start form driven headless through the in-process station, over data
// files of its own and a fixed clock. The forms it hands over to are
// stand-ins that close at once, so the transcript shows the road taken and the
// shared items show what was handed over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/station_main.h"
#include "forms/access/frmAcceso.h"
#include "platform/data/store.h"
#include "platform/forms/runtime.h"
#include "platform/text/fit.h"
#include "records/items/authorization.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "tests/forms/access/start_records.h"
#include "tests/support/case_name.h"
#include "tests/support/station_fixture.h"

namespace {

using platform::text::fit;

using namespace accesstest;
using ostrel::testing::StationFixture;
using platform::forms::EventTable;
using platform::forms::Ev;
namespace it = records::items;

// A working screen that closes as soon as it opens.
class StandIn : public platform::forms::Program {
public:
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    // Closing inside its own Opened event gives control straight back, so a form that was reached
    // shows in the transcript as an open line followed by its close line.
    void opened() { closeForm(); }
};

// frmAcceso with its real definition and program; every form it opens is a stand-in.
struct AccessModule {
    platform::forms::Catalog catalog;
    platform::forms::ProgramRegistry programs;
    // The registry is handed raw pointers to these tables. Each table sits in its own allocation,
    // so its address stays the same when the vector grows.
    std::vector<std::unique_ptr<EventTable<StandIn>>> tables;

    AccessModule() {
        catalog.add(*StationFixture::systemCatalog().find("frmAcceso"));
        programs.add<forms::access::FrmAcceso>("FRMACCESO");
        platform::forms::ModuleDef module;
        module.startForm = "frmAcceso";
        module.forms = {"frmAcceso"};
        for (std::string name : {"frmVr", "frmConsultaPrecios", "frmEscogerMesa", "frmPedidos", "frmCancelacion"}) {
            catalog.addStandIn(name);
            // The table is built at run time because its single entry needs the name of the form
            // whose Opened event it handles.
            tables.push_back(
                std::unique_ptr<EventTable<StandIn>>(new EventTable<StandIn>({{name, Ev::Opened, &StandIn::opened}})));
            programs.add(
                catalog.find(name)->program, [] { return std::make_unique<StandIn>(); }, tables.back().get());
            module.forms.push_back(name);
        }
        catalog.setModule(module);
    }
    app::StationModule station() const { return {catalog, programs, "frmAcceso"}; }
};

// Built on the first call and shared by the tests from then on. It lasts until the program ends
// and is handed out const, so no test can change the forms another one sees.
const AccessModule& accessModule() {
    static const AccessModule module;
    return module;
}

// The transcript without its log lines: the forms opened and closed and the
// messages shown.
std::string road(const ostrel::testing::StationRun& run) {
    std::string out;
    std::size_t at = 0;
    while (at < run.transcript.size()) {
        const auto end = run.transcript.find('\n', at);
        // The extra character keeps the newline with its line, so the expected texts can be
        // written as whole lines ending in \n.
        const std::string line = run.transcript.substr(at, end - at + 1);
        // Looks for "log " at position 0 alone, so a message that contains the word further on is
        // kept.
        if (line.rfind("log ", 0) != 0) out += line;
        at = end == std::string::npos ? run.transcript.size() : end + 1;
    }
    return out;
}

// Starts from the smallest data that lets a login succeed: one company, user 1111 and desk 01.
// Loading a file again replaces its content, so a test reloads just the files it varies, and an
// empty list leaves a file without records.
class StartForm : public ::testing::Test {
protected:
    StartForm() : station({.demo = false}) {}

    void SetUp() override {
        station.load("EMPRESAS", {company({})});
        station.load("USUARIOS", {user({.code = "1111", .name = "ANA PEREZ"})});
        station.load("CAJAS", {desk({.code = "01"})});
    }
    // Expects exit status 0 on behalf of the tests. A script meant to end otherwise must call
    // station.run directly, as the stopped run does. The check does not abort, so the caller still
    // gets the transcript.
    ostrel::testing::StationRun run(std::string_view script) {
        auto result = station.run(script, accessModule().station());
        EXPECT_EQ(result.exitStatus, 0) << result.diagnostics << result.transcript;
        return result;
    }
    std::string item(const platform::items::ItemDecl& decl) { return station.item(decl).text(); }
    // The program knows this file as C:\RORIRERUZIV\DEDIVUDA.CFG, and the test puts it in the
    // station's own folder. The folder is created first because a file stream does not create
    // directories, and binary mode keeps the line ends exactly as given.
    void writeConfiguration(std::string_view text) {
        const auto folder = station.workdir().path() / "STATIONS" / station.workdir().station() / "RORIRERUZIV";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "DEDIVUDA.CFG", std::ios::binary) << text;
    }

    StationFixture station;
};

// --- Opening ---------------------------------------------------------------

TEST_F(StartForm, OpeningLoadsTheStartUpContext) {
    station.load("EMPRESAS", {company({.pictureFolder = "IMAGENES\\", .distributor = "07"})});
    // Both the second and the third period contain 14 December 2026. The one expected, 01600,
    // starts earlier and also ends earlier than the other. The first and last rows miss the day by
    // one on either side, which pins both limits as inclusive.
    station.load("TASASIVA", {taxPeriod("20250101", "20261213", "00100"),    // ended the day before
                              taxPeriod("20261101", "20261214", "01600"),    // ends on the day: used
                              taxPeriod("20261201", "20271231", "01200"),    // contains it too, but later
                              taxPeriod("20261215", "20301231", "00800")});  // starts the next day
    run("clock 20261214 09300000\n"
        "expect-caption cmWebDistribuidor www.dist-a.example\n"
        "expect-caption cmEmailDistribuidor \"\"\n"
        "click btnSalir\n");

    EXPECT_EQ(item(it::kFechaSistema), "20261214");
    // The company was stored with distributor 07, but the shared record is expected to carry 01. A
    // plain comparison with the stored record would therefore fail.
    EXPECT_EQ(item(it::kRegEmpPar).substr(records::Empresas::distributorNumber.offset, 2), "01");
    EXPECT_EQ(item(it::kCampo), fit("IMAGENES\\LOGO256.BMP", 80));
    // One more than the folder's length: "IMAGENES\" has 9 characters, so the value is 10, the
    // position, counted from 1, where LOGO256.BMP begins in the joined path.
    EXPECT_EQ(item(it::kTamanoCampo), "10");
    // The web address takes 50 characters from offset 1000 of the item, padded with blanks, and is
    // the same text the caption showed.
    EXPECT_EQ(item(it::kDistribuidor).substr(1000, 50), fit("www.dist-a.example", 50));
    EXPECT_EQ(item(it::kRegIvaPar), taxPeriod("20261101", "20261214", "01600"));
    EXPECT_EQ(item(it::kConfiguracionLocal), std::string(it::ConfiguracionLocal::defaults));
    // "Salir" before any login: one exit record with no user name.
    EXPECT_EQ(loginLog(station.data()), std::vector<std::string>{"20261214 09300000 SALIDA|"});
}

TEST_F(StartForm, WithoutCompanyTheOpeningGoesOnAndTheCenturyIsAlwaysTwenty) {
    station.load("EMPRESAS", {});
    run("clock 19991231 23595900\n"
        "expect-caption cmWebDistribuidor \"\"\n"
        "key Esc\n");
    // Just the century is replaced: the clock says 19991231, the item gets 20 followed by 991231.
    EXPECT_EQ(item(it::kFechaSistema), "20991231");
    // A missing company gives a record of blanks at its full length, not an empty string, so code
    // that cuts fields out by offset still finds them.
    EXPECT_EQ(item(it::kRegEmpPar), std::string(records::Empresas::length, ' '));
    // Without a company there is no picture folder, and the file name is not put there on its own
    // either.
    EXPECT_EQ(item(it::kCampo), std::string(80, ' '));
    EXPECT_EQ(item(it::kRegIvaPar), std::string(records::Tasasiva::length, ' '));
    EXPECT_EQ(item(it::kConfiguracionLocal), std::string(it::ConfiguracionLocal::defaults));
}

// Guards against cutting the folder at its first blank, which would leave "MIS". The whole text
// has 13 characters, so the file name starts at position 14.
TEST_F(StartForm, PictureFolderWithAnInnerBlankKeepsItsWholeText) {
    station.load("EMPRESAS", {company({.pictureFolder = "MIS IMAGENES\\", .distributor = "03"})});
    run("expect-caption cmTelefonoDistribuidor (0000) 000-00-01\nclick btnSalir\n");
    EXPECT_EQ(item(it::kTamanoCampo), "14");
    EXPECT_EQ(item(it::kCampo), fit("MIS IMAGENES\\LOGO256.BMP", 80));
}

// --- Login -------------------------------------------------------------------

TEST_F(StartForm, KeypadLoginReachesTheFloorPlanAndLogsEntryAndExit) {
    // The clock moves between the keypad clicks and btnAceptar. The entry must carry the later
    // time, 09301550, so it is stamped when the login is accepted and not when the form opens.
    const auto result = run("clock 20261214 09300000\n"
                            "click btnAcceso(1)\nclick btnAcceso(1)\nclick btnAcceso(1)\nclick btnAcceso(1)\n"
                            "expect-text txtClave 1111\n"
                            "clock 20261214 09301550\n"
                            "click btnAceptar\n");
    // The script never clicks btnSalir: once the floor plan closes, the start form closes too.
    // That is also when the exit record is written, at the same clock time.
    EXPECT_EQ(road(result), "open FRMACCESO\nopen FRMESCOGERMESA\nclose FRMESCOGERMESA\nclose FRMACCESO\n");
    EXPECT_EQ(loginLog(station.data()),
              (std::vector<std::string>{"20261214 09301550 ENTRADA|ANA PEREZ", "20261214 09301550 SALIDA|ANA PEREZ"}));
    EXPECT_EQ(item(it::kRegUsrPar), user({.code = "1111", .name = "ANA PEREZ"}));
    EXPECT_EQ(item(it::kReg07Par), desk({.code = "01"}));
    EXPECT_EQ(item(it::kUsuarioQueAutoriza), fit("ANA PEREZ", 30));
    EXPECT_EQ(item(it::kExisteUsuario), "1");
}

struct RefusedCode {
    const char* code;
    const char* message;
};

const RefusedCode kStartFormRefusedCodesCases[] = {
    {"1234", "Usuario no existe o está desactivado!"},  // unknown
    {"2222", "Usuario no existe o está desactivado!"},  // deactivated
    {"4444", "Usuario no existe o está desactivado!"},  // linked record missing
    {"5555", "Usuario no existe o está desactivado!"},  // linked record deactivated
    {"6666", "Usuario no existe o está desactivado!"},  // blank linked code
};

void PrintTo(const RefusedCode& c, std::ostream* os) { *os << "code " << c.code; }

class StartFormRefusedCodes : public StartForm, public ::testing::WithParamInterface<RefusedCode> {};

TEST_P(StartFormRefusedCodes, RefusedCodesClearTheBoxAndWriteNoEntry) {
    const RefusedCode& c = GetParam();
    // A station of its own, so that USUARIOS holds exactly the records the cases are about and the
    // fixture's user 1111 plays no part.
    StationFixture fresh({.demo = false});
    fresh.load("EMPRESAS", {company({})});
    fresh.load("CAJAS", {desk({.code = "01"})});
    // Code 4444 links to 7777, which is not there, and 5555 links to 8000, which is deactivated by
    // status A. The blank link of 6666 would find the user with the blank code if it were looked
    // up like another code, so that record must be there for the case to prove something.
    fresh.load(
        "USUARIOS",
        {user({.code = "2222", .name = "LUIS", .status = 'A'}), user({.code = "4444", .name = "ROSA", .link = "7777"}),
         user({.code = "5555", .name = "JUAN", .link = "8000"}),
         user({.code = "8000", .name = "INACTIVO", .status = 'A'}), user({.code = "6666", .name = "CARLA", .link = ""}),
         user({.code = "", .name = "SIN CLAVE"})});
    // The box must be empty again after the answer. The click on btnSalir then ends the run and
    // writes the one login record expected below.
    const auto result = fresh.run(std::string("clock 20261214 10000000\ntype txtClave ") + c.code +
                                      "\nkey Enter\nexpect-message " + c.message +
                                      "\nanswer ok\nexpect-text txtClave \"\"\nclick btnSalir\n",
                                  accessModule().station());
    EXPECT_EQ(result.exitStatus, 0) << c.code << ": " << result.diagnostics;
    EXPECT_EQ(loginLog(fresh.data()).size(), 1u) << c.code;  // the exit only
}

INSTANTIATE_TEST_SUITE_P(StartForm, StartFormRefusedCodes, ::testing::ValuesIn(kStartFormRefusedCodesCases),
                         ostrel::testing::CaseNamer());

// A USUARIOS the station cannot read is not taken for a user who does not
// exist: the message names the file, the log its status, nothing is written.
TEST_F(StartForm, AnUnreadableUserFileSaysSoAndNotThatTheUserIsUnknown) {
    // The test overwrites a data file on the local disk, which has no meaning when the data comes
    // from a server.
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "a damaged file on this machine";
    StationFixture fresh({.demo = false});
    fresh.load("EMPRESAS", {company({})});
    fresh.load("CAJAS", {desk({.code = "01"})});
    // Drained before the file is overwritten, so the run opens USUARIOS anew and meets the damaged
    // content, not a store kept from the loading above.
    platform::data::drainStorePool();
    {
        // The inner block closes the stream, which puts the text on disk before the run starts.
        std::ofstream damaged(fresh.workdir().path() / "DATA" / "USUARIOS.DAT", std::ios::binary | std::ios::trunc);
        damaged << "no es un archivo de datos, sino texto que lo reemplaza por completo";
    }
    const auto result = fresh.run(
        "clock 20261214 10000000\ntype txtClave 1111\nkey Enter\n"
        "expect-message Problemas al leer USUARIOS: archivo dañado (93)!\nanswer ok\nclick btnSalir\n",
        accessModule().station());
    EXPECT_EQ(result.exitStatus, 0) << result.diagnostics;
    // The log lines are needed here, so the raw transcript is searched. Status 93 must appear
    // against the opening of the file.
    EXPECT_NE(result.transcript.find("abrir: 93"), std::string::npos) << result.transcript;
    EXPECT_TRUE(loginLog(fresh.data()).size() <= 1u);  // the exit at most, never an entry
}

// A company record that cannot be read is never taken for "no company": the
// opening stops with the file's message and the start form closes, so the
// station does not run without its name, tax number and stock rules.
TEST_F(StartForm, AnUnreadableCompanyFileStopsTheStationWithTheFilesMessage) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "a damaged file on this machine";
    StationFixture fresh({.demo = false});
    // No users are loaded because the run must stop before a code can be typed.
    fresh.load("CAJAS", {desk({.code = "01"})});
    platform::data::drainStorePool();
    {
        std::ofstream damaged(fresh.workdir().path() / "DATA" / "EMPRESAS.DAT", std::ios::binary | std::ios::trunc);
        damaged << "no es un archivo de datos, sino texto que lo reemplaza por completo";
    }
    // The script answers the message and does nothing more. With no click on btnSalir, the run can
    // end with status 0 only if the start form closes by itself.
    const auto result = fresh.run("clock 20261214 10000000\nanswer ok\n", accessModule().station());
    EXPECT_EQ(result.exitStatus, 0) << result.diagnostics;
    // Style 16 sets this message apart from the refusals, which are shown with style 48 and leave
    // the form open.
    const auto shown = result.transcript.find("message style=16");
    ASSERT_NE(shown, std::string::npos) << result.transcript;
    // Cuts out the one message line, so the three checks below can't be met by text elsewhere in
    // the transcript, such as a log line naming the same file.
    const std::string message = result.transcript.substr(shown, result.transcript.find('\n', shown) - shown);
    EXPECT_NE(message.find("Problemas al leer"), std::string::npos) << message;
    EXPECT_NE(message.find("EMPRESAS"), std::string::npos) << message;
    EXPECT_NE(message.find("(93)"), std::string::npos) << message;
    EXPECT_NE(result.transcript.find("close FRMACCESO"), std::string::npos) << result.transcript;
}

// The stored user has a blank code, so a plain lookup of the empty box would find it. The refusal
// therefore can't depend on the lookup failing.
TEST_F(StartForm, BlankCodeIsRefusedEvenWithABlankKeyedUser) {
    station.load("USUARIOS", {user({.code = "", .name = "SIN CLAVE"})});
    const auto result = run("click btnAceptar\n"
                            "expect-message Usuario no existe o está desactivado!\nanswer ok\nclick btnSalir\n");
    EXPECT_EQ(road(result), "open FRMACCESO\n"
                            "message style=48 title=\"QV\" text=\"Usuario no existe o está desactivado!\" "
                            "answer=1\nclose FRMACCESO\n");
    EXPECT_EQ(item(it::kExisteUsuario), "0");
}

TEST_F(StartForm, DeskRefusalKeepsTheEntryRecordAndTheCode) {
    // The two users fail in different ways: desk 05 has no record, and desk 09 exists but is
    // deactivated. Both must give the same message.
    station.load("USUARIOS", {user({.code = "1111", .name = "ANA PEREZ", .desk = "05"}),
                              user({.code = "3333", .name = "LUIS DIAZ", .desk = "09"})});
    station.load("CAJAS", {desk({.code = "09", .status = 'A'})});
    // This refusal leaves the code in the box, unlike an unknown user's. The script has to clear
    // it, or 3333 would be typed after 1111.
    run("clock 20261214 11000000\n"
        "type txtClave 1111\nclick btnAceptar\n"
        "expect-message Usuario no tiene caja por defecto!\nanswer ok\n"
        "expect-text txtClave 1111\n"
        "clear txtClave\ntype txtClave 3333\n"
        "clock 20261214 11000100\n"
        "click btnAceptar\n"
        "expect-message Usuario no tiene caja por defecto!\nanswer ok\n"
        "clock 20261214 11050000\n"
        "click btnSalir\n");
    // The entry is written before the desk is checked, so both refused logins leave one. There is
    // a single exit, under the name of the last user who got that far.
    EXPECT_EQ(loginLog(station.data()),
              (std::vector<std::string>{"20261214 11000000 ENTRADA|ANA PEREZ", "20261214 11000100 ENTRADA|LUIS DIAZ",
                                        "20261214 11050000 SALIDA|LUIS DIAZ"}));
    // After the refusal the shared user record holds desk 00, not the 09 stored in the file.
    EXPECT_EQ(item(it::kRegUsrPar).substr(records::Usuarios::defaultDesk.offset, 2), "00");
}

TEST_F(StartForm, LinkedRecordLendsRightsDeskAndSwitchesUnderTheTypedName) {
    // The two records differ in desk and in the settling switch, so the result shows which record
    // each value came from.
    station.load("USUARIOS", {user({.code = "3333", .name = "PEDRO GIL", .desk = "01", .link = "9000"}),
                              user({.code = "9000",
                                    .name = "JEFE DE TURNO",
                                    .desk = "02",
                                    .digits = {{records::Usuarios::settleTablesBar, '1'}}})});
    station.load("CAJAS", {desk({.code = "01"}), desk({.code = "02"})});
    run("type txtClave 3333\nclick btnAceptar\n");
    const std::string logged = item(it::kRegUsrPar);
    // Code and name stay those of 3333, while desk 02 and the switch come from 9000. The expected
    // record has no link to 9000 either, so the link field is not carried over from the typed
    // user.
    EXPECT_EQ(logged, user({.code = "3333",
                            .name = "PEDRO GIL",
                            .desk = "02",
                            .digits = {{records::Usuarios::settleTablesBar, '1'}}}));
    EXPECT_EQ(item(it::kReg07Par), desk({.code = "02"}));
    EXPECT_EQ(item(it::kUsuarioQueAutoriza), fit("PEDRO GIL", 30));
    // Skips the first 18 characters, the date, the time and a blank after each (8 + 1 + 8 + 1),
    // because this script sets no clock.
    EXPECT_EQ(loginLog(station.data()).front().substr(18), "ENTRADA|PEDRO GIL");
}

TEST_F(StartForm, PerStationOptionsChooseTheDeskAndTheUser) {
    station.load("EMPRESAS", {company({.perStation = '1'})});
    // Both users have desk 01 on record, so the desk 03 found at the end can come only from the
    // station's file.
    station.load("USUARIOS", {user({.code = "1111", .name = "ANA PEREZ", .desk = "01"}),
                              user({.code = "2222", .name = "LUIS DIAZ", .desk = "01"})});
    station.load("CAJAS", {desk({.code = "01"}), desk({.code = "03"})});
    // The desk is written as a single 3 and must be matched with desk 03, so the number is filled
    // up to two digits on the way.
    writeConfiguration("CAJA POR DEFECTO: 3\r\nUSUARIO: ANA PEREZ\r\n");
    // The user is checked against the name in the file, not the code. The refusal empties the box,
    // so the second code can be typed without clearing it.
    run("type txtClave 2222\nclick btnAceptar\n"
        "expect-message Usuario no puede entrar en esta caja!\nanswer ok\n"
        "expect-text txtClave \"\"\n"
        "type txtClave 1111\nclick btnAceptar\n");
    EXPECT_EQ(item(it::kRegUsrPar).substr(records::Usuarios::defaultDesk.offset, 2), "03");
    EXPECT_EQ(item(it::kReg07Par), desk({.code = "03"}));
}

TEST_F(StartForm, MissingPerStationOptionsFileIsLoggedInTheTranscript) {
    station.load("EMPRESAS", {company({.perStation = '1'})});
    const auto result = run("click btnSalir\n");
    // Searched in the raw transcript because road() drops log lines. The missing file shows no
    // message, and the run still ends normally.
    EXPECT_NE(result.transcript.find("log Archivo de líneas \"C:\\RORIRERUZIV\\DEDIVUDA.CFG\": no existe"),
              std::string::npos)
        << result.transcript;
}

TEST_F(StartForm, ReferenceValueDialogOpensBeforeThePriceCheck) {
    // Both switches are on at once, with different marks: 1 for the dialog and A for the price
    // check.
    station.load(
        "USUARIOS",
        {user({.code = "1111",
               .name = "ANA PEREZ",
               .digits = {{records::Usuarios::referenceValueDialog, '1'}, {records::Usuarios::priceCheckOnly, 'A'}}})});
    const auto result = run("type txtClave 1111\nclick btnAceptar\n");
    // The dialog has closed before the price check opens, and the floor plan is not opened at all.
    EXPECT_EQ(road(result), "open FRMACCESO\nopen FRMVR\nclose FRMVR\n"
                            "open FRMCONSULTAPRECIOS\nclose FRMCONSULTAPRECIOS\nclose FRMACCESO\n");
}

TEST_F(StartForm, LoginLogFailureIsShownAndTheRunGoesOn) {
    // Every hundredth of the second the clock shows is taken, for both kinds.
    std::vector<std::string> taken;
    // Fills 200 keys, 100 hundredths for each of two kinds, from 09300000 to 09300099; cc = 7
    // gives the digits 07. The kind is padded to 12 characters, and moving to another hundredth of
    // the same second can't find a free key.
    for (const char* kind : {"ENTRADA     ", "SALIDA      "})
        for (int cc = 0; cc < 100; ++cc)
            taken.push_back(std::string(" 20261214093000") + char('0' + cc / 10) + char('0' + cc % 10) + kind + "OTRA");
    station.load("LOGIN", taken);
    // The message is expected twice, once for the entry and once for the exit, because records of
    // both kinds are already taken.
    const auto result = run("clock 20261214 09300000\ntype txtClave 1111\nclick btnAceptar\n"
                            "expect-message Problemas al grabar LOGIN: clave repetida (22)!\nanswer ok\n"
                            "expect-message Problemas al grabar LOGIN: clave repetida (22)!\nanswer ok\n");
    // The first message comes before the floor plan opens and the second after it closes, so a
    // failed log record neither stops the login nor the way out.
    EXPECT_EQ(road(result),
              "open FRMACCESO\n"
              "message style=48 title=\"QV - frmacceso\" text=\"Problemas al grabar LOGIN: clave repetida (22)!\" answer=1\n"
              "open FRMESCOGERMESA\nclose FRMESCOGERMESA\n"
              "message style=48 title=\"QV - frmacceso\" text=\"Problemas al grabar LOGIN: clave repetida (22)!\" answer=1\n"
              "close FRMACCESO\n");
}

TEST_F(StartForm, RunStoppedWithTheStartFormOpenStillLogsTheExit) {
    // Desk 05 does not exist, so the login is logged and then refused, which leaves the start form
    // open when the script runs out.
    station.load("USUARIOS", {user({.code = "1111", .name = "ANA PEREZ", .desk = "05"})});
    // Called directly because the fixture's run() expects status 0 and this run must end with 1.
    const auto result = station.run("clock 20261214 20000000\ntype txtClave 1111\nclick btnAceptar\n"
                                    "expect-message Usuario no tiene caja por defecto!\nanswer ok\n",
                                    accessModule().station());
    EXPECT_EQ(result.exitStatus, 1);  // the script ended with the start form still waiting
    // No button was pressed to leave, yet the exit is there under the user's name: closing down
    // the run writes it as well.
    EXPECT_EQ(loginLog(station.data()),
              (std::vector<std::string>{"20261214 20000000 ENTRADA|ANA PEREZ", "20261214 20000000 SALIDA|ANA PEREZ"}));
}

// --- Fixed table ---------------------------------------------------------------

class FixedTable : public StartForm {
protected:
    // The base class goes first because it loads a plain desk 01, which would otherwise overwrite
    // the one with the fixed table. BARRA2 is there to catch a comparison that stops at the end of
    // the shorter name.
    void SetUp() override {
        StartForm::SetUp();
        station.load("CAJAS", {desk({.code = "01", .fixedTableSwitch = '1', .fixedTable = "BARRA"})});
        station.load("MESAS", {table("BARRA"), table("BARRA2")});
    }
};

TEST_F(FixedTable, LatestUnpaidDocumentGoesToPaymentWithTheTableLocked) {
    // Document 2 is the one to find. Document 1 is older, document 3 is later but marked C, and
    // document 4 is later and unpaid but belongs to BARRA2.
    station.load("FACTURAS-T",
                 {document("0100000001", "BARRA", "20261210", ' '), document("0100000002", "BARRA", "20261213", ' '),
                  document("0100000003", "BARRA", "20261214", 'C'), document("0100000004", "BARRA2", "20261214", ' ')});
    const auto result = run("type txtClave 1111\nclick btnAceptar\n");
    // With a fixed table the floor plan is skipped and the login leads straight to payment.
    EXPECT_EQ(road(result), "open FRMACCESO\nopen FRMCANCELACION\nclose FRMCANCELACION\nclose FRMACCESO\n");
    EXPECT_EQ(item(it::kMesaLectura), fit("BARRA", 20));
    EXPECT_EQ(item(it::kReg08Par), table("BARRA"));
    EXPECT_EQ(item(it::kDocumentoACancelar), "0100000002");
    EXPECT_EQ(item(it::kOrigenCancelacion), fit("ESCOGER MESA", 20));
    EXPECT_TRUE(station.find("BLOQUEO", "BARRA"));
}

TEST_F(FixedTable, TableWithoutUnpaidDocumentOpensTheOrderWithTheDesksWaiter) {
    // The table's one document is marked C, so there is nothing to pay and the order form opens
    // instead.
    station.load("FACTURAS-T", {document("0100000003", "BARRA", "20261214", 'C')});
    station.load("BLOQUEO", {std::string(" BARRA")});  // an existing lock record is left alone
    const auto result = run("type txtClave 1111\nclick btnAceptar\n");
    EXPECT_EQ(road(result), "open FRMACCESO\nopen FRMPEDIDOS\nclose FRMPEDIDOS\nclose FRMACCESO\n");
    EXPECT_EQ(item(it::kMesoneroLectura), "007");
    // Ten zeros stand for no document, so the order form can't take up a number left from an
    // earlier payment.
    EXPECT_EQ(item(it::kDocumentoACancelar), "0000000000");
    EXPECT_TRUE(station.find("BLOQUEO", "BARRA"));
}

struct FixedTableRefusal {
    const char* name;
    std::vector<std::string> tables;
    // Copied into the user's settleTablesBar digit: 0 lets the user settle tables, 1 bars it.
    char settleBar;
    const char* message;
};

const FixedTableRefusal kFixedTableRefusalsCases[] = {
    {"missing table", {table("OTRA")}, '0', "Mesa no existe o está desactivada!"},
    {"deactivated table", {table("BARRA", 'A')}, '0', "Mesa no existe o está desactivada!"},
    {"user barred from settling", {table("BARRA")}, '1', "Usuario no tiene autorización para cancelar mesas!"},
};

void PrintTo(const FixedTableRefusal& c, std::ostream* os) { *os << c.name; }

class FixedTableRefusals : public FixedTable, public ::testing::WithParamInterface<FixedTableRefusal> {};

TEST_P(FixedTableRefusals, RefusalsEndTheRun) {
    const FixedTableRefusal& c = GetParam();
    // A separate station, so that a case can load its own table list and user switch without the
    // fixture's records.
    StationFixture fresh({.demo = false});
    fresh.load("EMPRESAS", {company({})});
    fresh.load("CAJAS", {desk({.code = "01", .fixedTableSwitch = '1', .fixedTable = "BARRA"})});
    fresh.load(
        "USUARIOS",
        {user({.code = "1111", .name = "ANA PEREZ", .digits = {{records::Usuarios::settleTablesBar, c.settleBar}}})});
    fresh.load("MESAS", c.tables);
    // The unpaid document is what leads towards payment. Without it the barred user would be on
    // the way to an order, and the settling check would not be the one tested.
    fresh.load("FACTURAS-T", {document("0100000001", "BARRA", "20261210", ' ')});
    const auto result = fresh.run(
        std::string("type txtClave 1111\nclick btnAceptar\nexpect-message ") + c.message + "\nanswer ok\n",
        accessModule().station());
    EXPECT_EQ(result.exitStatus, 0) << c.name << ": " << result.diagnostics;
    // The script ends with the answer to the message, so the start form must have closed by
    // itself, unlike after a refused code, where it waits for another.
    EXPECT_NE(road(result).find("close FRMACCESO"), std::string::npos) << c.name;
    // Entry and exit: the login itself succeeded, and it was the table that was refused
    // afterwards.
    EXPECT_EQ(loginLog(fresh.data()).size(), 2u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(FixedTable, FixedTableRefusals, ::testing::ValuesIn(kFixedTableRefusalsCases),
                         ostrel::testing::CaseNamer());

}  // namespace
