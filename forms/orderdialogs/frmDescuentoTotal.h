// frmDescuentoTotal (program FRMDESCUENTOTOTAL): one percentage off (or on)
// every line of the open order of MESA-LECTURA. "Aplicar" takes the
// percentages into DESCUENTO and RECARGO, lowers or raises each line's unit
// price and its price with tax by the same rule (order_discount.h) with the
// amount recomputed, keeps the combined percentage in the order header
// (created as the order screen creates one when missing) and answers
// DESCUENTO-APLICADO "SI" once the table's lines were reached. A discount and
// a surcharge at once are refused; 0,00 and 0,00 change nothing. The lines
// and the header are written in one unit: all of them or none.
#pragma once

#include <vector>

#include "formdefs/bind/frmDescuentoTotal.h"
#include "forms/common/file_problem.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"
#include "platform/values/decimal.h"
#include "records/pedidos_r.h"
#include "records/record.h"

namespace forms::orderdialogs {

class FrmDescuentoTotal : public platform::forms::FormProgram<formdefs::bind::frmDescuentoTotal> {
public:
    static const platform::forms::EventTable<FrmDescuentoTotal> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::Form; }

    void frmDescuentoTotal_Opened();
    void txtDescuento_KeyPress(platform::forms::EventArgs& e);
    void txtRecargo_KeyPress(platform::forms::EventArgs& e);
    void button_KeyPress(platform::forms::EventArgs& e);
    void btnSalir_Click();
    void btnAplicar_Click();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    void apply();
    std::vector<records::Record<records::PedidosR>> readLines(platform::data::IndexedFile& file);
    static void changeLines(std::vector<records::Record<records::PedidosR>>& lines, platform::values::Decimal discount,
                            platform::values::Decimal surcharge);
    void say(const common::Words& words, int style);

    platform::items::Item mesaLectura_;
    platform::items::Item descuentoAplicado_;
    platform::items::Item descuento_;
    platform::items::Item recargo_;
};

}  // namespace forms::orderdialogs
