// The payment form driven headless over small files: a document and an order
// paid (the stored payment block byte for byte), the refusals that store
// nothing (shortfall, stale boxes, missing header, zero factor, a document no
// longer pending), the keypad and the payment buttons, the drawer command,
// "Crédito" with its "FA" movement, and the table hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "forms/payment/receivables_movement.h"
#include "platform/data/fault_seams.h"
#include "platform/data/indexed_file.h"
#include "records/cuentasporcobrar.h"
#include "records/files.h"
#include "records/payment_row.h"
#include "tests/forms/payment/payment_station.h"
#include "tests/support/armed_faults.h"
#include "tests/support/case_name.h"
#include "tests/support/data_files.h"
#include "tests/support/field_kinds.h"
#include "tests/support/read_faults.h"
#include "tests/support/sync_faults.h"

namespace {

using namespace paymenttest;
using records::FacturasT;
using records::PaymentRow;
using records::PedidosT;

// What one payment row of a header should hold, with money and percentage as whole hundredths:
// 12000 is 120,00 and 300 is 3,00 %.
struct RowSet {
    int type;  // -1: the row as the header stored it (blank), with the totalling's zero amounts
    // Three digits; "000" stands for a cleared row, whose fiscal code comes from the caller of
    // putRows.
    std::string_view code;
    int flag;
    std::int64_t percentageCents;
    std::int64_t surchargeCents;
    std::int64_t paidCents;
};

// The four payment forms of the station in code order, with what they hold.
template <class H>
void putRows(records::Record<H>& header, std::initializer_list<RowSet> rows, std::string_view clearedCode) {
    // Rows are numbered from 1, so the count goes up before it is used.
    int n = 0;
    for (const RowSet& set : rows) {
        ++n;
        // A view over the header's own bytes: what is set through it lands in the header, with no
        // copy back.
        records::RecordRef<PaymentRow> row(
            header.mutableBytes().subspan(static_cast<std::size_t>(H::paymentRow(n).offset), PaymentRow::length));
        // The two amounts are written before the skip below, because a row left blank in the
        // header still gets zero amounts from the totalling.
        header.move(H::paymentRow(n).surchargeAmount, Decimal{set.surchargeCents, 2});
        header.move(H::paymentRow(n).amountPaid, Decimal{set.paidCents, 2});
        if (set.type < 0) continue;
        row.setDigit(PaymentRow::type, set.type);
        row.setCode(PaymentRow::paymentForm, set.code);
        row.setDigit(PaymentRow::surchargeFlag, set.flag);
        // The percentage is written as six plain digits straight into the bytes: 300 becomes
        // "000300". The value must have no more than six digits, or the padding length would wrap
        // around.
        std::string pct = std::to_string(set.percentageCents);
        pct = std::string(6 - pct.size(), '0') + pct;
        std::copy(pct.begin(), pct.end(), row.mutableBytes().begin() + PaymentRow::surchargePercentage.offset);
        // The fiscal code is the form's code without its first digit, "001" giving "01". A cleared
        // row takes the caller's filler instead, since documents and orders do not clear it alike.
        row.setText(PaymentRow::fiscalCode, set.code == "000" ? clearedCode : set.code.substr(1));
    }
}

// Cash of 120 already covers the bill of 100,00, so the 50 typed in the second box is emptied on
// Enter and counts for nothing: 120,00 received, 20,00 of change. The rest of the test checks the
// commands started, the stored header and the items handed back to the caller.
TEST(PaymentForm, PaysTheDocumentWithCashAndStoresTheBlockByteForByte) {
    PaymentStation station({.poleDisplay = '1'});
    const auto run = station.pay("expect-text lblTotalFactura 100,00\n"
                                 "expect-text lblCliente LUISA MARQUEZ\n"
                                 "expect-caption CmRif RIF\n"
                                 "type txtMonto(1) 120\n"
                                 "type txtMonto(2) 50\n"
                                 "key Enter\n"
                                 "expect-text txtMonto(2) \"\"\n"
                                 "expect-text lblVuelto 20,00\n"
                                 "expect-text lblTotalRecibido 120,00\n"
                                 "click btnAceptar\n"
                                 "expect-message Desea cancelar el documento?\n"
                                 "answer yes\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_NE(run.transcript.find("command start \"PRINT /D:LPT1 ABRECAJA.TXT\""), std::string::npos) << run.transcript;
    const auto& commands = station.commands().commands();
    // Only the first two commands are compared; the size is asserted first so that a shorter list
    // stops the test instead of being indexed past its end.
    ASSERT_GE(commands.size(), 2u);
    EXPECT_EQ(commands[0].line, "RVISOR.BAT");
    // The first batch is waited for and the second only started, so their order and their modes
    // are both part of what is checked.
    EXPECT_EQ(commands[0].mode, platform::run::RunMode::Wait);
    EXPECT_EQ(commands[1].line, "VISOR.BAT");
    EXPECT_EQ(commands[1].mode, platform::run::RunMode::Start);
    EXPECT_EQ(station.poleLine(), "      100,00        TOTAL A CANCELAR...:\r\n");

    // The expected header starts as the stored document and changes only what a payment may
    // change, so the comparison below also catches any other byte the form touched.
    records::Record<FacturasT> expected(document());
    expected.setText(FacturasT::status, "C");
    expected.setText(FacturasT::userKey, kUserKey);
    // The third form keeps its 3,00 % but has flag 0 and no surcharge, as no dollars were paid.
    // The four forms the station has are filled in; the six rows after them stay blank but for
    // their amounts.
    std::initializer_list<RowSet> rows = {{1, "001", 0, 0, 0, 12000}, {3, "002", 0, 0, 0, 0}, {7, "003", 0, 300, 0, 0},
                                          {8, "004", 0, 0, 0, 0},     {-1, "", 0, 0, 0, 0},   {-1, "", 0, 0, 0, 0},
                                          {-1, "", 0, 0, 0, 0},       {-1, "", 0, 0, 0, 0},   {-1, "", 0, 0, 0, 0},
                                          {-1, "", 0, 0, 0, 0}};
    putRows(expected, rows, "  ");
    // 120,00 received less the 100,00 of the bill gives the 20,00 over; nothing is left as excess.
    expected.move(FacturasT::amountReceived, Decimal{12000, 2});
    expected.move(FacturasT::cashOverTotal, Decimal{2000, 2});
    expected.move(FacturasT::excessReceived, Decimal{0, 2});
    EXPECT_EQ(station.documentHeader(), std::string(expected.bytes()));
    // The same three amounts as literal digits, 13 to each: 120,00, 20,00 and zero. The expected
    // record is built with the record's own setters, so a width or sign they got wrong would agree
    // with itself above; this line would not.
    EXPECT_EQ(station.documentHeader().substr(586, 39), "000000001200000000000020000000000000000");
    EXPECT_EQ(ostrel::testing::misreadFields(*records::findFile(FacturasT::file), station.documentHeader()),
              std::vector<std::string>{});
    // The caller learns of the payment through these shared items: the paid mark, and the change
    // as 13 digits of hundredths, 2000 being 20,00.
    EXPECT_EQ(station.text(items::kDocumentoPagado), "SI");
    EXPECT_EQ(station.text(items::kMontoVueltoLec), "0000000002000");
}

// A switch that makes the form pay the order instead of an invoiced document; the same script and
// the same expected bytes must hold for each.
struct BeforeInvoicingCase {
    const char* name;
    Switches switches;
};

void PrintTo(const BeforeInvoicingCase& c, std::ostream* os) { *os << c.name; }

class PaysBeforeInvoicing : public ::testing::TestWithParam<BeforeInvoicingCase> {};

// One dollar at a factor of 36,50 becomes 36,50, and 3 % of it is 1,095, shown and stored as 1,10.
// With 60 in cash and 10 in the second box that makes 106,50. The script ends with F10 directly
// after typing the 10, without Enter, so the key has to take in the box as it stands.
TEST_P(PaysBeforeInvoicing, TheOrderAndLeavesTheDocumentAlone) {
    PaymentStation station(GetParam().switches);
    const auto run = station.pay("expect-text lblCaja 0\n"
                                 "type txtMonto(1) 60\n"
                                 "key Enter\n"
                                 "click txtMonto(3)\n"
                                 "type txtMonto(3) 1\n"
                                 "key Enter\n"
                                 "expect-text txtMonto(3) 36,50\n"
                                 "expect-text lblIgtf 1,10\n"
                                 "click txtMonto(2)\n"
                                 "type txtMonto(2) 10\n"
                                 "key F10\n"
                                 "expect-message Desea cancelar el documento?\n"
                                 "answer yes\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    // Built on the order as loaded, so bytes outside the payment block must come through
    // unchanged.
    records::Record<PedidosT> expected(order());
    // The dollar row is the one with flag 1 and a surcharge: 110 beside the 3650 paid. The rows
    // follow the order of the forms' codes, not the order in which the boxes were typed.
    putRows(expected,
            {{1, "001", 0, 0, 0, 6000},
             {3, "002", 0, 0, 0, 1000},
             {7, "003", 1, 300, 110, 3650},
             {8, "004", 0, 0, 0, 0},
             {-1, "", 0, 0, 0, 0},
             {-1, "", 0, 0, 0, 0},
             {-1, "", 0, 0, 0, 0},
             {-1, "", 0, 0, 0, 0},
             {-1, "", 0, 0, 0, 0},
             {-1, "", 0, 0, 0, 0}},
            "00");
    // 60,00 + 10,00 + 36,50 = 106,50 kept, and no change. The 5,40 is what is left of 106,50 after
    // 100,00 and the surcharge of 1,10.
    expected.move(PedidosT::keptAmount, Decimal{10650, 2});
    expected.move(PedidosT::changeGiven, Decimal{0, 2});
    expected.move(PedidosT::keptWithIgtf, Decimal{540, 2});
    EXPECT_EQ(station.orderHeader(), std::string(expected.bytes()));
    // Received, change and tip without sign; every number as declared.
    EXPECT_EQ(station.orderHeader().substr(527, 39), "000000001065000000000000000000000000540");
    EXPECT_EQ(ostrel::testing::misreadFields(*records::findFile(PedidosT::file), station.orderHeader()),
              std::vector<std::string>{});
    // The document on file for the same station must not move when the order is what gets paid,
    // though the paid mark is set as for a document.
    EXPECT_EQ(station.documentHeader(), document());
    EXPECT_EQ(station.text(items::kDocumentoPagado), "SI");
    // No drawer command is started on this path, unlike the payment of a document.
    EXPECT_EQ(run.transcript.find("ABRECAJA"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(PaymentForm, PaysBeforeInvoicing,
                         ::testing::Values(BeforeInvoicingCase{"pay on order", Switches{.payOnOrder = '1'}},
                                           BeforeInvoicingCase{"take away", Switches{.takeAway = '1'}}),
                         ostrel::testing::CaseNamer());

// After a stored payment: the fiscal desk's invoice, the copy and the print
// of the paid document by the printer's model, and the drawer, in that order.
struct PrintCase {
    const char* name;
    Switches switches;
    // Script lines for the boxes met after the payment question was answered yes; empty when the
    // run meets none.
    const char* answers;
    // An empty list means that the drawer must not open at all, not that nothing is checked.
    std::vector<std::string_view> seen;  // in transcript order
};

// With a printer the drawer command comes before the print form, while the fiscal desk's invoice
// comes before the drawer. In the single-question case the answer no leaves the print out but the
// invoice form still opens. The port "LP&1" gives no drawer command, and the payment is stored all
// the same.
const PrintCase kPaymentFormPrintingCases[] = {
    {"no printer model", {.print = '1'}, "", {"ABRECAJA", "open FRMIMPRIMIRDOCUMENTO"}},
    // The driver runs its own checks: this fixture's desk prints no documents.
    {"fiscal model",
     {.print = '1', .model = "EPSON"},
     "expect-message Caja tiene en configuración no imprime documento!\nanswer ok\n",
     {"ABRECAJA", "open FRMIMPRIMIREPSON"}},
    {"unknown model",
     {.print = '1', .model = "TFHK"},
     "expect-message Modelo de impresora desconocido, documento no impreso!\nanswer ok\n",
     {"ABRECAJA", "Modelo de impresora desconocido"}},
    {"other fiscal desk, yes",
     {.fiscalDesk = "02"},
     // The copy form runs; this fixture keeps no counters.
     "expect-message Desea Continuar?\nanswer yes\nexpect-message Tabla consecutivos no existe!\nanswer ok\n",
     {"open FRMGENERARFACTURA", "ABRECAJA"}},
    {"single question, no",
     {.print = '1', .printQuestion = '1', .singleQuestion = '1', .fiscalDesk = "02"},
     "expect-message Desea Imprimir?\nanswer no\nexpect-message Tabla consecutivos no existe!\nanswer ok\n",
     {"open FRMGENERARFACTURA", "ABRECAJA"}},
    {"bad port", {.port = "LP&1"}, "", {}},
};

void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.name; }

class PaymentFormPrinting : public ::testing::TestWithParam<PrintCase> {};

// The payment is the same in each case, 100 in cash with no change; only the switches and the
// boxes that follow differ.
TEST_P(PaymentFormPrinting, PrintsAndOpensTheDrawerAfterTheDocumentIsPaid) {
    const PrintCase& c = GetParam();
    PaymentStation station(c.switches);
    const auto run = station.pay(std::string("type txtMonto(1) 100\nclick btnAceptar\n"
                                             "expect-message Desea cancelar el documento?\nanswer yes\n") +
                                 c.answers);
    EXPECT_EQ(run.exitStatus, 0) << c.name << run.transcript << run.diagnostics;
    std::size_t at = 0;
    for (std::string_view text : c.seen) {
        // Each search starts where the last text was found, which is what checks the order: a text
        // present only earlier in the transcript is not found. Once one is missing, the position
        // is past the end and those after it fail too.
        at = run.transcript.find(text, at);
        EXPECT_NE(at, std::string::npos) << c.name << ": " << text << "\n" << run.transcript;
    }
    if (c.seen.empty()) {
        EXPECT_EQ(run.transcript.find("ABRECAJA"), std::string::npos) << run.transcript;
    }
    // Whatever the printing did or refused, the document counts as paid: printing comes after the
    // payment is stored and cannot undo it.
    EXPECT_EQ(station.text(items::kDocumentoPagado), "SI") << c.name;
}

INSTANTIATE_TEST_SUITE_P(PaymentForm, PaymentFormPrinting, ::testing::ValuesIn(kPaymentFormPrintingCases),
                         ostrel::testing::CaseNamer());

// Nothing is written and the form stays open after each refusal.
struct RefusalCase {
    const char* name;
    Switches switches;
    // Stops at the expected box without answering it; the test adds the answer and the way out.
    const char* script;
};

// F10 has to total the boxes as they stand: Enter had counted 100, but the box now says 50. The
// two oversized amounts must be refused rather than cut, since reading a box keeps eleven integer
// digits: 100000000000,00 has twelve and would be read as zero. After that refusal the box is
// empty, so accepting again finds the bill unpaid.
const RefusalCase kPaymentFormRefusalsCases[] = {
    {"one cent short", {}, "type txtMonto(1) 99,99\nclick btnAceptar\nexpect-message Montos incorrectos!\n"},
    {"F10 straight after changing a box",
     {},
     "type txtMonto(1) 100\nkey Enter\nclear txtMonto(1)\ntype txtMonto(1) 50\nkey F10\n"
     "expect-message Montos incorrectos!\n"},
    {"zero factor",
     {.factor1Cents = 0},
     "type txtMonto(3) 10\nkey Enter\nexpect-message Factor de cambio en cero, monto no convertido!\nanswer ok\n"
     "expect-text txtMonto(3) \"\"\nclick btnAceptar\nexpect-message Montos incorrectos!\n"},
    {"answered no", {}, "type txtMonto(1) 100\nclick btnAceptar\nexpect-message Desea cancelar el documento?\n"},
    {"thirty digits of cash",
     {},
     "type txtMonto(1) 999999999999999999999999999999\nkey Enter\nexpect-message Monto demasiado grande!\n"
     "answer ok\nexpect-text txtMonto(1) \"\"\nexpect-text lblVuelto 0,00\nexpect-text lblTotalRecibido 0,00\n"
     "click btnAceptar\nexpect-message Montos incorrectos!\n"},
    {"a twelfth integer digit behind a comma",
     {},
     "type txtMonto(1) 100000000000,00\nkey Enter\nexpect-message Monto demasiado grande!\nanswer ok\n"
     "expect-text txtMonto(1) \"\"\nclick btnAceptar\nexpect-message Montos incorrectos!\n"},
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class PaymentFormRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PaymentFormRefusals, RefusesAndStoresNothing) {
    const RefusalCase& c = GetParam();
    PaymentStation station(c.switches);
    // The answer depends on the case's name: "answered no" is the one whose box is a question, and
    // the others are told with ok. Renaming that case without changing this line sends the wrong
    // answer.
    const std::string script = std::string(c.script) +
                               (std::string_view(c.name) == "answered no" ? "answer no\n" : "answer ok\n") +
                               "expect-form frmCancelacion\nclick btnSalir\n";
    // The script itself proves that the form stayed open: it expects the form again after the box
    // and leaves it by its own button.
    const auto run = station.pay(script);
    EXPECT_EQ(run.exitStatus, 0) << c.name << run.transcript << run.diagnostics;
    // Whole-header equality, so a refusal that wrote even one amount or row fails here.
    EXPECT_EQ(station.documentHeader(), document()) << c.name;
    EXPECT_EQ(station.text(items::kDocumentoPagado), "NO") << c.name;
}

INSTANTIATE_TEST_SUITE_P(PaymentForm, PaymentFormRefusals, ::testing::ValuesIn(kPaymentFormRefusalsCases),
                         ostrel::testing::CaseNamer());

// The item points at a number that is not in the file. The form still opens after the box, with an
// empty total, and each of the two buttons repeats the refusal instead of working on a header that
// was never read.
TEST(PaymentForm, MissingHeaderShowsNothingAndRefusesBothButtons) {
    PaymentStation station;
    station.item(items::kDocumentoACancelar).set("0100000099");
    const auto run = station.pay("expect-message Factura título no existe!\nanswer ok\n"
                                 "expect-text lblTotalFactura \"\"\n"
                                 "click btnAceptar\nexpect-message Factura título no existe!\nanswer ok\n"
                                 "click btnCuentasPorCobrar\nexpect-message Factura título no existe!\nanswer ok\n"
                                 "click btnSalir\n");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    // The document that is on file, under another number, stays as it was.
    EXPECT_EQ(station.documentHeader(), document());
}

// Status 'A' does not stop the form from opening or asking its question; the refusal comes after
// the yes, when the payment is about to be stored. The header must keep its status and its payment
// block.
TEST(PaymentForm, DocumentNoLongerPendingIsNotPaidAgain) {
    PaymentStation station;
    station.load("FACTURAS-T", {document(10000, 'A')});
    const auto run = station.pay(
        "type txtMonto(1) 100\nclick btnAceptar\nexpect-message Desea cancelar el documento?\nanswer yes\n"
        "expect-message Documento no está pendiente de pago!\nanswer ok\nclick btnSalir\n");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(station.documentHeader(), document(10000, 'A'));
    EXPECT_EQ(station.text(items::kDocumentoPagado), "NO");
}

// The keypad leaves a blank in front, hence " 125", while typed text starts at the first position.
// With 30 in cash, the button of form 2 fills in the 70,00 still missing. The button of form 1
// then leaves that amount alone, and the button of form 3 takes it over, emptying box 2.
TEST(PaymentForm, KeypadAndPaymentButtonsFillTheBoxes) {
    PaymentStation station({.autoFill = '1'});
    const auto run = station.pay("click btnNumero(1)\nclick btnNumero(2)\nclick btnNumero(5)\n"
                                 "expect-text txtMonto(1) \" 125\"\n"
                                 "click btnBorrar\nexpect-text txtMonto(1) \" 12\"\n"
                                 "click btnBorrarTodo\nexpect-text txtMonto(1) \"\"\n"
                                 "type txtMonto(1) 30\n"
                                 "click btnFormaPago(2)\nexpect-text txtMonto(2) 70,00\n"
                                 "click btnFormaPago(1)\nexpect-text txtMonto(2) 70,00\n"
                                 "click btnFormaPago(3)\nexpect-text txtMonto(2) \"\"\nexpect-text txtMonto(3) 70,00\n"
                                 "expect-text txtMonto(3) 70,00\n"
                                 "click btnSalir\n");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
}

// Leaving the box by a click converts nothing: the 10 stays as typed and nothing counts as
// received. Enter converts it: 10 at 36,50 is 365,00, its 3 % is 10,95, and 1.000,00 + 10,95 -
// 365,00 leaves 645,95 missing.
TEST(PaymentForm, ConvertsDollarsTypedByHandOnEnter) {
    PaymentStation station;
    // A bill of 1.000,00, large enough that the ten dollars leave something missing to check.
    station.load("FACTURAS-T", {document(100000)});
    const auto run = station.pay(
        "type txtMonto(3) 10\nclick txtMonto(1)\nexpect-text txtMonto(3) 10\nexpect-text lblTotalRecibido 0,00\n"
        "click txtMonto(3)\nclear txtMonto(3)\ntype txtMonto(3) 10\nclick btnEnter\n"
        "expect-text txtMonto(3) 365,00\nexpect-text lblIgtf 10,95\nexpect-text lblFaltante 645,95\n"
        "click btnSalir\n");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
}

// Every receivables movement on file, in key order.
std::vector<std::string> movements(PaymentStation& station) {
    std::vector<std::string> all;
    platform::data::IndexedFile file(station.data(), records::CuentasPorCobrar::file);
    // A file that cannot be opened gives an empty list, so a caller that expects movements fails
    // on the count or the comparison.
    if (!file.open(platform::data::OpenMode::ReadOnly).ok()) return all;
    EXPECT_TRUE(file.scan([&](std::string_view r) {
        all.emplace_back(r);
        // Returning true goes on to the next record; the views are copied into strings because
        // they are kept after the scan.
        return true;
    }).ok());
    return all;
}

TEST(PaymentForm, SendsTheDocumentToReceivablesWithItsMovement) {
    // The first station has the right switched off, so the button asks for an authorization;
    // closing that form returns to the payment with nothing sent.
    PaymentStation station({.right = '0'});
    station.load("USUARIOS", {});
    const auto run = station.pay("type txtMonto(1) 100\n"
                                 "click btnCuentasPorCobrar\n"
                                 "expect-form frmAutorizacion\n"
                                 "click btnSalir\n"
                                 "expect-form frmCancelacion\n"
                                 "click btnSalir\n");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(station.documentHeader(), document());

    // A second station with the default switches goes straight to the question. The clock is fixed
    // because the time becomes part of the movement compared below.
    PaymentStation allowed;
    const auto sent = allowed.pay("clock 20261214 12304512\n"
                                  "type txtMonto(1) 100\n"
                                  "click btnCuentasPorCobrar\n"
                                  "expect-message Desea enviar documento a cuentas por cobrar?\nanswer yes\n");
    ASSERT_EQ(sent.exitStatus, 0) << sent.transcript << sent.diagnostics;
    records::Record<FacturasT> expected(document());
    expected.setText(FacturasT::status, "P");
    // Sending clears all ten rows, the ones left blank by a payment included: type 0, code "000",
    // no percentage and a blank fiscal code. The 100 typed in the first box leaves no trace.
    putRows(expected,
            {{0, "000", 0, 0, 0, 0},
             {0, "000", 0, 0, 0, 0},
             {0, "000", 0, 0, 0, 0},
             {0, "000", 0, 0, 0, 0},
             {0, "000", 0, 0, 0, 0},
             {0, "000", 0, 0, 0, 0},
             {0, "000", 0, 0, 0, 0},
             {0, "000", 0, 0, 0, 0},
             {0, "000", 0, 0, 0, 0},
             {0, "000", 0, 0, 0, 0}},
            "  ");
    // The three totals are set to zero as well, so a document that goes to receivables shows
    // nothing received.
    expected.move(FacturasT::amountReceived, Decimal{0, 2});
    expected.move(FacturasT::cashOverTotal, Decimal{0, 2});
    expected.move(FacturasT::excessReceived, Decimal{0, 2});
    EXPECT_EQ(allowed.documentHeader(), std::string(expected.bytes()));
    const auto all = movements(allowed);
    ASSERT_EQ(all.size(), 1u);
    // The expected movement is computed from the document as it was before sending, with the fixed
    // time.
    EXPECT_EQ(all[0], forms::payment::documentSentMovement(records::ConstRecordRef<FacturasT>(document()), "12304512"));
}

// The movement's key holds the document number without its desk: desk 02's
// document of the same number and customer, sent in the same hundredth, has
// taken it. The new movement takes the next hundredth; the other stays.
TEST(PaymentForm, ReceivablesKeyTakenGoesToTheNextHundredth) {
    PaymentStation station;
    records::Record<FacturasT> otherDesk(document());
    // Only the desk differs, 02 instead of 01; with the desk left out of the movement's key, both
    // documents give the same one.
    otherDesk.setKey(0, "0200000007");
    const std::string taken = forms::payment::documentSentMovement(records::ConstRecordRef<FacturasT>(otherDesk),
                                                                   "12304512");
    station.load(records::CuentasPorCobrar::file, {taken});
    const auto sent = station.pay("clock 20261214 12304512\nclick btnCuentasPorCobrar\n"
                                  "expect-message Desea enviar documento a cuentas por cobrar?\nanswer yes\n");
    ASSERT_EQ(sent.exitStatus, 0) << sent.transcript << sent.diagnostics;
    // The scan runs in key order, so the movement already there comes first and the new one, a
    // hundredth later (12304513), second. The first is compared whole, which shows that it was not
    // overwritten.
    EXPECT_EQ(movements(station),
              (std::vector<std::string>{taken, forms::payment::documentSentMovement(
                                                   records::ConstRecordRef<FacturasT>(document()), "12304513")}));
    // The document is marked as sent only together with its movement, here the one stored on the
    // second key.
    EXPECT_EQ(records::ConstRecordRef<FacturasT>(station.documentHeader()).text(FacturasT::status), "P");
}

class WayOut : public ::testing::TestWithParam<const char*> {};

// An amount is typed first, so the form is left with a payment half entered. The table must be
// free again whichever way the cashier goes out.
TEST_P(WayOut, LetsGoOfTheTableFromTheFloor) {
    const char* way = GetParam();
    PaymentStation station({.origin = items::OrigenCancelacion::fromFloor});
    // The same files under another station's name: a lock still held by the first station would
    // then be met as somebody else's.
    platform::data::DataContext other = station.data();
    other.station = "OTRA";
    const auto run = station.pay(std::string("type txtMonto(1) 1\n") + way);
    EXPECT_EQ(run.exitStatus, 0) << way << run.transcript << run.diagnostics;
    platform::data::IndexedFile lock(other, records::Bloqueo::file);
    ASSERT_TRUE(lock.open(platform::data::OpenMode::Update).ok());
    // The lock record supplies the key that the read below looks for.
    lock.setRecord(PaymentStation::lockRecord());
    // Reading with a lock succeeds only if the form has let go of the table.
    EXPECT_TRUE(lock.read(0, platform::data::LockMode::With).ok()) << way;
}

INSTANTIATE_TEST_SUITE_P(PaymentForm, WayOut, ::testing::Values("click btnSalir\n", "key Esc\n", "close-window\n"),
                         ostrel::testing::CaseNamer());

// The lock is taken before the form is opened and its file object lives to the end of the test, so
// the table is held during the whole run.
TEST(PaymentForm, ATableHeldByAnotherStationIsRefused) {
    PaymentStation station({.origin = items::OrigenCancelacion::fromFloor, .poleDisplay = '1'});
    platform::data::DataContext other = station.data();
    other.station = "OTRA";
    platform::data::IndexedFile held(other, records::Bloqueo::file);
    ASSERT_TRUE(held.open(platform::data::OpenMode::Update).ok());
    held.setRecord(PaymentStation::lockRecord());
    ASSERT_TRUE(held.read(0, platform::data::LockMode::With).ok());
    const auto run = station.pay("expect-message Mesa bloqueada por otra estación!\nanswer ok\n");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    // The pole display is switched on, yet no command ran: the table has to be held before
    // anything of the bill is shown to the customer.
    EXPECT_TRUE(station.commands().commands().empty());
}

// Without BLOQUEO the opening makes it, empty, says so and shows nothing of
// the bill: nothing is written, no pole display; the next opening holds the
// table as usual.
TEST(PaymentForm, MissingLockFileIsMadeAndTheBillIsNotShown) {
    PaymentStation station({.origin = items::OrigenCancelacion::fromFloor, .poleDisplay = '1'});
    // The fixture comes with the file in place, so it is removed here, and asserted, before the
    // first opening.
    ASSERT_TRUE(ostrel::testing::removeDataFile(station.workdir().path(), "BLOQUEO"));
    const auto run = station.pay("expect-message Archivo de Bloqueo Inicializado!\nanswer ok\n");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_TRUE(ostrel::testing::dataFileExists(station.workdir().path(), "BLOQUEO"));
    EXPECT_TRUE(station.commands().commands().empty());
    EXPECT_EQ(station.documentHeader(), document());
    // The paid mark must read "NO", so that the caller does not take the closed form for a
    // payment.
    EXPECT_EQ(station.text(items::kDocumentoPagado), "NO");

    // The same station and files again: the file made by the first opening is enough for this one
    // to show the bill.
    const auto again = station.pay("expect-text lblTotalFactura 100,00\nclick btnSalir\n");
    EXPECT_EQ(again.exitStatus, 0) << again.transcript << again.diagnostics;
}

}  // namespace

// The payment's commit could not be made sure on disk, for a document and for
// an order paid before invoicing: the cashier is told that a supervisor must
// check it (never that the header could not be updated), the form stays
// without printing or opening the drawer, and the station writes no more.
// What the disk kept is the payment whole.
struct UnsureCase {
    const char* name;
    Switches switches;
    // True when the payment goes to the order's header, which decides the header checked at the
    // end.
    bool order;
};

void PrintTo(const UnsureCase& c, std::ostream* os) { *os << c.name; }

class UnsurePayment : public ::testing::TestWithParam<UnsureCase> {};

TEST_P(UnsurePayment, IsToldAsUnsureAndTheStationStopsWriting) {
    // The failure is injected into the embedded engine, which a run against a server does not use.
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the embedded engine's log";
    PaymentStation station(GetParam().switches);
    // Declared outside because the lambda's caller returns what it saw of the failure, not the
    // station's run.
    ostrel::testing::StationRun run;
    const auto unsure = ostrel::testing::withSyncFailing(1, [&] {
        // The yes is followed by one ok for the box that tells of the doubt; the form must then
        // still be there to be left by its button.
        run = station.pay("type txtMonto(1) 100\nkey Enter\nclick btnAceptar\n"
                          "expect-message Desea cancelar el documento?\nanswer yes\nanswer ok\n"
                          "expect-form frmCancelacion\nclick btnSalir\n");
    });
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_TRUE(unsure.stopped);
    // The transcript must carry the message of the doubt and no other account of the failure,
    // since a box saying that the payment was not stored could lead to charging twice.
    EXPECT_TRUE(ostrel::testing::toldUnsureOnly(run.transcript)) << run.transcript;
    EXPECT_EQ(run.transcript.find("ABRECAJA"), std::string::npos) << run.transcript;
    // The paid mark stays "NO" although the header on file turns out to be paid: the form does not
    // claim what it could not confirm.
    EXPECT_EQ(station.text(items::kDocumentoPagado), "NO");
    if (GetParam().order) {
        // For an order it is enough that the header changed, and the document beside it must not
        // have.
        EXPECT_NE(station.orderHeader(), order());
        EXPECT_EQ(station.documentHeader(), document());
    } else {
        // The status is the header's first byte; 'C' is what a stored payment leaves there.
        EXPECT_EQ(station.documentHeader()[0], 'C');
    }
}

INSTANTIATE_TEST_SUITE_P(PaymentForm, UnsurePayment,
                         ::testing::Values(UnsureCase{"document", {.print = '1'}, false},
                                           UnsureCase{"order", {.payOnOrder = '1'}, true}),
                         ostrel::testing::CaseNamer());

// A read failing after the commit of a payment or a send to receivables (the
// desk's printer, the print form's reads): the document stays as stored, and
// whatever the cashier is told of the failure begins with what was done.
// Every read after the commit fails once, found from the last read of a
// whole run back to the first whose failure stops the operation before it.
struct AfterCommitCase {
    const char* name;
    const char* script;
    char stored;       // the header's status once committed
    const char* done;  // what the failure's message begins with
};

void PrintTo(const AfterCommitCase& c, std::ostream* os) { *os << c.name; }

class FailureAfterCommit : public ::testing::TestWithParam<AfterCommitCase> {};

// Runs the script once without faults to count its reads, then again on a new station for each
// read to fail. A fresh fixture per try keeps the read numbers the same and the document unpaid at
// the start.
TEST_P(FailureAfterCommit, IsToldAfterWhatWasDone) {
    const AfterCommitCase& c = GetParam();
    // Printing is on so that reads follow the commit; without them there would be nothing to fail.
    const Switches printing{.print = '1'};
    int reads = 0;
    {
        // The block ends this station before the faulty runs begin.
        PaymentStation station(printing);
        // The counter keeps running across stations, so the reads of this run are the difference
        // between two samples.
        const auto start = platform::data::readsSoFar();
        const auto run = station.pay(c.script);
        ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        reads = static_cast<int>(platform::data::readsSoFar() - start);
    }
    const int after = ostrel::testing::failEachReadAfterCommit(reads, [&](int fail) {
        PaymentStation station(printing);
        ostrel::testing::ArmedReadFault readFault(static_cast<std::uint64_t>(fail));
        const auto run = station.pay(c.script);
        // Disarmed before the header is read back, so that a fault not yet spent cannot hit the
        // test's own reads.
        readFault.disarm();
        // A status other than the committed one means that the read failed before the commit;
        // false ends the walk backwards.
        if (station.documentHeader()[0] != c.stored) return false;
        const std::string told = run.transcript + run.diagnostics;
        // The message must open with what was done and then name the read that failed, so the
        // cashier does not repeat a payment already stored.
        EXPECT_NE(told.find(std::string(c.done) + "; no se pudo seguir: Problemas al leer "), std::string::npos)
            << told;
        return true;
    });
    // Without this, a run in which no read follows the commit would pass with nothing checked.
    EXPECT_GT(after, 0) << "no read after the commit";
}

// Each case gives the status its own commit leaves, 'C' for paid and 'P' for sent. The document
// 0100000007 appears in the messages with its desk set apart, as 01-00000007.
INSTANTIATE_TEST_SUITE_P(
    PaymentForm, FailureAfterCommit,
    ::testing::Values(AfterCommitCase{"payment",
                                      "type txtMonto(1) 100\nkey Enter\nclick btnAceptar\n"
                                      "expect-message Desea cancelar el documento?\nanswer yes\n",
                                      'C', "Pago del documento 01-00000007 grabado"},
                      AfterCommitCase{"send to receivables",
                                      "click btnCuentasPorCobrar\n"
                                      "expect-message Desea enviar documento a cuentas por cobrar?\nanswer yes\n",
                                      'P', "Documento 01-00000007 enviado a cuentas por cobrar"}),
    ostrel::testing::CaseNamer());
