// frmContarDinero (program FRMCONTARDINERO): the money count of one cash
// desk, opened from the options menu.
//
// The opening loads up to 14 denominations, the desk list ("<NINGUNA>", then
// the desks the user may count) and the printer list. Choosing a desk loads
// its count (or starts a blank one), totals it, preselects the desk's
// closing-report printer and sets the fiscal cut printer; a stored count may
// be deleted at once. The cashier types quantities and amounts by keyboard or
// keypad (frmContarDinero_entry.cpp); every box that loses the focus totals
// again. "Aceptar" writes or rewrites the desk's count and may print it
// through the count report (frmContarDinero_save.cpp).
//
// The program lives for the whole run; each opening starts with no desk
// chosen, and nothing is saved until a desk other than "<NINGUNA>" is.
#pragma once

#include <optional>
#include <string>

#include "formdefs/bind/frmContarDinero.h"
#include "forms/closing/count_totals.h"
#include "forms/common/commit_outcome.h"
#include "platform/data/indexed_file.h"
#include "platform/data/status.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"
#include "records/conteodinero.h"
#include "records/record.h"

namespace forms::closing {

class FrmContarDinero : public platform::forms::FormProgram<formdefs::bind::frmContarDinero> {
public:
    static const platform::forms::EventTable<FrmContarDinero> events;

    // The count is written: a stopped station refuses the form.
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::Form; }

    void frmContarDinero_Opened();
    void cmbCaja_EntryChosen();
    void btnSalir_Click();
    void btnAceptar_Click();
    // Entry (frmContarDinero_entry.cpp).
    void btnNumero_Click(platform::forms::EventArgs& e);
    void btnBorrar_Click();
    void btnBorrarTodo_Click();
    void btnDenominacion_Click(platform::forms::EventArgs& e);
    void btnAdicional_Click(platform::forms::EventArgs& e);
    void txtCantidad_GotFocus(platform::forms::EventArgs& e);
    void txtCantidad_KeyPress(platform::forms::EventArgs& e);
    void txtAdicional_GotFocus(platform::forms::EventArgs& e);
    void txtAdicional_KeyPress(platform::forms::EventArgs& e);
    void txtMonto_GotFocus(platform::forms::EventArgs& e);
    void box_LostFocus();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    void loadDenominations();
    void showCount();
    void setCutPrinter();
    records::RecordRef<records::CountRow> row(int i);
    void clearRows();
    void LIMPIACAMPOS();
    void TOTALIZARCONTEODINERO();
    void refuseDroppedDigits();
    void ELIMINARCONTEODINERO();
    bool saveCount();
    std::optional<common::Committed> commitCount(platform::data::IndexedFile& file, bool rewrite);
    void printCount();
    // The current box of the keypad, nullptr when there is none yet.
    platform::forms::Control* currentBox();
    Decimal boxAmount(platform::forms::Control& box);

    platform::items::Item reg07Par_;
    platform::items::Item regUsrPar_;
    platform::items::Item regEmpPar_;
    platform::items::Item cajaGlobalExternal_;
    platform::items::Item impresoraParaCortesXZ_;
    platform::items::Item existeRegistro_;
    platform::items::Item arreglo_;
    platform::items::Item indiceTexto_;
    platform::items::Item indiceAdicional_;
    platform::items::Item coma_;
    platform::items::Item literal_;
    platform::items::Item cantidad_;

    // The chosen desk's count as the last totals left it.
    records::Record<records::ConteoDinero> count_;
    int denominations_ = 0;
    // "TEXTO" (a quantity box) or "ADICIONAL" (an additional box); anything
    // else, as before the first box ever had the focus, is no current box.
    std::string boxKind_;
    // A desk other than "<NINGUNA>" chosen in this opening and not deleted.
    bool deskChosen_ = false;
    bool fundAboveCash_ = false;
};

}  // namespace forms::closing
