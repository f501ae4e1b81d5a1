// frmCambiarMesonero (program FRMCAMBIARMESONERO): changes the waiter of the
// order open on the order screen (reached from its options menu). Its only
// result is MESONERO-LECTURA: the accepted waiter, or the waiter in force
// before the choice when the choice is refused or the form is left. It
// writes no file; the order screen puts the code into the order header.
#pragma once

#include <string>

#include "formdefs/bind/frmCambiarMesonero.h"
#include "forms/floor/waiter_grid.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::floor {

class FrmCambiarMesonero : public platform::forms::FormProgram<formdefs::bind::frmCambiarMesonero> {
public:
    static const platform::forms::EventTable<FrmCambiarMesonero> events;

    void frmCambiarMesonero_Opened();
    void mesonero_Click(platform::forms::EventArgs& e);
    void txtMesonero_KeyPress(platform::forms::EventArgs& e);
    void btnConsultar_Click();
    void btnSalir_Click();

    // Checks the candidate in MESONERO-LECTURA; falls back to MESONERO-ANTERIOR
    // when it is refused.
    void SELECCIONARMESONERO();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    // ARREGLO-MESONEROS: entry i is the code on button i + 1, "000" for none.
    WaiterButtonCodes arregloMesoneros_;
    // MESONERO-ANTERIOR: the waiter in force before the current choice.
    std::string mesoneroAnterior_ = "000";

    platform::items::Item regEmpPar_;
    platform::items::Item regUsrPar_;
    platform::items::Item campo_;
    platform::items::Item tamanoCampo_;
    platform::items::Item mesoneroLectura_;
    platform::items::Item mesoneroTraido_;
};

}  // namespace forms::floor
