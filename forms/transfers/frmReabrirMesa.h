// frmReabrirMesa (program FRMREABRIRMESA): reopens an invoiced, unpaid
// table, opened from the floor plan's "REABRIR MESA".
//
// The floor shows only the tables of an area that have a pending document,
// in red, each in the place its code gives it among the area's tables. A
// table is chosen by a click or a typed code; it is checked (on file and
// active, a pending document), the user confirms, the desk's printer is
// looked up and, for the Bixolon models where the desk asks, the fiscal
// printer's readiness. The table's lock is then taken as the payment form
// takes it and held for the reopen, so no station pays or reopens the same
// document meanwhile. The annulment prints as a credit note through the
// fiscal rows of the print dispatch unless the desk says not to. The form
// closes after one choice, whatever came of it; the floor plan repaints the
// area left in AMBIENTE-TRABAJO.
#pragma once

#include <array>
#include <string>

#include "formdefs/bind/frmReabrirMesa.h"
#include "forms/transfers/destination_plan.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"
#include "records/items/table_context.h"

namespace forms::transfers {

class FrmReabrirMesa : public platform::forms::FormProgram<formdefs::bind::frmReabrirMesa> {
public:
    static const platform::forms::EventTable<FrmReabrirMesa> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::Form; }

    void frmReabrirMesa_Opened();
    void Ambiente_Click(platform::forms::EventArgs& e);
    void mesa_Click(platform::forms::EventArgs& e);
    void btnSalir_Click();
    void txtMesa_LostFocus();
    void txtMesa_KeyPress(platform::forms::EventArgs& e);
    void btnConsultar_Click();

    // Shows the area of area button `index` (1..6).
    void MUESTRAAMBIENTE(int index);
    void SELECCIONARMESA();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    void fillAreaButtons();
    // The desk printer's model (20 characters), "<NINGUNA>" for a printer not
    // on file; nothing when the printers file cannot be read.
    std::optional<std::string> REVISADONDEIMPRIME();
    bool fiscalPrinterReady(std::string_view model);
    void printCreditNote(std::string_view documentId);
    void notice(std::string_view message, int style);

    std::array<std::string, records::items::kAreaButtons> areaCodes_{};
    std::array<std::string, kPlanButtons> tableCodes_{};
    platform::items::Item regUsrPar_, reg07Par_, regEmpPar_, ambienteTrabajo_, mesaLectura_, mesaTraido_, campo_,
        tamanoCampo_, respuestaFiscal_, tipoFiscal_, referencia07_;
};

}  // namespace forms::transfers
