// frmEscogerMesa (program FRMESCOGERMESA): the floor plan, the station's
// working screen from the login to the end of the run. Up to six area buttons
// and the tables of the area shown on 42 table buttons, painted again at every
// tick of its timer (which runs only while the table-code box has the focus);
// choosing a table opens it (SELECCIONARMESA); the command buttons open the
// drawer, the price check, the information lists, the reopen form and the
// options menu, each behind its right; leaving (SALIR) ends the run.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "formdefs/bind/frmEscogerMesa.h"
#include "forms/floor/floor_pass.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"
#include "records/items/table_context.h"

namespace forms::floor {

struct ShownTable;

class FrmEscogerMesa : public platform::forms::FormProgram<formdefs::bind::frmEscogerMesa> {
public:
    static const platform::forms::EventTable<FrmEscogerMesa> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::InActions; }

    // Life cycle.
    void frmEscogerMesa_Opened();
    void frmEscogerMesa_Closing();
    void frmEscogerMesa_Closed();
    void Timer_Tick();
    void txtMesa_GotFocus();
    void txtMesa_LostFocus();

    // Choosing a table or an area.
    void txtMesa_KeyPress(platform::forms::EventArgs& e);
    void mesa_Click(platform::forms::EventArgs& e);
    void Ambiente_Click(platform::forms::EventArgs& e);
    void btnConsultar_Click();

    // The command buttons.
    void btnAbrirGaveta_Click();
    void btnPrecios_Click();
    void btnInformacion_Click();
    void btnReabrirMesa_Click();
    void btnOpciones_Click();
    void btnSalir_Click();

    // Named procedures.
    void MUESTRAAMBIENTE(int area);                  // paints area button `area` (1..6)
    void SELECCIONARMESA();                          // opens the table in MESA-LECTURA
    void BUSCAMESAPOOL(std::string_view tableCode);  // MESA-POOL := "SI" for a time-charged table
    void SALIR();

protected:
    void bindSharedItems(platform::forms::Context& context) override;
    void bindSharedFiles(platform::forms::Context& context) override;
    // The floor stays open under everything it opens: after a failure that
    // left any of those forms (a table's, the reopen, the information lists,
    // the options menu) it shows itself again, its box emptied.
    void afterFailedForm() override;

private:
    // One entry per area button: the area shown there and its authorization switch.
    struct AreaButton {
        std::string code = " ";
        int authorizationSwitch = 0;
    };

    void fillAreaButtons();
    void paintTable(int area, const ShownTable& table);
    void checkBlock(const ShownTable& table);
    void focusTableBox();
    // The end of every table opening: back to the first area when the user
    // lacks the right of the one shown, the area painted, the focus in the box.
    void showAgain();
    // The area button's authorization switch is on and the user lacks the area right.
    bool areaNeedsRight(int area) const;
    // SELECCIONARMESA's road once the table has passed its checks.
    void openCheckedTable();
    void openFreeOrOccupiedTable(std::string_view tableCode);

    std::array<AreaButton, records::items::kAreaButtons> areas_{};
    std::array<std::string, kTableButtons> tableCodes_{};
    std::array<bool, kTableButtons> split_{};
    // The clock's date as last read by a block check (YYMMDD).
    std::optional<std::string> clockDate_;

    platform::items::Item regEmpPar_, regUsrPar_, reg07Par_, fechaSistema_, campo_, tamanoCampo_;
    platform::items::Item ambienteTrabajo_, montoVueltoLec_, mesaLectura_, reg08Par_, mesoneroLectura_;
    platform::items::Item mesaPool_, tiempoSistema_, salirEscogerSilla_, origenCancelacion_, origenOpciones_;
    platform::items::Item documentoACancelar_, mesaTraido_;
    platform::data::IndexedFile* customers_ = nullptr;  // the station's shared CLIENTES
};

}  // namespace forms::floor
