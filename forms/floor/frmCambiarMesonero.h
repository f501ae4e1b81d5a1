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

namespace forms::floor {

class FrmCambiarMesonero
    : public WaiterGridProcedures<FrmCambiarMesonero,
                                  platform::forms::FormProgram<formdefs::bind::frmCambiarMesonero>> {
public:
    static const platform::forms::EventTable<FrmCambiarMesonero> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }

    void frmCambiarMesonero_Opened();

    // Checks the candidate in MESONERO-LECTURA; falls back to MESONERO-ANTERIOR
    // when it is refused.
    void SELECCIONARMESONERO();

private:
    friend class WaiterGridProcedures<FrmCambiarMesonero,
                                      platform::forms::FormProgram<formdefs::bind::frmCambiarMesonero>>;
    // The waiter in force is kept before a candidate replaces it.
    void takeCandidate(const std::string& code);

    // MESONERO-ANTERIOR: the waiter in force before the current choice.
    std::string mesoneroAnterior_ = "000";
};

}  // namespace forms::floor
