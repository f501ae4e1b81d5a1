// frmConsultaMesas (program FRMCONSULTAMESAS): the table look-up. Lists every
// table of MESAS by code and name (deactivated tables and seat sub-tables
// too) and hands the chosen table's code back in MESA-TRAIDO, or 20 blanks
// when it is left through Salir, Esc or the window's close box, so a caller
// never takes an earlier look-up's answer for a new choice.
#pragma once

#include <string>

#include "formdefs/bind/frmConsultaMesas.h"
#include "forms/common/lookup_list.h"
#include "platform/forms/program.h"
#include "records/items/table_context.h"

namespace forms::floor {

class FrmConsultaMesas
    : public common::LookupListProcedures<FrmConsultaMesas,
                                          platform::forms::FormProgram<formdefs::bind::frmConsultaMesas>> {
public:
    static const platform::forms::EventTable<FrmConsultaMesas> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }

    // The answer goes into MESA-TRAIDO.
    FrmConsultaMesas() : LookupListProcedures(records::items::kMesaTraido) {}

    void frmConsultaMesas_Opened();
    void ListViewConsultaMesas_DblClick() { DEVUELVEMESA(); }
    void ListViewConsultaMesas_ColumnClick(platform::forms::EventArgs& e) { sortBy(e.column); }
    void frmConsultaMesas_Closed() { closed(); }

    // Returns the selected row's code and closes; nothing without a selection.
    void DEVUELVEMESA() { giveBack(); }

private:
    friend class common::LookupListProcedures<FrmConsultaMesas,
                                              platform::forms::FormProgram<formdefs::bind::frmConsultaMesas>>;
    platform::forms::Control& list();
    // The table code of the row, as listed.
    std::string answerOf(platform::forms::Control& list, int row) const;
};

}  // namespace forms::floor
