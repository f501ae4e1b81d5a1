// frmOpcionesAdicionales (program FRMOPCIONESADICIONALES): the options menu,
// opened from the floor plan ("DESDE MESAS") and from the order screen
// ("DESDE PEDIDOS") after their own "OPCIONES" guard.
//
// Deliberately partial: the opening enables the buttons by origin, desk and
// user as the menu does; the waiter change (order screen only) and the X and
// Z cuts reach their forms; the discount opens the whole-order discount and
// closes the menu; "Salir" and Esc on the buttons that take it close
// the menu. The closing-report printer list and the other actions (money
// count, expenses, receivables, documents, reports, voiding the order,
// drawer, fiscal-only Z) come with the cash-desk work.
#pragma once

#include <string_view>

#include "formdefs/bind/frmOpcionesAdicionales.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::closing {

class FrmOpcionesAdicionales : public platform::forms::FormProgram<formdefs::bind::frmOpcionesAdicionales> {
public:
    static const platform::forms::EventTable<FrmOpcionesAdicionales> events;

    void frmOpcionesAdicionales_Opened();
    void btnCorteParcial_Click();
    void btnCorteTotal_Click();
    void btnCambiarMesonero_Click();
    void btnDescuento_Click();
    void btnSalir_Click();
    // Esc on the twelve buttons that take a key closes the menu.
    void anyButton_KeyPress(platform::forms::EventArgs& e);

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    void cut(std::string_view kind);

    platform::items::Item regUsrPar_;
    platform::items::Item reg07Par_;
    platform::items::Item origenOpciones_;
    platform::items::Item mesoneroCambiado_;
    platform::items::Item tipoCierre_;
};

}  // namespace forms::closing
