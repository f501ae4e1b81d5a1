// frmMudarMesa (program FRMMUDARMESA): moves the whole open order of the
// table in MESA-LECTURA to a destination picked on a floor plan of the
// station's areas or typed by code. The destination is checked (not the
// origin, active, no unpaid document), the user is asked before a move onto
// an order and, for a table with a discount or one-cent prices, a supervisor
// when the user's own right does not reach; the destination's lock is held
// for the move, so no other station works on it meanwhile. After the move the
// destination's header takes the figures of all its lines, its service by
// its own table record.
#pragma once

#include "formdefs/bind/frmMudarMesa.h"
#include "forms/transfers/destination_picker.h"

namespace forms::transfers {

class FrmMudarMesa : public DestinationPicker<formdefs::bind::frmMudarMesa> {
public:
    static const platform::forms::EventTable<FrmMudarMesa> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::Form; }

    void frmMudarMesa_Opened() { pickerOpened(); }
    void SELECCIONARMESA() override;

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    platform::items::Item reg07Par_;
};

}  // namespace forms::transfers
