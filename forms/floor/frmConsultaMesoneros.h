// frmConsultaMesoneros (program FRMCONSULTAMESONEROS): the waiter look-up.
// Lists every waiter of MESONEROS (deactivated ones too) by code and name and
// hands the chosen code back in MESONERO-TRAIDO without leading zeros ("  7"),
// or three blanks when it is left through Salir, Esc or the window's close
// box, so a caller never takes an earlier look-up's answer for a new choice.
#pragma once

#include "formdefs/bind/frmConsultaMesoneros.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::floor {

class FrmConsultaMesoneros : public platform::forms::FormProgram<formdefs::bind::frmConsultaMesoneros> {
public:
    static const platform::forms::EventTable<FrmConsultaMesoneros> events;

    void frmConsultaMesoneros_Opened();
    void ListViewConsultaMesoneros_DblClick();
    void ListViewConsultaMesoneros_ColumnClick(platform::forms::EventArgs& e);
    void btnAceptar_Click();
    void btnSalir_Click();
    void frmConsultaMesoneros_Closed();

    // Returns the selected row's code and closes; nothing without a selection.
    void DEVUELVEMESONERO();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    bool answered_ = false;

    platform::items::Item campo_;
    platform::items::Item tamanoCampo_;
    platform::items::Item mesoneroTraido_;
};

}  // namespace forms::floor
