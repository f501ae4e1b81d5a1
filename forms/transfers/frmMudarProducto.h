// frmMudarProducto (program FRMMUDARPRODUCTO): the orders of MESA-LECTURA
// (left) and MESA-DESTINO-LECTURA (right) side by side, single lines or
// units moved between them by choosing a row. The destination's figures are
// worked out with its own table record; the origin's with REG-08-PAR. The
// picker that opens this form holds the destination's lock meanwhile.
#pragma once

#include "formdefs/bind/frmMudarProducto.h"
#include "forms/transfers/order_sides_form.h"

namespace forms::transfers {

class FrmMudarProducto : public OrderSidesForm<formdefs::bind::frmMudarProducto> {
public:
    static const platform::forms::EventTable<FrmMudarProducto> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::Form; }

    void frmMudarProducto_Opened();

protected:
    SideSettings originSettings() override;
    SideSettings destinationSettings() override;
};

}  // namespace forms::transfers
