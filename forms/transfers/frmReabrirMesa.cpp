#include "forms/transfers/frmReabrirMesa.h"

#include "forms/common/shown_areas.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/record.h"
#include "records/usuarios.h"

namespace forms::transfers {

using platform::forms::EventArgs;
using platform::forms::Ev;
namespace items = records::items;

void FrmReabrirMesa::bindSharedItems(platform::forms::Context& context) {
    auto& registry = context.service<platform::items::Registry>();
    regUsrPar_ = registry.bind(items::kRegUsrPar);
    ambienteTrabajo_ = registry.bind(items::kAmbienteTrabajo);
}

void FrmReabrirMesa::frmReabrirMesa_Opened() {
    fillAreaButtons();
    MUESTRAAMBIENTE(1);
    ctl(txtMesa).setFocus();
}

// Button k shows the k-th area the floor plan offers the user; the others
// keep their designed state.
void FrmReabrirMesa::fillAreaButtons() {
    const records::ConstRecordRef<records::Usuarios> user(regUsrPar_.view());
    const auto shown = common::readShownAreas(context().service<platform::data::DataContext>(),
                                              user.text(records::Usuarios::barredAreas));
    for (std::size_t k = 0; k < shown.size(); ++k) {
        auto& button = ctl(Ambiente, static_cast<int>(k) + 1);
        button.setCaption(shown[k].name);
        button.setVisible(true);
    }
}

void FrmReabrirMesa::Ambiente_Click(EventArgs& e) { MUESTRAAMBIENTE(e.index); }

void FrmReabrirMesa::btnSalir_Click() { closeForm(); }

// The area shown is the one the floor plan shows after this form closes.
void FrmReabrirMesa::MUESTRAAMBIENTE(int index) { ambienteTrabajo_.setInt32(index); }

const platform::forms::EventTable<FrmReabrirMesa> FrmReabrirMesa::events = {
    {on::frmReabrirMesa_Opened, &FrmReabrirMesa::frmReabrirMesa_Opened},
    {on::Ambiente_Click, &FrmReabrirMesa::Ambiente_Click},
    {on::btnSalir_Click, &FrmReabrirMesa::btnSalir_Click},
};

}  // namespace forms::transfers

OSTREL_FORM_PROGRAM(forms::transfers::FrmReabrirMesa);
