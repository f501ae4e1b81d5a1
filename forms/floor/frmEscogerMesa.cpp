// The floor plan's life cycle, its table, area and code-box events, its
// command buttons and leaving. The painter is in frmEscogerMesa_painter.cpp,
// the opening of a table in frmEscogerMesa_table.cpp.
#include "forms/floor/frmEscogerMesa.h"

#include "forms/common/authorization.h"
#include "forms/common/campo_picture.h"
#include "forms/common/printing/cash_drawer.h"
#include "forms/common/message_title.h"
#include "forms/common/shared_files.h"
#include "forms/common/tables/shown_areas.h"
#include "forms/common/writing_action.h"
#include "forms/floor/floor_opening.h"
#include "platform/data/indexed_file.h"
#include "platform/data/unit_of_work.h"
#include "platform/forms/keys.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/text/cp1252.h"
#include "records/cajas.h"
#include "records/clientes.h"
#include "records/empresas.h"
#include "records/items/authorization.h"
#include "records/items/payment.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/record.h"
#include "records/usuarios.h"

namespace forms::floor {

using platform::forms::kKeyEnter;
using platform::forms::kKeyEsc;
using platform::forms::kStyleQuestionNo;

using platform::forms::Ev;
using platform::forms::EventArgs;
using records::Cajas;
using records::Empresas;
using records::Usuarios;
namespace it = records::items;

void FrmEscogerMesa::bindSharedItems(platform::forms::Context& context) {
    auto& items = context.service<platform::items::Registry>();
    regEmpPar_ = items.bind(it::kRegEmpPar);
    regUsrPar_ = items.bind(it::kRegUsrPar);
    reg07Par_ = items.bind(it::kReg07Par);
    fechaSistema_ = items.bind(it::kFechaSistema);
    campo_ = items.bind(it::kCampo);
    tamanoCampo_ = items.bind(it::kTamanoCampo);
    ambienteTrabajo_ = items.bind(it::kAmbienteTrabajo);
    montoVueltoLec_ = items.bind(it::kMontoVueltoLec);
    mesaLectura_ = items.bind(it::kMesaLectura);
    reg08Par_ = items.bind(it::kReg08Par);
    mesoneroLectura_ = items.bind(it::kMesoneroLectura);
    mesaPool_ = items.bind(it::kMesaPool);
    tiempoSistema_ = items.bind(it::kTiempoSistema);
    salirEscogerSilla_ = items.bind(it::kSalirEscogerSilla);
    origenCancelacion_ = items.bind(it::kOrigenCancelacion);
    origenOpciones_ = items.bind(it::kOrigenOpciones);
    documentoACancelar_ = items.bind(it::kDocumentoACancelar);
    mesaTraido_ = items.bind(it::kMesaTraido);
    for (const auto& decl : it::authorizationItems) items.bind(decl);
}

void FrmEscogerMesa::bindSharedFiles(platform::forms::Context& context) {
    customers_ = &common::bindSharedFile(context, records::Clientes::file);
}

void FrmEscogerMesa::frmEscogerMesa_Opened() {
    const records::ConstRecordRef<Empresas> company(regEmpPar_.view());
    const records::ConstRecordRef<Usuarios> user(regUsrPar_.view());

    // The repaint period; the timer starts only when the code box has the focus.
    auto& timer = ctl(Timer);
    timer.setTimerInterval(repaintInterval(company.number(Empresas::floorRefreshPeriod)));
    if (timer.timerInterval() <= 0) timer.setTimerInterval(kDefaultRepaintMs);

    form().setTitle(floorTitle(company.text(Empresas::taxId), user.text(Usuarios::userName),
                               user.code(Usuarios::defaultDesk), fechaSistema_.view()));

    const auto background = common::backgroundInCampo(campo_, tamanoCampo_, company.text(Empresas::backgroundPicture));
    if (background) ctl(ImgFondo).setPictureFile(*background);
    ctl(btnConsultar).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "BUSCAR.BMP"));

    ctl(btnOpciones).setEnabled(user.digit(Usuarios::noOptions) != 1);
    ctl(btnReabrirMesa).setEnabled(user.digit(Usuarios::noReopening) != 1);
    const bool noTyping = user.digit(Usuarios::noTypedCodes) == 1;
    ctl(btnConsultar).setEnabled(!noTyping);
    ctl(txtMesa).setReadOnly(noTyping);
    ctl(btnPrecios).setEnabled(company.digit(Empresas::priceCheck) == 1);

    fillAreaButtons();

    montoVueltoLec_.set(it::MontoVueltoLec::none);
    MUESTRAAMBIENTE(1);
    focusTableBox();
}

void FrmEscogerMesa::fillAreaButtons() {
    const records::ConstRecordRef<Usuarios> user(regUsrPar_.view());
    const auto shown = common::readShownAreas(context().service<platform::data::DataContext>(),
                                              user.text(Usuarios::barredAreas));
    areas_.fill({});  // buttons beyond the areas listed show no area
    for (std::size_t k = 0; k < shown.size(); ++k) {
        areas_[k] = {shown[k].code, shown[k].authorizationSwitch};
        auto& button = ctl(Ambiente, static_cast<int>(k) + 1);
        button.setCaption(shown[k].name);
        button.setVisible(true);
        // An area that needs the right keeps the box from taking typed codes.
        if (shown[k].authorizationSwitch == 1) ctl(txtMesa).setReadOnly(true);
    }
}

void FrmEscogerMesa::frmEscogerMesa_Closing() {}

void FrmEscogerMesa::frmEscogerMesa_Closed() {}

void FrmEscogerMesa::Timer_Tick() {
    MUESTRAAMBIENTE(ambienteTrabajo_.int32());
    focusTableBox();
}

void FrmEscogerMesa::txtMesa_GotFocus() {
    ctl(Timer).setTimerEnabled(true);
    focusTableBox();
}

void FrmEscogerMesa::txtMesa_LostFocus() { ctl(Timer).setTimerEnabled(false); }

void FrmEscogerMesa::focusTableBox() { ctl(txtMesa).setFocus(); }

void FrmEscogerMesa::afterFailedForm() {
    ctl(txtMesa).setText("");
    showAgain();
}

void FrmEscogerMesa::txtMesa_KeyPress(EventArgs& e) {
    if (e.key == kKeyEsc) {
        SALIR();
        return;
    }
    if (e.key != kKeyEnter) return;
    // Choosing a table writes its lock record: a station that stopped writing
    // refuses it before any form opens, the box emptied as after a choice.
    if (platform::data::writesStopped()) ctl(txtMesa).setText("");
    common::refuseIfStopped();
    // The code is taken as typed (its first 20 characters): no case change, no trimming, no check.
    mesaLectura_.set(ctl(txtMesa).text());
    SELECCIONARMESA();
    ctl(txtMesa).setText("");
    focusTableBox();
}

void FrmEscogerMesa::mesa_Click(EventArgs& e) {
    if (e.index < 1 || e.index > static_cast<int>(tableCodes_.size())) return;
    // Refused before the seat picker or any form of the table opens.
    common::refuseIfStopped();
    const std::size_t n = static_cast<std::size_t>(e.index - 1);
    origenOpciones_.set(it::OrigenOpciones::fromFloor);
    mesaLectura_.set(tableCodes_[n]);
    salirEscogerSilla_.set(it::kNo);
    if (!split_[n]) {
        SELECCIONARMESA();
        return;
    }
    // A table with a seat in use goes through the seat picker first.
    openForm(programs::FRMESCOGERSILLA);
    if (salirEscogerSilla_.view() == it::kNo) SELECCIONARMESA();
    focusTableBox();
}

bool FrmEscogerMesa::areaNeedsRight(int area) const {
    if (area < 1 || area > it::kAreaButtons) return false;
    const records::ConstRecordRef<Usuarios> user(regUsrPar_.view());
    return areas_[static_cast<std::size_t>(area - 1)].authorizationSwitch == 1 && user.digit(Usuarios::rightAreas) != 1;
}

void FrmEscogerMesa::Ambiente_Click(EventArgs& e) {
    // A refused or abandoned authorization leaves the area shown before.
    if (!areaNeedsRight(e.index) || common::askSupervisor(form(), "AMBIENTES")) MUESTRAAMBIENTE(e.index);
    focusTableBox();
}

void FrmEscogerMesa::btnConsultar_Click() {
    // The code chosen is only put into the box; Enter opens it.
    openForm(programs::FRMCONSULTAMESAS);
    ctl(txtMesa).setText(mesaTraido_.view());
    focusTableBox();
}

void FrmEscogerMesa::btnAbrirGaveta_Click() {
    if (common::authorize(form(), "ABRIR CAJA"))
        common::openCashDrawer(form(), records::ConstRecordRef<Cajas>(reg07Par_.view()));
    focusTableBox();
}

void FrmEscogerMesa::btnPrecios_Click() {
    openForm(programs::FRMCONSULTAPRECIOS);
    focusTableBox();
}

void FrmEscogerMesa::btnInformacion_Click() {
    if (common::authorize(form(), "BOTON INFORMACION")) openForm(programs::FRMINFORMACION);
    focusTableBox();
    MUESTRAAMBIENTE(ambienteTrabajo_.int32());
}

void FrmEscogerMesa::btnReabrirMesa_Click() {
    // The reopen form leaves in AMBIENTE-TRABAJO the area it showed last. A
    // reopening writes: a stopped station refuses it before the supervisor's code.
    common::refuseIfStopped();
    if (common::authorize(form(), "REABRIR MESA")) openForm(programs::FRMREABRIRMESA);
    focusTableBox();
    MUESTRAAMBIENTE(ambienteTrabajo_.int32());
}

void FrmEscogerMesa::btnOpciones_Click() {
    origenOpciones_.set(it::OrigenOpciones::fromFloor);
    if (common::authorize(form(), "OPCIONES")) openForm(programs::FRMOPCIONESADICIONALES);
    focusTableBox();
}

void FrmEscogerMesa::btnSalir_Click() { SALIR(); }

void FrmEscogerMesa::SALIR() {
    const records::ConstRecordRef<Usuarios> user(regUsrPar_.view());
    if (user.digit(Usuarios::rightLeaveOrder) == 0) {
        // With a supervisor's leave the floor plan closes without asking.
        if (common::authorize(form(), "SALIR PEDIDO")) closeForm();
    } else if (showMessage(platform::text::cp("Desea Salir del Sistema?"), common::kMessageTitle, kStyleQuestionNo) ==
               platform::forms::kAnswerYes) {
        closeForm();
    }
    focusTableBox();
}

const platform::forms::EventTable<FrmEscogerMesa> FrmEscogerMesa::events = {
    {on::frmEscogerMesa_Opened, &FrmEscogerMesa::frmEscogerMesa_Opened},
    {on::frmEscogerMesa_Closing, &FrmEscogerMesa::frmEscogerMesa_Closing},
    {on::frmEscogerMesa_Closed, &FrmEscogerMesa::frmEscogerMesa_Closed},
    {on::Timer_Tick, &FrmEscogerMesa::Timer_Tick},
    {on::txtMesa_GotFocus, &FrmEscogerMesa::txtMesa_GotFocus},
    {on::txtMesa_LostFocus, &FrmEscogerMesa::txtMesa_LostFocus},
    {on::txtMesa_KeyPress, &FrmEscogerMesa::txtMesa_KeyPress},
    {on::mesa_Click, &FrmEscogerMesa::mesa_Click},
    {on::Ambiente_Click, &FrmEscogerMesa::Ambiente_Click},
    {on::btnConsultar_Click, &FrmEscogerMesa::btnConsultar_Click},
    {on::btnSalir_Click, &FrmEscogerMesa::btnSalir_Click},
    {on::btnAbrirGaveta_Click, &FrmEscogerMesa::btnAbrirGaveta_Click},
    {on::btnPrecios_Click, &FrmEscogerMesa::btnPrecios_Click},
    {on::btnInformacion_Click, &FrmEscogerMesa::btnInformacion_Click},
    {on::btnReabrirMesa_Click, &FrmEscogerMesa::btnReabrirMesa_Click},
    {on::btnOpciones_Click, &FrmEscogerMesa::btnOpciones_Click},
};

}  // namespace forms::floor

OSTREL_FORM_PROGRAM(forms::floor::FrmEscogerMesa);
