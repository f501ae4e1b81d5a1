// frmMudarProductoMesa (program FRMMUDARPRODUCTOMESA): picks the table that
// products of the order in MESA-LECTURA move to, on a floor plan of the
// station's areas or by a typed code. A destination that is not the origin,
// exists, is active and has no unpaid document opens the move-products form;
// its lock is held while that form is open, so no other station works on
// its order meanwhile. After each choice the floor is painted again; a table
// click closes the picker, Enter leaves it open for another destination.
#pragma once

#include "formdefs/bind/frmMudarProductoMesa.h"
#include "forms/transfers/destination_picker.h"

namespace forms::transfers {

class FrmMudarProductoMesa : public DestinationPicker<formdefs::bind::frmMudarProductoMesa> {
public:
    static const platform::forms::EventTable<FrmMudarProductoMesa> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }

    void frmMudarProductoMesa_Opened() { pickerOpened(); }
    void SELECCIONARMESA() override;
};

}  // namespace forms::transfers
