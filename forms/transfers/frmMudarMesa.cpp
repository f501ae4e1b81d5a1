#include "forms/transfers/frmMudarMesa.h"

#include "forms/common/authorization.h"
#include "forms/common/campo_picture.h"
#include "forms/common/message_title.h"
#include "forms/common/pending_document.h"
#include "forms/common/record_access.h"
#include "forms/common/shown_areas.h"
#include "forms/common/table_hold.h"
#include "forms/transfers/order_move.h"
#include "platform/forms/keys.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "records/items/authorization.h"
#include "records/items/startup.h"
#include "records/items/transfers.h"
#include "records/mesas.h"
#include "records/pedidos_t.h"
#include "records/usuarios.h"

namespace forms::transfers {

using platform::forms::EventArgs;
using platform::forms::kAnswerYes;
using platform::forms::kKeyEnter;
using platform::forms::kKeyEsc;
using platform::forms::kStyleExclamation;
using platform::forms::kStyleQuestionNo;
using records::Mesas;
using records::Usuarios;
namespace it = records::items;

void FrmMudarMesa::bindSharedItems(platform::forms::Context& context) {
    auto& items = context.service<platform::items::Registry>();
    mesaLectura_ = items.bind(it::kMesaLectura);
    mesaDestino_ = items.bind(it::kMesaDestinoLectura);
    ambienteTrabajo_ = items.bind(it::kAmbienteTrabajo);
    documentoACancelar_ = items.bind(it::kDocumentoACancelar);
    regUsrPar_ = items.bind(it::kRegUsrPar);
    mesaTraido_ = items.bind(it::kMesaTraido);
    campo_ = items.bind(it::kCampo);
    tamanoCampo_ = items.bind(it::kTamanoCampo);
    for (const auto& decl : it::authorizationItems) items.bind(decl);
}

void FrmMudarMesa::notice(std::string_view message) {
    showMessage(platform::text::cp(message), common::kMessageTitle, kStyleExclamation);
}

void FrmMudarMesa::frmMudarMesa_Opened() {
    ctl(btnConsultar).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "BUSCAR.BMP"));
    const records::ConstRecordRef<Usuarios> user(regUsrPar_.view());
    const auto shown = common::readShownAreas(context().service<platform::data::DataContext>(),
                                              user.text(Usuarios::barredAreas));
    areaCodes_.fill(" ");
    for (std::size_t k = 0; k < shown.size() && k < areaCodes_.size(); ++k) {
        areaCodes_[k] = shown[k].code;
        auto& button = ctl(Ambiente, static_cast<int>(k) + 1);
        button.setCaption(shown[k].name);
        button.setVisible(true);
    }
    MUESTRAAMBIENTE(1);
    ctl(txtMesa).setFocus();
}

void FrmMudarMesa::MUESTRAAMBIENTE(int area) {
    ambienteTrabajo_.setInt32(area);
    tableCodes_.fill(std::string(20, ' '));
    for (int i = 1; i <= kPlanButtons; ++i) ctl(mesa, i).setVisible(false);
    for (int j = 1; j <= it::kAreaButtons; ++j) ctl(Ambiente, j).setBackColor(plan_colour::kSilver);
    if (area < 1 || area > it::kAreaButtons) return;
    ctl(Ambiente, area).setBackColor(plan_colour::kCyan);
    const records::ConstRecordRef<Usuarios> user(regUsrPar_.view());
    const auto tables = planTables(context().service<platform::data::DataContext>(),
                                   areaCodes_[static_cast<std::size_t>(area - 1)],
                                   user.digit(Usuarios::settleTablesBar) == 1);
    for (std::size_t i = 0; i < tables.size(); ++i) {
        tableCodes_[i] = tables[i].code;
        auto& button = ctl(mesa, static_cast<int>(i) + 1);
        button.setCaption(tables[i].caption);
        button.setVisible(true);
        button.setEnabled(tables[i].enabled);
        button.setBackColor(tables[i].colour);
    }
}

void FrmMudarMesa::SELECCIONARMESA() {
    const auto& data = context().service<platform::data::DataContext>();
    const std::string destination(mesaDestino_.view());
    auto end = [&](std::string_view message) {
        if (!message.empty()) notice(message);
        MUESTRAAMBIENTE(ambienteTrabajo_.int32());
        ctl(txtMesa).setFocus();
    };

    if (destination == mesaLectura_.view()) return end("Mesa origen es la misma mesa destino!");
    const auto table = common::findByKey<Mesas>(data, destination);
    if (!table || table->digit(Mesas::status) == 1) return end("Mesa no existe o está desactivada!");

    const std::string tableCode(table->text(Mesas::tableCode));
    documentoACancelar_.set("0000000000");
    if (const auto pending = common::pendingDocument(data, tableCode)) {
        documentoACancelar_.set(*pending);
        return end("Mesa tiene una factura pendiente!");
    }
    const bool hasOrder = common::findByKey<records::PedidosT>(data, tableCode).record.has_value();
    if (hasOrder && showMessage(platform::text::cp("Desea destino tiene un pedido, desea continuar con la mudanza?"),
                                common::kMessageTitle, kStyleQuestionNo) != kAnswerYes)
        return end({});

    const records::ConstRecordRef<Usuarios> user(regUsrPar_.view());
    const bool discounted = platform::values::isNegative(table->number(Mesas::discountPercentage))
                                ? false
                                : !platform::values::isZero(table->number(Mesas::discountPercentage));
    const bool priced = discounted || table->digit(Mesas::noChargeSwitch) == 1;
    if (user.digit(Usuarios::rightMoveTableDiscount) == 0 && !hasOrder && priced &&
        !common::askSupervisor(form(), "MUDAR MESA DESC"))
        return end("Mesa Con Descuentos, no tieme autorización!");

    if (showMessage(platform::text::cp("Desea mudar la mesa?"), common::kMessageTitle, kStyleQuestionNo) != kAnswerYes)
        return end({});

    // The destination is held for the move; every way out releases it.
    common::TableHold hold(data);
    if (hold.take(tableCode) != common::TableHold::Result::Held) {
        showMessage(hold.message(), common::kMessageTitle, platform::forms::kStyleStop);
        return end({});
    }
    const std::string problem = moveOrder(data, mesaLectura_.view(), *table);
    hold.release();
    if (!problem.empty()) notice(problem);
    closeForm();
}

void FrmMudarMesa::mesa_Click(EventArgs& e) {
    if (e.index >= 1 && e.index <= kPlanButtons) {
        mesaDestino_.set(tableCodes_[static_cast<std::size_t>(e.index - 1)]);
        SELECCIONARMESA();
    }
    closeForm();
}

void FrmMudarMesa::Ambiente_Click(EventArgs& e) {
    MUESTRAAMBIENTE(e.index);
    ctl(txtMesa).setFocus();
}

void FrmMudarMesa::btnSalir_Click() { closeForm(); }

void FrmMudarMesa::txtMesa_LostFocus() { ctl(txtMesa).setFocus(); }

void FrmMudarMesa::txtMesa_KeyPress(EventArgs& e) {
    if (e.key == kKeyEsc) {
        closeForm();
        return;
    }
    if (e.key != kKeyEnter) return;
    // Taken as typed: leading blanks and letter case stay.
    mesaDestino_.set(ctl(txtMesa).text());
    SELECCIONARMESA();
    ctl(txtMesa).setText("");
    ctl(txtMesa).setFocus();
}

void FrmMudarMesa::btnConsultar_Click() {
    openForm(programs::FRMCONSULTAMESAS);
    ctl(txtMesa).setText(mesaTraido_.view());
    ctl(txtMesa).setFocus();
}

const platform::forms::EventTable<FrmMudarMesa> FrmMudarMesa::events = {
    {on::frmMudarMesa_Opened, &FrmMudarMesa::frmMudarMesa_Opened},
    {on::mesa_Click, &FrmMudarMesa::mesa_Click},
    {on::Ambiente_Click, &FrmMudarMesa::Ambiente_Click},
    {on::btnSalir_Click, &FrmMudarMesa::btnSalir_Click},
    {on::txtMesa_LostFocus, &FrmMudarMesa::txtMesa_LostFocus},
    {on::txtMesa_KeyPress, &FrmMudarMesa::txtMesa_KeyPress},
    {on::btnConsultar_Click, &FrmMudarMesa::btnConsultar_Click},
};

}  // namespace forms::transfers

OSTREL_FORM_PROGRAM(forms::transfers::FrmMudarMesa);
