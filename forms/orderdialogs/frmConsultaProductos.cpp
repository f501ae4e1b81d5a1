/*
 * Fills a list with products and hands the code of the chosen one back to the form that opened it.
 * Opening the form loads either an initial list or the result of a search, and each later search
 * replaces the rows through the same show method. Accepting a row or choosing it in the list both
 * end in DEVUELVEPRODUCTO, which stores the code in a shared item and closes the form. The caller
 * reads that item afterwards, so it has to be set before the close.
 */
#include "forms/orderdialogs/frmConsultaProductos.h"

#include <vector>

#include "forms/common/campo_picture.h"
#include "forms/orderdialogs/product_search.h"
#include "platform/data/data_context.h"
#include "platform/forms/keys.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/values/field.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/items/product_entry.h"
#include "records/items/startup.h"
#include "records/record.h"

namespace forms::orderdialogs {

namespace {

namespace items = records::items;
using platform::forms::EventArgs;
using records::ConstRecordRef;

// Column numbers of the list, counted from 1, so kStock is 5. show writes by them and
// DEVUELVEPRODUCTO reads the code back by kCode, so both follow a change made here.
enum ProductColumn { kCode = 1, kName, kPrice, kPriceWithTax, kStock };

}  // namespace

void FrmConsultaProductos::bindSharedItems(platform::forms::Context& context) {
    auto& registry = context.service<platform::items::Registry>();
    productoTraido_ = registry.bind(items::kProductoTraido);
    vieneConEnter_ = registry.bind(items::kVieneConEnter);
    productoConEnter_ = registry.bind(items::kProductoConEnter);
    reg07Par_ = registry.bind(items::kReg07Par);
    regEmpPar_ = registry.bind(items::kRegEmpPar);
    campo_ = registry.bind(items::kCampo);
    tamanoCampo_ = registry.bind(items::kTamanoCampo);
}

void FrmConsultaProductos::frmConsultaProductos_Opened() {
    ctl(btnAceptar).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "VISTOBUE.BMP"));
    ctl(btnSalir).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "SALIRP.BMP"));
    ctl(btnBuscar).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "BUSCAR.BMP"));
    // With the flag at 1 the search text is already known, so the focus goes to the results, ready
    // for a choice, and the opening list is not built.
    if (platform::values::digitOf(vieneConEnter_.view().front()) == 1) {
        EJECUTAFILTRO();
        ctl(ListViewConsultaProductos).setFocus();
        return;
    }
    // The desk's setting is cut to its whole part before it serves as the limit of the opening
    // list: 25.75 would give 25.
    const auto limit = platform::values::wholePart(
        ConstRecordRef<records::Cajas>(reg07Par_.view()).number(records::Cajas::productLookupSetting));
    const ConstRecordRef<records::Empresas> company(regEmpPar_.view());
    // The currency flag and exchange factor are the same pair that EJECUTAFILTRO passes, so that
    // prices are worked out from the same company settings in both lists. Keep the two calls
    // alike.
    show(openingList(context().service<platform::data::DataContext>(), static_cast<int>(limit),
                     {company.digit(records::Empresas::currency1PricesAndAmounts) == 1,
                      company.number(records::Empresas::currency1ExchangeFactor)}));
    ctl(txtBusqueda).setFocus();
}

void FrmConsultaProductos::EJECUTAFILTRO() {
    // The flag is read again at each search and not remembered from the opening. While it is 1,
    // what is typed in txtBusqueda has no effect on the result.
    const std::string text = platform::values::digitOf(vieneConEnter_.view().front()) == 1
                                 ? std::string(productoConEnter_.view())
                                 : ctl(txtBusqueda).text();
    const ConstRecordRef<records::Empresas> company(regEmpPar_.view());
    show(filteredList(context().service<platform::data::DataContext>(), searchPattern(text),
                      {company.digit(records::Empresas::currency1PricesAndAmounts) == 1,
                       company.number(records::Empresas::currency1ExchangeFactor)}));
}

// Replaces the whole content of the list; an empty vector leaves it with no rows.
void FrmConsultaProductos::show(const std::vector<ProductRow>& rows) {
    auto& list = ctl(ListViewConsultaProductos);
    list.clearItems();
    for (const ProductRow& row : rows) {
        const int r = list.addItem();
        // A row number of 0 or less means there is no row to fill, so that product is skipped and
        // the loop goes on with the next.
        if (r <= 0) continue;
        list.setCell(r, kCode, row.code);
        list.setCell(r, kName, row.name);
        // Prices and stock go in as numbers and not as text, unlike the code and the name.
        list.setCellNumber(r, kPrice, row.price);
        list.setCellNumber(r, kPriceWithTax, row.priceWithTax);
        list.setCellNumber(r, kStock, row.stock);
    }
}

void FrmConsultaProductos::DEVUELVEPRODUCTO() {
    auto& list = ctl(ListViewConsultaProductos);
    const int row = list.selectedRow();
    // With no row selected the form stays open and the shared item keeps its value.
    if (row <= 0) return;
    // The code comes from the list's own cell and not from the rows passed to show, which are not
    // kept. It is cut to the item's length; a shorter code passes whole.
    productoTraido_.set(list.cell(row, kCode).substr(0, items::kProductoTraido.length));
    closeForm();
}

void FrmConsultaProductos::btnBuscar_Click() { EJECUTAFILTRO(); }
void FrmConsultaProductos::btnAceptar_Click() { DEVUELVEPRODUCTO(); }
void FrmConsultaProductos::ListViewConsultaProductos_ItemChosen(EventArgs&) { DEVUELVEPRODUCTO(); }
// Sorts by the clicked column without a new search. DEVUELVEPRODUCTO asks the list for the
// selected row and its code at the moment of choice, so it does not depend on the order in which
// show added the rows.
void FrmConsultaProductos::ListViewConsultaProductos_ColumnClick(EventArgs& e) {
    ctl(ListViewConsultaProductos).setSortColumn(e.column);
}

void FrmConsultaProductos::btnSalir_Click() {
    // Overwrites a code left by an earlier search, so the caller does not take it for a new
    // choice.
    productoTraido_.set("");
    closeForm();
}

void FrmConsultaProductos::txtBusqueda_KeyPress(EventArgs& e) {
    // Enter moves to the search button without searching; the filter runs on that button's click.
    if (e.key == platform::forms::kKeyEnter) ctl(btnBuscar).setFocus();
    if (e.key == platform::forms::kKeyEsc) closeForm();
}

// Accepting by button and choosing in the list have separate rows but the same effect.
// EJECUTAFILTRO and DEVUELVEPRODUCTO are reached through the handlers and have no row of their
// own.
const platform::forms::EventTable<FrmConsultaProductos> FrmConsultaProductos::events = {
    {on::frmConsultaProductos_Opened, &FrmConsultaProductos::frmConsultaProductos_Opened},
    {on::btnBuscar_Click, &FrmConsultaProductos::btnBuscar_Click},
    {on::btnAceptar_Click, &FrmConsultaProductos::btnAceptar_Click},
    {on::ListViewConsultaProductos_ItemChosen, &FrmConsultaProductos::ListViewConsultaProductos_ItemChosen},
    {on::ListViewConsultaProductos_ColumnClick, &FrmConsultaProductos::ListViewConsultaProductos_ColumnClick},
    {on::btnSalir_Click, &FrmConsultaProductos::btnSalir_Click},
    {on::txtBusqueda_KeyPress, &FrmConsultaProductos::txtBusqueda_KeyPress},
};

}  // namespace forms::orderdialogs

OSTREL_FORM_PROGRAM(forms::orderdialogs::FrmConsultaProductos);
