// A station at the payment form: empty data files, the company, desk 01, the
// user "1234" and table "0012" in their shared items as the callers leave
// them, four payment forms (cash, debit card, dollars at 3 % surcharge, a
// currency-2 form), the unpaid document "0100000007" of the table and its
// open order, both of 100,00, one customer and printer 001 without a model.
// A case names the switches it needs and opens frmCancelacion directly.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/indexed_file.h"
#include "platform/paths/paths.h"
#include "platform/values/decimal.h"
#include "records/bloqueo.h"
#include "records/cajas.h"
#include "records/clientes.h"
#include "records/empresas.h"
#include "records/facturas_t.h"
#include "records/formaspago.h"
#include "records/impresoras.h"
#include "records/items/invoicing.h"
#include "records/items/payment.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/mesas.h"
#include "records/pedidos_t.h"
#include "records/record.h"
#include "records/usuarios.h"
#include "tests/support/station_fixture.h"

namespace paymenttest {

namespace items = records::items;
using platform::values::Decimal;

// Joins the fixture's rows: the document, the order, the lock record, the table in its shared item
// and the table number the form starts from all carry this code, so it changes in one place or the
// rows stop belonging together.
inline constexpr std::string_view kTable = "0012";
inline constexpr std::string_view kDocument = "0100000007";
inline constexpr std::string_view kUserKey = "1234";

// Builds one raw FORMASPAGO row for load(). The percentage is an integer with two implied
// decimals, so 300 is stored as 3,00; the surcharge flag is a separate argument, and a percentage
// passed without it leaves the flag at 0.
inline std::string paymentForm(std::string_view code, std::string_view name, int type, int flag = 0,
                               std::int64_t percentageCents = 0) {
    records::Record<records::FormasPago> r;
    r.setText(records::FormasPago::paymentFormCode, code);
    r.setText(records::FormasPago::paymentFormName, name);
    r.move(records::FormasPago::surchargePercentage, Decimal{percentageCents, 2});
    r.setDigit(records::FormasPago::paymentType, type);
    r.setDigit(records::FormasPago::surchargeFlag, flag);
    // Drops the first character, so "003" gives "03". An empty code would throw std::out_of_range
    // here.
    r.setText(records::FormasPago::fiscalCode, code.substr(1));
    return std::string(r.bytes());
}

// Builds the unpaid header row; 10000 means 100,00. A case can pass another total or status byte
// and load the result in place of the default row.
inline std::string document(std::int64_t totalCents = 10000, char status = ' ') {
    records::Record<records::FacturasT> r;
    // The status goes straight into the first byte of the record, not through a field setter.
    r.mutableBytes()[0] = status;
    r.setKey(0, kDocument);
    // Date followed by document number in one field: "20261214" and "0100000007" give
    // "202612140100000007". A new number has to go into this field as well as into key 0.
    r.setText(records::FacturasT::dateAndId, "20261214" + std::string(kDocument));
    r.setText(records::FacturasT::tableCode, kTable);
    // Matches the single row loaded into CLIENTES.
    r.setText(records::FacturasT::customerCode, "V11111111");
    // The service amount stays at 10,00 whatever total is passed.
    r.move(records::FacturasT::service, Decimal{1000, 2});
    r.move(records::FacturasT::total, Decimal{totalCents, 2});
    return std::string(r.bytes());
}

// Its total is independent of the one in document(); a case that changes one amount must pass the
// same cents to the other if the two are to agree.
inline std::string order(std::int64_t totalCents = 10000) {
    records::Record<records::PedidosT> r;
    r.setText(records::PedidosT::tableCode, kTable);
    r.setCode(records::PedidosT::waiterCode, "002");
    r.move(records::PedidosT::total, Decimal{totalCents, 2});
    return std::string(r.bytes());
}

// Each char is written unchanged into one byte of a record, so switches take the characters '0'
// and '1', not the numbers 0 and 1. Unnamed members keep these defaults, which lets a case set
// just what it is about.
struct Switches {
    char payOnOrder = '0';  // desk 46
    char takeAway = '0';    // table 54
    char autoFill = '0';    // company 791
    char noQuestion = '0';  // company 789
    char drawer = '1';      // desk 138
    std::string_view port = "LPT1";
    char print = '0';           // desk 251
    char printQuestion = '0';   // desk 253
    char singleQuestion = '0';  // desk 254
    std::string_view fiscalDesk = "01";
    std::string_view model = "<NINGUNA>";
    char right = '1';  // user 159
    // Two implied decimals: 3650 is a factor of 36,50. The second currency's factor is not a
    // switch; the constructor fixes it at 4000,00.
    std::int64_t factor1Cents = 3650;
    std::string_view origin = items::OrigenCancelacion::fromOrder;
    char poleDisplay = '0';  // desk 137
};

class PaymentStation : public ostrel::testing::StationFixture {
public:
    // Seeds shared items and data files before any script runs. Company, table and user exist only
    // as items here, the desk as both item and file, and the remaining records only as files.
    explicit PaymentStation(const Switches& s = {}) : StationFixture({.demo = false}) {
        records::Record<records::Empresas> company;
        company.setText(records::Empresas::taxIdLabel, "RIF");
        company.move(records::Empresas::currency1ExchangeFactor, Decimal{s.factor1Cents, 2});
        company.move(records::Empresas::currency2ExchangeFactor, Decimal{400000, 2});
        // Single-character switches are poked in at the field's offset; the same pattern serves
        // the desk, table and user below.
        company.mutableBytes()[records::Empresas::amountDueOnPaymentButtons.offset] = s.autoFill;
        company.mutableBytes()[records::Empresas::noSettleQuestion.offset] = s.noQuestion;
        item(items::kRegEmpPar).set(company.bytes());

        records::Record<records::Cajas> desk;
        desk.setCode(records::Cajas::deskCode, "01");
        desk.setCode(records::Cajas::fiscalDesk, s.fiscalDesk);
        // Must equal the code of the printer row loaded at the end of the constructor.
        desk.setCode(records::Cajas::documentPrinter, "001");
        desk.setText(records::Cajas::drawerPort, s.port);
        desk.mutableBytes()[records::Cajas::fixedTableSwitch.offset] = s.payOnOrder;
        desk.mutableBytes()[records::Cajas::cashDrawer.offset] = s.drawer;
        desk.mutableBytes()[records::Cajas::poleDisplay.offset] = s.poleDisplay;
        desk.mutableBytes()[records::Cajas::printQuestionA.offset] = s.print;
        desk.mutableBytes()[records::Cajas::printQuestionB.offset] = s.printQuestion;
        desk.mutableBytes()[records::Cajas::singlePrintQuestion.offset] = s.singleQuestion;
        item(items::kReg07Par).set(desk.bytes());
        // Item and file row come from the same bytes, so the two copies of the desk start out
        // identical.
        load("CAJAS", {std::string(desk.bytes())});

        records::Record<records::Mesas> table;
        table.setText(records::Mesas::tableCode, kTable);
        table.mutableBytes()[records::Mesas::takeAwaySwitch.offset] = s.takeAway;
        item(items::kReg08Par).set(table.bytes());

        records::Record<records::Usuarios> user;
        user.setText(records::Usuarios::accessCode, kUserKey);
        user.mutableBytes()[records::Usuarios::rightReceivables.offset] = s.right;
        item(items::kRegUsrPar).set(user.bytes());

        // These two items name the rows to be paid, so they have to match the keys in document()
        // and order().
        item(items::kMesaLectura).set(kTable);
        item(items::kDocumentoACancelar).set(kDocument);
        item(items::kOrigenCancelacion).set(s.origin);
        // Starts as "NO", so a case can read the item after a run and tell whether it changed.
        item(items::kDocumentoPagado).set("NO");

        // Rows are handed over as 003, 001, 002, 004, so the order given here is not code order.
        // Only 003 carries a surcharge: flag 1 with 300, that is 3,00 %.
        load("FORMASPAGO", {paymentForm("003", "DOLARES", 7, 1, 300), paymentForm("001", "EFECTIVO", 1),
                            paymentForm("002", "DEBITO", 3), paymentForm("004", "PESOS", 8)});
        load("FACTURAS-T", {document()});
        load("PEDIDOS-T", {order()});
        load("BLOQUEO", {lockRecord()});
        records::Record<records::Clientes> customer;
        customer.setText(records::Clientes::customerCode, "V11111111");
        customer.setText(records::Clientes::customerName, "LUISA MARQUEZ");
        load("CLIENTES", {std::string(customer.bytes())});
        records::Record<records::Impresoras> printer;
        printer.setCode(records::Impresoras::printerCode, "001");
        printer.setText(records::Impresoras::model, s.model);
        load("IMPRESORAS", {std::string(printer.bytes())});
    }

    // Fills in nothing but the table code; the other fields stay as a new Record leaves them.
    static std::string lockRecord() {
        records::Record<records::Bloqueo> r;
        r.setText(records::Bloqueo::tableCode, kTable);
        return std::string(r.bytes());
    }

    // A row that is not found comes back as an empty string, so check for that before reading at a
    // field offset.
    std::string documentHeader() { return find("FACTURAS-T", kDocument).value_or(""); }
    std::string orderHeader() { return find("PEDIDOS-T", kTable).value_or(""); }
    std::string text(const platform::items::ItemDecl& decl) { return item(decl).text(); }
    // The pole display's file on the station's own disk.
    std::string poleLine() const {
        const auto root = platform::data::StationPaths::make(workdir().path(), workdir().station()).localRoot;
        // Binary mode keeps control bytes and line ends as written. If the file does not exist the
        // stream yields nothing and the result is an empty string, the same as for an empty file.
        std::ifstream in(root / "RORIRERUZIV" / "VISOR.TXT", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Changes a case makes to items or files must come before this call, since the form opens on
    // whatever state the station holds then.
    ostrel::testing::StationRun pay(std::string_view script) { return run(script, "frmCancelacion"); }
};

}  // namespace paymenttest
