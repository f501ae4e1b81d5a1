// frmMudarMesa (program FRMMUDARMESA): moves the whole open order of the
// table in MESA-LECTURA to a destination picked on a floor plan of the
// station's areas or typed by code. The destination is checked (not the
// origin, active, no unpaid document), the user is asked before a move onto
// an order and, for a table with a discount or one-cent prices, a supervisor
// when the user's own right does not reach; the destination's lock is held
// for the move, so no other station works on it meanwhile.
#pragma once

#include <array>
#include <string>

#include "formdefs/bind/frmMudarMesa.h"
#include "forms/transfers/destination_plan.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"
#include "records/items/table_context.h"

namespace forms::transfers {

class FrmMudarMesa : public platform::forms::FormProgram<formdefs::bind::frmMudarMesa> {
public:
    static const platform::forms::EventTable<FrmMudarMesa> events;

    void frmMudarMesa_Opened();
    void mesa_Click(platform::forms::EventArgs& e);
    void Ambiente_Click(platform::forms::EventArgs& e);
    void btnSalir_Click();
    void txtMesa_LostFocus();
    void txtMesa_KeyPress(platform::forms::EventArgs& e);
    void btnConsultar_Click();

    void MUESTRAAMBIENTE(int area);
    void SELECCIONARMESA();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    // Shows `message` (UTF-8) as a notice.
    void notice(std::string_view message);

    std::array<std::string, records::items::kAreaButtons> areaCodes_{};
    std::array<std::string, kPlanButtons> tableCodes_{};
    platform::items::Item mesaLectura_, mesaDestino_, ambienteTrabajo_, documentoACancelar_, regUsrPar_, mesaTraido_,
        campo_, tamanoCampo_;
};

}  // namespace forms::transfers
