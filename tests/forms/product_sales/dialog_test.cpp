// frmRepVentasProductos opened by the test caller over the demo restaurant:
// the closing's run with its tag, and the dialog with any other: its
// opening, origin switching with the hours put back, the desk box emptying
// the bounds, the refusal of closings of every desk, the order's look-ups,
// preview and print lines, and Esc from every handled control.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "records/empresas.h"
#include "records/impresoras.h"
#include "records/items/reports.h"
#include "records/items/startup.h"
#include "records/record.h"
#include "tests/support/print_caller.h"
#include "tests/support/station_fixture.h"

namespace {

namespace items = records::items;
using ostrel::testing::StationFixture;
using ostrel::testing::StationRun;
using records::Record;

// GoogleTest builds the fixture anew for each test, so every test starts with its own station and
// caller.
struct ProductSalesDialog : ::testing::Test {
    ProductSalesDialog() {
        // The working date is one day behind the clock that dialog() sets, which tells the two
        // apart: the date boxes have to open on 14/12/2026, not on the 15th.
        station.item(items::kFechaSistema).set("20261214");
        station.item(items::kRegUsrPar).set(*station.find("USUARIOS", "1111"));
        station.item(items::kReg07Par).set(*station.find("CAJAS", "01"));
        Record<records::Empresas> company(*station.find("EMPRESAS", "1"));
        // With the viewer command empty, the preview's command line is just a blank and the
        // report's path, the text PreviewAndPrintLines searches for.
        company.setText(records::Empresas::reportViewerCommand, "");
        station.item(items::kRegEmpPar).set(company.bytes());
        // The scripts pick this printer in cmbImpresora by its name, and its commandBefore goes
        // ahead of the path in the print line.
        Record<records::Impresoras> printer;
        printer.mutableBytes()[0] = ' ';
        printer.setCode(records::Impresoras::printerCode, "001");
        printer.setText(records::Impresoras::printerName, "REPORTES");
        printer.setText(records::Impresoras::commandBefore, "PRINT /D:LPT1");
        // The string copies the record's bytes, so every field must be set before this line.
        station.load("IMPRESORAS", {std::string(printer.bytes())});
    }

    // The dialog opened with tag `tag`, then `steps`; the caller left after.
    StationRun dialog(const std::string& steps, const std::string& tag = "CONSULTA") {
        // The caller's boxes are filled before btnReporte is clicked, since that click opens the
        // dialog. `steps` must end each line with a newline and must leave the dialog closed: the
        // expect-form that follows them fails unless the caller's form is back in front.
        return station.run("clock 20261215 21304577\ntype txtCajaGlobal 02\ntype txtOrigen " + tag +
                               "\ntype txtForma frmRepVentasProductos\nclick btnReporte\n" + steps +
                               "expect-form frmPruebaImpresion\nclick btnSalir\n",
                           caller.module());
    }

    std::filesystem::path report() const { return station.workdir().path() / "REPORTES" / "VPRODUCTOS.TXT"; }

    StationFixture station;
    ostrel::testing::PrintCallerModule caller;
};

TEST_F(ProductSalesDialog, TheClosingsTagBuildsAtOnceAndCloses) {
    // No step is given, so the run passes only if the form closes by itself without waiting for a
    // key or a click.
    const auto run = dialog("", "CIERRE DE CAJA");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
    // The two lines are searched for as one text, so nothing else may be logged between the
    // opening and the closing.
    EXPECT_NE(run.transcript.find("open FRMREPVENTASPRODUCTOS\nclose FRMREPVENTASPRODUCTOS"), std::string::npos)
        << run.transcript;
    EXPECT_TRUE(std::filesystem::exists(report()));
}

TEST_F(ProductSalesDialog, OpensOnTheDeskWithTheRangesHiddenAndTheWorkingDate) {
    // The first expectations run before any click and so check the opening state. Origin 3 then
    // shows dates and hours, origin 2 the closings alone, and origin 1 neither.
    const auto run = dialog(
        "expect-form frmRepVentasProductos\n"
        "expect-visible txtCierreDesde no\nexpect-visible btnConsultarCierreHasta no\n"
        "expect-visible txtFechaDesde no\nexpect-visible btnFechaHasta no\nexpect-visible txtHoraHasta no\n"
        "pick cmbCaja < TODAS LAS CAJAS >\n"
        "click optOrigenReporte(3)\n"
        "expect-visible txtFechaDesde yes\nexpect-visible txtHoraDesde yes\nexpect-visible txtCierreDesde no\n"
        "expect-text txtFechaDesde 14/12/2026\nexpect-text txtFechaHasta 14/12/2026\n"
        "expect-text txtHoraDesde 0001\nexpect-text txtHoraHasta 2359\n"
        // Hours typed are put back by a second click on the same origin.
        "clear txtHoraDesde\ntype txtHoraDesde 0800\nclear txtHoraHasta\ntype txtHoraHasta 1200\n"
        "click optOrigenReporte(3)\n"
        "expect-text txtHoraDesde 0001\nexpect-text txtHoraHasta 2359\n"
        "click optOrigenReporte(2)\n"
        "expect-visible txtCierreDesde yes\nexpect-visible txtFechaDesde no\nexpect-visible lblHoraDesde no\n"
        "click optOrigenReporte(1)\n"
        "expect-visible txtCierreDesde no\nexpect-visible txtFechaDesde no\n"
        "click btnSalir\n");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
}

TEST_F(ProductSalesDialog, LeavingTheDeskBoxEmptiesTheBoundsAndTheClosings) {
    // Origin 2 comes first because the closing boxes are hidden until it is chosen. The click puts
    // the focus on cmbCaja and Tab takes it away, and leaving is what clears: the bounds become
    // empty text, the closings eight zeros.
    const auto run = dialog(
        "click optOrigenReporte(2)\n"
        "type txtCierreDesde 125\ntype txtCierreHasta 130\ntype txtDesde HAMB01\ntype txtHasta REF01\n"
        "click cmbCaja\nkey Tab\n"
        "expect-text txtDesde \"\"\nexpect-text txtHasta \"\"\n"
        "expect-text txtCierreDesde 00000000\nexpect-text txtCierreHasta 00000000\n"
        // An order click empties the bounds too, the selected order's as well.
        "type txtDesde HAMB01\nclick optOrdenamiento(1)\nexpect-text txtDesde \"\"\n"
        "click btnSalir\n");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
}

TEST_F(ProductSalesDialog, ClosingsOfEveryDeskAreRefusedBeforeAnythingIsBuilt) {
    // Preview and print are both tried. REPORTES is picked before printing so that a missing
    // printer, which has a message of its own, cannot be what stops the run.
    const auto run = dialog("pick cmbCaja < TODAS LAS CAJAS >\n"
                            "click optOrigenReporte(2)\n"
                            "type txtCierreDesde 125\ntype txtCierreHasta 130\n"
                            "click btnPreliminar\n"
                            "expect-message Seleccione la caja para el reporte por cierre!\nanswer ok\n"
                            "pick cmbImpresora REPORTES\n"
                            "click btnImprimir\n"
                            "expect-message Seleccione la caja para el reporte por cierre!\nanswer ok\n"
                            "click btnSalir\n");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
    // The message alone would not show that the work stopped there, so the test also requires that
    // no command was started and no file was left.
    EXPECT_EQ(run.transcript.find("command start"), std::string::npos) << run.transcript;
    EXPECT_FALSE(std::filesystem::exists(report()));
}

TEST_F(ProductSalesDialog, PreviewAndPrintLines) {
    const auto run = dialog("pick cmbCaja < TODAS LAS CAJAS >\n"
                            "click btnPreliminar\n"
                            // No printer chosen: the file is built again, nothing is started.
                            "click btnImprimir\n"
                            "expect-message Comandos de impresora inválidos!\nanswer ok\n"
                            "pick cmbImpresora REPORTES\n"
                            "click btnImprimir\n"
                            "click btnSalir\n");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
    // The transcript doubles each backslash, so four in this literal stand for the single one in
    // the path.
    EXPECT_NE(run.transcript.find("command start \" REPORTES\\\\VPRODUCTOS.TXT\""), std::string::npos)
        << run.transcript;
    // The printer's commandBefore, a blank and the path make up the line.
    EXPECT_NE(run.transcript.find("command start \"PRINT /D:LPT1 REPORTES\\\\VPRODUCTOS.TXT\""), std::string::npos)
        << run.transcript;
    EXPECT_TRUE(std::filesystem::exists(report()));
}

TEST_F(ProductSalesDialog, TheGroupOrderLooksUpAGroup) {
    // The script takes no step inside the look-up, so the value expected in txtDesde is the one
    // put in this item beforehand.
    station.item(items::kGrupoTraido).set("0000000002");
    const auto run = dialog("click optOrdenamiento(3)\n"
                            "click btnConsultarDesde\n"
                            "expect-text txtDesde 0000000002\n"
                            "click btnSalir\n");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
    // The text in the box does not tell which look-up was used; the opened form's name does.
    EXPECT_NE(run.transcript.find("open FRMCONSULTAGRUPOS"), std::string::npos) << run.transcript;
}

// The name becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores and no repeats. That is why it reads optOrigenReporte without the index used in the
// step.
struct EscCase {
    const char* name;
    const char* reach;  // the steps that put the focus on the control
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of EscCase;
// without it a failure would print the struct's raw bytes.
void PrintTo(const EscCase& c, std::ostream* os) { *os << c.name; }

// The base is already a Test, so only the parameter interface is added; TestWithParam would bring
// in a second Test base.
class EscClosesTheDialog : public ProductSalesDialog, public ::testing::WithParamInterface<EscCase> {};

TEST_P(EscClosesTheDialog, FromEveryHandledControl) {
    // That Esc closed the dialog is checked by the tail dialog() adds, which expects the caller's
    // form.
    const auto run = dialog(std::string(GetParam().reach) + "key Esc\n");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
    EXPECT_FALSE(std::filesystem::exists(report()));
}

// A control that starts hidden needs its origin chosen first: 2 for the closings, 3 for the dates.
// The look-up button is reached under the group order.
INSTANTIATE_TEST_SUITE_P(
    Controls, EscClosesTheDialog,
    ::testing::Values(EscCase{"cmbCaja", "click cmbCaja\n"}, EscCase{"cmbImpresora", "click cmbImpresora\n"},
                      EscCase{"txtDesde", "click txtDesde\n"}, EscCase{"txtHasta", "click txtHasta\n"},
                      EscCase{"optOrigenReporte", "click optOrigenReporte(1)\n"},
                      EscCase{"optOrdenamiento", "click optOrdenamiento(2)\n"},
                      EscCase{"txtCierreDesde", "click optOrigenReporte(2)\nclick txtCierreDesde\n"},
                      EscCase{"btnConsultarCierreHasta", "click optOrigenReporte(2)\nclick btnConsultarCierreHasta\n"},
                      EscCase{"txtFechaDesde", "click optOrigenReporte(3)\nclick txtFechaDesde\n"},
                      EscCase{"btnConsultarDesde", "click optOrdenamiento(3)\nclick btnConsultarDesde\n"}),
    [](const ::testing::TestParamInfo<EscCase>& c) { return std::string(c.param.name); });

}  // namespace
