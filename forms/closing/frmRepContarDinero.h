// frmRepContarDinero (program FRMREPCONTARDINERO): the money count of the
// desk in CAJA-GLOBAL-EXTERNAL as "REPORTES\CONTEO.TXT", built when the form
// opens; the form then closes itself. A desk without a count gives an empty
// file; an unreadable CONTEODINERO leaves no file (logged).
#pragma once

#include "formdefs/bind/frmRepContarDinero.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::closing {

class FrmRepContarDinero : public platform::forms::FormProgram<formdefs::bind::frmRepContarDinero> {
public:
    static const platform::forms::EventTable<FrmRepContarDinero> events;
    void frmRepContarDinero_Opened();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    void CONSTRUYEREPORTE();

    platform::items::Item cajaGlobalExternal_;
    platform::items::Item regEmpPar_;
};

}  // namespace forms::closing
