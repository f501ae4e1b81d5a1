// The receivables form over the hand-computed fixture: the customer check by
// Enter, an unknown and a blank code, "Todo" and "Deuda" with their totals,
// the sort, Salir and Esc, "Pagos" waiting for this opening's check, and the
// two scripts with the viewer started on them.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/data/fault_seams.h"
#include "platform/data/store.h"
#include "records/items/customers.h"
#include "records/items/money_count.h"
#include "tests/forms/receivables/receivables_station.h"
#include "tests/support/armed_faults.h"
#include "tests/support/case_name.h"

namespace {

using namespace receivablestest;

// The opening steps of scripts that need a customer on screen. It ends in a line break, so further
// commands can be appended directly.
constexpr const char* kFindC1 = "type txtCodigoCliente C1\nkey Enter\n";

TEST(ReceivablesBrowser, EveryMovementThenTheDebtOfTheCustomerFound) {
    ReceivablesStation station;
    // The escape \x01 ends at the P only because P is not a hexadecimal digit; a name going on
    // with A to F would be swallowed into it. Column 6 holds debits and column 7 credits. Row 7 is
    // the zero movement, which shows 0,00 on the credit side. In the debt list, row 2 is the
    // balance of -10.00, shown as 10,00 under credits. The sort on column 2 brings a CA row to the
    // top, and Tipo(1) then fills the list again with all ten movements.
    const auto run = station.browse(std::string(kFindC1) + "expect-text txtNombreCliente ANA D'LEON\x01PEREZ\n"
                                                           "expect-rows ListViewCxC 10\n"
                                                           "expect-cell ListViewCxC 1 1 00000001\n"
                                                           "expect-cell ListViewCxC 1 2 FA\n"
                                                           "expect-cell ListViewCxC 1 3 01/12/2026\n"
                                                           "expect-cell ListViewCxC 1 6 100,00\n"
                                                           "expect-cell ListViewCxC 2 7 100,00\n"
                                                           "expect-cell ListViewCxC 7 7 0,00\n"
                                                           "expect-text txtDebitos 321,00\n"
                                                           "expect-text txtCreditos 210,00\n"
                                                           "expect-text txtSaldo 111,00\n"
                                                           "click Tipo(2)\n"
                                                           "expect-rows ListViewCxC 4\n"
                                                           "expect-cell ListViewCxC 1 1 00000002\n"
                                                           "expect-cell ListViewCxC 1 6 70,00\n"
                                                           "expect-cell ListViewCxC 2 7 10,00\n"
                                                           "expect-cell ListViewCxC 3 2 CA\n"
                                                           "expect-cell ListViewCxC 3 3 10/12/2026\n"
                                                           "expect-cell ListViewCxC 3 5 PAGO...\n"
                                                           "expect-cell ListViewCxC 4 6 0,50\n"
                                                           "expect-text txtDebitos 121,00\n"
                                                           "expect-text txtCreditos 10,00\n"
                                                           "expect-text txtSaldo 111,00\n"
                                                           "sort ListViewCxC 2\n"
                                                           "expect-cell ListViewCxC 1 2 CA\n"
                                                           "click Tipo(1)\n"
                                                           "expect-rows ListViewCxC 10\n"
                                                           "click btnSalir\n");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    // Leaving by Salir puts zeros in the item for the customer brought back, while the other item
    // keeps the answer of the last check, which found C1.
    EXPECT_EQ(station.item(records::items::kClienteTraido).text(), "000000000000");
    EXPECT_EQ(station.item(records::items::kExisteRegistro).text(), "1");
}

// The debt of the customer found, read again with each read of its walk
// failing in turn: the list shows none of the rows read before the failure,
// nor the movements it showed before, beside blank totals; told once, and
// the same click afterwards shows the whole debt.
TEST(ReceivablesBrowser, AListWhoseReadFailedShowsNothingItHalfRead) {
    // The list's rule is the form's, whatever the engine; the reads counted
    // to reach the middle of the walk are the embedded engine's.
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "read points counted on the embedded engine";
    const std::string leave = "click btnSalir\n";
    const std::string debt = "click Tipo(2)\n";
    // Runs a script on a new station and returns the reads it took. The counter is read after the
    // station is built, so the reads of setting up the fixture stay out.
    auto readsOf = [](const std::string& script) {
        ReceivablesStation station;
        const auto start = platform::data::readsSoFar();
        const auto run = station.browse(script);
        EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        return static_cast<int>(platform::data::readsSoFar() - start);
    };
    const int found = readsOf(kFindC1 + leave);
    // The two scripts differ only in the click on the debt, so the difference is what that click
    // reads. If finding the customer takes 20 reads and the longer script 35, the loop below runs
    // from 21 to 35.
    const int walk = readsOf(kFindC1 + debt + leave) - found;
    // Also keeps the loop from passing with little or nothing to try, should the count come out
    // wrong.
    ASSERT_GT(walk, 4);  // the open, the start and a read a movement
    // The count in found includes the reads of Salir too, so these bounds fit the debt walk
    // exactly as long as leaving reads nothing.
    for (int n = found + 1; n <= found + walk; ++n) {
        SCOPED_TRACE("read " + std::to_string(n));
        ReceivablesStation station;
        // Armed once the station stands, to match the point from which readsOf counts.
        ostrel::testing::ArmedReadFault fault(static_cast<std::uint64_t>(n));
        // The ten rows are checked first, so that the empty list afterwards proves that the old
        // rows were removed. The second click must find the fault spent: it expects the four
        // balances and no further box.
        const auto run = station.browse(std::string(kFindC1) + "expect-rows ListViewCxC 10\n" + debt +
                                        "answer ok\nexpect-rows ListViewCxC 0\n"
                                        "expect-text txtDebitos \"\"\nexpect-text txtCreditos \"\"\n"
                                        "expect-text txtSaldo \"\"\n" +
                                        debt + "expect-rows ListViewCxC 4\nexpect-text txtSaldo 111,00\n" + leave);
        fault.disarm();
        ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        const auto boxes = ostrel::testing::boxTexts(run);
        // Has to be an ASSERT, since the next line takes the first box and there may be none.
        ASSERT_EQ(boxes.size(), 1u) << run.transcript;
        EXPECT_TRUE(boxes[0].starts_with("Problemas al leer CUENTASPORCOBRAR: ")) << boxes[0];
    }
}

class UnknownCustomerCode : public ::testing::TestWithParam<const char*> {};

TEST_P(UnknownCustomerCode, EmptiesTheListAndKeepsTheTotals) {
    const char* code = GetParam();
    ReceivablesStation station;
    // A value the form would not produce itself, so the last check can tell an untouched item from
    // a rewritten one.
    station.item(records::items::kClienteTraido).set("ANTES       ");
    // C1 is found first to put rows and totals on the screen. The wrong code then clears the list
    // and the name, but the figures of C1 stay in the total boxes. The code is quoted so that the
    // blank case still gives the type command an argument.
    const auto run = station.browse(std::string(kFindC1) + "clear txtCodigoCliente\ntype txtCodigoCliente \"" + code +
                                    "\"\nkey Enter\n"
                                    "expect-message Cliente no existe ó está desactivado!\nanswer ok\n"
                                    "expect-rows ListViewCxC 0\nexpect-text txtNombreCliente \"\"\n"
                                    "expect-text txtDebitos 321,00\nexpect-text txtSaldo 111,00\n"
                                    "click txtCodigoCliente\nkey Esc\n");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(station.item(records::items::kExisteRegistro).text(), "0");
    // Esc differs here from Salir, which leaves twelve zeros in this item.
    EXPECT_EQ(station.item(records::items::kClienteTraido).text(), "ANTES       ");  // Esc leaves it
}

INSTANTIATE_TEST_SUITE_P(ReceivablesBrowser, UnknownCustomerCode, ::testing::Values("NADIE", ""),
                         ostrel::testing::CaseNamer());

TEST(ReceivablesBrowser, TheLookUpByF1FillsTheCodeItsSalirBlanksIt) {
    ReceivablesStation station;
    // The second F1 brings no message, because by then the code box holds C1. Leaving the look-up
    // by its Salir empties the box, so the Enter that follows checks a blank code and clears the
    // ten rows.
    const auto run = station.browse(
        // The button takes the focus from the blank code box first, which checks it.
        "key F1\nexpect-message Cliente no existe ó está desactivado!\nanswer ok\n"
        "expect-form frmConsultaClientes\nchoose ListViewConsultaClientes 1\nclick btnAceptar\n"
        "expect-form frmCuentasPorCobrar\nexpect-text txtCodigoCliente C1\nkey Enter\nexpect-rows ListViewCxC 10\n"
        "key F1\nexpect-form frmConsultaClientes\nclick btnSalir\nexpect-text txtCodigoCliente \"\"\nkey Enter\n"
        "expect-message Cliente no existe ó está desactivado!\nanswer ok\nexpect-rows ListViewCxC 0\nclick btnSalir\n");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
}

TEST(ReceivablesBrowser, PagosOpensNothingBeforeThisOpeningsCheck) {
    ReceivablesStation station;
    // Set before the form opens, to show that a 1 found there is not taken for this opening's own
    // check.
    station.item(records::items::kExisteRegistro).set("1");  // another form's answer
    const auto run = station.browse("expect-form frmCuentasPorCobrar\nkey Esc\n");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    // The script only opens the form and leaves it, so the 0 cannot come from a customer check.
    EXPECT_EQ(station.item(records::items::kExisteRegistro).text(), "0");
    EXPECT_EQ(run.transcript.find("FRMCANCELACUENTASPORCOBRAR"), std::string::npos);
}

TEST(ReceivablesScripts, DebtAndStatementOfTheFixtureThenTheViewer) {
    ReceivablesStation station;
    const auto run = station.browse(std::string(kFindC1) +
                                    "click btnCuentaporCobrar\nclick btnEstadodeCuentas\nclick btnSalir\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    // The four backslashes in the source are two in the expected text: the transcript writes the
    // path's single backslash doubled.
    EXPECT_NE(run.transcript.find("command start \"COBVIEW REPORTES\\\\PCOBDEUDA.TXT\""), std::string::npos);
    EXPECT_NE(run.transcript.find("command start \"COBVIEW REPORTES\\\\EDOCUENTA.TXT\""), std::string::npos);

    // The six lines that open both scripts. The debt is compared whole; of the statement, only
    // chosen lines are.
    const std::vector<std::string> header{
        scriptVar("RIF", "J-12345678-9"),
        scriptVar("EMPRESA", "RESTAURANT EL FOGON C.A."),
        scriptVar("CODIGO", "C1"),
        scriptVar("NOMBRE", "ANA D'LEON PEREZ"),  // the control byte as a blank, the quote kept
        scriptVar("CEDULA", "V-0C1"),
        scriptVar("DIRECCION", "AV. LIBERTADOR, CARACAS"),
    };
    auto debt = header;
    debt.push_back(scriptLine("<INCLUDE 'Deuda.def'>"));
    // Appends the eight lines of one printed row. The reference is widened from eight to ten
    // characters, and the amounts are expected already edited to 18.
    auto detail = [](std::vector<std::string>& to, const char* ref, const char* desc, const char* debit,
                     const char* credit, const char* type, const char* issued, const char* due) {
        to.insert(to.end(),
                  {scriptVar("REFERENCIA", std::string(ref) + "  "), scriptVar("DESCRIPCION", desc),
                   scriptVar("DEBITODET", debit), scriptVar("CREDITODET", credit), scriptVar("TIPO", type),
                   scriptVar("EMISION", issued), scriptVar("DISFIELD1", due), scriptLine("<PRINT 'DETALLE'>")});
    };
    const std::string blank(18, ' ');
    // Each balance fills one side and leaves the other as 18 blanks. The second is the credit of
    // 10.00, so its amount moves over and loses its sign.
    detail(debt, "00000002", "FACTURA D'ORO", "             70.00", blank.c_str(), "FA", "14/12/2026", "14/12/2026");
    detail(debt, "00000003", "FACTURACION...", blank.c_str(), "             10.00", "FA", "13/12/2026", "13/12/2026");
    detail(debt, "00000005", "PAGO...", "             50.50", blank.c_str(), "CA", "10/12/2026", "10/12/2026");
    detail(debt, "00000006", "FACTURACION...", "               .50", blank.c_str(), "FA", "14/12/2026", "14/12/2026");
    // TOTAL-VENCIDO and CUOTAS-VENCIDAS come from the overdue balances, 00000003 and 00000005:
    // 10.00 + 50.50 and a count of two.
    debt.insert(debt.end(),
                {scriptVar("TOTAL-DEBITOS", "            121.00"), scriptVar("TOTAL-CREDITOS", "             10.00"),
                 scriptVar("TOTAL-SALDO", "            111.00"), scriptVar("TOTAL-VENCIDO", "             60.50"),
                 scriptVar("CUOTAS-VENCIDAS", "  2"), scriptLine("<PRINT 'PIEPAGINA'>")});
    EXPECT_EQ(station.lines("REPORTES/PCOBDEUDA.TXT"), debt);

    const auto statement = station.lines("REPORTES/EDOCUENTA.TXT");
    // Six header lines, the include, three totals and the closing print make 11; ten movements
    // take eight lines each. An ASSERT, because the indexes below rely on this size.
    ASSERT_EQ(statement.size(), 11u + 8u * 10u);
    EXPECT_EQ(statement[6], scriptLine("<INCLUDE 'EstadoCuenta.def'>"));
    EXPECT_EQ(statement[7], scriptVar("REFERENCIA", "00000001  "));
    // Movement m, counted from 0, starts at 7 + 8 * m, with the debit at offset 2 and the credit
    // at offset 3. This is the second movement, the credit of 100.00.
    EXPECT_EQ(statement[7 + 8 + 3], scriptVar("CREDITODET", "            100.00"));
    // The script leaves a zero amount blank on both sides, where the form's list shows 0,00.
    EXPECT_EQ(statement[7 + 6 * 8 + 2], scriptVar("DEBITODET", blank));  // the zero movement
    EXPECT_EQ(statement[7 + 6 * 8 + 3], scriptVar("CREDITODET", blank));
    // The footer starts at 7 + 8 * 10 = 87. The totals are those of the movements, not the 121.00
    // and 10.00 of the debt.
    EXPECT_EQ(statement[87], scriptVar("TOTAL-DEBITOS", "            321.00"));
    EXPECT_EQ(statement[88], scriptVar("TOTAL-CREDITOS", "            210.00"));
    EXPECT_EQ(statement[89], scriptVar("TOTAL-SALDO", "            111.00"));
}

TEST(ReceivablesScripts, AnUnknownCustomerAndOneWithoutMovementsGetHeaderAndFooter) {
    ReceivablesStation station;
    const auto run = station.browse(
        "type txtCodigoCliente NADIE\nkey Enter\nexpect-message Cliente no existe ó está desactivado!\nanswer ok\n"
        "click btnCuentaporCobrar\nclick btnEstadodeCuentas\nclick btnSalir\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    const auto debt = station.lines("REPORTES/PCOBDEUDA.TXT");
    // Six header lines, the include and six footer lines, with no detail between them.
    ASSERT_EQ(debt.size(), 13u);
    EXPECT_EQ(debt[2], scriptVar("CODIGO", "NADIE"));
    EXPECT_EQ(debt[3], scriptVar("NOMBRE", "???.."));
    EXPECT_EQ(debt[4], scriptVar("CEDULA", ""));
    EXPECT_EQ(debt[7], scriptVar("TOTAL-DEBITOS", "              0.00"));
    EXPECT_EQ(debt[11], scriptVar("CUOTAS-VENCIDAS", "  0"));
    const auto statement = station.lines("REPORTES/EDOCUENTA.TXT");
    ASSERT_EQ(statement.size(), 11u);
    // With nothing to add up, the statement's total is empty text, where the debt script prints
    // 0.00. Neither form should be carried over to the other script.
    EXPECT_EQ(statement[8], scriptVar("TOTAL-CREDITOS", ""));
}

TEST(ReceivablesScripts, AnUnreadableFileWritesNoScriptAndStartsNoViewer) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "a damaged file on this machine";
    ReceivablesStation station;
    // Drained before the file is overwritten, because a store still open on the old contents could
    // answer the reads.
    platform::data::drainStorePool();
    // Truncation leaves nothing of the fixture's records, and the temporary stream closes at the
    // end of the statement, before the form reads.
    std::ofstream(station.workdir().path() / "DATA" / "CUENTASPORCOBRAR.DAT", std::ios::binary | std::ios::trunc)
        << std::string(4096, 'x');
    // The customer is still found, for only the movements are damaged. The failure is told twice:
    // once when Enter fills the list and again when the button reads the file for the script.
    const auto run = station.browse("type txtCodigoCliente C2\nkey Enter\nexpect-message Problemas al leer "
                                    "CUENTASPORCOBRAR: archivo dañado (93)!\nanswer ok\n"
                                    "expect-rows ListViewCxC 0\n"
                                    "click btnCuentaporCobrar\nexpect-message Problemas al leer CUENTASPORCOBRAR: "
                                    "archivo dañado (93)!\nanswer ok\nclick btnSalir\n");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    // The script must not exist even in part, and the search below confirms that no viewer was
    // started.
    EXPECT_FALSE(std::filesystem::exists(station.workdir().path() / "REPORTES" / "PCOBDEUDA.TXT"));
    EXPECT_EQ(run.transcript.find("COBVIEW"), std::string::npos);
}

}  // namespace
