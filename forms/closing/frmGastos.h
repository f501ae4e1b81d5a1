// frmGastos (program FRMGASTOS): the expenses of the station's desk. Lists
// the desk's expenses on file with their exact total (MUESTRAGASTOS) and
// records a new one under the desk and the time of day to the hundredth; a
// time already taken moves on to the next free hundredth of the day, and a
// refused write keeps what was typed. A missing GASTOS lists empty and is
// made at the first recording.
#pragma once

#include "formdefs/bind/frmGastos.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"
#include "platform/values/decimal.h"

namespace forms::closing {

class FrmGastos : public platform::forms::FormProgram<formdefs::bind::frmGastos> {
public:
    static const platform::forms::EventTable<FrmGastos> events;

    // An expense is written: a stopped station refuses the form.
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::Form; }

    void frmGastos_Opened();
    void btnActualizar_Click();
    void btnSalir_Click();
    void txtConcepto_KeyPress(platform::forms::EventArgs& e);
    void txtMonto_KeyPress(platform::forms::EventArgs& e);
    void anyButton_KeyPress(platform::forms::EventArgs& e);

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    // How the typed expense fared: written, refused (logged), or committed
    // without the disk's word that it holds it (the data layer tells the
    // cashier to have it checked).
    enum class Recorded { Written, Refused, Unsure };

    void MUESTRAGASTOS();
    // Refused: `refusal` is what the cashier is told.
    Recorded record(std::string& refusal);
    bool amountFits();

    platform::items::Item reg07Par_;
    platform::items::Item campo_;
    platform::items::Item tamanoCampo_;
    platform::values::Decimal total_{0, 2};  // the listed expenses' total, exact
};

}  // namespace forms::closing
