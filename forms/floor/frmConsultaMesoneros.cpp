/*
 * Fills a list with the waiters when the form opens and turns the chosen row's number into the
 * three-character answer. The inherited look-up procedures call list and answerOf back and handle
 * sorting, accepting and closing. Unlike a text column, the code is written and read as a number,
 * so its leading zeros have to be dealt with on the way out.
 */
#include "forms/floor/frmConsultaMesoneros.h"

#include "forms/floor/waiter_code.h"
#include "platform/data/data_context.h"
#include "platform/forms/program_list.h"
#include "records/mesoneros.h"
#include "records/record.h"

namespace forms::floor {

using platform::forms::EventArgs;
using platform::forms::Ev;
using records::Mesoneros;

namespace {
constexpr int kWaiterCodeColumn = 1;
constexpr int kWaiterNameColumn = 2;
constexpr std::string_view kFirstCode = "000";
}  // namespace

platform::forms::Control& FrmConsultaMesoneros::list() { return ctl(ListViewConsultaMesoneros); }

std::string FrmConsultaMesoneros::answerOf(platform::forms::Control& list, int row) const {
    // The cell gives a decimal, so it is cut to its whole part before the remainder, which keeps
    // the value within three digits: 7 stays 7 and is answered as "  7", while 1007 would also
    // become 7.
    const auto code = platform::values::wholePart(list.cellNumber(row, kWaiterCodeColumn));
    return lookupAnswer(static_cast<int>(code % 1000));
}

void FrmConsultaMesoneros::frmConsultaMesoneros_Opened() {
    opened(ctl(btnAceptar), ctl(btnSalir));

    // Every waiter in code order.
    auto& list = ctl(ListViewConsultaMesoneros);
    const auto& data = context().service<platform::data::DataContext>();
    const auto fillRow = [&](int row, const records::ConstRecordRef<Mesoneros>& waiter) {
        // Stored with setCellNumber because answerOf reads this column with cellNumber; the two
        // calls must change together.
        list.setCellNumber(row, kWaiterCodeColumn, waiter.number(Mesoneros::waiterCode));
        list.setCell(row, kWaiterNameColumn, waiter.text(Mesoneros::waiterName));
    };
    common::listRecords<Mesoneros>(data, list, kFirstCode, fillRow);
    list.setFocus();
}

const platform::forms::EventTable<FrmConsultaMesoneros> FrmConsultaMesoneros::events = {
    {on::frmConsultaMesoneros_Opened, &FrmConsultaMesoneros::frmConsultaMesoneros_Opened},
    {on::ListViewConsultaMesoneros_DblClick, &FrmConsultaMesoneros::ListViewConsultaMesoneros_DblClick},
    {on::ListViewConsultaMesoneros_ColumnClick, &FrmConsultaMesoneros::ListViewConsultaMesoneros_ColumnClick},
    {on::btnAceptar_Click, &FrmConsultaMesoneros::btnAceptar_Click},
    {on::btnSalir_Click, &FrmConsultaMesoneros::btnSalir_Click},
    {on::frmConsultaMesoneros_Closed, &FrmConsultaMesoneros::frmConsultaMesoneros_Closed},
};

}  // namespace forms::floor

OSTREL_FORM_PROGRAM(forms::floor::FrmConsultaMesoneros);
