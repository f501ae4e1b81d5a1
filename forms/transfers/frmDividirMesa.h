// frmDividirMesa (program FRMDIVIDIRMESA): splits the table in MESA-LECTURA
// into SILLAS seats, opened by the seat-count dialog.
//
// Deliberately partial: the opening makes or refreshes the seat sub-tables
// in MESAS and marks seat 1, the seat buttons choose the destination seat,
// and "SALIR" (or Esc in the table's list) closes the form. A table whose
// code cannot take the seat mark (more than four characters), or whose
// record another station holds, is refused with a message and nothing is
// written. Showing the two orders and moving lines between the table and
// its seats, and the kitchen orders on leaving, come with the transfer work.
#pragma once

#include "formdefs/bind/frmDividirMesa.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::transfers {

class FrmDividirMesa : public platform::forms::FormProgram<formdefs::bind::frmDividirMesa> {
public:
    static const platform::forms::EventTable<FrmDividirMesa> events;

    void frmDividirMesa_Opened();
    void btnSilla1_Click();
    void btnSilla2_Click();
    void btnSilla3_Click();
    void btnSilla4_Click();
    void btnSalir_Click();
    void ListViewPedidoOrigen_KeyPress(platform::forms::EventArgs& e);

    void MOSTRARPEDIDOORIGEN();
    void MOSTRARPEDIDODESTINO();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    void chooseSeat(int seat);

    platform::items::Item mesaLectura_;
    platform::items::Item sillas_;
    platform::items::Item mesaDestinoLectura_;
};

}  // namespace forms::transfers
