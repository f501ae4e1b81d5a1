// A station for the line operations: the product-entry station with order
// lines of table "0012" laid down directly, a supervisor "9999" who may
// delete lines and choose prices, and the audit records read back.
#pragma once

#include <string>
#include <vector>

#include "records/auditorias.h"
#include "records/items/authorization.h"
#include "records/items/line_operations.h"
#include "records/usuarios.h"
#include "tests/forms/order/product_entry_fixture.h"

namespace linetest {

using namespace producttest;
using records::Auditorias;

// Tests fill this by position, so the field order is part of its use: {4, "P4", "1.000", "1.00",
// 1, 1} is a line already sent and attached to the one before it.
struct LineSpec {
    int number;
    const char* product = "P1";
    const char* quantity = "1.000";
    const char* price = "4.35";
    int sent = 0;      // printer slot 1 sent flag
    int attached = 0;  // the group's attached-line digit
    const char* combo = "00000000";
    const char* description = nullptr;  // the product code when none
};

// A line of table "0012" entered at 10:00:00 plus its number in hundredths.
inline std::string line(const LineSpec& s) {
    Record<PedidosR> r;
    r.setText(PedidosR::tableCode, "0012");
    const std::string time = "100000" + std::to_string(s.number / 10 % 10) + std::to_string(s.number % 10);
    r.setText(PedidosR::entryTime, time);
    r.setText(PedidosR::lineTableCode, "0012");
    // Adding 1000 and dropping the first digit pads to three places: 3 gives 1003, then "003".
    r.setCode(PedidosR::lineNumber, std::to_string(1000 + s.number).substr(1));
    r.setText(PedidosR::productCode, s.product);
    r.setText(PedidosR::productText, s.description ? s.description : s.product);
    r.move(PedidosR::quantity, d(s.quantity));
    r.move(PedidosR::unitPrice, d(s.price));
    // Cut, not rounded: 2.575 x 4.35 = 11.20125 is kept as 11.20. The list price below is cut the
    // same way, 4.35 x 1.16 = 5.046 becoming 5.04.
    r.move(PedidosR::lineAmount, platform::values::truncate(d(s.quantity) * d(s.price), 2));
    r.move(PedidosR::taxRate, d("16.00"));
    r.move(PedidosR::listPrice, platform::values::truncate(d(s.price) * d("1.16"), 2));
    r.setDigit(PedidosR::kitchenOrderFlag, 1);
    r.setDigit(PedidosR::sentFlag1, s.sent);
    r.setCode(PedidosR::printer1, "001");
    r.move(PedidosR::reservedAmount, d("0"));
    r.setDigit(PedidosR::groupFlag, s.attached);
    r.setDigit(PedidosR::sentFlag2, 0);
    r.setCode(PedidosR::printer2, "000");
    r.setDigit(PedidosR::priceNumber, 1);
    r.setDigit(PedidosR::comboComponentFlag, 0);
    // Lines with the same link time form one combo; the default of eight zeros leaves a line out
    // of any.
    r.setText(PedidosR::comboLinkTime, s.combo);
    return std::string(r.bytes());
}

// The access code is the one kGrant types, and the name is what the tests look for as the
// authorizer in audit records and in the authorizing-user item.
inline std::string supervisor() {
    records::Record<records::Usuarios> r(
        ordertest::withDigits<records::Usuarios>({{records::Usuarios::rightDeleteLine, '1'},
                                                  {records::Usuarios::rightChoosePrice, '1'},
                                                  {records::Usuarios::rightGroup, '1'},
                                                  {records::Usuarios::rightMoveTable, '1'}}));
    r.setText(records::Usuarios::accessCode, "9999");
    r.setText(records::Usuarios::userName, "CARLA JEFE");
    r.setCode(records::Usuarios::defaultDesk, "01");
    r.setText(records::Usuarios::linkedUserCode, "000000000000");
    return std::string(r.bytes());
}

// The supervisor's answer on the authorization form, granted or refused.
inline constexpr const char* kGrant = "expect-form frmAutorizacion\ntype txtClave 9999\nclick btnAceptar\n";
// Leaves the authorization form without typing a code, which the line operations take as a
// refusal.
inline constexpr const char* kRefuse = "expect-form frmAutorizacion\nclick btnSalir\n";

class LineStation : public ProductStation {
public:
    // AUDITORIAS is loaded with no records, so what audits() returns comes from the test's own
    // run. The system date set here is the day used in the scripts' clocks.
    explicit LineStation(const Shape& shape = {}) : ProductStation(shape) {
        load("USUARIOS", {supervisor()});
        load(Auditorias::file, {});
        item(items::kFechaSistema).set("20261214");
    }

    // This overload would hide the base class's lines() that reads the table back; the
    // using-declaration after it keeps both callable.
    void lines(const std::vector<LineSpec>& specs) {
        std::vector<std::string> records;
        for (const LineSpec& s : specs) records.push_back(line(s));
        load(PedidosR::file, records);
    }
    using ProductStation::lines;

    // (number, product, quantity) of each line in line order.
    std::vector<std::string> summary() const {
        // Quantities keep their three decimals as text, so a test compares "003 P3 2.575" exactly.
        std::vector<std::string> out;
        for (const auto& l : lines())
            out.push_back(text(l, PedidosR::lineNumber) + " " + trimmed(l, PedidosR::productCode) + " " +
                          platform::values::toString(l.number(PedidosR::quantity)));
        return out;
    }

    // Records come back in key order, not in the order written. An AUDITORIAS that does not open
    // gives an empty list, just as one with no records does.
    std::vector<std::string> audits() const {
        std::vector<std::string> all;
        platform::data::IndexedFile file(data(), Auditorias::file);
        if (!file.open(platform::data::OpenMode::ReadOnly).ok()) return all;
        // The start takes its key from the file's record area, so the area is cleared first to
        // begin at the lowest key.
        records::RecordRef<Auditorias> area(file.area());
        area.clear();
        if (file.start(0, 0).ok())
            while (file.readNext().ok()) all.emplace_back(file.record());
        (void)file.close();
        return all;
    }
};

}  // namespace linetest
