// frmRepGastos (program FRMREPGASTOS): the expenses of the desk in
// CAJA-GLOBAL-EXTERNAL as "REPORTES\GASTOS.TXT", in key order (time of day)
// with their total, built when the form opens; the form then closes itself.
// A desk without expenses gives an empty file; an unreadable GASTOS leaves
// no file (logged).
#pragma once

#include "formdefs/bind/frmRepGastos.h"
#include "forms/closing/desk_report_program.h"

namespace forms::closing {

class FrmRepGastos : public DeskReportProgram<formdefs::bind::frmRepGastos> {
public:
    static const platform::forms::EventTable<FrmRepGastos> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    void frmRepGastos_Opened();

private:
    void CONSTRUYEREPORTE();
};

}  // namespace forms::closing
