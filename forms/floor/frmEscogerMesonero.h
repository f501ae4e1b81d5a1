// frmEscogerMesonero (program FRMESCOGERMESONERO): the waiter picker. The
// floor plan opens it while a table is being opened; the user touches one of
// up to 49 waiter buttons or types the waiter's code (after a look-up if he
// likes). A valid waiter, confirmed by his password when the user's switch
// asks for it, is left in MESONERO-LECTURA and the picker itself opens the
// order screen, closing when that returns.
#pragma once

#include "formdefs/bind/frmEscogerMesonero.h"
#include "forms/floor/waiter_grid.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::floor {

class FrmEscogerMesonero
    : public WaiterGridProcedures<FrmEscogerMesonero,
                                  platform::forms::FormProgram<formdefs::bind::frmEscogerMesonero>> {
public:
    static const platform::forms::EventTable<FrmEscogerMesonero> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }

    void frmEscogerMesonero_Opened();

    // Chooses the waiter in MESONERO-LECTURA.
    void SELECCIONARMESONERO();

protected:
    void bindSharedItems(platform::forms::Context& context) override;
    // A step of the floor's table opening: whatever form it opened a failure
    // left (the order screen among them), the picker closes with that action.
    void afterFailedForm() override { closeForm(); }

private:
    platform::items::Item nombreMesoneroLectura_;
};

}  // namespace forms::floor
