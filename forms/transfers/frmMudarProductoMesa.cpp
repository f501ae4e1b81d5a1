/*
 * Turns a checked destination into a visit to the move-products form. The chosen table is locked
 * first, that form does the moving, and this one writes no order lines itself.
 */
#include "forms/transfers/frmMudarProductoMesa.h"

#include "forms/common/tables/table_hold.h"
#include "platform/forms/program_list.h"
#include "records/mesas.h"

namespace forms::transfers {

void FrmMudarProductoMesa::SELECCIONARMESA() {
    const auto table = checkedDestination();
    if (!table) return;
    // The destination is held while the move-products form is open; every
    // way out releases it.
    common::TableHold hold(context().service<platform::data::DataContext>());
    if (holdDestination(hold, table->text(records::Mesas::tableCode))) {
        // The lock belongs to a local object, so the order matters: the release must follow the
        // return from the opened form.
        openForm(programs::FRMMUDARPRODUCTO);
        hold.release();
    }
    // Reached after a refused lock as well as after a visit; a destination that fails its check
    // returns earlier, without this repaint.
    repaint();
}

const platform::forms::EventTable<FrmMudarProductoMesa> FrmMudarProductoMesa::events = {
    {on::frmMudarProductoMesa_Opened, &FrmMudarProductoMesa::frmMudarProductoMesa_Opened},
    {on::mesa_Click, &FrmMudarProductoMesa::mesa_Click},
    {on::Ambiente_Click, &FrmMudarProductoMesa::Ambiente_Click},
    {on::btnSalir_Click, &FrmMudarProductoMesa::btnSalir_Click},
    {on::txtMesa_LostFocus, &FrmMudarProductoMesa::txtMesa_LostFocus},
    {on::txtMesa_KeyPress, &FrmMudarProductoMesa::txtMesa_KeyPress},
    {on::btnConsultar_Click, &FrmMudarProductoMesa::btnConsultar_Click},
};

}  // namespace forms::transfers

OSTREL_FORM_PROGRAM(forms::transfers::FrmMudarProductoMesa);
