/*
 * Offers three price levels and stores the chosen one as a one-character number in a shared item.
 * The items must be bound before the form opens, because the opening reads the button captions
 * from the company record. The three clicks meet in choose, which writes the number and then
 * closes the form.
 */
#include "forms/orderdialogs/frmEscogerPrecio.h"

#include "platform/forms/keys.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "records/empresas.h"
#include "records/items/order_entry.h"
#include "records/items/startup.h"
#include "records/record.h"

namespace forms::orderdialogs {

namespace items = records::items;
using records::Empresas;

void FrmEscogerPrecio::bindSharedItems(platform::forms::Context& context) {
    auto& registry = context.service<platform::items::Registry>();
    nroPrecioDefecto_ = registry.bind(items::kNroPrecioDefecto);
    regEmpPar_ = registry.bind(items::kRegEmpPar);
}

void FrmEscogerPrecio::frmEscogerPrecio_Opened() {
    // The record is read in place through a constant view, so nothing here can change the
    // company's data. The captions are set at opening and not refreshed while the form stays up.
    const records::ConstRecordRef<Empresas> company(regEmpPar_.view());
    ctl(btnPrecio1).setCaption(company.text(Empresas::priceLevel1Name));
    ctl(btnPrecio2).setCaption(company.text(Empresas::priceLevel2Name));
    ctl(btnPrecio3).setCaption(company.text(Empresas::priceLevel3Name));
}

// Each click passes its own digit, so the second button stores "2" whatever its caption says. The
// number is written before the form closes.
void FrmEscogerPrecio::choose(const char* number) {
    nroPrecioDefecto_.set(number);
    closeForm();
}

void FrmEscogerPrecio::btnPrecio1_Click() { choose("1"); }
void FrmEscogerPrecio::btnPrecio2_Click() { choose("2"); }
void FrmEscogerPrecio::btnPrecio3_Click() { choose("3"); }

void FrmEscogerPrecio::btnPrecio1_KeyPress(platform::forms::EventArgs& e) {
    // Closes without going through choose, so the item is not written.
    if (e.key == platform::forms::kKeyEsc) closeForm();
}
void FrmEscogerPrecio::btnPrecio2_KeyPress(platform::forms::EventArgs& e) { btnPrecio1_KeyPress(e); }

const platform::forms::EventTable<FrmEscogerPrecio> FrmEscogerPrecio::events = {
    {on::frmEscogerPrecio_Opened, &FrmEscogerPrecio::frmEscogerPrecio_Opened},
    {on::btnPrecio1_Click, &FrmEscogerPrecio::btnPrecio1_Click},
    {on::btnPrecio2_Click, &FrmEscogerPrecio::btnPrecio2_Click},
    {on::btnPrecio3_Click, &FrmEscogerPrecio::btnPrecio3_Click},
    {on::btnPrecio1_KeyPress, &FrmEscogerPrecio::btnPrecio1_KeyPress},
    {on::btnPrecio2_KeyPress, &FrmEscogerPrecio::btnPrecio2_KeyPress},
};

}  // namespace forms::orderdialogs

OSTREL_FORM_PROGRAM(forms::orderdialogs::FrmEscogerPrecio);
