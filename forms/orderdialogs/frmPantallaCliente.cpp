/*
 * Shows a table's order as a list of lines with four totals, and rebuilds it from the files at
 * each refresh. The opening and the timer both go through MOSTRARPEDIDO, which takes the table
 * from a shared item each time, so no order data is kept in the form between refreshes. Each
 * refresh copies the lines, then finds the header, and only then touches the controls.
 */
#include "forms/orderdialogs/frmPantallaCliente.h"

#include <string>
#include <vector>

#include "forms/common/record_access.h"
#include "platform/data/data_context.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/text/fit.h"
#include "records/items/table_context.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"

namespace forms::orderdialogs {

namespace {

using platform::values::Decimal;
using records::PedidosR;
using records::PedidosT;

// Columns count from 1, so quantity is 2, description 3 and amount 4. The order must stay that of
// the list's columns in the form.
enum ScreenColumn { kNumber = 1, kQuantity, kDescription, kAmount };

}  // namespace

void FrmPantallaCliente::bindSharedItems(platform::forms::Context& context) {
    mesaLectura_ = context.service<platform::items::Registry>().bind(records::items::kMesaLectura);
}

void FrmPantallaCliente::frmPantallaCliente_Opened() {
    // Drawn once before the timer is enabled, so the screen does not stay empty until the first
    // tick.
    MOSTRARPEDIDO();
    ctl(CmTimer1).setTimerEnabled(true);
}

void FrmPantallaCliente::CmTimer1_Tick() { MOSTRARPEDIDO(); }

// Choosing a row does nothing, as the list is there to be read.
void FrmPantallaCliente::ListViewPedido_ItemChosen(platform::forms::EventArgs&) {}

// The order's lines and its header are read whole before the screen
// changes: a read that fails ends the refresh with the screen as the last
// whole one left it, never some lines beside the totals of all.
void FrmPantallaCliente::MOSTRARPEDIDO() {
    const auto& data = context().service<platform::data::DataContext>();
    // Brought to the width of the table code, because the text is both the front part of the
    // search key and the value each record is compared with below.
    const std::string table = platform::text::fit(mesaLectura_.view(), PedidosR::lineTableCode.length);
    // Holds its own strings and decimals, so the rows outlast the block that has the lines file
    // open.
    struct Shown {
        std::string number, description;
        Decimal quantity, amount;
    };
    std::vector<Shown> shown;
    {
        common::OpenFile lines(data, PedidosR::file);
        // Begins at line number 000 of the table and goes on in line number order. The loop ends
        // at the first record of another table or when no record is left, so a table without lines
        // gives an empty list.
        common::KeyOrder<PedidosR> order(lines.file(), table + "000", PedidosR::byLineNumber);
        for (const auto* line = order.next(); line && line->text(PedidosR::tableCode) == table; line = order.next())
            shown.push_back({std::string(line->code(PedidosR::lineNumber)),
                             std::string(platform::text::trimRight(line->text(PedidosR::productText))),
                             line->number(PedidosR::quantity), line->number(PedidosR::lineAmount)});
    }
    // The totals are the header's stored figures, not a sum of the rows above. Without a header,
    // each figure falls back to zero with two decimals.
    const auto header = common::findByKey<PedidosT>(data, mesaLectura_.view());
    const auto figure = [&](const records::NumericField<PedidosT>& field) {
        return header ? header->number(field) : Decimal{0, 2};
    };
    auto& list = ctl(ListViewPedido);
    // No file is read from here on, so clearing the list cannot leave it half filled by a failed
    // read.
    list.clearItems();
    for (const Shown& line : shown) {
        const int row = list.addItem();
        list.setCell(row, kNumber, line.number);
        list.setCellNumber(row, kQuantity, line.quantity);
        list.setCell(row, kDescription, line.description);
        list.setCellNumber(row, kAmount, line.amount);
    }
    ctl(lblSubtotal).setNumber(figure(PedidosT::subtotal));
    ctl(lblIva).setNumber(figure(PedidosT::tax));
    ctl(lblPorcentaje).setNumber(figure(PedidosT::service));
    ctl(lblTotal).setNumber(figure(PedidosT::total));
}

const platform::forms::EventTable<FrmPantallaCliente> FrmPantallaCliente::events = {
    {on::frmPantallaCliente_Opened, &FrmPantallaCliente::frmPantallaCliente_Opened},
    {on::CmTimer1_Tick, &FrmPantallaCliente::CmTimer1_Tick},
    {on::ListViewPedido_ItemChosen, &FrmPantallaCliente::ListViewPedido_ItemChosen},
};

}  // namespace forms::orderdialogs

OSTREL_FORM_PROGRAM(forms::orderdialogs::FrmPantallaCliente);
