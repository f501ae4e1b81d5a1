#include "forms/floor/frmEscogerMesonero.h"

#include "forms/common/authorization.h"
#include "forms/common/campo_picture.h"
#include "forms/floor/waiter_code.h"
#include "forms/floor/waiter_grid.h"
#include "forms/floor/waiter_picker_caption.h"
#include "platform/data/data_context.h"
#include "platform/forms/keys.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/text/cp1252.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/record.h"

namespace forms::floor {

using platform::forms::kKeyEnter;
using platform::forms::kKeyEsc;
using platform::forms::kStyleExclamation;

using platform::forms::EventArgs;
using platform::forms::Ev;
using records::ConstRecordRef;
using records::Empresas;
using records::Usuarios;

void FrmEscogerMesonero::bindSharedItems(platform::forms::Context& context) {
    auto& items = context.service<platform::items::Registry>();
    namespace it = records::items;
    regEmpPar_ = items.bind(it::kRegEmpPar);
    regUsrPar_ = items.bind(it::kRegUsrPar);
    campo_ = items.bind(it::kCampo);
    tamanoCampo_ = items.bind(it::kTamanoCampo);
    mesoneroLectura_ = items.bind(it::kMesoneroLectura);
    nombreMesoneroLectura_ = items.bind(it::kNombreMesoneroLectura);
    mesoneroTraido_ = items.bind(it::kMesoneroTraido);
    items.bind(it::kAutorizacionMesonero);
    items.bind(it::kOrigenOpciones);
}

void FrmEscogerMesonero::frmEscogerMesonero_Opened() {
    const ConstRecordRef<Empresas> company(regEmpPar_.view());
    const auto background = common::backgroundInCampo(campo_, tamanoCampo_, company.text(Empresas::backgroundPicture));
    if (background) ctl(ImgFondo).setPictureFile(*background);
    ctl(btnConsultar).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "BUSCAR.BMP"));

    const bool showCode = company.digit(Empresas::waiterCaptions) == 1;
    buttonCodes_ = fillWaiterGrid(form(), context().service<platform::data::DataContext>(), showCode,
                                  waiterPickerCaption);
    // A user barred from typed codes chooses by button only.
    barTypedCodes(form(), ConstRecordRef<Usuarios>(regUsrPar_.view()).digit(Usuarios::noTypedCodes) == 1);
    ctl(txtMesonero).setFocus();
}

void FrmEscogerMesonero::mesonero_Click(EventArgs& e) {
    if (e.index < 1 || e.index > static_cast<int>(kWaiterButtons)) return;
    mesoneroLectura_.set(plainWaiterCode(buttonCodes_[static_cast<std::size_t>(e.index) - 1]));
    SELECCIONARMESONERO();
}

void FrmEscogerMesonero::txtMesonero_KeyPress(EventArgs& e) {
    if (e.key == kKeyEsc) {
        closeForm();
        return;
    }
    if (e.key != kKeyEnter) return;
    // Enter works in a locked box too: an empty box tries waiter 000.
    auto& box = ctl(txtMesonero);
    mesoneroLectura_.set(waiterCodeOf(box.number()));
    SELECCIONARMESONERO();
    box.setText("");
    box.setFocus();
}

void FrmEscogerMesonero::btnConsultar_Click() {
    lookUpWaiterIntoBox(form(), mesoneroTraido_);
}

void FrmEscogerMesonero::btnSalir_Click() { closeForm(); }

void FrmEscogerMesonero::SELECCIONARMESONERO() {
    const auto waiter = readWaiter(context().service<platform::data::DataContext>(), mesoneroLectura_.view());
    // The name is left even for a refused choice.
    nombreMesoneroLectura_.set(waiter.name);
    if (!waiter.found || waiter.deactivated) {
        showMessage(platform::text::cp(kWaiterNotAvailable), "QV", kStyleExclamation);
        return;
    }
    const int passwordSwitch = ConstRecordRef<Usuarios>(regUsrPar_.view()).digit(Usuarios::waiterPassword);
    const bool ask = waiter.hasPassword &&
                     common::waiterPasswordAsked(passwordSwitch, common::WaiterPasswordRule::DigitNotZero);
    if (!ask || common::askWaiterPassword(form())) openForm(programs::FRMPEDIDOS);
    closeForm();
}

const platform::forms::EventTable<FrmEscogerMesonero> FrmEscogerMesonero::events = {
    {on::frmEscogerMesonero_Opened, &FrmEscogerMesonero::frmEscogerMesonero_Opened},
    {on::mesonero_Click, &FrmEscogerMesonero::mesonero_Click},
    {on::txtMesonero_KeyPress, &FrmEscogerMesonero::txtMesonero_KeyPress},
    {on::btnConsultar_Click, &FrmEscogerMesonero::btnConsultar_Click},
    {on::btnSalir_Click, &FrmEscogerMesonero::btnSalir_Click},
};

}  // namespace forms::floor

OSTREL_FORM_PROGRAM(forms::floor::FrmEscogerMesonero);
