// A station over a fixture desk for both document browsers: desk 01's
// documents (paid in cash and credit card by customer V123, unpaid without
// waiter on table "100", annulled on table " 10", sent to receivables) with
// lines, a movement and stocks worked out by hand, desk 02's one document in
// dollars, desks 01, 02 and a deactivated 03, a supervisor "9999" and a
// desk-bound user "1111"; opened in void mode on the open desks' files or
// the history's.
#pragma once

#include <string>
#include <string_view>

#include "records/items/authorization.h"
#include "records/items/closing.h"
#include "records/items/invoicing.h"
#include "records/items/order_entry.h"
#include "records/items/startup.h"
#include "tests/forms/documents/browser_records.h"
#include "tests/support/station_fixture.h"

namespace browsertest {

using namespace records::items;
using ostrel::testing::StationFixture;
using platform::text::fit;

// Sets up a station whose files and shared items agree with each other, then runs a script against
// one of the two document browsers. The constructor loads the files and fills the items for the
// station's desk, the company, the user and the browser's mode; a test may then change the user or
// the mode before it calls browse. The authorization script types 9999, the access code of the
// supervisor loaded into USUARIOS. The history flag picks both the files loaded and the form
// opened, so the two stay in step.
inline constexpr const char* kAuthorize = "expect-form frmAutorizacion\ntype txtClave 9999\nclick btnAceptar\n";

class BrowserStation : public StationFixture {
public:
    explicit BrowserStation(bool history = false) : StationFixture({.demo = false}), history_(history) {
        const std::string headers = history ? "HISTORICO-T" : "FACTURAS-T";
        const std::string lines = history ? "HISTORICO-R" : "FACTURAS-R";
        // The two payments, 10,00 in cash and 1,50 by credit card, add up to the total of 11,50,
        // as do the amounts of its three lines.
        auto first = header("0100000001", 'C', 1150, "10", "007", {{1, 1000}, {4, 150}});
        first.setText(FacturasT::customerCode, "V123");
        first.move(FacturasT::tax, Decimal{99, 2});
        load(headers, {std::string(first.bytes()), std::string(header("0100000002", ' ', 500, "100", "000").bytes()),
                       std::string(header("0100000003", 'A', 700, " 10", "012").bytes()),
                       std::string(header("0100000004", 'P', 900, "10", "007").bytes()),
                       std::string(header("0200000001", 'C', 300, "20", "001", {{7, 36500}}).bytes())});
        // Line number 3 is left out on purpose of the numbering 1, 2, 4, so reading the lines must
        // not stop at the first gap.
        load(lines, {line("0100000001", 1, "P1", 1505, 1000), line("0100000001", 2, "P2", 500, 100),
                     line("0100000001", 4, "P1", 1000, 50), line("0100000002", 1, "P1", 2000, 500)});
        load("CLIENTES", {customer("V123", "ANA DIAZ", "AV. BOLIVAR")});
        // Desk 02 names printer 002, while IMPRESORAS holds 001 alone; desk 03 is the deactivated
        // one, by its status 'A'.
        load("CAJAS", {desk("01", "CAJA PRINCIPAL", "001"), desk("02", "CAJA DOS", "002"),
                       desk("03", "CAJA CERRADA", "001", 'A')});
        load("IMPRESORAS", {printer("001", "<NINGUNA>")});
        load("PRODUCTOS", {product("P1", 1000), product("P2", 500)});
        load("OPERACIONES", {movement("0100000002", 1, "I1", 2)});
        load("INVENTARIOS", {stockItem("I1", 10)});
        records::Record<records::Usuarios> supervisor;
        supervisor.setText(records::Usuarios::accessCode, "9999");
        supervisor.setText(records::Usuarios::userName, "SUPERVISOR");
        supervisor.setText(records::Usuarios::linkedUserCode, "000000000000");
        // Written straight into the bytes 90 to 199, after the named fields, and so over whatever
        // field lies in that range.
        for (int offset = 90; offset < 200; ++offset) supervisor.mutableBytes()[static_cast<std::size_t>(offset)] = '1';
        load("USUARIOS", {std::string(supervisor.bytes())});
        user('1', '1');
        // The station's own copy of desk 01 has inventoryPostingC on, which the record in CAJAS
        // does not. Together with the company's two switches below it lets a void give back both
        // movements and product stock.
        records::Record<records::Cajas> station(desk("01", "CAJA PRINCIPAL", "001"));
        station.setDigit(records::Cajas::inventoryPostingC, 1);
        item(kReg07Par).set(station.bytes());
        records::Record<records::Empresas> company;
        company.setDigit(records::Empresas::inventoryPostingA, 1);
        company.setDigit(records::Empresas::stockControl, 1);
        item(kRegEmpPar).set(company.bytes());
        mode(TipoConsulta::voidDocument);
    }

    // Replaces the whole user item, so nothing of an earlier call stays. `allDesks` other than '1'
    // binds the user to the desk; `printRights` goes unchanged into both the print and the reprint
    // right. User 1111 lives in this item and is not loaded into USUARIOS.
    void user(char allDesks, char printRights) {
        records::Record<records::Usuarios> r;
        r.setText(records::Usuarios::accessCode, "1111");
        r.setDigit(records::Usuarios::anyStationSwitch, allDesks == '1' ? 1 : 0);
        r.mutableBytes()[static_cast<std::size_t>(records::Usuarios::rightPrintDocument.offset)] = printRights;
        r.mutableBytes()[static_cast<std::size_t>(records::Usuarios::rightReprintDocument.offset)] = printRights;
        item(kRegUsrPar).set(r.bytes());
    }
    // The item takes the tag at a width of 20 characters. Call it before browse, since the
    // constructor has already chosen void mode.
    void mode(std::string_view tag) { item(kTipoConsulta).set(fit(tag, 20)); }

    // Puts the clock on the date of the fixture's headers, 14/12/2026, ahead of the script, so the
    // script itself need not set it.
    ostrel::testing::StationRun browse(const std::string& script) {
        return run("clock 20261214 15000000\n" + script, history_ ? "frmConsultaDocumentosH" : "frmConsultaDocumentos");
    }

private:
    bool history_;
};

}  // namespace browsertest
