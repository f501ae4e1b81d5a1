/*
 * Changes the waiter through a grid of waiters that the base class runs, keeping MESONERO-LECTURA
 * valid whatever the outcome. A choice passes through takeCandidate, which saves the old code and
 * writes the new one, and then SELECCIONARMESONERO, which confirms it or puts the old code back.
 */
#include "forms/floor/frmCambiarMesonero.h"

#include "forms/floor/waiter_change_caption.h"
#include "forms/floor/waiter_code.h"
#include "forms/floor/waiter_grid.h"
#include "platform/data/data_context.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "records/items/table_context.h"
#include "records/record.h"

namespace forms::floor {

using platform::forms::EventArgs;
using platform::forms::Ev;

void FrmCambiarMesonero::frmCambiarMesonero_Opened() { openGrid(waiterChangeCaption); }

// The save must come first. A second candidate taken before SELECCIONARMESONERO has judged the
// first would make that unchecked code the fallback.
void FrmCambiarMesonero::takeCandidate(const std::string& code) {
    mesoneroAnterior_ = items_.mesoneroLectura.text();
    items_.mesoneroLectura.set(code);
}

void FrmCambiarMesonero::SELECCIONARMESONERO() {
    const auto waiter = readWaiter(context().service<platform::data::DataContext>(), items_.mesoneroLectura.view());
    const WaiterChoice choice = checkChosenWaiter(form(), waiter, items_.regUsrPar);
    if (choice != WaiterChoice::Confirmed) items_.mesoneroLectura.set(mesoneroAnterior_);
    // A refusal leaves the form open for another choice. With 005 in force and 012 refused, line
    // by line: 005 is restored and the form stays; an outcome neither Confirmed nor Refused also
    // restores 005, but closes.
    if (choice != WaiterChoice::Refused) closeForm();
}

const platform::forms::EventTable<FrmCambiarMesonero> FrmCambiarMesonero::events = {
    {on::frmCambiarMesonero_Opened, &FrmCambiarMesonero::frmCambiarMesonero_Opened},
    {on::mesonero_Click, &FrmCambiarMesonero::mesonero_Click},
    {on::txtMesonero_KeyPress, &FrmCambiarMesonero::txtMesonero_KeyPress},
    {on::btnConsultar_Click, &FrmCambiarMesonero::btnConsultar_Click},
    {on::btnSalir_Click, &FrmCambiarMesonero::btnSalir_Click},
};

}  // namespace forms::floor

OSTREL_FORM_PROGRAM(forms::floor::FrmCambiarMesonero);
