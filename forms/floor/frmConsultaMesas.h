// frmConsultaMesas (program FRMCONSULTAMESAS): the table look-up. Lists every
// table of MESAS by code and name (deactivated tables and seat sub-tables
// too) and hands the chosen table's code back in MESA-TRAIDO, or 20 blanks
// when it is left through Salir, Esc or the window's close box, so a caller
// never takes an earlier look-up's answer for a new choice.
#pragma once

#include "formdefs/bind/frmConsultaMesas.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::floor {

class FrmConsultaMesas : public platform::forms::FormProgram<formdefs::bind::frmConsultaMesas> {
public:
    static const platform::forms::EventTable<FrmConsultaMesas> events;

    void frmConsultaMesas_Opened();
    void ListViewConsultaMesas_DblClick();
    void ListViewConsultaMesas_ColumnClick(platform::forms::EventArgs& e);
    void btnAceptar_Click();
    void btnSalir_Click();
    void frmConsultaMesas_Closed();

    // Returns the selected row's code and closes; nothing without a selection.
    void DEVUELVEMESA();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    // An answer (a code or the blanks of Salir) was given in this opening.
    bool answered_ = false;

    platform::items::Item campo_;
    platform::items::Item tamanoCampo_;
    platform::items::Item mesaTraido_;
};

}  // namespace forms::floor
