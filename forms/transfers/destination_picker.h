// The events both move pickers share (frmMudarMesa, frmMudarProductoMesa):
// the areas the user may work in on up to six buttons, the floor of the area
// shown, a table chosen by a click (the picker then closes) or typed and
// confirmed with Enter (the picker stays open, the box emptied), the table
// look-up on F1, Esc and "SALIR". Each picker has its own SELECCIONARMESA,
// run with MESA-DESTINO-LECTURA set.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "forms/transfers/destination_plan.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"
#include "records/items/table_context.h"
#include "records/mesas.h"
#include "records/record.h"

namespace forms::common {
class TableHold;
}

namespace forms::transfers {

template <class Names>
class DestinationPicker : public platform::forms::FormProgram<Names> {
public:
    void pickerOpened();
    void mesa_Click(platform::forms::EventArgs& e);
    void Ambiente_Click(platform::forms::EventArgs& e);
    void btnSalir_Click();
    void txtMesa_LostFocus();
    void txtMesa_KeyPress(platform::forms::EventArgs& e);
    void btnConsultar_Click();

    void MUESTRAAMBIENTE(int area);
    virtual void SELECCIONARMESA() = 0;

protected:
    void bindSharedItems(platform::forms::Context& context) override;
    // Shows `message` (UTF-8) as a notice.
    void notice(std::string_view message);
    // What every check ends with: the area painted again, the focus in the box.
    void repaint();
    // The checks both pickers make of MESA-DESTINO-LECTURA: not the origin, on
    // file and active, no unpaid document (its id left in DOCUMENTO-A-CANCELAR).
    // The destination's record when it passes; otherwise its message has been
    // shown and the floor painted again.
    std::optional<records::Record<records::Mesas>> checkedDestination();
    // The destination's lock for the move; false (message shown) when it is not had.
    bool holdDestination(common::TableHold& hold, std::string_view tableCode);

    platform::items::Item mesaLectura_, mesaDestino_, ambienteTrabajo_, documentoACancelar_, regUsrPar_, mesaTraido_,
        campo_, tamanoCampo_;

private:
    std::array<std::string, records::items::kAreaButtons> areaCodes_{};
    std::array<std::string, kPlanButtons> tableCodes_{};
};

}  // namespace forms::transfers
