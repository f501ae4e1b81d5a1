// A station that stopped writing refuses every form whose work is to write
// before it opens, and every writing action of a reading form before it asks
// a question or a supervisor's code: one box, the stopped station's message,
// and no form of the action opens. Every program says whether it writes, and
// the list below is the one place a new writing program is added; the check
// under every station run of the tests (tests/support/declared_writes.h)
// fails a program that writes without saying so, which the last test shows.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/scripted_run.h"
#include "forms/common/writing_action.h"
#include "platform/data/indexed_file.h"
#include "platform/data/unit_of_work.h"
#include "platform/data/unit_state.h"
#include "platform/forms/program.h"
#include "records/gastos.h"
#include "records/record.h"
#include "records/usuarios.h"
#include "records/items/closing.h"
#include "records/items/order_context.h"
#include "tests/forms/documents/browser_station.h"
#include "tests/support/print_caller.h"
#include "tests/support/station_fixture.h"

namespace {

using ostrel::testing::StationFixture;
using ostrel::testing::StationRun;
using ostrel::testing::boxesShown;
using platform::forms::SharedWrites;
using ::testing::HasSubstr;
using ::testing::Not;

std::string refusalWords() { return platform::data::stoppedStationMessage(); }

// The programs whose work is to write the shared files: a stopped station
// refuses each before it opens. (The Z's closing form writes only as a Z.)
const std::vector<std::string_view> kWritingForms = {
    "FRMCANCELACION",
    "FRMCANCELACIONCUENTASPORCOBRAR",
    "FRMCIERRECAJA",
    "FRMCONTARDINERO",
    "FRMDATOSCLIENTE",
    "FRMDESCUENTOTOTAL",
    "FRMDIVIDIRMESA",
    "FRMELIMINARRENGLON",
    "FRMGASTOS",
    "FRMGENERARFACTURA",
    "FRMIMPRIMIRANULACION",
    "FRMIMPRIMIRANULACION2",
    "FRMIMPRIMIRBEMATECH",
    "FRMIMPRIMIRBIXOLON",
    "FRMIMPRIMIRBMC",
    "FRMIMPRIMIRCOMANDA",
    "FRMIMPRIMIRCOMANDA2",
    "FRMIMPRIMIRDT230",
    "FRMIMPRIMIREPSON",
    "FRMIMPRIMIRPP9",
    "FRMIMPRIMIRPRECUENTA",
    "FRMMUDARMESA",
    "FRMMUDARPRODUCTO",
    "FRMPEDIDOS",
    "FRMREABRIRMESA",
    "FRMREDUCIRRENGLON",
    "FRMVR",
};
// The reading forms some of whose actions write, each refused first.
const std::set<std::string_view> kWritingActions = {"FRMCONSULTADOCUMENTOS", "FRMCONSULTADOCUMENTOSH", "FRMESCOGERMESA",
                                                    "FRMOPCIONESADICIONALES"};

// Stops the station's writes for one test, as a failed sync would; the
// restart lets it write again.
struct StoppedWrites {
    StoppedWrites() { platform::data::stopWrites("PRUEBA", "sincronizacion de prueba"); }
    ~StoppedWrites() { platform::data::resumeWrites(); }
};

// Leaving the floor: its question, then the exit's login record refused.
std::string leaving() {
    return "click btnSalir\nexpect-message Desea Salir del Sistema?\nanswer yes\nexpect-message " + refusalWords() +
           "\nanswer ok\n";
}

// What the run opened after `from` in its transcript.
std::string openedAfter(const StationRun& run, std::string_view from) {
    const auto at = run.transcript.find(from);
    return at == std::string::npos ? std::string() : run.transcript.substr(at);
}

// Every program of the station says what it writes, and the writing ones
// are exactly the list above: a program added without its line here fails.
TEST(StoppedStationRefusal, EveryProgramSaysWhetherItWrites) {
    const auto& programs = StationFixture::systemPrograms();
    std::set<std::string> forms, actions;
    for (const std::string& name : programs.names()) {
        const auto program = programs.find(name)->make();
        const SharedWrites declared = program->sharedWrites();
        if (declared == SharedWrites::Form) forms.insert(name);
        if (declared == SharedWrites::InActions) actions.insert(name);
    }
    EXPECT_EQ(forms, std::set<std::string>(kWritingForms.begin(), kWritingForms.end()));
    EXPECT_EQ(actions, std::set<std::string>(kWritingActions.begin(), kWritingActions.end()));
}

// Each writing program opened by name on a stopped station: one box, the
// stopped station's message, and the form never opens (no Opened runs, so
// nothing is asked, typed or printed); the caller stays.
TEST(StoppedStationRefusal, EachWritingFormIsRefusedBeforeItOpens) {
    const ostrel::testing::PrintCallerModule caller;
    StationFixture station;
    station.item(records::items::kTipoCierre)
        .set(platform::text::fit(records::items::TipoCierre::totalCut, records::items::kTipoCierre.length));
    const StoppedWrites stop;
    for (const std::string_view name : kWritingForms) {
        SCOPED_TRACE(std::string(name));
        const StationRun run = station.run("type txtForma " + std::string(name) + "\nclick btnAbrir\nexpect-message " +
                                               refusalWords() +
                                               "\nanswer ok\nexpect-form frmPruebaImpresion\nclick btnSalir\n",
                                           caller.module());
        EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        EXPECT_EQ(boxesShown(run).size(), 1u) << run.transcript;
        EXPECT_THAT(run.transcript, Not(HasSubstr("open " + std::string(name) + "\n"))) << run.transcript;
    }
}

// The floor's reopening on a stopped station: refused at the press, its
// form never opens.
TEST(StoppedStationRefusal, TheFloorsReopeningIsRefusedBeforeItsForm) {
    StationFixture station;
    const StoppedWrites stop;
    const StationRun run = station.run(
        "clock 20261214 18300000\ntype txtClave 1234\nclick btnAceptar\nexpect-message " + refusalWords() +
        "\nanswer ok\nexpect-form frmEscogerMesa\nclick btnReabrirMesa\nexpect-message " + refusalWords() +
        "\nanswer ok\nexpect-form frmEscogerMesa\n" + leaving());
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    // The login's record, the reopening, the leaving's question and record.
    EXPECT_EQ(boxesShown(run).size(), 4u) << run.transcript;
    EXPECT_THAT(run.transcript, Not(HasSubstr("open FRMREABRIRMESA"))) << run.transcript;
}

// The writing actions of the options menu, pressed by a user whose own
// rights ask a supervisor for each: refused at the press, no supervisor's
// code asked and no form opened. The menu itself only reads: it opens after
// the supervisor's code for it.
TEST(StoppedStationRefusal, EachWritingActionOfTheMenuIsRefusedBeforeTheSupervisorIsAsked) {
    StationFixture station;
    // User 1111 without the rights of the menu's writing actions, so that
    // each would ask a supervisor's code; while the station writes it does.
    const auto user = station.find(records::Usuarios::file, "1111");
    ASSERT_TRUE(user);
    records::Record<records::Usuarios> bound(*user);
    for (const auto right : {records::Usuarios::rightFiscalCut, records::Usuarios::rightCountMoney,
                             records::Usuarios::rightExpenses, records::Usuarios::rightVoidDocument})
        bound.setDigit(right, 0);
    station.put(records::Usuarios::file, bound.bytes());
    const StationRun writing = station.run(
        "clock 20261214 18300000\ntype txtClave 1111\nclick btnAceptar\nexpect-form frmEscogerMesa\n"
        "click btnOpciones\nexpect-form frmOpcionesAdicionales\nclick btnGastos\nexpect-form frmAutorizacion\n"
        "click btnSalir\nexpect-form frmOpcionesAdicionales\nclick btnSalir\nexpect-form frmEscogerMesa\n"
        "click btnSalir\nexpect-message Desea Salir del Sistema?\nanswer yes\n");
    ASSERT_EQ(writing.exitStatus, 0) << writing.transcript << writing.diagnostics;
    const StoppedWrites stop;
    std::string script = "clock 20261214 18300000\ntype txtClave 1111\nclick btnAceptar\nexpect-message " +
                         refusalWords() +
                         "\nanswer ok\nexpect-form frmEscogerMesa\nclick btnOpciones\n"
                         "expect-form frmOpcionesAdicionales\n";
    const char* buttons[] = {"btnCorteTotal", "btnContarDinero", "btnGastos", "btnAnularDocumento",
                             "btnAnularDocumentoHistorico"};
    for (const char* button : buttons)
        script += std::string("click ") + button + "\nexpect-message " + refusalWords() +
                  "\nanswer ok\nexpect-form frmOpcionesAdicionales\n";
    script += "click btnSalir\nexpect-form frmEscogerMesa\n" + leaving();
    const StationRun run = station.run(script);
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    // The login's record, the five buttons, the leaving's question and record.
    EXPECT_EQ(boxesShown(run).size(), 8u) << run.transcript;
    const std::string menu = openedAfter(run, "open FRMOPCIONESADICIONALES");
    ASSERT_FALSE(menu.empty()) << run.transcript;
    for (const char* form : {"open FRMAUTORIZACION", "open FRMCIERRECAJA", "open FRMCONTARDINERO", "open FRMGASTOS",
                             "open FRMCONSULTADOCUMENTOS"})
        EXPECT_THAT(menu, Not(HasSubstr(form))) << run.transcript;
}

// The document browser's void on a stopped station, for a document that may
// be voided: refused at the press, before its checks, the supervisor's code
// and "Desea anular documento?"; the document stays as it was.
TEST(StoppedStationRefusal, TheDocumentVoidIsRefusedBeforeItsSupervisorAndQuestion) {
    for (const bool history : {false, true}) {
        SCOPED_TRACE(history ? "history" : "open desks");
        browsertest::BrowserStation station(history);
        const std::string headers = history ? "HISTORICO-T" : "FACTURAS-T";
        const auto before = station.find(headers, "0100000002");
        ASSERT_TRUE(before);
        const StoppedWrites stop;
        const StationRun run = station.browse("choose ListViewDocumentos 2\nclick btnAnular\nexpect-message " +
                                              refusalWords() + "\nanswer ok\nclick btnSalir\n");
        EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        EXPECT_EQ(boxesShown(run).size(), 1u) << run.transcript;
        EXPECT_THAT(run.transcript, Not(HasSubstr("open FRMAUTORIZACION"))) << run.transcript;
        EXPECT_EQ(station.find(headers, "0100000002"), before);
    }
}

// A program that writes a shared file: an expense, in its opening.
template <SharedWrites declared, bool refusesFirst>
class ExpenseWriter : public platform::forms::Program {
public:
    SharedWrites sharedWrites() const override { return declared; }
    static const platform::forms::EventTable<ExpenseWriter> events;
    void opened() {
        if (refusesFirst) forms::common::refuseIfStopped();
        platform::data::IndexedFile file(context().service<platform::data::DataContext>(), records::Gastos::file);
        if (file.open(platform::data::OpenMode::Update).ok()) {
            file.setRecord("0110150000");
            [[maybe_unused]] const auto written = file.write();
        }
        form().close();
    }
};
template <SharedWrites declared, bool refusesFirst>
const platform::forms::EventTable<ExpenseWriter<declared, refusesFirst>> ExpenseWriter<declared, refusesFirst>::events =
    {{"frmFecha", platform::forms::Ev::Opened, &ExpenseWriter::opened}};

// Runs the writer in place of the calendar (a reading form).
template <SharedWrites declared, bool refusesFirst>
void runWriter() {
    platform::forms::ProgramRegistry programs = StationFixture::systemPrograms();
    programs.add<ExpenseWriter<declared, refusesFirst>>("FRMFECHA");
    const app::StationModule module{StationFixture::systemCatalog(), programs, "frmFecha"};
    StationFixture station;
    station.run("", module);
}

// The check of declared writes: a program that says it does not write, or
// an action of a form whose actions write that skipped the stopped
// station's check, fails the test that runs it; a writing form, or an action
// that made the check, does not.
TEST(StoppedStationRefusal, AWriteByAProgramThatSaysItDoesNotFailsTheTest) {
    EXPECT_NONFATAL_FAILURE((runWriter<SharedWrites::None, false>()), "frmFecha, frmFecha_Opened writes GASTOS");
    EXPECT_NONFATAL_FAILURE((runWriter<SharedWrites::InActions, false>()), "frmFecha, frmFecha_Opened writes GASTOS");
    runWriter<SharedWrites::InActions, true>();
    runWriter<SharedWrites::Form, false>();
}

}  // namespace
