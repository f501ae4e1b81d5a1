// frmRepVentasProdMeson (program FRMREPVENTASPRODMESON): for the desk in
// CAJA-GLOBAL-EXTERNAL, every active waiter's quantity of the station desk's
// single product and the service percentage amounts of his documents, with
// their totals, as "REPORTES\VPRODMESON.TXT"; built when the form opens,
// which then closes. No active waiter gives an empty file; an unreadable data
// file leaves none.
#pragma once

#include "formdefs/bind/frmRepVentasProdMeson.h"
#include "forms/closing/desk_report_program.h"

namespace forms::closing {

class FrmRepVentasProdMeson : public DeskReportProgram<formdefs::bind::frmRepVentasProdMeson> {
public:
    static const platform::forms::EventTable<FrmRepVentasProdMeson> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    void frmRepVentasProdMeson_Opened();

private:
    void CONSTRUYEREPORTE();
};

}  // namespace forms::closing
