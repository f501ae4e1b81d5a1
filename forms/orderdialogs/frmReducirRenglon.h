// frmReducirRenglon (program FRMREDUCIRRENGLON): one unit off one line of the
// table in MESA-LECTURA, the line's number keyed on the order keypad. The
// amount follows the new quantity (cut to cents); a line of one unit or less
// stays as it is. No audit record and no void ticket; a kitchen ticket still
// in print that carries the line is drawn again for the new quantity
// (ticket_redraw.h), in the same unit as the line.
#pragma once

#include <optional>
#include "formdefs/bind/frmReducirRenglon.h"

#include "platform/forms/program.h"
#include "platform/items/item.h"
#include "platform/values/decimal.h"

namespace forms::orderdialogs {

// The quantity and amount of a line reduced by one unit; nullopt when the
// quantity is one unit or less (left unchanged).
struct Reduced {
    platform::values::Decimal quantity;
    platform::values::Decimal amount;
};
std::optional<Reduced> reducedLine(platform::values::Decimal quantity, platform::values::Decimal unitPrice);

class FrmReducirRenglon : public platform::forms::FormProgram<formdefs::bind::frmReducirRenglon> {
public:
    static const platform::forms::EventTable<FrmReducirRenglon> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::Form; }

    void frmReducirRenglon_Opened();
    void btnAcceso_Click(platform::forms::EventArgs& e);
    void btnBorrar_Click();
    void btnBorrarTodo_Click();
    void txtRenglon_KeyPress(platform::forms::EventArgs& e);
    void btnAceptar_Click();
    void btnSalir_Click();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    void reduce();
    platform::items::Item mesaLectura_;
};

}  // namespace forms::orderdialogs
