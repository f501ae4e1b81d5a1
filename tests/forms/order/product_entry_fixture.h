// A station for adding products on the order screen: table "0012" taxed, the
// desk taxed, rates 16 / 8 / 12 / 0, small product and group files, and the
// new lines read back from PEDIDOS-R in line-number order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "records/grupos.h"
#include "records/items/order_entry.h"
#include "records/items/product_entry.h"
#include "records/pedidos_r.h"
#include "records/productos.h"
#include "records/tasasiva.h"
#include "tests/forms/order/order_fixture.h"

namespace producttest {

using platform::values::Decimal;
using records::ConstRecordRef;
using records::PedidosR;
using records::Productos;
using records::Record;
namespace items = records::items;

// The result is dereferenced unchecked, so the text must be a valid decimal written with a point.
inline Decimal d(const char* text) { return *platform::values::parseDecimal(text); }

// An active product of group "G1", tax category 1, price 1 of `price` with
// 16 % on top, then whatever `more` sets.
inline std::string product(const char* code, const char* name, const char* price,
                           const std::function<void(Record<Productos>&)>& more = {}) {
    // Fields are filled in a fixed order: defaults first, then the caller's changes, then the one
    // field derived from the name.
    Record<Productos> p;
    p.setText(Productos::productCode, code);
    p.setText(Productos::productName, name);
    p.setText(Productos::groupCode, "G1");
    p.setDigit(Productos::taxCode, 1);
    // Sets all twelve price fields to 0.00, so that a price the caller leaves out is a valid
    // number and not whatever an untouched field holds.
    for (const auto* f :
         {&Productos::price1, &Productos::price1WithTax, &Productos::currencyPrice1, &Productos::currencyPrice1WithTax,
          &Productos::price2, &Productos::price2WithTax, &Productos::currencyPrice2, &Productos::currencyPrice2WithTax,
          &Productos::price3, &Productos::price3WithTax, &Productos::currencyPrice3, &Productos::currencyPrice3WithTax})
        p.move(*f, Decimal{0, 2});
    p.move(Productos::price1, d(price));
    // The tax is cut to two decimals, not rounded: 4.35 x 1.16 = 5.046 gives 5.04. Expected totals
    // in tests have to follow this.
    p.move(Productos::price1WithTax, platform::values::truncate(d(price) * d("1.16"), 2));
    p.move(Productos::stock, d("100.00"));
    for (int i = 1; i <= 4; ++i) p.setCode(Productos::printer(i), "00" + std::to_string(i));
    // An empty std::function throws when called, hence the check. Running after the defaults lets
    // the caller override any of them, but a changed price 1 does not recompute its price with
    // tax.
    if (more) more(p);
    // Copied after `more`, so a name changed there also reaches the group key.
    p.setText(Productos::groupKeyName, p.text(Productos::productName));
    return std::string(p.bytes());
}

inline std::string group(const char* code, int attachedFlag) {
    Record<records::Grupos> g;
    g.setText(records::Grupos::groupCode, code);
    g.setText(records::Grupos::groupName, code);
    g.setDigit(records::Grupos::attachedLineFlag, attachedFlag);
    return std::string(g.bytes());
}

// What a test may vary before the station is built: `setup` goes to the base station, and `table`
// edits the record of table 0012.
struct Shape {
    ordertest::Setup setup = {};
    std::function<void(Record<records::Mesas>&)> table = {};
};

class ProductStation : public ordertest::OrderStation {
public:
    // The base station is built first and its desk record is then amended, so the tax switch and
    // desk code set here win over any given in the setup.
    explicit ProductStation(const Shape& shape = {}) : OrderStation(shape.setup) {
        Record<records::Cajas> desk(item(items::kReg07Par).view());
        desk.setDigit(records::Cajas::vatSwitch, 1);
        desk.setCode(records::Cajas::deskCode, "01");
        item(items::kReg07Par).set(desk.bytes());
        Record<records::Mesas> table(ordertest::tableRecord("0012"));
        table.setDigit(records::Mesas::taxSwitch, 1);
        // Runs after the tax switch is set, so a test can turn the tax off again.
        if (shape.table) shape.table(table);
        // The same bytes go into the item and into MESAS, so the screen finds one and the same
        // table whichever of them it reads.
        item(items::kReg08Par).set(table.bytes());
        load("MESAS", {std::string(table.bytes()), ordertest::tableRecord("MESA10")});
        Record<records::Tasasiva> rates;
        rates.move(records::Tasasiva::rate1, d("16.00"));
        rates.move(records::Tasasiva::rate2, d("8.00"));
        rates.move(records::Tasasiva::rate3, d("12.00"));
        rates.move(records::Tasasiva::rate4, d("0.00"));
        item(items::kRegIvaPar).set(rates.bytes());
        load("GRUPOS", {group("G1", 1)});
        // Starts with an empty line file, so whatever lines() returns later was added by the test.
        load(PedidosR::file, {});
    }

    // Edits a copy of the item and puts it back whole, leaving the fields not touched by `change`
    // as they were. Call it before the run that should see the change.
    void company(const std::function<void(Record<records::Empresas>&)>& change) {
        Record<records::Empresas> c(item(items::kRegEmpPar).view());
        change(c);
        item(items::kRegEmpPar).set(c.bytes());
    }
    void desk(const std::function<void(Record<records::Cajas>&)>& change) {
        Record<records::Cajas> c(item(items::kReg07Par).view());
        change(c);
        item(items::kReg07Par).set(c.bytes());
    }

    // The table's lines in line-number order.
    std::vector<Record<PedidosR>> lines() const {
        std::vector<Record<PedidosR>> all;
        platform::data::IndexedFile file(data(), PedidosR::file);
        // A file that cannot be opened gives an empty list, which looks the same as an order
        // without lines.
        if (!file.open(platform::data::OpenMode::ReadOnly).ok()) return all;
        // This is a view of the file's own record area, so the key set here is the one start()
        // uses. Clearing first removes leftovers from the rest of the key.
        records::RecordRef<PedidosR> area(file.area());
        area.clear();
        area.setKey(PedidosR::byLineNumber, "0012");
        if (file.start(PedidosR::byLineNumber).ok())
            while (file.readNext().ok()) all.emplace_back(file.record());
        (void)file.close();
        return all;
    }

    // Runs `script` on the order screen, then leaves it.
    ostrel::testing::StationRun order(const std::string& script) {
        // The clock is fixed at 14/12/2026 10:15 so that stored dates and times can be foretold.
        // The script must end with a newline, as the closing steps are joined straight onto it,
        // and must finish back on the order screen.
        return run("clock 20261214 10150000\n" + script + "expect-form frmPedidos\nclick BtnMesas\n", "frmPedidos");
    }
};

// Gives the field at its full stored width, padding included.
inline std::string text(const Record<PedidosR>& line, const records::FieldInfo& field) {
    return std::string(
        line.bytes().substr(static_cast<std::size_t>(field.offset), static_cast<std::size_t>(field.length)));
}

inline std::string trimmed(const Record<PedidosR>& line, const records::FieldInfo& field) {
    std::string t = text(line, field);
    // For a blank field the search returns npos, and npos + 1 wraps to 0, which gives an empty
    // string. "CAFE  " ends at index 3, so four characters are kept.
    return t.substr(0, t.find_last_not_of(' ') + 1);
}

}  // namespace producttest
