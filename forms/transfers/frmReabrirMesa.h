// frmReabrirMesa (program FRMREABRIRMESA): reopens an invoiced, unpaid
// table, opened from the floor plan's "REABRIR MESA".
//
// Deliberately partial: the form captions its area buttons with the areas
// the floor plan shows the user, keeps the area it shows in
// AMBIENTE-TRABAJO as its painter does (1 when it opens, then the index of
// each area button pressed), which the floor plan repaints with afterwards,
// and is left through "SALIR". Painting its tables, choosing one and the
// reopening itself come with the transfer work.
#pragma once

#include "formdefs/bind/frmReabrirMesa.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::transfers {

class FrmReabrirMesa : public platform::forms::FormProgram<formdefs::bind::frmReabrirMesa> {
public:
    static const platform::forms::EventTable<FrmReabrirMesa> events;

    void frmReabrirMesa_Opened();
    void Ambiente_Click(platform::forms::EventArgs& e);
    void btnSalir_Click();

    // Shows the area of area button `index` (1..6).
    void MUESTRAAMBIENTE(int index);

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    void fillAreaButtons();

    platform::items::Item regUsrPar_;
    platform::items::Item ambienteTrabajo_;
};

}  // namespace forms::transfers
