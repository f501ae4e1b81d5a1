// frmRepContarDinero (program FRMREPCONTARDINERO): the money count of the
// desk in CAJA-GLOBAL-EXTERNAL as "REPORTES\CONTEO.TXT", built when the form
// opens; the form then closes itself. A desk without a count gives an empty
// file; an unreadable CONTEODINERO leaves no file (logged).
#pragma once

#include "formdefs/bind/frmRepContarDinero.h"
#include "forms/closing/desk_report_program.h"

namespace forms::closing {

class FrmRepContarDinero : public DeskReportProgram<formdefs::bind::frmRepContarDinero> {
public:
    static const platform::forms::EventTable<FrmRepContarDinero> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    void frmRepContarDinero_Opened();

private:
    void CONSTRUYEREPORTE();
};

}  // namespace forms::closing
