// What the move-products form and the split form share: the order of the
// table in MESA-LECTURA on the left, the order of MESA-DESTINO-LECTURA on the
// right, each refreshed by the side rule (order_side.h) into its list and
// its four labels; a row chosen on either side moves that line (or one unit
// of it) to the other table, and both sides are refreshed again, in one
// operation (chosen_line_move.h). Esc in the left list leaves at once;
// "SALIR" first sends the table's pending kitchen orders when its
// kitchen-order switch (table byte 54) reads 0.
//
// Each form says how its sides charge service and how a new header starts.
#pragma once

#include "forms/transfers/order_side.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::transfers {

template <class Names>
class OrderSidesForm : public platform::forms::FormProgram<Names> {
public:
    void MOSTRARPEDIDOORIGEN();
    void MOSTRARPEDIDODESTINO();
    void ListViewPedidoOrigen_ItemChosen(platform::forms::EventArgs& e);
    void ListViewPedidoDestino_ItemChosen(platform::forms::EventArgs& e);
    void ListViewPedidoOrigen_KeyPress(platform::forms::EventArgs& e);
    void btnSalir_Click();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

    virtual SideSettings originSettings() = 0;
    virtual SideSettings destinationSettings() = 0;

    // The table record's service as a side charges it.
    SideService serviceOf(std::string_view tableRecord) const;

    platform::items::Item mesaLectura_, mesaDestino_, reg08Par_, reg07Par_, regEmpPar_, mesoneroLectura_;

private:
    enum class Side { Origin, Destination };
    void refresh(Side side);
    // A side's list and labels filled, then its messages shown.
    void fillSide(Side side, const SideRefresh& result);
    void moveChosen(Side from);

    int originCount_ = 0;
    int destinationCount_ = 0;
};

}  // namespace forms::transfers
