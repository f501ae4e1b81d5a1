// frmDividirMesa (program FRMDIVIDIRMESA): splits the table in MESA-LECTURA
// into SILLAS seats, opened by the seat-count dialog.
//
// Before anything is written the form takes the locks of seats 1 to SILLAS,
// so no other station works on a seat's order meanwhile; a seat held
// elsewhere refuses the split and the form closes. It then makes or refreshes
// the seat sub-tables in MESAS (each a copy of the table's record), shows the
// table's order on the left and the chosen seat's on the right (seat 1 at
// first) and moves lines between them as the move-products form does. Both
// sides charge service as the table's record says, and a seat's new header
// takes the table header's customer and discount and surcharge percentages.
// A table whose code cannot take the seat mark (more than four characters),
// or whose record another station holds, is refused with a message and
// nothing is written. The locks are held until the form has closed.
#pragma once

#include <memory>
#include <vector>

#include "formdefs/bind/frmDividirMesa.h"
#include "forms/common/tables/table_hold.h"
#include "forms/transfers/order_sides_form.h"

namespace forms::transfers {

class FrmDividirMesa : public OrderSidesForm<formdefs::bind::frmDividirMesa> {
public:
    static const platform::forms::EventTable<FrmDividirMesa> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::Form; }

    void frmDividirMesa_Opened();
    void frmDividirMesa_Closed();
    void btnSilla1_Click();
    void btnSilla2_Click();
    void btnSilla3_Click();
    void btnSilla4_Click();

protected:
    void bindSharedItems(platform::forms::Context& context) override;
    SideSettings originSettings() override;
    SideSettings destinationSettings() override;

private:
    void chooseSeat(int seat);
    // The locks of seats 1..seats; false (message shown, nothing held) when one is not had.
    bool holdSeats(int seats);

    platform::items::Item sillas_;
    std::vector<std::unique_ptr<common::TableHold>> seatHolds_;
};

}  // namespace forms::transfers
