// frmEscogerPrecio (program FRMESCOGERPRECIO): the price number of the next
// line, one button per number captioned with the company's name for it; Esc
// on the first two buttons leaves NRO-PRECIO-DEFECTO as it was.
#pragma once

#include "formdefs/bind/frmEscogerPrecio.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::orderdialogs {

class FrmEscogerPrecio : public platform::forms::FormProgram<formdefs::bind::frmEscogerPrecio> {
public:
    static const platform::forms::EventTable<FrmEscogerPrecio> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }

    void frmEscogerPrecio_Opened();
    void btnPrecio1_Click();
    void btnPrecio2_Click();
    void btnPrecio3_Click();
    void btnPrecio1_KeyPress(platform::forms::EventArgs& e);
    void btnPrecio2_KeyPress(platform::forms::EventArgs& e);

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    void choose(const char* number);
    platform::items::Item nroPrecioDefecto_;
    platform::items::Item regEmpPar_;
};

}  // namespace forms::orderdialogs
