// frmVr: the reference value and the exchange factors of the two foreign
// currencies. The boxes show the company record as the file holds it now;
// "Actualizar" puts the three values into REG-EMP-PAR, so that this
// station's later conversions use them, and rewrites them in EMPRESAS; a
// refused rewrite is reported and the station keeps the new values until it
// starts again. Salir and Esc leave without saving. The dialog asks for no authorization:
// its callers do.
#pragma once

#include "formdefs/bind/frmVr.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::access {

class FrmVr : public platform::forms::FormProgram<formdefs::bind::frmVr> {
public:
    static const platform::forms::EventTable<FrmVr> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::Form; }

    void frmVr_Opened();
    void txtVr_KeyPress(platform::forms::EventArgs& e);
    void txtFc_KeyPress(platform::forms::EventArgs& e);
    void txtFc2_KeyPress(platform::forms::EventArgs& e);
    void btnActualizar_KeyPress(platform::forms::EventArgs& e);
    void btnSalir_KeyPress(platform::forms::EventArgs& e);
    void btnActualizar_Click();
    void btnSalir_Click();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    // Enter moves on to `next`, Esc closes the form.
    void keyInBox(const platform::forms::EventArgs& e, platform::forms::ControlName next);

    platform::items::Item regEmpPar_;
};

}  // namespace forms::access
