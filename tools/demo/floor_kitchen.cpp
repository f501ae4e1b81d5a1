// What the order screen reads besides the orders: the product groups of the
// button grid (one deactivated, one hidden, one for desk 02 only), the
// products of every demo order line (the main dishes sent to the kitchen
// printer), the printers (desk printers 001 and 002, kitchen printers 003
// and 004), the counters record and the shared working state with printing
// on.
#include <string>
#include <vector>

#include "records/consecutivos.h"
#include "records/estado_sistema.h"
#include "records/grupos.h"
#include "records/impresoras.h"
#include "records/productos.h"
#include "records/record.h"
#include "tools/demo/floor_parts.h"
#include "tools/demo/startup_parts.h"

namespace tools::demo::floor {

namespace {

using platform::values::Decimal;
using records::Consecutivos;
using records::Grupos;
using records::Impresoras;
using records::Productos;

std::string group(std::string_view code, std::string_view name, int status = 0, int hidden = 0,
                  std::string_view desk = "00") {
    records::Record<Grupos> r;
    r.setDigit(Grupos::status, status);
    r.setText(Grupos::groupCode, code);
    r.setText(Grupos::groupName, name);
    r.setDigit(Grupos::attachedLineFlag, 0);
    r.setDigit(Grupos::stayFlag, 0);
    r.setDigit(Grupos::hidden, hidden);
    r.move(Grupos::desk, *platform::values::parseDecimal(desk));
    return std::string(r.bytes());
}

std::string product(std::string_view code, std::string_view name, std::string_view groupCode, std::int64_t cents) {
    records::Record<Productos> r;
    r.setText(Productos::productCode, code);
    r.setText(Productos::productName, name);
    r.setText(Productos::groupCode, groupCode);
    for (const auto* price :
         {&Productos::price1, &Productos::price2, &Productos::price3, &Productos::currencyPrice1,
          &Productos::currencyPrice1WithTax, &Productos::currencyPrice2, &Productos::currencyPrice2WithTax,
          &Productos::currencyPrice3, &Productos::currencyPrice3WithTax})
        r.move(*price, Decimal{0, 2});
    r.move(Productos::price1, Decimal{cents, 2});
    r.move(Productos::price1WithTax, Decimal{cents * 116 / 100, 2});
    r.setDigit(Productos::askPrice, 0);
    r.setDigit(Productos::taxCode, 1);
    return std::string(r.bytes());
}

// The mixed grill counts its lines as plates in the sales-by-product report.
std::string counted(std::string record) {
    records::Record<Productos> r(record);
    r.setDigit(Productos::plate, 1);
    return std::string(r.bytes());
}

// A main dish: its lines are sent to the kitchen printer 003 (slot 1).
std::string toKitchen(std::string record) {
    records::Record<Productos> r(record);
    r.setDigit(Productos::kitchenOrder, 1);
    r.setCode(Productos::printer(1), kKitchenPrinter);
    for (int i = 2; i <= 4; ++i) r.setCode(Productos::printer(i), "000");
    return std::string(r.bytes());
}

// The desk and kitchen printers carry heading texts for their templates: 1 double
// height, 2 normal print, 3 cut the paper.
std::string printerRecord(std::string_view code, std::string_view name, std::string_view port, bool headings = false) {
    records::Record<Impresoras> r;
    if (headings) {
        r.setText(Impresoras::heading(1), "027 033 016");
        r.setText(Impresoras::heading(2), "027 033 001");
        r.setText(Impresoras::heading(3), "029 086 001");
    }
    r.setDigit(Impresoras::status, 0);
    r.setCode(Impresoras::printerCode, code);
    r.setText(Impresoras::printerName, name);
    r.setText(Impresoras::commandBefore, std::string("PRINT /D:") + std::string(port));
    r.setText(Impresoras::model, Impresoras::noModel);
    return std::string(r.bytes());
}

// The fiscal desk's printer: its heading 1 opens the fiscal header text.
std::string fiscalPrinter() {
    records::Record<Impresoras> r(printerRecord("010", "BIXOLON 350", "LPT1"));
    r.setText(Impresoras::heading(1), "027 033 001");
    r.setText(Impresoras::commandBefore, "");
    r.setText(Impresoras::model, "BIXOLON 350");
    r.setText(Impresoras::fiscalAmountWidth, "10");
    r.move(Impresoras::relayWait, Decimal{0, 0});
    return std::string(r.bytes());
}

// Counters in plain digits, as a draw leaves them.
void setCounter(records::Record<Consecutivos>& r, const records::FieldInfo& counter, int value) {
    platform::values::moveNumeric(Decimal{value, 0}, r.mutableBytes().subspan(counter.offset, counter.length),
                                  {0, false});
}

// Desk 01 after its unpaid document 0100000001, its next Z closing 00000041
// (after the history's three); desk 02 after the documents the document and
// payment roads add (0200000001 to 0200000006), its next Z closing 00000011
// (after the history's 00000010).
std::string counters() {
    records::Record<Consecutivos> r;
    r.setKey(0, Consecutivos::recordKey);
    for (const auto& f : Consecutivos::fields)
        if (f.kind != records::FieldKind::Text) setCounter(r, f, 1);
    setCounter(r, Consecutivos::documentCounter(1), 2);
    setCounter(r, Consecutivos::documentCounter(2), 7);
    setCounter(r, Consecutivos::closingCounter(1), 41);
    setCounter(r, Consecutivos::closingCounter(2), 11);
    setCounter(r, Consecutivos::orderCounter, kNextOrderNumber);
    return std::string(r.bytes());
}

std::string systemState() {
    records::Record<records::EstadoSistema> r;
    r.setKey(0, records::EstadoSistema::recordKey);
    r.setDigit(records::EstadoSistema::printingSwitch, 1);
    return std::string(r.bytes());
}

}  // namespace

void addKitchenSetup(const platform::data::DataContext& data) {
    startup::writeRecords(
        data, Grupos::file,
        {group("0000000001", "HAMBURGUESAS"), group("0000000002", "BEBIDAS"), group("0000000003", "PASTAS Y PIZZAS"),
         group("0000000004", "PARRILLAS"), group("0000000005", "CAFE CON LECHE"), group("0000000006", "POSTRES", 1),
         group("0000000007", "INSUMOS", 0, 1), group("0000000008", "COCTELES DE BARRA", 0, 0, "02"),
         group("0000000009", "SERVICIOS")});
    startup::writeRecords(
        data, Productos::file,
        {product("CAF01", "CAFE MARRON", "0000000005", 1500),
         toKitchen(product("HAMB01", "HAMBURGUESA CLASICA", "0000000001", 3000)),
         product("HORA", "HORA ENTRADA", "0000000009", 0), product("JUG01", "JUGO NATURAL", "0000000002", 1500),
         toKitchen(counted(product("PAR01", "PARRILLA MIXTA", "0000000004", 5000))),
         toKitchen(product("PAS01", "PASTICHO", "0000000003", 1800)),
         toKitchen(product("POL01", "POLLO A LA PLANCHA", "0000000004", 2200)),
         product("REF01", "REFRESCO 355 ML", "0000000002", 1000)});
    startup::writeRecords(data, Impresoras::file,
                          {printerRecord("001", "CAJA 01", "LPT1", true), printerRecord("002", "CAJA 02", "LPT2", true),
                           printerRecord(kKitchenPrinter, "COCINA", "LPT3", true),
                           printerRecord("004", "BARRA", "LPT4", true), fiscalPrinter()});
    startup::writeRecords(data, Consecutivos::file, {counters()});
    startup::writeRecords(data, records::EstadoSistema::file, {systemState()});
}

}  // namespace tools::demo::floor
