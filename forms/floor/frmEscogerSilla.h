// frmEscogerSilla (program FRMESCOGERSILLA): the seat picker. The floor plan
// opens it for a table split into seats (MESA-LECTURA holds the table's
// code). It shows the seats, and the table itself ("Mesa Original"), that
// have an open order (yellow) or an unpaid document (red); a seat chosen
// turns MESA-LECTURA into that seat's code and SILLAS into its digit. Left
// without a choice it answers SALIR-ESCOGER-SILLA = "SI".
#pragma once

#include "formdefs/bind/frmEscogerSilla.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::floor {

class FrmEscogerSilla : public platform::forms::FormProgram<formdefs::bind::frmEscogerSilla> {
public:
    static const platform::forms::EventTable<FrmEscogerSilla> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }

    void frmEscogerSilla_Opened();
    void btnSilla_Click(platform::forms::EventArgs& e);
    void btnSilla_KeyPress(platform::forms::EventArgs& e);
    void btnSalir_Click();
    void btnSalir_KeyPress(platform::forms::EventArgs& e);

    // Paints the five seat buttons of the table in MESA-LECTURA.
    void MUESTRAAMBIENTE();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    void leaveWithoutChoice();

    platform::items::Item regUsrPar_;
    platform::items::Item mesaLectura_;
    platform::items::Item sillas_;
    platform::items::Item salirEscogerSilla_;
};

}  // namespace forms::floor
