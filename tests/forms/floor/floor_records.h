// Record builders for the floor plan's tests: areas, tables, open orders and
// their lines, documents, waiters and customers as the back office and the
// order screen write them, and the start-up records the login leaves in
// REG-EMP-PAR, REG-USR-PAR and REG-07-PAR.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "records/ambientes.h"
#include "records/cajas.h"
#include "records/clientes.h"
#include "records/empresas.h"
#include "records/facturas_t.h"
#include "records/mesas.h"
#include "records/mesoneros.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/record.h"
#include "records/usuarios.h"

namespace floortest {

using platform::values::Decimal;

// Each builder fills a local record of one layout through its typed fields and returns a copy of
// the bytes, so the result outlives the record and can be loaded into a data file or a shared
// item. Fields a builder does not set keep whatever a new record starts with. The company, user
// and desk builders write their defaults first and the caller's switches last, so a test names
// just what differs. Text arguments are views, read during the call and not kept.
inline std::string area(std::string_view code, std::string_view name, int authorization = 0, char status = ' ') {
    records::Record<records::Ambientes> r;
    // The status has no named field here: it is written straight into the first byte of the
    // record.
    r.mutableBytes()[0] = status;
    r.setText(records::Ambientes::areaCode, code);
    r.setText(records::Ambientes::areaName, name);
    r.setDigit(records::Ambientes::authorizationSwitch, authorization);
    return std::string(r.bytes());
}

// The members are views, so the text behind them must live until table() has run; string literals
// do.
struct TableFixture {
    std::string_view code;
    std::string_view name;
    std::string_view area = "A";
    char status = ' ';
    int waiterChoice = 0;
    bool green = false;
    std::string_view blockedUntil = {};  // "YYYYMMDDHHMMSScc": blocked until then
};

inline std::string table(const TableFixture& fixture) {
    using records::Mesas;
    records::Record<Mesas> r;
    r.mutableBytes()[0] = fixture.status;
    r.setText(Mesas::tableCode, fixture.code);
    r.setText(Mesas::tableName, fixture.name);
    r.setText(Mesas::areaCode, fixture.area);
    r.setDigit(Mesas::waiterChoiceSwitch, fixture.waiterChoice);
    r.setDigit(Mesas::greenTableSwitch, fixture.green ? 1 : 0);
    // An unblocked table gets explicit zeros in date, time and flag; the branch below overwrites
    // all three together, so the flag never disagrees with the moment.
    r.setDate(Mesas::blockUntilDate, "00000000");
    r.setText(Mesas::blockUntilTime, "00000000");
    r.setDigit(Mesas::blockFlag, 0);
    if (!fixture.blockedUntil.empty()) {
        r.setDate(Mesas::blockUntilDate, fixture.blockedUntil.substr(0, 8));
        // "2026121412300000" splits into date "20261214" and time "12300000", that is 12:30:00.00.
        // A non-empty value shorter than eight characters makes substr throw std::out_of_range.
        r.setText(Mesas::blockUntilTime, fixture.blockedUntil.substr(8));
        r.setDigit(Mesas::blockFlag, 1);
    }
    return std::string(r.bytes());
}

struct OrderFixture {
    std::string_view table;
    std::string_view waiter = "001";
    std::int64_t totalCents = 0;
    bool preBillPrinted = false;
    std::string_view customer = {};
};

inline std::string order(const OrderFixture& fixture) {
    using records::PedidosT;
    records::Record<PedidosT> r;
    r.setText(PedidosT::tableCode, fixture.table);
    r.setCode(PedidosT::waiterCode, fixture.waiter);
    // The total is given in whole cents with two decimals: 1250 becomes 12.50, with no floating
    // point involved.
    r.move(PedidosT::total, Decimal{fixture.totalCents, 2});
    r.setText(PedidosT::customerCode, fixture.customer);
    r.setText(PedidosT::preBillFlag, fixture.preBillPrinted ? PedidosT::preBillPrinted : PedidosT::preBillPending);
    return std::string(r.bytes());
}

inline std::string orderLine(std::string_view tableCode, std::string_view time, std::string_view text) {
    using records::PedidosR;
    records::Record<PedidosR> r;
    r.setText(PedidosR::tableCode, tableCode);
    r.setText(PedidosR::entryTime, time);
    // The line carries the table code in two fields; both come from the same argument so that they
    // agree.
    r.setText(PedidosR::lineTableCode, tableCode);
    r.setText(PedidosR::productText, text);
    return std::string(r.bytes());
}

// A document of `tableCode` issued on `date`; status blank is unpaid.
inline std::string document(std::string_view id, std::string_view tableCode, std::string_view date, char status = ' ') {
    using records::FacturasT;
    records::Record<FacturasT> r;
    r.mutableBytes()[0] = status;
    // The first two characters of the id are the desk and the rest the number: "01000045" gives
    // desk "01" and number "000045". An id shorter than two characters throws on the next line.
    r.setCode(FacturasT::issuingDesk, id.substr(0, 2));
    r.setCode(FacturasT::documentNumber, id.substr(2));
    r.setText(FacturasT::tableCode, tableCode);
    r.setDate(FacturasT::documentDate, date);
    return std::string(r.bytes());
}

inline std::string waiter(std::string_view code, std::string_view name, std::string_view password = {}) {
    records::Record<records::Mesoneros> r;
    r.setCode(records::Mesoneros::waiterCode, code);
    r.setText(records::Mesoneros::waiterName, name);
    r.setText(records::Mesoneros::password, password);
    return std::string(r.bytes());
}

inline std::string customer(std::string_view code, std::string_view name) {
    records::Record<records::Clientes> r;
    r.setText(records::Clientes::customerCode, code);
    r.setText(records::Clientes::customerName, name);
    return std::string(r.bytes());
}

// Pairs of a switch and the character to store in it. An initializer_list does not own its
// elements, so pass it directly in the call and don't keep it.
template <class L>
using Digits = std::initializer_list<std::pair<records::DigitField<L>, char>>;

template <class L>
void setDigits(records::Record<L>& r, Digits<L> digits) {
    // The character goes in as it stands at the field's offset, so write '1' and not 1. If a field
    // is listed twice, the later pair wins.
    for (const auto& [field, value] : digits) r.mutableBytes()[static_cast<std::size_t>(field.offset)] = value;
}

// The company: tax id, repaint period, and the switches named.
inline std::string company(Digits<records::Empresas> digits = {}, int repaintSeconds = 30) {
    using records::Empresas;
    records::Record<Empresas> r;
    r.setCode(Empresas::companyCode, "1");
    r.setText(Empresas::taxId, "J-12345678-9");
    r.move(Empresas::floorRefreshPeriod, Decimal{repaintSeconds, 0});
    setDigits(r, digits);
    return std::string(r.bytes());
}

// A user of desk 01 holding every right the floor plan asks for, unless
// `digits` says otherwise.
inline std::string user(Digits<records::Usuarios> digits = {}, std::string_view barredAreas = {}) {
    using records::Usuarios;
    records::Record<Usuarios> r;
    r.setText(Usuarios::accessCode, "1111");
    r.setText(Usuarios::userName, "ANA PEREZ");
    r.setCode(Usuarios::defaultDesk, "01");
    r.setText(Usuarios::ownTable, "0000");
    // These rights are granted before the caller's digits are applied.
    for (const auto* right :
         {&Usuarios::rightOpenDrawer, &Usuarios::rightInformation, &Usuarios::rightReopenTable, &Usuarios::rightOptions,
          &Usuarios::rightLeaveOrder, &Usuarios::rightSettleDocuments, &Usuarios::rightAreas})
        r.setDigit(*right, 1);
    r.setText(Usuarios::barredAreas, barredAreas);
    // Must stay after the loop: passing rightAreas with '0' takes back the right just granted.
    setDigits(r, digits);
    return std::string(r.bytes());
}

// A supervisor who holds every right (his code is "9999").
inline std::string supervisor() {
    using records::Usuarios;
    records::Record<Usuarios> r;
    r.setText(Usuarios::accessCode, "9999");
    r.setText(Usuarios::userName, "SUPERVISOR");
    r.setCode(Usuarios::defaultDesk, "01");
    r.setText(Usuarios::linkedUserCode, "000000000000");
    // Sets bytes 90 to 199 by position, whatever fields lie there. A field in that range keeps its
    // own value only if written after this loop, and the bounds depend on the record layout.
    for (int offset = 90; offset < 200; ++offset) r.mutableBytes()[static_cast<std::size_t>(offset)] = '1';
    // Written after the fill, so no '1' from it can remain here as a barred area.
    r.setText(Usuarios::barredAreas, "");
    return std::string(r.bytes());
}

// Desk 01 with waiter 005, drawer on port LPT1.
inline std::string desk(Digits<records::Cajas> digits = {}, std::string_view port = "LPT1") {
    using records::Cajas;
    records::Record<Cajas> r;
    r.setCode(Cajas::deskCode, "01");
    r.setCode(Cajas::deskWaiter, "005");
    r.setText(Cajas::drawerPort, port);
    r.setDigit(Cajas::cashDrawer, 1);
    // Applied last, so a test can pass cashDrawer with '0' for a desk without a drawer.
    setDigits(r, digits);
    return std::string(r.bytes());
}

}  // namespace floortest
