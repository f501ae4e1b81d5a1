// frmRepAuditorias (program FRMREPAUDITORIAS): the audit records of the desk
// in CAJA-GLOBAL-EXTERNAL (lines deleted and orders voided) as
// "REPORTES\AUDITORIAS.TXT", by date, time and kind, with the exact totals
// of their quantities and amounts; records set aside ("*") are passed over.
// Built when the form opens; the form then closes itself. A desk without
// records gives an empty file; an unreadable AUDITORIAS leaves no file.
#pragma once

#include "formdefs/bind/frmRepAuditorias.h"
#include "forms/closing/desk_report_program.h"

namespace forms::closing {

class FrmRepAuditorias : public DeskReportProgram<formdefs::bind::frmRepAuditorias> {
public:
    static const platform::forms::EventTable<FrmRepAuditorias> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    void frmRepAuditorias_Opened();

private:
    void CONSTRUYEREPORTE();
};

}  // namespace forms::closing
