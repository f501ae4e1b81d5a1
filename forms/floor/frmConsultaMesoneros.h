// frmConsultaMesoneros (program FRMCONSULTAMESONEROS): the waiter look-up.
// Lists every waiter of MESONEROS (deactivated ones too) by code and name and
// hands the chosen code back in MESONERO-TRAIDO without leading zeros ("  7"),
// or three blanks when it is left through Salir, Esc or the window's close
// box, so a caller never takes an earlier look-up's answer for a new choice.
#pragma once

#include <string>

#include "formdefs/bind/frmConsultaMesoneros.h"
#include "forms/common/lookup_list.h"
#include "platform/forms/program.h"
#include "records/items/table_context.h"

namespace forms::floor {

class FrmConsultaMesoneros
    : public common::LookupListProcedures<FrmConsultaMesoneros,
                                          platform::forms::FormProgram<formdefs::bind::frmConsultaMesoneros>> {
public:
    static const platform::forms::EventTable<FrmConsultaMesoneros> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }

    // The answer goes into MESONERO-TRAIDO.
    FrmConsultaMesoneros() : LookupListProcedures(records::items::kMesoneroTraido) {}

    void frmConsultaMesoneros_Opened();
    void ListViewConsultaMesoneros_DblClick() { DEVUELVEMESONERO(); }
    void ListViewConsultaMesoneros_ColumnClick(platform::forms::EventArgs& e) { sortBy(e.column); }
    void frmConsultaMesoneros_Closed() { closed(); }

    // Returns the selected row's code and closes; nothing without a selection.
    void DEVUELVEMESONERO() { giveBack(); }

private:
    friend class common::LookupListProcedures<FrmConsultaMesoneros,
                                              platform::forms::FormProgram<formdefs::bind::frmConsultaMesoneros>>;
    platform::forms::Control& list();
    // The waiter code of the row, without leading zeros ("  7").
    std::string answerOf(platform::forms::Control& list, int row) const;
};

}  // namespace forms::floor
