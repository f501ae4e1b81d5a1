// frmPantallaCliente (program FRMPANTALLACLIENTE): the customer display of the
// order of MESA-LECTURA — its lines (number, quantity, description, amount)
// and the header's subtotal, tax, service and total, zeros without a header.
// Built when the form opens and again at every tick of its one-second timer,
// which the opening starts, so it follows what any station changes. It opens
// both files read-only for each refresh, writes nothing and locks nothing.
// No form of the system opens it: a station started with
// --customer-display MESA opens it for that table instead of the login.
#pragma once

#include "formdefs/bind/frmPantallaCliente.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::orderdialogs {

class FrmPantallaCliente : public platform::forms::FormProgram<formdefs::bind::frmPantallaCliente> {
public:
    static const platform::forms::EventTable<FrmPantallaCliente> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }

    void frmPantallaCliente_Opened();
    void CmTimer1_Tick();
    void ListViewPedido_ItemChosen(platform::forms::EventArgs& e);

    void MOSTRARPEDIDO();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    platform::items::Item mesaLectura_;
};

}  // namespace forms::orderdialogs
