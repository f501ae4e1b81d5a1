/*
 * Shows two orders side by side and tells the shared base how each side is charged. Opening
 * captions the sides from the shared table codes, loads both lists and leaves the focus on the
 * origin; row choices and keys go to handlers taken from the base.
 */
#include "forms/transfers/frmMudarProducto.h"

#include "forms/common/record_access.h"
#include "platform/forms/program_list.h"
#include "records/mesas.h"

namespace forms::transfers {

void FrmMudarProducto::frmMudarProducto_Opened() {
    ctl(lblMesaOrigen).setCaption(mesaLectura_.view());
    ctl(lblMesaDestino).setCaption(mesaDestino_.view());
    MOSTRARPEDIDOORIGEN();
    MOSTRARPEDIDODESTINO();
    ctl(ListViewPedidoOrigen).setFocus();
}

SideSettings FrmMudarProducto::originSettings() {
    return {serviceOf(reg08Par_.view()), std::string(mesoneroLectura_.view()), {}};
}

// The destination charges service as its own table record says; a table
// that cannot be read charges none.
SideSettings FrmMudarProducto::destinationSettings() {
    // Read from file at each call, so the settings follow the table record as it stands then. Both
    // sides carry the same mesoneroLectura_ value; only the service differs.
    const auto table = common::findByKey<records::Mesas>(context().service<platform::data::DataContext>(),
                                                         mesaDestino_.view());
    SideSettings settings{{}, std::string(mesoneroLectura_.view()), {}};
    if (table) settings.service = serviceOf(table->bytes());
    return settings;
}

const platform::forms::EventTable<FrmMudarProducto> FrmMudarProducto::events = {
    {on::frmMudarProducto_Opened, &FrmMudarProducto::frmMudarProducto_Opened},
    {on::btnSalir_Click, &FrmMudarProducto::btnSalir_Click},
    {on::ListViewPedidoOrigen_ItemChosen, &FrmMudarProducto::ListViewPedidoOrigen_ItemChosen},
    {on::ListViewPedidoDestino_ItemChosen, &FrmMudarProducto::ListViewPedidoDestino_ItemChosen},
    {on::ListViewPedidoOrigen_KeyPress, &FrmMudarProducto::ListViewPedidoOrigen_KeyPress},
};

}  // namespace forms::transfers

OSTREL_FORM_PROGRAM(forms::transfers::FrmMudarProducto);
