// frmSillas (program FRMSILLAS): the seat-count dialog of the order screen's
// "DIVIDIR MESA". The number of seats chosen (1 to 4) goes into SILLAS and
// the split form FRMDIVIDIRMESA makes the seat sub-tables; once it returns,
// SALIR-DEL-PEDIDO = "SI" tells the order screen to close. Salir leaves
// without splitting.
#pragma once

#include "formdefs/bind/frmSillas.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::floor {

class FrmSillas : public platform::forms::FormProgram<formdefs::bind::frmSillas> {
public:
    static const platform::forms::EventTable<FrmSillas> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }

    void btnSilla_Click(platform::forms::EventArgs& e);
    void btnSalir_Click();
    void btnSalir_KeyPress(platform::forms::EventArgs& e);

protected:
    void bindSharedItems(platform::forms::Context& context) override;
    // A step of the order screen's split: a split a failure stopped closes it
    // with that action, back to the order screen.
    void afterFailedForm() override { closeForm(); }

private:
    platform::items::Item sillas_;
    platform::items::Item salirDelPedido_;
};

}  // namespace forms::floor
