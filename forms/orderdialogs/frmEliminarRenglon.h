// frmEliminarRenglon (program FRMELIMINARRENGLON): deletes a line of the
// table in MESA-LECTURA, keyed on the order keypad, with a reason of up to
// 30 characters. Enter in the line box or "Aceptar" runs the deletion, which
// always closes the dialog; "Salir" closes it changing nothing.
//
// A run first gathers its lines (line_deletion.h) and asks every supervisor
// authorization they need (a user whose digit is 0, on a desk that asks for
// sent lines, for each line already sent to the kitchen); one refusal and
// nothing is deleted. Then, line by line: the line and the reason into
// REG-ANULACION, its void tickets read (void_tickets.h), and in one unit its
// audit record (AUDITORIAS kind 1, unless the desk audits sent lines only and
// the line was not sent), the delete, its tickets in print settled or drawn
// again for the lines they keep, its void tickets recorded due, and the
// order header's figures kept with the lines left (so the header never
// counts a deleted line, whatever fails after); once committed, the void
// tickets print. A refusal leaves that line and ends the run. The table is
// renumbered once at the end: a failure after a line's commit is told as
// "Renglón eliminado; no se pudo seguir: …". The order screen works the
// order out again once the dialog closes, and finds the header as kept.
#pragma once

#include <string>
#include <string_view>

#include "formdefs/bind/frmEliminarRenglon.h"
#include "forms/common/kitchen/lines_in_print.h"
#include "forms/common/kitchen/ticket_redraw.h"
#include "forms/common/kitchen/void_tickets.h"
#include "forms/common/order/order_items.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"
#include "records/pedidos_r.h"
#include "records/record.h"

namespace forms::orderdialogs {

class FrmEliminarRenglon : public platform::forms::FormProgram<formdefs::bind::frmEliminarRenglon> {
public:
    static const platform::forms::EventTable<FrmEliminarRenglon> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::Form; }

    void frmEliminarRenglon_Opened();
    void btnAcceso_Click(platform::forms::EventArgs& e);
    void btnBorrar_Click();
    void btnBorrarTodo_Click();
    void txtRenglon_KeyPress(platform::forms::EventArgs& e);
    void btnAceptar_Click();
    void btnSalir_Click();

    // The deletion run; closes the dialog.
    void AUTORIZACION();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    void deleteLines();
    std::string deleteInUnit(platform::data::IndexedFile& file, const records::Record<records::PedidosR>& line,
                             common::LinesInPrint& inPrint, common::TicketRedraw& redraw, common::VoidTickets& voids);
    void stop(std::string_view utf8Message, int style);
    // The failure dooming the run (a file), told once.
    void tellFailure(std::string_view utf8Message);

    platform::items::Item mesaLectura_;
    platform::items::Item regUsrPar_;
    platform::items::Item reg07Par_;
    platform::items::Item regEmpPar_;
    platform::items::Item fechaSistema_;
    platform::items::Item usuarioQueAutoriza_;
    platform::items::Item regAnulacion_;
    platform::items::Item cajaLectura_;
    common::OrderItems orderItems_;  // what the header's figures are read from
};

}  // namespace forms::orderdialogs
