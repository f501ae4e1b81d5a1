/*
 * Turns the waiter code in MESONERO-LECTURA into a checked choice that leads to the order screen.
 * Opening the form sets the background and has the grid base fill the buttons; SELECCIONARMESONERO
 * then reads the waiter's record, runs the check and acts on its answer. The base and this class
 * share the bound items in items_, so binding has to come before either step.
 */
#include "forms/floor/frmEscogerMesonero.h"

#include "forms/common/campo_picture.h"
#include "forms/floor/waiter_code.h"
#include "forms/floor/waiter_grid.h"
#include "forms/floor/waiter_picker_caption.h"
#include "platform/data/data_context.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "records/empresas.h"
#include "records/items/table_context.h"
#include "records/record.h"

namespace forms::floor {

using platform::forms::EventArgs;
using platform::forms::Ev;
using records::ConstRecordRef;
using records::Empresas;

void FrmEscogerMesonero::bindSharedItems(platform::forms::Context& context) {
    // This override replaces the base's version, so the base has to be called by name for its own
    // items to be bound as well.
    WaiterGridProcedures::bindSharedItems(context);
    auto& items = context.service<platform::items::Registry>();
    nombreMesoneroLectura_ = items.bind(records::items::kNombreMesoneroLectura);
    items.bind(records::items::kOrigenOpciones);
}

void FrmEscogerMesonero::frmEscogerMesonero_Opened() {
    const ConstRecordRef<Empresas> company(items_.regEmpPar.view());
    const auto background = common::backgroundInCampo(items_.campo, items_.tamanoCampo,
                                                      company.text(Empresas::backgroundPicture));
    // With no background returned, the picture control is left as it stands.
    if (background) ctl(ImgFondo).setPictureFile(*background);
    openGrid(waiterPickerCaption);
}

void FrmEscogerMesonero::SELECCIONARMESONERO() {
    const auto waiter = readWaiter(context().service<platform::data::DataContext>(), items_.mesoneroLectura.view());
    // The name is left even for a refused choice.
    nombreMesoneroLectura_.set(waiter.name);
    const WaiterChoice choice = checkChosenWaiter(form(), waiter, items_.regUsrPar);
    // A refused choice leaves the picker open for another try. A confirmed one opens the order
    // screen first and closes the picker afterwards; the remaining outcome closes it without
    // opening anything.
    if (choice == WaiterChoice::Refused) return;
    if (choice == WaiterChoice::Confirmed) openForm(programs::FRMPEDIDOS);
    closeForm();
}

// Only the Opened handler is declared in this class; the other four are inherited.
const platform::forms::EventTable<FrmEscogerMesonero> FrmEscogerMesonero::events = {
    {on::frmEscogerMesonero_Opened, &FrmEscogerMesonero::frmEscogerMesonero_Opened},
    {on::mesonero_Click, &FrmEscogerMesonero::mesonero_Click},
    {on::txtMesonero_KeyPress, &FrmEscogerMesonero::txtMesonero_KeyPress},
    {on::btnConsultar_Click, &FrmEscogerMesonero::btnConsultar_Click},
    {on::btnSalir_Click, &FrmEscogerMesonero::btnSalir_Click},
};

}  // namespace forms::floor

OSTREL_FORM_PROGRAM(forms::floor::FrmEscogerMesonero);
