// frmPedidos: the roads into SELECCIONARPRODUCTO from the product box: Enter
// (a code with the scale prefix carries its weight; an unknown code opens the
// product search on the typed text), the code keypad on a click when the
// company asks for it, and the search button; the quantity button arms the
// next product's quantity; the pre-bill button sends the kitchen orders first.
#include <string>

#include "forms/order/frmPedidos.h"
#include "forms/order/frmPedidos_parts.h"
#include "platform/forms/form.h"
#include "platform/text/fit.h"
#include "records/empresas.h"
#include "records/items/product_entry.h"
#include "records/productos.h"
#include "records/record.h"

namespace forms::order {

namespace {

using records::ConstRecordRef;
using records::Empresas;
namespace items = records::items;

// The firm whose scale codes carry five code characters.
constexpr std::string_view kFirmLayoutCompany = "RIDEDODADA ZUVOZ EZ ARUDA TITO FARRO C.A.";

}  // namespace

// The code into the product area; a weight replaces the pending quantity.
void FrmPedidos::placeProductCode(std::string_view text) {
    const ConstRecordRef<Empresas> company(regEmpPar_.view());
    const bool firm = platform::text::trimRight(company.text(Empresas::companyName)) == kFirmLayoutCompany;
    const std::string_view prefix = company.text(Empresas::barcodePrefix);
    const ScannedCode scanned = decodeProductCode(text, prefix.front(), firm);
    entry_.product.setText(records::Productos::productCode, scanned.code);
    if (scanned.weight) cantidadDefecto_.set("000" + *scanned.weight);
}

void FrmPedidos::productEntered() {
    entry_.vieneConEnter.set(items::kEnterYes);
    const std::string text = ctl(txtProducto).text();
    entry_.codigoBarra.set(text.substr(0, std::min<std::size_t>(text.size(), items::kCodigoBarra.length)));
    entry_.productoConEnter.set(text.substr(0, std::min<std::size_t>(text.size(), items::kProductoConEnter.length)));
    placeProductCode(text);
    SELECCIONARPRODUCTO();
    if (itemReads(entry_.productoExiste, "0")) {
        searchFromEnter_ = true;
        entry_.vieneConEnter.set(items::kEnterYes);
        openForm(programs::FRMCONSULTAPRODUCTOS);
        searchFromEnter_ = false;
        ctl(txtProducto).setText(platform::text::trimRight(entry_.productoTraido.view()));
    } else {
        ctl(txtProducto).setText("");
    }
    focusProduct();
}

void FrmPedidos::txtProducto_Click() {
    if (ConstRecordRef<Empresas>(regEmpPar_.view()).digit(Empresas::codeKeypad) != 1) return;
    openForm(programs::FRMTECLADONUMERICO);
    entry_.codigoBarra.set(entry_.codigoDefecto.view());
    placeProductCode(entry_.codigoDefecto.view());
    ctl(txtProducto).setText(platform::text::trimRight(entry_.codigoDefecto.view()));
    if (!platform::text::trimRight(ctl(txtProducto).text()).empty()) SELECCIONARPRODUCTO();
    ctl(txtProducto).setText("");
    focusProduct();
}

void FrmPedidos::btnConsultar_Click() {
    entry_.vieneConEnter.set(items::kEnterNo);
    openForm(programs::FRMCONSULTAPRODUCTOS);
    ctl(txtProducto).setText(platform::text::trimRight(entry_.productoTraido.view()));
    focusProduct();
}

// The quantity of the next product, asked before it is chosen.
void FrmPedidos::btnCantidad_Click() {
    openForm(programs::FRMCANTIDAD);
    focusProduct();
}

void FrmPedidos::BtnPrecuenta_Click() {
    tellIfTableLost();
    sendPendingKitchenOrders();
    openForm(programs::FRMIMPRIMIRPRECUENTA);
    focusProduct();
}

}  // namespace forms::order
