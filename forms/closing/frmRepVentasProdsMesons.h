// frmRepVentasProdsMesons (program FRMREPVENTASPRODSMESONS): for the desk in
// CAJA-GLOBAL-EXTERNAL, every active waiter's products sold (quantity and
// amount, in product code order) and the sums of his documents, as
// "REPORTES\VPRODSMESONS.TXT"; built when the form opens, which then closes.
// No active waiter gives an empty file; an unreadable data file leaves none.
#pragma once

#include "formdefs/bind/frmRepVentasProdsMesons.h"
#include "forms/closing/desk_report_program.h"

namespace forms::closing {

class FrmRepVentasProdsMesons : public DeskReportProgram<formdefs::bind::frmRepVentasProdsMesons> {
public:
    static const platform::forms::EventTable<FrmRepVentasProdsMesons> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    void frmRepVentasProdsMesons_Opened();

private:
    void CONSTRUYEREPORTE();
};

}  // namespace forms::closing
