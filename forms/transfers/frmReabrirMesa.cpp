#include "forms/transfers/frmReabrirMesa.h"

#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "records/items/table_context.h"

namespace forms::transfers {

using platform::forms::EventArgs;
using platform::forms::Ev;
namespace items = records::items;

void FrmReabrirMesa::bindSharedItems(platform::forms::Context& context) {
    ambienteTrabajo_ = context.service<platform::items::Registry>().bind(items::kAmbienteTrabajo);
}

void FrmReabrirMesa::frmReabrirMesa_Opened() {
    MUESTRAAMBIENTE(1);
    ctl("txtMesa").setFocus();
}

void FrmReabrirMesa::Ambiente_Click(EventArgs& e) { MUESTRAAMBIENTE(e.index); }

void FrmReabrirMesa::btnSalir_Click() { closeForm(); }

// The area shown is the one the floor plan shows after this form closes.
void FrmReabrirMesa::MUESTRAAMBIENTE(int index) { ambienteTrabajo_.setInt32(index); }

const platform::forms::EventTable<FrmReabrirMesa> FrmReabrirMesa::events = {
    {"frmReabrirMesa", Ev::Opened, &FrmReabrirMesa::frmReabrirMesa_Opened},
    {"Ambiente", Ev::Click, &FrmReabrirMesa::Ambiente_Click},
    {"btnSalir", Ev::Click, &FrmReabrirMesa::btnSalir_Click},
};

}  // namespace forms::transfers

OSTREL_PROGRAM(forms::transfers::FrmReabrirMesa, "FRMREABRIRMESA");
