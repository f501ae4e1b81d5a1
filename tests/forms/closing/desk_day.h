// A desk-day whose closing figures were computed by hand, on an otherwise
// empty station: desk 01 "CAJA PRINCIPAL" with six documents of every
// status, two currency payments, expenses, payments on account (one already
// closed), open orders and a count; desk 02 with a document and an expense
// of its own that never count for desk 01. The station's own desk is 01,
// the user a supervisor who may choose any desk.
//
// By hand, for desk 01 (factor 1 = 36,50, factor 2 = 4000,00):
//   cash        130,00 − 4,00 change − 1,00 change (unpaid) + 25,00 on account = 150,00
//   debit 152,00   credit 15,00 (on account)   currency 1: 100,00 local, 2,74 units
//   currency 2: 75,60 local; 75,60 / 36,50 = 2,071 × 4000 = 8284,00 units
//   tips 5,00   expenses 30,00 + 12,50 = 42,50   IGTF 3,00
//   total 150 + 152 + 15 + 100 + 75,60 − 5 − 42,50 = 445,10
//   annulled 1 / 50,00   to receivables 1 / 92,80   unpaid 1 / 50,40
//   paid 3 / 453,60   on account 2 / 40,00   open orders 2 / 65,50 (every desk)
//   summary 480,00 + 76,80 = 556,80, service 40,00, total 596,80
//   table type 2 ("TERRAZA"): 2 documents, 160,00, 25,60, 16,00, 201,60
//   users: 1111 201,60 (currency 8284,00), 1234 252,00 (currency 2,74)
//   counted: cash 200,00, debit 152,00, credit 10,00, currency 3 × 36,50 = 109,50
//   differences: cash 50,00, credit −5,00 (red), currency 9,50, the rest 0,00
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/values/decimal.h"
#include "records/cajas.h"
#include "records/consecutivos.h"
#include "records/conteodinero.h"
#include "records/cuentasporcobrar.h"
#include "records/empresas.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/gastos.h"
#include "records/impresoras.h"
#include "records/items/closing.h"
#include "records/items/startup.h"
#include "records/login.h"
#include "records/mesoneros.h"
#include "records/pedidos_t.h"
#include "records/record.h"
#include "records/tiposmesa.h"
#include "records/usuarios.h"
#include "tests/support/station_fixture.h"

namespace deskday {

using platform::values::Decimal;
using records::Record;

// The closing form's "Ejecutar" once desk 01 is chosen, when a Z stopped
// after recording closing `number`: the cashier is told, the closing is
// finished with nothing printed or asked again, and the printer's Z is
// declined.
inline std::string finishingZ(const std::string& number = "00000041") {
    // The default is the number counters() puts in desk 01's closing counter, so a test that sets
    // another counter has to check which number the message will carry. The text names desk 01
    // outright, which ties the script to that desk.
    return "click btnAceptar\n"
           "expect-message El cierre " +
           number +
           " de la caja 01 quedó sin terminar: se termina ahora, sin imprimir de nuevo su reporte.\n"
           "answer ok\n"
           "expect-message Ventas Borradas y Caja Inicializada con Exito!\n"
           "answer ok\n"
           "expect-message Está Seguro de realizar el CORTE Z de la Impresora?\n"
           "answer no\n";
}

// The parse result is dereferenced without a test, so the text must be a well-formed decimal with
// a point, such as "12.50". The builders below pass their amounts through here, which lets the
// tables of test data stay plain literals.
inline Decimal d(std::string_view text) { return *platform::values::parseDecimal(text); }

// One payment row, shared by document() and movement(). The types used in this desk-day are 1
// cash, 3 debit, 4 credit, 7 currency 1 and 8 currency 2, and the amount is in local money even
// for the currencies.
struct Payment {
    int type;
    const char* amount;
    // Taken over by document() but ignored by movement(). The 3 on document 0100000002's currency
    // 1 payment is the whole of the IGTF figure.
    const char* surcharge = "0";
};

// The values for one document record. The builder calls use designated initialisers, which must
// follow the declaration order, so moving a field here breaks them.
struct Document {
    const char* id;  // desk and number
    char status;
    const char* subtotal;
    const char* service;
    const char* tax;
    const char* total;
    // Stated separately from the payments and not derived from them: a document may have a
    // received amount without rows, or change without either, as 0100000004 does.
    const char* received = "0";
    std::vector<Payment> payments = {};
    // Comes off the desk's cash: 4 on document 0100000001 and 1 on the unpaid 0100000004 bring 130
    // down to 125 before the payments on account are added.
    const char* change = "0";
    const char* tip = "0";
    char tableType = '0';
    const char* user = "";
    const char* waiter = "001";
    // Both factors match those in company(), and count() uses the same 36.50. The hand figures
    // depend on them: 100 / 36.50 gives 2.74 units of currency 1, and 75.60 / 36.50, kept to three
    // decimals as 2.071, times 4000 gives 8284.00 of currency 2.
    const char* factor1 = "36.50";
    const char* factor2 = "4000.00";
};

// Builds the record's bytes from the values as given. Totals are neither computed nor checked, so
// subtotal, service, tax and total have to agree in the caller's data.
inline std::string document(const Document& s) {
    using records::FacturasT;
    Record<FacturasT> r;
    r.setText(FacturasT::status, std::string(1, s.status));
    // The id is cut after two characters: "0100000002" becomes desk 01 and number 00000002, so it
    // needs all ten digits.
    r.setCode(FacturasT::issuingDesk, std::string(s.id).substr(0, 2));
    r.setCode(FacturasT::documentNumber, std::string(s.id).substr(2));
    r.setCode(FacturasT::waiterCode, s.waiter);
    r.move(FacturasT::subtotal, d(s.subtotal));
    r.move(FacturasT::service, d(s.service));
    r.move(FacturasT::tax, d(s.tax));
    r.move(FacturasT::total, d(s.total));
    // Every row's type is set to 0 first, so the rows beyond the given payments read as unused.
    // The payments are written afterwards and overwrite the first rows.
    for (int n = 1; n <= FacturasT::paymentRows; ++n) r.setDigit(FacturasT::paymentRow(n).type, 0);
    int n = 1;
    for (const Payment& p : s.payments) {
        // Rows count from 1, and nothing here stops n at paymentRows, so a document must not be
        // given more payments than the record has rows.
        const auto row = FacturasT::paymentRow(n++);
        r.setDigit(row.type, p.type);
        r.move(row.amountPaid, d(p.amount));
        r.move(row.surchargeAmount, d(p.surcharge));
    }
    r.move(FacturasT::amountReceived, d(s.received));
    r.move(FacturasT::cashOverTotal, d(s.change));
    r.move(FacturasT::excessReceived, d(s.tip));
    r.setCode(FacturasT::tableType, std::string(1, s.tableType));
    r.setText(FacturasT::userKey, s.user);
    r.move(FacturasT::referenceValue, d(s.factor1));
    r.move(FacturasT::currency2Factor, d(s.factor2));
    return std::string(r.bytes());
}

// A product line for a document. The id has the same ten-digit form as Document's and should be
// that of the document the line belongs to; load() leaves the lines' file empty, so a test that
// needs lines loads its own.
inline std::string line(const char* id, int number, const char* product, const char* quantity) {
    using records::FacturasR;
    Record<FacturasR> r;
    r.setCode(FacturasR::issuingDesk, std::string(id).substr(0, 2));
    r.setCode(FacturasR::documentNumber, std::string(id).substr(2));
    // Pads to three digits by adding 1000 and dropping the leading character: 7 gives "1007" and
    // then "007". The number must stay between 0 and 999, since 1000 would give "000" again.
    r.setCode(FacturasR::lineNumber, std::to_string(1000 + number).substr(1));
    r.setText(FacturasR::productCode, product);
    r.move(FacturasR::quantity, d(quantity));
    return std::string(r.bytes());
}

// Status C is paid, A annulled, blank unpaid and P sent to receivables. The sales summary takes in
// all of desk 01's documents but the annulled one: subtotals 100 + 200 + 40 + 80 + 60 = 480. The
// paid ones alone give 126 + 252 + 75.60 = 453.60. The 999 of desk 02 is large enough to show up
// in any figure it leaks into.
inline std::vector<std::string> documents() {
    return {
        document({.id = "0100000001",
                  .status = 'C',
                  .subtotal = "100",
                  .service = "10",
                  .tax = "16",
                  .total = "126",
                  .received = "130",
                  .payments = {{1, "130"}},
                  .change = "4",
                  .tableType = '2',
                  .user = "1111"}),
        document({.id = "0100000002",
                  .status = 'C',
                  .subtotal = "200",
                  .service = "20",
                  .tax = "32",
                  .total = "252",
                  .received = "252",
                  .payments = {{3, "152"}, {7, "100", "3"}},
                  .tip = "5",
                  .user = "1234",
                  .waiter = "002"}),
        document({.id = "0100000003",
                  .status = 'A',
                  .subtotal = "40",
                  .service = "4",
                  .tax = "6",
                  .total = "50",
                  .received = "50",
                  .payments = {{1, "50"}},
                  .user = "1111"}),
        document({.id = "0100000004",
                  .status = ' ',
                  .subtotal = "40",
                  .service = "4",
                  .tax = "6.40",
                  .total = "50.40",
                  .change = "1"}),
        document(
            {.id = "0100000005", .status = 'P', .subtotal = "80", .service = "0", .tax = "12.80", .total = "92.80"}),
        document({.id = "0100000006",
                  .status = 'C',
                  .subtotal = "60",
                  .service = "6",
                  .tax = "9.60",
                  .total = "75.60",
                  .received = "75.60",
                  .payments = {{8, "75.60"}},
                  .tableType = '2',
                  .user = "1111"}),
        document({.id = "0200000001",
                  .status = 'C',
                  .subtotal = "900",
                  .service = "0",
                  .tax = "99",
                  .total = "999",
                  .received = "999",
                  .payments = {{1, "999"}},
                  .user = "1111"}),
    };
}

// The key starts with the two digits of the desk. In load(), 30 and 12.50 stand under 01 and make
// its 42.50, while the 7 stands under 02 and must stay out.
inline std::string expense(const char* key, const char* amount) {
    Record<records::Gastos> r;
    r.setText(records::Gastos::expenseKey, key);
    r.setText(records::Gastos::description, "GASTO");
    r.move(records::Gastos::amount, d(amount));
    return std::string(r.bytes());
}

// A payment on account. A closing number of zeros marks one not yet closed; any other number means
// an earlier closing has already taken it.
struct Movement {
    const char* time;
    const char* desk;
    const char* closing;
    const char* amount;
    std::vector<Payment> rows = {};
};

// Customer, document number and date are the same in every record built here, so movements are
// told apart by time, desk, closing number and amounts. The amount is not checked against the sum
// of the rows.
inline std::string movement(const Movement& m) {
    using records::CuentasPorCobrar;
    Record<CuentasPorCobrar> r;
    r.setText(CuentasPorCobrar::customerCode, "V1");
    r.setCode(CuentasPorCobrar::documentNumber, "00000001");
    r.setText(CuentasPorCobrar::timeWritten, m.time);
    r.setText(CuentasPorCobrar::kind, CuentasPorCobrar::paymentOnAccount);
    r.setCode(CuentasPorCobrar::desk, m.desk);
    r.setCode(CuentasPorCobrar::closingNumber, m.closing);
    r.setDate(CuentasPorCobrar::date6, "20261214");
    r.move(CuentasPorCobrar::amountPaid, d(m.amount));
    // Same clearing as in document(): rows without a payment keep type 0 and are not left unset.
    for (int n = 1; n <= CuentasPorCobrar::paymentRows; ++n) r.setDigit(CuentasPorCobrar::rowType(n), 0);
    int n = 1;
    for (const Payment& p : m.rows) {
        r.setDigit(CuentasPorCobrar::rowType(n), p.type);
        // The increment belongs in this second statement, so that type and amount go to the same
        // row. The payment's surcharge is not written.
        r.move(CuentasPorCobrar::rowAmount(n++), d(p.amount));
    }
    return std::string(r.bytes());
}

// No desk is written, in keeping with open orders being totalled over every desk. Of the three
// orders load() writes, the one with total 0 is not counted: 45 + 20.50 = 65.50 over 2.
inline std::string order(const char* table, const char* total) {
    Record<records::PedidosT> r;
    r.setText(records::PedidosT::tableCode, table);
    r.move(records::PedidosT::total, d(total));
    return std::string(r.bytes());
}

// The currency is in units, not local money; the other amounts are local. Slots of notes and coins
// are not filled in, so this count serves the totals and not a listing of denominations.
inline std::string count(const char* desk, const char* cash, const char* debit, const char* credit,
                         const char* currency) {
    using records::ConteoDinero;
    Record<ConteoDinero> r;
    r.setCode(ConteoDinero::deskCode, desk);
    // Sets all the amounts to zero before the given ones are moved in, so vouchers, cheques and
    // others hold an explicit zero.
    for (const auto& f :
         {ConteoDinero::cash, ConteoDinero::debitCards, ConteoDinero::creditCards, ConteoDinero::foodVouchers,
          ConteoDinero::cheques, ConteoDinero::others, ConteoDinero::countTotal, ConteoDinero::foreignCurrency})
        r.move(f, Decimal{});
    r.move(ConteoDinero::cash, d(cash));
    r.move(ConteoDinero::debitCards, d(debit));
    r.move(ConteoDinero::creditCards, d(credit));
    r.move(ConteoDinero::foreignCurrency, d(currency));
    // Converts the units at the fixed 36.50: for load()'s count, 200 + 152 + 10 + 3 × 36.50 =
    // 471.50. A test that changes the company's factor has to allow for this total staying at the
    // old one.
    r.move(ConteoDinero::countTotal, d(cash) + d(debit) + d(credit) + d(currency) * d("36.50"));
    return std::string(r.bytes());
}

// What varies between desks; desk() fills in the remaining settings alike for all.
struct DeskSpec {
    const char* code;
    const char* name;
    const char* printer = "010";  // the desk's printer, whose last two digits name the cut printer
    // Null means that the desk is its own fiscal desk, and desk() then writes its code.
    const char* fiscalDesk = nullptr;
    const char* reportPrinter = "001";
    char relay = '0';
};

inline std::string desk(const DeskSpec& s) {
    using records::Cajas;
    Record<Cajas> r;
    r.setDigit(Cajas::status, 0);
    r.setCode(Cajas::deskCode, s.code);
    r.setText(Cajas::deskName, s.name);
    r.setCode(Cajas::fiscalDesk, s.fiscalDesk ? s.fiscalDesk : s.code);
    r.setCode(Cajas::documentPrinter, s.printer);
    r.setCode(Cajas::closingReportPrinter, s.reportPrinter);
    r.setText(Cajas::singleProduct, "P1   ");
    // The relay is a digit character, turned into its value here: '1' gives 1.
    r.setDigit(Cajas::sharedFiscalPrinter, s.relay - '0');
    r.setDigit(Cajas::collectedAmountsShown, 1);
    r.setDigit(Cajas::openWorkCheck, 0);
    r.setDigit(Cajas::expensesFromDocumentTotal, 0);
    // These five optional parts of the closing are all switched on, so a test that wants one left
    // out has to change the record itself.
    for (const auto& sw : {Cajas::tableTypeSummary, Cajas::salesByUser, Cajas::closingDetail,
                           Cajas::kitchenOrderNumbersInClosing, Cajas::userLogInClosing})
        r.setDigit(sw, 1);
    return std::string(r.bytes());
}

// The two commands are empty unless given, and the status is passed as a character, like that of
// user().
inline std::string printer(const char* code, const char* name, const char* model, const char* before = "",
                           const char* after = "", char status = '0') {
    using records::Impresoras;
    Record<Impresoras> r;
    r.setDigit(Impresoras::status, status - '0');
    r.setCode(Impresoras::printerCode, code);
    r.setText(Impresoras::printerName, name);
    r.setText(Impresoras::commandBefore, before);
    r.setText(Impresoras::commandAfter, after);
    r.setText(Impresoras::model, model);
    return std::string(r.bytes());
}

// All users get the same switches, so code, name and status are what tells them apart.
inline std::string user(const char* code, const char* name, char status = '0') {
    using records::Usuarios;
    Record<Usuarios> r;
    r.setDigit(Usuarios::status, status - '0');
    r.setText(Usuarios::accessCode, code);
    r.setText(Usuarios::userName, name);
    r.setDigit(Usuarios::anyStationSwitch, 1);
    r.setDigit(Usuarios::seesCollectedAmounts, 1);
    r.setDigit(Usuarios::blindClosing, 0);
    return std::string(r.bytes());
}

// The company whose factors the desk-day's figures are worked out with; only the name varies.
inline std::string company(const char* name = "RESTAURANT EL FARO, C.A.") {
    using records::Empresas;
    Record<Empresas> r;
    r.setCode(Empresas::companyCode, "1");
    r.setText(Empresas::companyName, name);
    r.setText(Empresas::taxId, "J-12345678-9");
    r.setText(Empresas::taxIdLabel, "RIF");
    r.move(Empresas::currency1ExchangeFactor, d("36.50"));
    r.move(Empresas::currency2ExchangeFactor, d("4000.00"));
    r.move(Empresas::equivalentAdjustment, Decimal{});
    r.setDigit(Empresas::perStation, 0);
    return std::string(r.bytes());
}

// The counters of all desks and kitchen printers get a common start value, and then a few are
// given their own so that a mix-up between desks or printers shows.
inline std::string counters(const char* desk1Closing = "00000041") {
    using records::Consecutivos;
    Record<Consecutivos> r;
    r.setText(Consecutivos::counterCode, Consecutivos::recordKey);
    for (int n = 1; n <= Consecutivos::desks; ++n) {
        // A temporary code field eight digits wide is laid at the counter's offset, so the counter
        // can be written as a zero-filled code such as "00000001".
        r.setCode(records::CodeField<Consecutivos>{"c", Consecutivos::documentCounter(n).offset, 8}, "00000001");
        r.setCode(records::CodeField<Consecutivos>{"c", Consecutivos::closingCounter(n).offset, 8}, "00000003");
    }
    // Has to follow the loop, which also writes desk 1's closing counter and would put it back to
    // 00000003.
    r.setCode(records::CodeField<Consecutivos>{"c", Consecutivos::closingCounter(1).offset, 8}, desk1Closing);
    for (int n = 1; n <= Consecutivos::kitchenPrinters; ++n)
        r.setCode(records::CodeField<Consecutivos>{"c", Consecutivos::kitchenCounter(n).offset, 8}, "00000001");
    // Likewise after its loop: kitchen printers 1 and 3 get values of their own, the others stay
    // at 00000001.
    r.setCode(records::CodeField<Consecutivos>{"c", Consecutivos::kitchenCounter(1).offset, 8}, "00000005");
    r.setCode(records::CodeField<Consecutivos>{"c", Consecutivos::kitchenCounter(3).offset, 8}, "00100001");
    return std::string(r.bytes());
}

// Code '2' is the type on documents 0100000001 and 0100000006. The other documents have the
// default '0', for which load() writes no record.
inline std::string tableType(char code, const char* name) {
    Record<records::TiposMesa> r;
    r.setText(records::TiposMesa::tableTypeCode, std::string(1, code));
    r.setText(records::TiposMesa::tableTypeName, name);
    return std::string(r.bytes());
}

// One line of the user log. The kind is ENTRADA or SALIDA in load()'s data, which also holds an
// entry from the day before the system date.
inline std::string login(const char* date, const char* time, const char* kind, const char* name) {
    Record<records::Login> r;
    r.setDate(records::Login::date, date);
    r.setText(records::Login::time, time);
    r.setText(records::Login::kind, kind);
    r.setText(records::Login::userName, name);
    return std::string(r.bytes());
}

// The documents name waiters 001 and 002, but load() does not fill the waiters' file, so a test
// that needs their names loads them with this.
inline std::string waiter(const char* code, const char* name, int status = 0) {
    Record<records::Mesoneros> r;
    r.setDigit(records::Mesoneros::status, status);
    r.setCode(records::Mesoneros::waiterCode, code);
    r.setText(records::Mesoneros::waiterName, name);
    return std::string(r.bytes());
}

// The desk-day in the station's files and its start-up items set as after a
// login of user 1234 at desk 01 on 20261214.
inline void load(ostrel::testing::StationFixture& station, std::string_view tipoCierre = "CORTE X") {
    namespace items = records::items;
    // Kept in a variable because the first desk is used twice, in the desks' file and as the
    // start-up item, and both must hold the same bytes.
    const std::vector<std::string> desks = {desk({.code = "01", .name = "CAJA PRINCIPAL"}),
                                            desk({.code = "02", .name = "CAJA BARRA", .printer = "001"})};
    // A test that wants a file or item to differ has to replace it after calling load(), which
    // sets everything listed from here on.
    station.load(records::Cajas::file, desks);
    // Desk 01 has printer 010 for its documents and desk 02 has 001, which is also the closing
    // report printer of both.
    station.load(records::Impresoras::file, {printer("001", "IMPRESORA CAJA", "<NINGUNA>", "PRINT /D:CAJA1"),
                                             printer("002", "IMPRESORA VIEJA", "<NINGUNA>", "PRINT", "", 'A'),
                                             printer("010", "FISCAL BIXOLON", "BIXOLON 350")});
    station.load(records::Usuarios::file,
                 {user("1111", "JOSE PEREZ"), user("1234", "CARMEN ROJAS"), user("4444", "RAFAEL SALAS", 'A')});
    station.load(records::Empresas::file, {company()});
    station.load(records::FacturasT::file, documents());
    station.load(records::FacturasR::file, {});
    // Includes desk 02's expense of 7, to show that expenses are kept apart by desk.
    station.load(records::Gastos::file,
                 {expense("0110000000", "30"), expense("0111000000", "12.50"), expense("0210000000", "7")});
    // The first two are open and make 2 movements for 40, the second counting with amount 0. The
    // first splits into 25 cash and 15 credit. The third belongs to closing 00000007, so its 100
    // must not reach the cash.
    station.load(
        records::CuentasPorCobrar::file,
        {movement(
             {.time = "10000000", .desk = "01", .closing = "00000000", .amount = "40", .rows = {{1, "25"}, {4, "15"}}}),
         movement({.time = "11000000", .desk = "01", .closing = "00000000", .amount = "0"}),
         movement({.time = "12000000", .desk = "01", .closing = "00000007", .amount = "100", .rows = {{1, "100"}}})});
    station.load(records::PedidosT::file, {order("0001", "45"), order("0002", "0"), order("B01", "20.50")});
    // Chosen against the expected amounts to give one of each case: cash 200 − 150 = 50 over,
    // credit 10 − 15 = −5 short, debit equal, and currency 109.50 − 100 = 9.50. Desk 02 has no
    // count.
    station.load(records::ConteoDinero::file, {count("01", "200", "152", "10", "3")});
    station.load(records::Consecutivos::file, {counters()});
    station.load(records::TiposMesa::file, {tableType('2', "TERRAZA")});
    station.load(records::Login::file, {login("20261213", "23000000", "SALIDA", "CARMEN ROJAS"),
                                        login("20261214", "08000000", "ENTRADA", "JOSE PEREZ"),
                                        login("20261214", "17305000", "SALIDA", "JOSE PEREZ")});
    station.item(items::kTipoCierre).set(std::string(tipoCierre));
    station.item(items::kReg07Par).set(desks[0]);
    // The same bytes as this user's record in the users' file, as a login would leave them; the
    // company item below matches its file too.
    station.item(items::kRegUsrPar).set(user("1234", "CARMEN ROJAS"));
    station.item(items::kRegEmpPar).set(company());
    // The date the movements and the last two log entries carry; changing it here alone would set
    // them on another day.
    station.item(items::kFechaSistema).set("20261214");
    station.item(items::kConfiguracionLocal).set(items::ConfiguracionLocal::defaults);
}

}  // namespace deskday
