// frmFecha (program FRMFECHA): the calendar. A click on a day writes it into
// FECHA-LECTURA as YYYYMMDD and closes; "<" and ">" move the month, the
// year first when the month wraps; leaving by "Salir", Alt+S or Esc on a
// button writes nothing, so the caller's preset stays. It reads and writes no
// data file and shows no message.
#pragma once

#include "formdefs/bind/frmFecha.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::reports {

class FrmFecha : public platform::forms::FormProgram<formdefs::bind::frmFecha> {
public:
    static const platform::forms::EventTable<FrmFecha> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    void frmFecha_Opened() {}
    void Calendario_Click();
    void Calendario_KeyPress() {}
    void cmMesAnterior_Click();
    void cmMesSiguiente_Click();
    void btnSalir_Click();
    void btnSalir_KeyPress(platform::forms::EventArgs& e);
    void cmMesAnterior_KeyPress(platform::forms::EventArgs& e);
    void cmMesSiguiente_KeyPress(platform::forms::EventArgs& e);

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    platform::items::Item fechaLectura_;
    int mesCalendario_ = 0;  // MES-CALENDARIO
    int anoCalendario_ = 0;  // ANO-CALENDARIO
};

}  // namespace forms::reports
