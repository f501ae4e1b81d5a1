// The chain of closing reports after the closing report's print, over the
// hand-computed desk-day (desk_day.h): notices in the chain's order, the
// forms opened by name, the prints with their gaps, the tags and the closed
// desk handed to the forms, and no Z question on an X.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "records/items/closing.h"
#include "tests/forms/closing/desk_day.h"

namespace {

using namespace deskday;
using ostrel::testing::StationFixture;
using records::Cajas;

// Runs the closing form on an X cut and follows the reports that come after its print. Switches on
// the desk records choose the reports, and for each one the script expects a notice, in order,
// before its form opens and prints. A missing, extra or misplaced notice fails the run itself; the
// tests then pick lines out of the transcript by prefix to check forms and commands, and read
// items and records to see what was handed on or left alone.
constexpr const char* kNotice = "expect-message Espere Finalizar Reporte y Presione Aceptar para Imprimir ";

// The transcript's lines that start with `prefix`, in order.
std::vector<std::string> linesOf(const std::string& transcript, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream in(transcript);
    // Matches only at the start of a line, so a prefix such as "open FRMREP" takes in every report
    // form but not the closing form.
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    return lines;
}

// Desk 01 (the station's and the closed desk) with the switches at `on` set.
void switches(StationFixture& station, std::initializer_list<records::DigitField<Cajas>> on, const char* desk = "01",
              const char* name = "CAJA PRINCIPAL") {
    std::string record = deskday::desk({.code = desk, .name = name});
    // Each switch is one character in the desk record, set to '1' at its field's offset; switches
    // not listed stay as desk() left them.
    for (const auto& sw : on) record[static_cast<std::size_t>(sw.offset)] = '1';
    station.put(Cajas::file, record);
    // Desk 01 is also the station's own desk, held in a shared item beside the file. Both copies
    // must carry the same switches, while for another desk only the file changes.
    if (std::string(desk) == "01") station.item(records::items::kReg07Par).set(record);
}

// Call it after load(), so that this record for printer 001 is the one on file. Its last field,
// "/C", ends up behind the report's name on the print command.
void printerWithAfter(StationFixture& station) {
    station.put(records::Impresoras::file, printer("001", "IMPRESORA CAJA", "<NINGUNA>", "PRINT /D:CAJA1", "/C"));
}

// Everything up to confirming the X for desk 01. The tests append the notices they expect, which
// start as soon as "yes" is answered.
const std::string kX = "clock 20261214 18304512\nexpect-form frmCierreCaja\npick cmbCaja CAJA PRINCIPAL\n"
                       "click btnAceptar\nexpect-message Está Seguro de Imprimir el CORTE X del Sistema?\n"
                       "answer yes\n";

TEST(ClosingChain, AnXWithWaitersExpensesAndAuditsOn) {
    StationFixture station({.demo = false});
    load(station);
    printerWithAfter(station);
    switches(station, {Cajas::waiterProductSalesAtClosing, Cajas::expensesAtClosing, Cajas::auditReportAtClosing});
    // Counters and a document are read before the run, to be compared afterwards: an X must leave
    // both as they were.
    const auto counters = station.find("CONSECUTIVOS", "01");
    const auto documents = station.find("FACTURAS-T", "0100000001");
    const auto run = station.run(kX + kNotice + "Ventas de Productos x Mesoneros!\nanswer ok\n" + kNotice +
                                     "Gastos!\nanswer ok\n" + kNotice + "Auditorias!\nanswer ok\n",
                                 "frmCierreCaja");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(linesOf(run.transcript, "open FRMREP"),
              (std::vector<std::string>{"open FRMREPVENTASPRODSMESONS", "open FRMREPGASTOS", "open FRMREPAUDITORIAS"}));
    // The gaps count as well: GASTOS.TXT has 10 characters and six spaces, AUDITORIAS.TXT 14 and
    // two, so "/C" follows after 16 in both, while the other two names have a single space. The
    // transcript doubles each backslash, hence four in the source. The printer's own X line comes
    // last, after all reports.
    EXPECT_EQ(linesOf(run.transcript, "command start"),
              (std::vector<std::string>{"command start \"PRINT /D:CAJA1 REPORTES\\\\CI-00000041.TXT /C\"",
                                        "command start \"PRINT /D:CAJA1 REPORTES\\\\VPRODSMESONS.TXT /C\"",
                                        "command start \"PRINT /D:CAJA1 REPORTES\\\\GASTOS.TXT      /C\"",
                                        "command start \"PRINT /D:CAJA1 REPORTES\\\\AUDITORIAS.TXT  /C\"",
                                        "command start \"BIXOLON.EXE    SendCmd(I0X)\""}))
        << run.transcript;
    EXPECT_EQ(run.transcript.find("Desea Borrar"), std::string::npos);
    EXPECT_EQ(station.find("CONSECUTIVOS", "01"), counters);
    EXPECT_EQ(station.find("FACTURAS-T", "0100000001"), documents);
    // The document has not been moved to the history either.
    EXPECT_FALSE(station.find("HISTORICO-T", "0100000001"));
}

TEST(ClosingChain, NoExpensesNoExpensesReport) {
    StationFixture station({.demo = false});
    load(station);
    // The only expense on file has a number starting with 02, while desk 01 is being closed. The
    // expenses switch is on, yet with nothing to report there is neither a notice nor a form.
    station.load(records::Gastos::file, {expense("0210000000", "7")});
    switches(station, {Cajas::waiterProductSalesAtClosing, Cajas::expensesAtClosing, Cajas::auditReportAtClosing});
    const auto run = station.run(
        kX + kNotice + "Ventas de Productos x Mesoneros!\nanswer ok\n" + kNotice + "Auditorias!\nanswer ok\n",
        "frmCierreCaja");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(linesOf(run.transcript, "open FRMREPGASTOS"), std::vector<std::string>{});
}

// Every switch on: each report is built for the closed desk and printed; the
// tags carry the closing mode and the forms get the closed desk, also when it
// is not the station's.
TEST(ClosingChain, EveryReportInOrderForAnotherDesk) {
    StationFixture station({.demo = false});
    load(station);
    // Six switches go on the station's desk 01 and the audit switch only on desk 02, the one being
    // closed. All seven reports are still expected, so the audit switch has to be read from the
    // closed desk and the others from the station's.
    switches(station, {Cajas::productSalesAtClosing, Cajas::documentSalesAtClosing, Cajas::waiterProductSalesAtClosing,
                       Cajas::waiterSalesAtClosing, Cajas::expensesAtClosing, Cajas::inventoryMovementsAtClosing});
    switches(station, {Cajas::auditReportAtClosing}, "02", "CAJA BARRA");
    // The notices are listed in the order of the chain. The std::string around the first kNotice
    // is needed because two plain character pointers cannot be added.
    const std::string script =
        "clock 20261214 18304512\nexpect-form frmCierreCaja\npick cmbCaja CAJA BARRA\n"
        "click btnAceptar\nexpect-message Está Seguro de Imprimir el CORTE X del Sistema?\nanswer yes\n" +
        std::string(kNotice) + "Ventas x Productos!\nanswer ok\n" + kNotice +
        "Ventas por Documentos!\nanswer ok\n" + kNotice +
        "Ventas de Productos x Mesoneros!\nanswer ok\n" + kNotice + "Ventas Mesoneros!\nanswer ok\n" +
        kNotice + "Gastos!\nanswer ok\n" + kNotice + "Auditorias!\nanswer ok\n" + kNotice +
        "Movimientos de Inventario!\nanswer ok\n";
    const auto run = station.run(script, "frmCierreCaja");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(linesOf(run.transcript, "open FRMREP"),
              (std::vector<std::string>{"open FRMREPVENTASPRODUCTOS", "open FRMREPVENTASDOCUMENTOS",
                                        "open FRMREPVENTASPRODSMESONS", "open FRMREPVENTASMESONEROS",
                                        "open FRMREPGASTOS", "open FRMREPAUDITORIAS", "open FRMREPKARDEXLINEAL"}));
    // The tag fills 20 characters: 14 of text and 6 spaces.
    const std::string tag = "CIERRE DE CAJA      ";
    EXPECT_EQ(station.item(records::items::kOrigenReporteVProductos).text(), tag);
    EXPECT_EQ(station.item(records::items::kOrigenReporteVDocumentos).text(), tag);
    EXPECT_EQ(station.item(records::items::kOrigenReporteMovimientos).text(), tag);
    // The forms must get the closed desk 02, not the station's 01.
    EXPECT_EQ(station.item(records::items::kCajaGlobalExternal).text(), "02");
    // Looks for the file names anywhere in the transcript, with the doubled backslash it prints;
    // the order of the reports is already checked by the forms opened.
    for (const char* file : {"VPRODUCTOS.TXT", "VDOCUMENTOS.TXT", "VMESONEROS.TXT", "OPERACIONES.TXT"})
        EXPECT_NE(run.transcript.find(std::string("REPORTES\\\\") + file), std::string::npos) << file << run.transcript;
}

}  // namespace
