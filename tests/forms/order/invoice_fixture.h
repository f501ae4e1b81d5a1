// A station ready to invoice table "0012" at desk "01": the order screen's
// station (order_fixture.h) with the printing switch on, the desk's printer
// "001" without a fiscal model, the counters (desk 01 next 00000041), the
// product "HAMB01" whose recipe takes 0.250 of "PAN" and 0.100 of "CARNE"
// per unit (stock 50.00) and the plain "REF01" (stock 20.00), the two items
// with 100 units each, the order header and its lines, and the test doubles
// of the payment, fiscal-status and customer forms.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/scripted_run.h"
#include "records/estado_sistema.h"
#include "records/facturas_t.h"
#include "records/impresoras.h"
#include "records/inventarios.h"
#include "records/items/startup.h"
#include "records/pedidos_r.h"
#include "records/productos.h"
#include "tests/forms/order/order_fixture.h"
#include "tests/support/doubles/test_doubles.h"

namespace invoicetest {

using platform::values::Decimal;
namespace items = records::items;

inline Decimal dec(const char* text) { return *platform::values::parseDecimal(text); }

inline std::string product(std::string_view code, std::string_view name, const char* stock,
                           std::vector<std::pair<std::string_view, int>> recipe = {}, int blockHours = 0) {
    records::Record<records::Productos> r;
    r.setText(records::Productos::productCode, code);
    r.setText(records::Productos::productName, name);
    r.move(records::Productos::stock, dec(stock));
    r.move(records::Productos::blockHours, Decimal{blockHours, 0});
    for (std::size_t i = 0; i < recipe.size(); ++i) {
        r.setText(records::Productos::recipeComponent(static_cast<int>(i) + 1), recipe[i].first);
        r.move(records::Productos::recipeQuantity(static_cast<int>(i) + 1), Decimal{recipe[i].second, 0});
    }
    return std::string(r.bytes());
}

inline std::string stockItem(std::string_view code, std::string_view name, int stock) {
    records::Record<records::Inventarios> r;
    r.setText(records::Inventarios::itemCode, code);
    r.setText(records::Inventarios::itemName, name);
    r.move(records::Inventarios::itemStock, Decimal{stock, 0});
    return std::string(r.bytes());
}

struct Line {
    std::string_view number;
    std::string_view time;
    std::string_view product;
    const char* quantity;
    const char* price;
};

inline std::string orderLine(std::string_view table, const Line& l) {
    using records::PedidosR;
    records::Record<PedidosR> r;
    r.setText(PedidosR::tableCode, table);
    r.setText(PedidosR::entryTime, l.time);
    r.setText(PedidosR::lineTableCode, table);
    r.setCode(PedidosR::lineNumber, l.number);
    r.setText(PedidosR::productCode, l.product);
    r.setText(PedidosR::productText, l.product);
    r.move(PedidosR::quantity, dec(l.quantity));
    r.move(PedidosR::unitPrice, dec(l.price));
    r.move(PedidosR::lineAmount, platform::values::truncate(dec(l.quantity) * dec(l.price), 2));
    r.move(PedidosR::taxRate, dec("16"));
    r.move(PedidosR::listPrice, dec(l.price));
    r.setDigit(PedidosR::sentFlag1, 0);
    r.setDigit(PedidosR::priceNumber, 1);
    return std::string(r.bytes());
}

inline std::string header(std::string_view table, const char* total) {
    using records::PedidosT;
    records::Record<PedidosT> r;
    for (const records::FieldInfo& f : PedidosT::fields)
        if (f.kind != records::FieldKind::Text)
            platform::values::moveNumeric(Decimal{}, r.mutableBytes().subspan(f.offset, f.length),
                                          {f.decimals, f.isSigned});
    r.setText(PedidosT::tableCode, table);
    r.setCode(PedidosT::waiterCode, "007");
    r.move(PedidosT::subtotal, dec(total));
    r.move(PedidosT::total, dec(total));
    r.move(PedidosT::taxableBase, dec(total));
    r.setCode(PedidosT::orderNumber, "00000009");
    return std::string(r.bytes());
}

inline std::string printer(std::string_view model) {
    records::Record<records::Impresoras> r;
    r.setCode(records::Impresoras::printerCode, "001");
    r.setText(records::Impresoras::printerName, "CAJA 01");
    r.setText(records::Impresoras::model, model);
    return std::string(r.bytes());
}

class InvoiceStation : public ordertest::OrderStation {
public:
    explicit InvoiceStation(const ordertest::Setup& setup = {}) : OrderStation(setup) {
        // Unless the case says otherwise: stock kept by sales at this desk,
        // and a user who may print documents.
        byDefault(items::kRegEmpPar, records::Empresas::inventoryPostingA.offset);
        byDefault(items::kRegEmpPar, records::Empresas::stockControl.offset);
        byDefault(items::kReg07Par, records::Cajas::inventoryPostingC.offset);
        byDefault(items::kRegUsrPar, records::Usuarios::rightPrintDocument.offset);
        records::Record<records::EstadoSistema> state;
        state.setKey(0, records::EstadoSistema::recordKey);
        state.setDigit(records::EstadoSistema::printingSwitch, 1);
        load("ESTADO-SISTEMA", {std::string(state.bytes())});
        load("IMPRESORAS", {printer("<NINGUNA>")});
        records::Record<records::Consecutivos> counters(ordertest::countersRecord());
        counters.move(records::Consecutivos::documentCounter(1), Decimal{41, 0});
        load("CONSECUTIVOS", {std::string(counters.bytes())});
        load("PRODUCTOS", {product("HAMB01", "HAMBURGUESA", "50.00", {{"PAN", 250}, {"CARNE", 100}}),
                           product("REF01", "REFRESCO", "20.00")});
        load("INVENTARIOS",
             {stockItem("PAN", "PAN DE HAMBURGUESA", 100000), stockItem("CARNE", "CARNE MOLIDA", 100000)});
        load("PEDIDOS-T", {header("0012", "70.00")});
        load("PEDIDOS-R", {orderLine("0012", {"001", "12000000", "HAMB01", "2.000", "30.00"}),
                           orderLine("0012", {"002", "12010000", "REF01", "1.000", "10.00"})});
        auto desk = item(items::kReg07Par);
        records::RecordRef<records::Cajas>(desk.bytes()).setCode(records::Cajas::deskCode, "01");
        records::RecordRef<records::Cajas>(desk.bytes()).setCode(records::Cajas::fiscalDesk, "01");
        records::RecordRef<records::Cajas>(desk.bytes()).setCode(records::Cajas::documentPrinter, "001");
        records::RecordRef<records::Cajas>(desk.bytes()).setCode(records::Cajas::deskForKindP, "01");
        load("CAJAS", {desk.text()});  // the print form reads the desk from its file
        auto user = item(items::kRegUsrPar);
        records::RecordRef<records::Usuarios>(user.bytes()).setText(records::Usuarios::accessCode, "1234");
        item(items::kFechaSistema).set("20261214");
    }

    // Runs from the order screen on the module with the test doubles.
    ostrel::testing::StationRun invoice(std::string_view script) {
        return run("clock 20261214 13300000\n" + std::string(script), ostrel::testing::doublesModule("frmPedidos"));
    }

    // Opens and leaves the order screen once, so that the files stand as the
    // screen keeps them (the header's totals recomputed) before a case looks.
    void settle() { run("click BtnMesas\n", ostrel::testing::doublesModule("frmPedidos")); }

    void answer(std::string_view name, std::string_view text) {
        ostrel::testing::setDoubleAnswer(workdir().path(), name, text);
    }

    std::vector<std::string> all(std::string_view file) const {
        std::vector<std::string> out;
        platform::data::IndexedFile f(data(), file);
        if (!f.open(platform::data::OpenMode::ReadOnly).ok()) return out;
        (void)f.start(0, 0);  // an empty file answers "23": read next then ends at once
        while (f.readNext().ok()) out.emplace_back(f.record());
        return out;
    }

private:
    void byDefault(const platform::items::ItemDecl& decl, int offset) {
        auto shared = item(decl);
        if (shared.view()[static_cast<std::size_t>(offset)] == ' ') shared.write(static_cast<std::size_t>(offset), "1");
    }
};

}  // namespace invoicetest
