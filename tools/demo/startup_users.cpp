// The demo users: a supervisor, a cashier without some rights, a cashier of
// the counter desk (whose login goes straight to its fixed table), a user who
// works with another user's rights, and a deactivated user.
//
//   CODE  NAME              DESK  WHAT THE USER SHOWS
//   1234  CARMEN ROJAS       01   supervisor: every right, any station
//   1111  JOSE PEREZ         01   cashier: voids, deletions, reopening, the
//                                 fiscal cut and restricted areas need a
//                                 supervisor; price changes too
//   2222  LUISA MARQUEZ      02   counter cashier: the login opens the desk's
//                                 fixed table
//   3333  PEDRO GOMEZ      (01)   linked to 1111: logs in with JOSE PEREZ's
//                                 rights and desk, under his own name
//   4444  RAFAEL SALAS       01   deactivated: refused at login
//   3030  MARIA FISCAL       03   cashier of the fiscal desk
//   4040  ANA TORRES         04   cashier of the PP9 desk
//   5050  LUIS MENDOZA       05   cashier of the DT 230 desk
//   6060  ROSA BRICENO       06   cashier of the EPSON desk
//   7070  JUAN CASTILLO      07   cashier of the BMC desk
//   8080  ELENA VARGAS       08   cashier of the BEMATECH desk
#include <vector>

#include "records/record.h"
#include "records/usuarios.h"
#include "tools/demo/startup_parts.h"

namespace tools::demo::startup {

using records::Usuarios;
using Digit = records::DigitField<Usuarios>;

namespace {

constexpr std::string_view kNoOwnTable = "0000";
constexpr std::string_view kNoLinkedUser = "000000000000";

// A user record with every digit "0", no own table, no link and no barred area.
records::Record<Usuarios> user(std::string_view code, std::string_view name, std::string_view desk) {
    records::Record<Usuarios> r;
    for (const auto& field : Usuarios::fields)
        if (field.kind == records::FieldKind::Digit && field.offset != Usuarios::status.offset)
            r.mutableBytes()[field.offset] = '0';
    r.setText(Usuarios::accessCode, code);
    r.setText(Usuarios::userName, name);
    r.setCode(Usuarios::defaultDesk, desk);
    r.setText(Usuarios::ownTable, kNoOwnTable);
    r.setText(Usuarios::linkedUserCode, kNoLinkedUser);
    return r;
}

void set(records::Record<Usuarios>& r, const std::vector<const Digit*>& digits, int value) {
    for (const Digit* d : digits) r.setDigit(*d, value);
}

// Rights every cashier has.
const std::vector<const Digit*> kCashierRights = {
    &Usuarios::rightCountMoney,  &Usuarios::rightPrintDocument, &Usuarios::rightOpenDrawer,
    &Usuarios::rightMoveTable,   &Usuarios::rightSplitTable,    &Usuarios::rightSettleDocuments,
    &Usuarios::rightLeaveOrder,  &Usuarios::rightOptions,       &Usuarios::rightGroup,
    &Usuarios::rightReceivables, &Usuarios::rightInformation,   &Usuarios::rightExpenses,
    &Usuarios::rightMoveProduct, &Usuarios::rightChoosePrice,   &Usuarios::preBillsAllowed,
    &Usuarios::cashierUser,
};

// What a supervisor has besides.
const std::vector<const Digit*> kSupervisorRights = {
    &Usuarios::rightVoidDocument,    &Usuarios::rightFiscalCut,       &Usuarios::rightInitializeFiles,
    &Usuarios::rightDeleteLine,      &Usuarios::rightReopenTable,     &Usuarios::rightVoidTable,
    &Usuarios::rightReprintDocument, &Usuarios::rightAreas,           &Usuarios::rightMoveTableDiscount,
    &Usuarios::anyStationSwitch,     &Usuarios::seesCollectedAmounts, &Usuarios::printingToggle,
};

records::Record<Usuarios> supervisor(std::string_view code, std::string_view name) {
    auto r = user(code, name, "01");
    set(r, kCashierRights, 1);
    set(r, kSupervisorRights, 1);
    r.setDigit(Usuarios::cashierUser, 0);
    // Reversed right: 0 changes prices freely and lets him authorize others.
    r.setDigit(Usuarios::rightModifyPrices, 0);
    return r;
}

records::Record<Usuarios> cashier(std::string_view code, std::string_view name, std::string_view desk) {
    auto r = user(code, name, desk);
    set(r, kCashierRights, 1);
    r.setDigit(Usuarios::rightModifyPrices, 1);  // a supervisor must allow a price change
    r.setDigit(Usuarios::noReopening, 1);
    return r;
}

}  // namespace

void addUsers(const platform::data::DataContext& data) {
    const auto carmen = supervisor("1234", "CARMEN ROJAS");
    const auto jose = cashier("1111", "JOSE PEREZ", "01");
    const auto luisa = cashier("2222", "LUISA MARQUEZ", kCounterDesk);

    // His own digits are all "0": what he may do comes from the linked record.
    auto pedro = user("3333", "PEDRO GOMEZ", "01");
    pedro.setText(Usuarios::linkedUserCode, "1111");

    auto rafael = supervisor("4444", "RAFAEL SALAS");
    rafael.mutableBytes()[Usuarios::status.offset] = 'A';

    const auto maria = cashier("3030", "MARIA FISCAL", "03");

    const auto ana = cashier("4040", "ANA TORRES", "04");
    const auto luis = cashier("5050", "LUIS MENDOZA", "05");
    const auto rosa = cashier("6060", "ROSA BRICENO", "06");
    const auto juan = cashier("7070", "JUAN CASTILLO", "07");
    const auto elena = cashier("8080", "ELENA VARGAS", "08");

    writeRecords(
        data, Usuarios::file,
        {std::string(carmen.bytes()), std::string(jose.bytes()), std::string(luisa.bytes()), std::string(pedro.bytes()),
         std::string(rafael.bytes()), std::string(maria.bytes()), std::string(ana.bytes()), std::string(luis.bytes()),
         std::string(rosa.bytes()), std::string(juan.bytes()), std::string(elena.bytes())});
}

}  // namespace tools::demo::startup
