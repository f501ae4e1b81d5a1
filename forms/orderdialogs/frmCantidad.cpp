/*
 * Takes the quantity of the next product from a keypad box and hands the answer back through
 * shared items that the caller reads after the form closes. The user and company records are only
 * read here, to show the percentage button and to decide whether one key is enough. Accepting runs
 * ASIGNARCANTIDAD, while the percentage and exit buttons write their own items and close directly.
 * The items must be bound before any handler runs, since the handlers work on them without a
 * check.
 */
#include "forms/orderdialogs/frmCantidad.h"

#include <string>

#include "forms/common/keypad.h"
#include "forms/common/keypad_dialog.h"
#include "platform/forms/keys.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/values/field.h"
#include "records/empresas.h"
#include "records/items/conventions.h"
#include "records/items/order_entry.h"
#include "records/items/product_entry.h"
#include "records/items/startup.h"
#include "records/record.h"
#include "records/usuarios.h"

namespace forms::orderdialogs {

namespace {

namespace items = records::items;
using platform::values::Decimal;

}  // namespace

void FrmCantidad::bindSharedItems(platform::forms::Context& context) {
    auto& registry = context.service<platform::items::Registry>();
    cantidadDefecto_ = registry.bind(items::kCantidadDefecto);
    agregarProducto_ = registry.bind(items::kAgregarProducto);
    quitarPorcentaje_ = registry.bind(items::kQuitarPorcentaje);
    regUsrPar_ = registry.bind(items::kRegUsrPar);
    regEmpPar_ = registry.bind(items::kRegEmpPar);
}

void FrmCantidad::frmCantidad_Opened() {
    // The button is offered only to a user whose record carries a digit other than zero for it.
    ctl(btnQuitarPorcentaje)
        .setVisible(
            records::ConstRecordRef<records::Usuarios>(regUsrPar_.view()).digit(records::Usuarios::percentageRemoval) !=
            0);
    ctl(txtCantidad).setFocus();
}

void FrmCantidad::btnAcceso_Click(platform::forms::EventArgs& e) {
    // The buttons share one handler; the event's index tells which was pressed, and its caption
    // goes into the choice of character.
    common::keypadKey(ctl(txtCantidad), common::kKeypadWindow,
                      common::keypadKeyCharacter(e.index, ctl(btnAcceso, e.index).caption()));
    // Read after the key has reached the box, so that key is part of the quantity: with the switch
    // at 1, pressing 3 closes the form with 3.
    if (records::ConstRecordRef<records::Empresas>(regEmpPar_.view()).digit(records::Empresas::quantityAtOnce) == 1)
        ASIGNARCANTIDAD();
}

void FrmCantidad::btnBorrar_Click() { common::keypadCorrect(ctl(txtCantidad), common::kKeypadWindow); }
void FrmCantidad::btnBorrarTodo_Click() { common::keypadClearAll(ctl(txtCantidad)); }

void FrmCantidad::txtCantidad_KeyPress(platform::forms::EventArgs& e) {
    // Enter only moves to the accept button; the quantity is not assigned by this key press.
    if (e.key == platform::forms::kKeyEnter) ctl(btnAceptar).setFocus();
}

void FrmCantidad::btnAceptar_Click() { ASIGNARCANTIDAD(); }

// Between 0.001 and 999 the typed quantity, cut to three decimals; one
// unit otherwise; an empty box also cancels the product.
void FrmCantidad::ASIGNARCANTIDAD() {
    // Tested ahead of the number, because the range branch below sets one unit but leaves the
    // product being added.
    if (common::keypadEmpty(ctl(txtCantidad))) {
        cantidadDefecto_.set(items::kOneUnit);
        agregarProducto_.set(items::kNo);
    } else {
        // The sign is dropped and the decimals cut before the range is tested: -2.5 counts as
        // 2.500, 0.0009 becomes 0.000 and ends as one unit, and 999.0004 is accepted as 999.000.
        const Decimal q = platform::values::truncate(platform::values::abs(ctl(txtCantidad).number()), 3);
        if (q < Decimal{1, 3} || q > Decimal{999, 0}) {
            cantidadDefecto_.set(items::kOneUnit);
        } else {
            // Written through the field over the item's own bytes, so the number takes that
            // field's layout.
            records::RecordRef<items::CantidadDefecto> quantity(cantidadDefecto_.bytes());
            quantity.move(items::CantidadDefecto::quantity, q);
        }
    }
    closeForm();
}

void FrmCantidad::btnQuitarPorcentaje_Click() {
    // Quantity and product items stay as they were; this button settles only the percentage.
    quitarPorcentaje_.set("1");
    closeForm();
}

void FrmCantidad::btnSalir_Click() {
    // The same pair of values as an empty box, whatever has been typed so far.
    cantidadDefecto_.set(items::kOneUnit);
    agregarProducto_.set(items::kNo);
    closeForm();
}

const platform::forms::EventTable<FrmCantidad> FrmCantidad::events = {
    {on::frmCantidad_Opened, &FrmCantidad::frmCantidad_Opened},
    {on::btnAcceso_Click, &FrmCantidad::btnAcceso_Click},
    {on::btnBorrar_Click, &FrmCantidad::btnBorrar_Click},
    {on::btnBorrarTodo_Click, &FrmCantidad::btnBorrarTodo_Click},
    {on::txtCantidad_KeyPress, &FrmCantidad::txtCantidad_KeyPress},
    {on::btnAceptar_Click, &FrmCantidad::btnAceptar_Click},
    {on::btnQuitarPorcentaje_Click, &FrmCantidad::btnQuitarPorcentaje_Click},
    {on::btnSalir_Click, &FrmCantidad::btnSalir_Click},
};

}  // namespace forms::orderdialogs

OSTREL_FORM_PROGRAM(forms::orderdialogs::FrmCantidad);
