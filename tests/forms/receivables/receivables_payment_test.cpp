// The payment of a reference from the browser: the selection's rows and
// totals, a credit row that is no choice, Aceptar answered No and Yes, Salir
// emptying ARREGLO-PAGO, payments in cash with change, in two forms, by a
// payment-form button and by the keypad, a shortfall refused, and the "CA"
// byte for byte; a taken hundredth moves on, a write refused for good keeps
// the form open, a commit not made sure on disk is told as such, and a read
// failing after the payment's commit says it was written.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <tuple>

#include "forms/closing/closing_figures.h"
#include "records/items/payment.h"
#include "records/items/receivables.h"
#include "tests/forms/receivables/receivables_station.h"
#include "tests/support/data_files.h"
#include "tests/support/read_faults.h"
#include "tests/support/sync_faults.h"
#include "platform/operation/operation.h"

namespace {

using namespace receivablestest;
using records::items::ArregloPago;

// From the browser to the payment of 00000002 (70,00 owed), the first row of the selection.
constexpr const char* kToPayment =
    "clock 20261214 16302512\ntype txtCodigoCliente C1\nkey Enter\nclick btnPagos\n"
    "expect-form frmCancelaCuentasPorCobrar\nchoose ListViewCxC 1\nexpect-form frmCancelacionCuentasPorCobrar\n";

// The movements written by this run: those not in the fixture.
std::vector<std::string> written(const ReceivablesStation& station) {
    std::vector<std::string> out;
    const auto before = fixture();
    for (const auto& m : station.movements())
        if (std::find(before.begin(), before.end(), m) == before.end()) out.push_back(m);
    return out;
}

TEST(ReceivablesSelection, ListsTheBalancesChoosesOnlyADebtAndLeavesAsAsked) {
    ReceivablesStation station;
    const auto run = station.browse(
        "type txtCodigoCliente C1\nkey Enter\nclick btnPagos\nexpect-form frmCancelaCuentasPorCobrar\n"
        "expect-caption lblPagador ANA D'LEON\x01PEREZ\n"
        "expect-enabled txtCuotaModificada no\nexpect-rows ListViewCxC 4\n"
        "expect-text txtDebitos 121,00\nexpect-text txtCreditos 10,00\nexpect-text txtSaldo 111,00\n"
        "choose ListViewCxC 2\nexpect-form frmCancelaCuentasPorCobrar\nexpect-rows ListReferencias 0\n"
        "click btnAceptar\nexpect-message Desea procesar los pagos?\nanswer no\n"
        "expect-form frmCancelaCuentasPorCobrar\nclick btnAceptar\nexpect-message Desea procesar los pagos?\n"
        "answer yes\nexpect-form frmCuentasPorCobrar\nclick btnPagos\nclick btnSalir\n"
        "expect-form frmCuentasPorCobrar\nclick btnSalir\n");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(run.transcript.find("open FRMCANCELACIONCUENTASPORCOBRAR"), std::string::npos);
    records::Record<ArregloPago> empty;
    records::RecordRef<ArregloPago> area(empty);
    for (int i = 1; i <= ArregloPago::entries; ++i) {
        area.setCode(ArregloPago::reference(i), "00000000");
        area.move(ArregloPago::amount(i), {});
    }
    EXPECT_EQ(station.item(records::items::kArregloPago).text(), std::string(empty.bytes()));
    EXPECT_TRUE(written(station).empty());
}

TEST(ReceivablesPayment, CashWithChangeWritesOneWholeCaAndTheBrowserListsIt) {
    ReceivablesStation station;
    const auto run = station.browse(
        std::string(kToPayment) +
        "expect-text lblCaja 01\nexpect-text lblConsecutivo 00000002\nexpect-text lblRif C1\n"
        "expect-text lblTotalFactura 70,00\nexpect-text lblFaltante 70,00\nexpect-visible txtMonto(3) yes\n"
        "expect-visible txtMonto(4) no\nexpect-caption btnFormaPago(2) TARJETA CREDITO\n"
        "type txtMonto(2) 30\ntype txtMonto(1) 100\nclick btnAceptar\n"
        "expect-message Desea cancelar el documento?\nanswer yes\n"
        "expect-form frmCuentasPorCobrar\nexpect-rows ListViewCxC 11\nexpect-cell ListViewCxC 5 7 70,00\nclick "
        "btnSalir\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    const auto ca = written(station);
    ASSERT_EQ(ca.size(), 1u);
    const std::string& r = ca[0];
    EXPECT_EQ(r.substr(0, 29), "0C1          0000000216302512");
    EXPECT_EQ(r.substr(29, 20), "C1          00000002");
    EXPECT_EQ(r.substr(49, 8), "20261214");
    EXPECT_EQ(r.substr(57, 40), "C1          20261214C1          20261214");
    EXPECT_EQ(r.substr(97, 28), "CA202612140100000000"
                                "20261214");
    EXPECT_EQ(r.substr(125, 80), "PAGO..." + std::string(73, ' '));
    EXPECT_EQ(r.substr(205, 14), "0000000000700P");
    EXPECT_EQ(r.substr(219, 14), std::string(14, '0'));
    const std::string blank20(20, ' ');
    EXPECT_EQ(r.substr(233, 41), "1001" + blank20 + "00000000010000" + "000");  // cash 100,00
    EXPECT_EQ(r.substr(274, 41), "4002" + blank20 + "00000000000000" + "000");  // the card dropped
    EXPECT_EQ(r.substr(315, 41), "2005" + blank20 + "00000000000000" + "000");
    EXPECT_EQ(r.substr(356, 41), "0000" + blank20 + "00000000000000" + "000");
    EXPECT_EQ(r.substr(643, 14), "00000000010000");  // total received: the cash alone
    EXPECT_EQ(r.substr(657, 14), "00000000003000");  // change
    EXPECT_EQ(r.substr(671), std::string(1000, ' '));
    EXPECT_EQ(station.item(records::items::kMontoEfectivoLec).text(), "0000000010000");
    EXPECT_EQ(station.item(records::items::kMontoCreditoLec).text(), "0000000000000");

    // The desk's closing counts it among the payments on account, its rows by type.
    platform::operation::Scope operation;  // as the closing form reads them
    const auto closing = forms::closing::computeDeskFigures(station.data(), {.desk = "01"});
    EXPECT_EQ(closing.onAccount.count, 1);
    EXPECT_EQ(closing.onAccount.amount, d("100.00"));
    EXPECT_EQ(closing.cash, d("100.00"));
    EXPECT_EQ(closing.credit, d("0"));
}

// The payment written, a read showing the account again failing: the box
// says the payment was written, before the failure. Every read after the
// commit fails once.
TEST(ReceivablesPayment, AReadFailingAfterThePaymentIsWrittenSaysSo) {
    const auto pay = [](int fail) {
        auto station = std::make_unique<ReceivablesStation>();
        ostrel::testing::StationRun run;
        // The browser is left open: only the payment's own action is looked at.
        const int reads = ostrel::testing::readsOf(fail, [&] {
            run = station->browse(std::string(kToPayment) + "type txtMonto(1) 70\nclick btnAceptar\n"
                                                            "expect-message Desea cancelar el documento?\nanswer yes\n"
                                                            "expect-form frmCuentasPorCobrar\n");
        });
        return std::tuple{std::move(station), run, reads};
    };
    const auto [clean, ran, reads] = pay(0);
    ASSERT_EQ(written(*clean).size(), 1u) << ran.transcript << ran.diagnostics;
    const int after = ostrel::testing::failEachReadAfterCommit(reads, [&](int fail) {
        const auto [station, run, counted] = pay(fail);
        if (written(*station).empty()) return false;
        EXPECT_NE(run.diagnostics.find("found message \"Pago del documento 00000002 grabado; no se pudo seguir: "
                                       "Problemas al leer "),
                  std::string::npos)
            << "read " << fail << ": " << run.transcript << run.diagnostics;
        return true;
    });
    EXPECT_GT(after, 0) << "no read after the payment's commit";
}

TEST(ReceivablesPayment, ShortfallRefusedThenKeypadAndPaymentFormButtons) {
    ReceivablesStation station;
    const auto run = station.browse(
        std::string(kToPayment) +
        // 12,5 by the keypad, corrected to 12, then 69,99 typed in the card box: 0,01 short.
        "click btnNumero(1)\nclick btnNumero(2)\nclick btnNumero(11)\nclick btnNumero(5)\n"
        "expect-text txtMonto(1) 12,5\nclick btnBorrar\nclick btnBorrar\nexpect-text txtMonto(1) 12\n"
        "click btnBorrarTodo\nexpect-text txtMonto(1) \"\"\n"
        "type txtMonto(2) 69,99\nclick btnAceptar\nexpect-message Montos incorrectos!\nanswer ok\n"
        "expect-text lblFaltante 0,01\n"
        // The cheque button takes the whole amount due, every other box emptied.
        "click btnFormaPago(3)\nexpect-text txtMonto(3) 70,00\nexpect-text txtMonto(2) \"\"\n"
        "expect-text lblFaltante 0,00\nclick btnAceptar\nexpect-message Desea cancelar el documento?\nanswer no\n"
        "expect-form frmCancelacionCuentasPorCobrar\n"
        // Typed over and accepted without leaving the box: the box as shown is what counts.
        "clear txtMonto(3)\ntype txtMonto(3) 50\ntype txtMonto(2) 25\nclick btnAceptar\n"
        "expect-message Desea cancelar el documento?\nanswer yes\nexpect-form frmCuentasPorCobrar\nclick btnSalir\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    const auto ca = written(station);
    ASSERT_EQ(ca.size(), 1u);
    EXPECT_EQ(ca[0].substr(233 + 24, 14), std::string(14, '0'));
    EXPECT_EQ(ca[0].substr(274 + 24, 14), "00000000002500");
    EXPECT_EQ(ca[0].substr(315 + 24, 14), "00000000005000");
    EXPECT_EQ(ca[0].substr(643, 14), "00000000007500");  // a card over the due amount: no change
    EXPECT_EQ(ca[0].substr(657, 14), std::string(14, '0'));
    EXPECT_EQ(ca[0].substr(205, 14), "0000000000700P");
}

TEST(ReceivablesPayment, ATakenHundredthMovesOnToTheNextFreeOne) {
    ReceivablesStation station;
    // A movement of the document written another day at the same hundredth.
    station.put(records::CuentasPorCobrar::file, movement({"C1", "00000002", "16302512", "CA", "-1.00", "20261120"}));
    const auto run = station.browse(
        std::string(kToPayment) +
        "click btnFormaPago(1)\nclick btnAceptar\nanswer yes\nexpect-form frmCuentasPorCobrar\n"
        "click btnSalir\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_TRUE(station.find(records::CuentasPorCobrar::file, "C1          0000000216302513").has_value());
}

// A file that refuses every write: the failure in the one shape, the form stays with its amounts.
TEST(ReceivablesPayment, AWriteRefusedForGoodKeepsTheFormOpen) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "a refusal of the file on this machine";
    ReceivablesStation refused;
    // Every write of the file fails as a write the engine cannot make.
    ASSERT_TRUE(ostrel::testing::sharedSql(refused.workdir().path(), "CUENTASPORCOBRAR",
                                           "CREATE TRIGGER refuse BEFORE INSERT ON rec BEGIN SELECT no_such(); END;"
                                           "CREATE TRIGGER refuse2 BEFORE UPDATE ON rec BEGIN SELECT no_such(); END;"));
    const auto run = refused.browse(
        std::string(kToPayment) +
        "click btnFormaPago(1)\nclick btnAceptar\nanswer yes\n"
        "expect-message Problemas al grabar CUENTASPORCOBRAR: archivo dañado (93)!\n"
        "answer ok\nexpect-form frmCancelacionCuentasPorCobrar\nexpect-text txtMonto(1) 70,00\n"
        "click btnSalir\nexpect-form frmCuentasPorCobrar\nclick btnSalir\n");
    EXPECT_TRUE(written(refused).empty());
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
}

// The payment's commit could not be made sure on disk: the cashier is told
// that a supervisor must check it, never "Problemas al actualizar cuentas x
// cobrar!", the form stays, and the station writes no more. What the disk
// kept is the one "CA".
TEST(ReceivablesPayment, ACommitNotMadeSureOnDiskIsToldAsUnsureAndStopsTheStation) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the embedded engine's log";
    ReceivablesStation station;
    ostrel::testing::StationRun run;
    const auto unsure = ostrel::testing::withSyncFailing(1, [&] {
        run = station.browse(std::string(kToPayment) +
                             "click btnFormaPago(1)\nclick btnAceptar\nanswer yes\nanswer ok\n"
                             "expect-form frmCancelacionCuentasPorCobrar\nclick btnSalir\n"
                             "expect-form frmCuentasPorCobrar\nclick btnSalir\n");
    });
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_TRUE(unsure.stopped);
    EXPECT_TRUE(ostrel::testing::toldUnsureOnly(run.transcript)) << run.transcript;
    EXPECT_EQ(written(station).size(), 1u);
}

}  // namespace
