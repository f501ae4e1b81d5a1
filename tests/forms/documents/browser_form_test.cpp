// Both document browsers driven headless over a fixture desk with a frozen
// clock: opening by mode and rights, the desk chooser, every cell and filter
// of the list (and a missing or unreadable headers file), another desk
// through the combo, the lines and customer of a chosen document, the void
// from the form (supervisor, question, refusals, a second void, a header
// held by another station, every write of it refused and each give-back
// step refused for its record), the reprint of the selected row only (never
// after a relist), the history's reprint through its own print form, the
// invoice hand-off and the keys.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/fault_seams.h"
#include "records/items/authorization.h"
#include "records/items/closing.h"
#include "records/items/invoicing.h"
#include "records/items/order_entry.h"
#include "records/items/startup.h"
#include "tests/forms/documents/browser_station.h"
#include "tests/support/armed_faults.h"
#include "tests/support/data_files.h"
#include "tests/support/give_back_refusals.h"
#include "tests/support/kill_points.h"

namespace {

using namespace browsertest;
using namespace records::items;
using platform::text::fit;

TEST(DocumentBrowser, OpensByModeAndListsEveryCellOfTheDesk) {
    BrowserStation station;
    const auto run = station.browse(R"(expect-visible btnImprimir no
expect-visible btnAnular yes
expect-visible cmbCaja yes
expect-visible btnContinuar yes
expect-rows ListViewDocumentos 4
expect-cell ListViewDocumentos 1 1 1
expect-cell ListViewDocumentos 1 2 14/12/2026
expect-cell ListViewDocumentos 1 3 10
expect-cell ListViewDocumentos 1 4 7
expect-cell ListViewDocumentos 1 5 11,50
expect-cell ListViewDocumentos 1 6 C
expect-cell ListViewDocumentos 1 8 EF/      TC/
expect-cell ListViewDocumentos 1 9 12:34
expect-cell ListViewDocumentos 2 4 ""
expect-cell ListViewDocumentos 2 8 ""
expect-cell ListViewDocumentos 2 9 ""
expect-cell ListViewDocumentos 3 6 A
type txtMesa 10
key Enter
expect-rows ListViewDocumentos 4
key Enter
key Enter
expect-rows ListViewDocumentos 2
type txtMesonero 7
click btnMostrar
expect-rows ListViewDocumentos 2
clear txtMesa
clear txtMesonero
type txtFecha 13/12/2026
click btnMostrar
expect-rows ListViewDocumentos 0
clear txtFecha
type txtFecha 14/12/2026
click btnMostrar
expect-rows ListViewDocumentos 4
sort ListViewDocumentos 5
expect-cell ListViewDocumentos 1 1 2
clear txtFecha
pick cmbCaja CAJA DOS
expect-rows ListViewDocumentos 1
expect-cell ListViewDocumentos 1 8 "               D1"
expect-cell ListViewDocumentos 1 10 10
click btnSalir
)");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
}

TEST(DocumentBrowser, TheChooserHidesForADeskBoundUserAndTheReprintModeHidesTheVoid) {
    BrowserStation station;
    station.user('0', '1');
    station.mode(TipoConsulta::reprintDocument);
    const auto run = station.browse("expect-visible cmbCaja no\nexpect-visible lblCaja no\n"
                                    "expect-visible btnAnular no\nexpect-visible btnImprimir yes\n"
                                    "expect-rows ListViewDocumentos 4\nkey Esc\n");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    station.mode("");
    const auto both = station.browse("expect-visible btnAnular yes\nexpect-visible btnImprimir yes\nclick btnSalir\n");
    EXPECT_EQ(both.exitStatus, 0) << both.transcript << both.diagnostics;
}

// The chooser offers the active desks in code order, none chosen on opening
// (a choice lists that desk and takes the focus to the list); the caption
// names the station's desk whichever desk is listed.
TEST(DocumentBrowser, TheDeskChooserOffersTheActiveDesksInOrderWithNoneChosen) {
    BrowserStation station;
    // An entry: the name in 99 characters, a blank, the code.
    const auto entry = [](std::string_view name, std::string_view code) {
        return "\"" + fit(name, 99) + " " + std::string(code) + "\"\n";
    };
    const auto run = station.browse(
        "expect-caption frmConsultaDocumentos CONSULTA DOCUMENTOS, CAJA: 01\n"
        "expect-text cmbCaja \"\"\nclick cmbCaja\nkey Down\nexpect-text cmbCaja " +
        entry("CAJA PRINCIPAL", "01") + "click cmbCaja\nkey Down\nexpect-text cmbCaja " + entry("CAJA DOS", "02") +
        "expect-rows ListViewDocumentos 1\nclick cmbCaja\nkey Down\nexpect-text cmbCaja " + entry("CAJA DOS", "02") +
        "expect-caption frmConsultaDocumentos CONSULTA DOCUMENTOS, CAJA: 01\n"
        "click btnSalir\n");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
}

// A missing headers file lists nothing and says nothing; one that cannot be
// read is named, and the browser does not open on it.
TEST(DocumentBrowser, AMissingHeadersFileListsNothingAndAnUnreadableOneIsNamed) {
    BrowserStation missing;
    ASSERT_TRUE(ostrel::testing::removeDataFile(missing.workdir().path(), "FACTURAS-T"));
    auto run = missing.browse("expect-rows ListViewDocumentos 0\nclick btnSalir\n");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;

    BrowserStation damaged;
    ASSERT_TRUE(ostrel::testing::damageDataFile(damaged.workdir().path(), "FACTURAS-T"));
    run = damaged.browse("expect-message Problemas al leer FACTURAS-T: archivo dañado (93)!\nanswer ok\n");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
}

TEST(DocumentBrowser, AChosenDocumentShowsItsLinesTotalsAndCustomer) {
    BrowserStation station;
    auto unknownCustomer = header("0100000003", 'A', 700, " 10", "012");
    unknownCustomer.setText(FacturasT::customerCode, "V999");
    station.put("FACTURAS-T", unknownCustomer.bytes());
    const auto run = station.browse(R"(choose ListViewDocumentos 1
expect-rows ListViewRenglones 3
expect-cell ListViewRenglones 3 1 4
expect-cell ListViewRenglones 1 2 1,505
expect-cell ListViewRenglones 1 3 PRODUCTO P1
expect-cell ListViewRenglones 1 4 10,00
expect-text lblTotal 11,50
expect-text lblIva 0,99
expect-text lblRif V123
expect-text lblNombre ANA DIAZ
expect-text lblDireccion AV. BOLIVAR
choose ListViewDocumentos 2
expect-rows ListViewRenglones 1
expect-text lblRif ""
expect-text lblNombre ""
choose ListViewDocumentos 3
expect-rows ListViewRenglones 0
expect-text lblRif V999
expect-text lblNombre ""
expect-text lblDireccion ""
click ListViewRenglones
key Esc
expect-form frmConsultaDocumentos
click btnSalir
)");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
}

TEST(DocumentBrowser, AVoidAsksTheSupervisorMarksGivesStockBackOnceAndRelists) {
    BrowserStation station;
    const auto run = station.browse(std::string("choose ListViewDocumentos 2\nclick btnAnular\n") + kAuthorize +
                                    "expect-message Desea anular documento?\nanswer yes\n"
                                    "expect-message Documento anulado!\nanswer ok\n"
                                    "expect-cell ListViewDocumentos 2 6 A\n"
                                    "choose ListViewDocumentos 2\nclick btnAnular\n"
                                    "expect-message Documento ya está anulado!\nanswer ok\n"
                                    "choose ListViewDocumentos 4\nclick btnAnular\n"
                                    "expect-message Documento enviado a cuentas por cobrar, no se puede anular!\n"
                                    "answer ok\nclick btnSalir\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(station.find("FACTURAS-T", "0100000002")->at(0), 'A');
    EXPECT_EQ(records::Record<records::Productos>(*station.find("PRODUCTOS", fit("P1", 20)))
                  .number(records::Productos::stock),
              (Decimal{1200, 2}));
    EXPECT_EQ(records::Record<records::Inventarios>(*station.find("INVENTARIOS", fit("I1", 20)))
                  .number(records::Inventarios::itemStock),
              (Decimal{12, 0}));
    EXPECT_EQ(station.find("OPERACIONES", "0100000002001")->at(0), 'A');
}

TEST(DocumentBrowser, NoAndARefusedSupervisorChangeNothing) {
    BrowserStation station;
    const auto run = station.browse("click btnAnular\nchoose ListViewDocumentos 1\nclick btnAnular\n"
                                    "expect-form frmAutorizacion\nkey Esc\nexpect-form frmConsultaDocumentos\n"
                                    "choose ListViewDocumentos 1\nclick btnAnular\n" +
                                    std::string(kAuthorize) +
                                    "expect-message Desea anular documento?\nanswer no\n"
                                    "click btnSalir\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(station.find("FACTURAS-T", "0100000001")->at(0), 'C');
    EXPECT_EQ(records::Record<records::Productos>(*station.find("PRODUCTOS", fit("P1", 20)))
                  .number(records::Productos::stock),
              (Decimal{1000, 2}));
}

// Checked without a lock before the supervisor is asked, the header is read
// under its lock after "Yes": held by another station, nothing is written.
// Told once in the data layer's words (the file and the cause).
TEST(DocumentBrowser, AHeaderHeldByAnotherStationAfterYesIsRefusedWithNothingWritten) {
    BrowserStation station;
    auto other = station.data();
    other.station = "OTRA";
    forms::common::HeldRecord<FacturasT> held(other, "0100000002");
    ASSERT_TRUE(held.held());
    const auto run = station.browse(std::string("choose ListViewDocumentos 2\nclick btnAnular\n") + kAuthorize +
                                    "expect-message Desea anular documento?\nanswer yes\n"
                                    "expect-message Problemas al grabar FACTURAS-T: registro 0100000002 bloqueado "
                                    "por otra estación (99)!\nanswer ok\n"
                                    "expect-cell ListViewDocumentos 2 6 \"\"\nclick btnSalir\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(station.find("FACTURAS-T", "0100000002")->at(0), ' ');
    EXPECT_EQ(station.find("OPERACIONES", "0100000002001")->at(0), ' ');
    EXPECT_EQ(records::Record<records::Inventarios>(*station.find("INVENTARIOS", fit("I1", 20)))
                  .number(records::Inventarios::itemStock),
              (Decimal{10, 0}));
}

// A step of the void refused inside its unit stops the whole void where it
// happens: nothing of it on file (the mark, the movement, the item's and
// the product's stock), one box after the question, nothing printed. Each
// write refused in turn as on a full disk is told in the one shape, naming
// the file the seam refused; a give-back refused for its record, in the
// step's own words.
TEST(DocumentBrowser, ARefusedStepOfTheVoidStopsItWhole) {
    const std::string voidRow2 = std::string("choose ListViewDocumentos 2\nclick btnAnular\n") + kAuthorize +
                                 "expect-message Desea anular documento?\nanswer yes\n";
    const std::vector<std::string_view> books{"FACTURAS-T", "FACTURAS-R", "PRODUCTOS", "INVENTARIOS", "OPERACIONES",
                                              "COMANDAS-IMPRESION"};
    // Refused, the void leaves the books, shows what `told` says after its
    // question (asked once the run is over) and prints nothing.
    const auto refusedRun = [&](BrowserStation& station, auto&& armed, auto&& told) {
        const auto before = ostrel::testing::filesOf(station.data(), books);
        const auto run = station.browse(voidRow2 + "answer ok\nclick btnSalir\n");
        armed.disarm();
        EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        EXPECT_EQ(ostrel::testing::boxTexts(run), (std::vector<std::string>{"Desea anular documento?", told()}))
            << run.transcript;
        EXPECT_TRUE(ostrel::testing::filesOf(station.data(), books) == before) << told();
        EXPECT_TRUE(station.commands().commands().empty()) << run.transcript;
        EXPECT_EQ(run.transcript.find("open FRMIMPRIMIR"), std::string::npos) << run.transcript;
    };

    std::uint64_t writes = 0;
    {
        BrowserStation clean;
        const std::uint64_t from = platform::data::writesSoFar();
        const auto run = clean.browse(voidRow2 + "expect-message Documento anulado!\nanswer ok\nclick btnSalir\n");
        ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        writes = platform::data::writesSoFar() - from;
    }
    ASSERT_GE(writes, 4u) << "the mark, the movement, the item and the product";
    for (std::uint64_t n = 1; n <= writes; ++n) {
        SCOPED_TRACE("write " + std::to_string(n) + " of " + std::to_string(writes));
        BrowserStation station;
        refusedRun(station, ostrel::testing::ArmedWriteFault(n),
                   [] { return "Problemas al grabar " + platform::data::writeFaultFile() + ": disco lleno (95)!"; });
    }

    if (!ostrel::testing::testServer().empty()) return;  // the record's refusal is injected into the embedded store
    for (const auto& c : ostrel::testing::kGiveBackRefusals) {
        SCOPED_TRACE(c.file);
        BrowserStation station;
        ASSERT_TRUE(ostrel::testing::refuseRewrites(station.workdir().path(), c.file));
        refusedRun(station, ostrel::testing::ArmedWriteFault(0), [&] { return std::string(c.told); });
    }
}

TEST(DocumentBrowser, AReprintPrintsTheSelectedRowOnlyAndAsksBothRights) {
    BrowserStation station;
    station.mode(TipoConsulta::reprintDocument);
    station.user('1', '0');
    const auto run = station.browse(std::string("choose ListViewDocumentos 3\nclick btnImprimir\n") + kAuthorize +
                                    kAuthorize +
                                    "expect-form frmConsultaDocumentos\n"
                                    "click btnMostrar\nclick btnImprimir\n" +
                                    kAuthorize + "click btnSalir\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    const auto first = run.transcript.find("open FRMIMPRIMIRDOCUMENTO\n");
    ASSERT_NE(first, std::string::npos) << run.transcript;
    EXPECT_EQ(run.transcript.find("open FRMIMPRIMIRDOCUMENTO\n", first + 1), std::string::npos)
        << "nothing printed after the relist cleared the selection";
    EXPECT_EQ(station.item(kReferencia07).view(), "0100000003");
    EXPECT_EQ(station.item(kTipoFactura).view(), "1");
    EXPECT_EQ(station.item(kTipoConsulta).view(), fit("REIMPRIMIR DOCUMENTO", 20));
}

TEST(DocumentBrowser, TheHandOffRefusesAnAnnulledDocumentAndNoChangesNothing) {
    BrowserStation station;
    const auto run = station.browse("choose ListViewDocumentos 3\nclick btnContinuar\n"
                                    "expect-message Documento anulado, no se puede generar factura!\nanswer ok\n"
                                    "choose ListViewDocumentos 1\nclick btnContinuar\n"
                                    "expect-message Desea Continuar?\nanswer no\nclick btnSalir\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(run.transcript.find("open FRMGENERARFACTURA"), std::string::npos);
    EXPECT_EQ(station.item(kReferencia07).view(), "0100000001");
}

TEST(HistoryBrowser, HidesTheOpenDeskButtonsVoidsFromHistoryAndReprintsThroughItsOwnForm) {
    BrowserStation station(true);
    const auto voided = station.browse(std::string("expect-visible btnContinuar no\nexpect-visible btnDatosCliente no\n"
                                                   "expect-rows ListViewDocumentos 4\n"
                                                   "choose ListViewDocumentos 1\nexpect-rows ListViewRenglones 3\n"
                                                   "expect-text lblTotal 11,50\nclick btnAnular\n") +
                                       kAuthorize +
                                       "expect-message Desea anular documento?\nanswer yes\n"
                                       "expect-message Documento anulado!\nanswer ok\nclick btnSalir\n");
    ASSERT_EQ(voided.exitStatus, 0) << voided.transcript << voided.diagnostics;
    EXPECT_EQ(station.find("HISTORICO-T", "0100000001")->at(0), 'A');

    station.mode(TipoConsulta::reprintDocument);
    const auto printed = station.browse("choose ListViewDocumentos 2\nclick btnImprimir\nclick btnSalir\n");
    ASSERT_EQ(printed.exitStatus, 0) << printed.transcript << printed.diagnostics;
    EXPECT_NE(printed.transcript.find("open FRMIMPRIMIRDOCUMENTOH\n"), std::string::npos) << printed.transcript;
    EXPECT_EQ(station.item(kReferencia07).view(), "0100000002");
}

}  // namespace
