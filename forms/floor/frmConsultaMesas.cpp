/*
 * Fills a two-column list with the tables when the form opens and answers with the code in the
 * chosen row. The inherited look-up procedures drive the rest: they call list and answerOf back,
 * and carry sorting, accepting and closing.
 */
#include "forms/floor/frmConsultaMesas.h"

#include "platform/data/data_context.h"
#include "platform/forms/program_list.h"
#include "records/mesas.h"
#include "records/record.h"

namespace forms::floor {

using platform::forms::EventArgs;
using platform::forms::Ev;
using records::Mesas;

namespace {
// Shared by the filling and answerOf: moving the code to another column here keeps both in step.
constexpr int kTableCodeColumn = 1;
constexpr int kTableNameColumn = 2;
}  // namespace

platform::forms::Control& FrmConsultaMesas::list() { return ctl(ListViewConsultaMesas); }

// The answer comes from the list's own cell and not from a new reading of MESAS, so whatever the
// filling puts in that cell is what the caller receives.
std::string FrmConsultaMesas::answerOf(platform::forms::Control& list, int row) const {
    return list.cell(row, kTableCodeColumn);
}

void FrmConsultaMesas::frmConsultaMesas_Opened() {
    opened(ctl(btnAceptar), ctl(btnSalir));

    // Every table in code order.
    auto& list = ctl(ListViewConsultaMesas);
    const auto& data = context().service<platform::data::DataContext>();
    common::listRecords<Mesas>(data, list, "", [&](int row, const records::ConstRecordRef<Mesas>& table) {
        list.setCell(row, kTableCodeColumn, table.text(Mesas::tableCode));
        list.setCell(row, kTableNameColumn, table.text(Mesas::tableName));
    });
    list.setFocus();
}

// The handlers of btnAceptar and btnSalir are inherited; the double click ends in the same
// giveBack as DEVUELVEMESA.
const platform::forms::EventTable<FrmConsultaMesas> FrmConsultaMesas::events = {
    {on::frmConsultaMesas_Opened, &FrmConsultaMesas::frmConsultaMesas_Opened},
    {on::ListViewConsultaMesas_DblClick, &FrmConsultaMesas::ListViewConsultaMesas_DblClick},
    {on::ListViewConsultaMesas_ColumnClick, &FrmConsultaMesas::ListViewConsultaMesas_ColumnClick},
    {on::btnAceptar_Click, &FrmConsultaMesas::btnAceptar_Click},
    {on::btnSalir_Click, &FrmConsultaMesas::btnSalir_Click},
    {on::frmConsultaMesas_Closed, &FrmConsultaMesas::frmConsultaMesas_Closed},
};

}  // namespace forms::floor

OSTREL_FORM_PROGRAM(forms::floor::FrmConsultaMesas);
