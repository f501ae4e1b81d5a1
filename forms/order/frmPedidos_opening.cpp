// frmPedidos: the opening of a table's order — lock first, then the active
// table, the screen's set-up, the defaults and the order. A table held by
// another station, or a lock file just created, stops the opening after its
// message: such a screen writes nothing and only closes. An opening that
// failed (the order's lines or header not written, a read that failed) is
// not worked on either: told once, the screen closes to the floor, and
// nothing of the table is sent or printed in that action.
#include <string>

#include "forms/common/campo_picture.h"
#include "forms/common/message_title.h"
#include "forms/common/printing/pole_display.h"
#include "forms/common/record_access.h"
#include "forms/common/shown_words.h"
#include "forms/common/system_state.h"
#include "forms/order/frmPedidos.h"
#include "forms/order/frmPedidos_parts.h"
#include "platform/forms/form.h"
#include "platform/forms/message.h"
#include "platform/operation/operation.h"
#include "platform/text/ascii.h"
#include "platform/text/fit.h"
#include "platform/values/clock.h"
#include "platform/values/date.h"
#include "platform/values/field.h"
#include "records/cajas.h"
#include "records/consecutivos.h"
#include "records/document_ref.h"
#include "records/empresas.h"
#include "records/items/order_entry.h"
#include "records/items/table_context.h"
#include "records/record.h"
#include "records/tasasiva.h"
#include "records/usuarios.h"

namespace forms::order {

namespace {

using platform::forms::kStyleExclamation;
using platform::forms::kStyleStop;
using records::Cajas;
using records::Consecutivos;
using records::ConstRecordRef;
using records::Empresas;
using records::Usuarios;
namespace items = records::items;

// The quantity column shows whole quantities unless the desk asks for decimals.
constexpr int kQuantityColumn = 2;
constexpr std::string_view kWholeQuantityMask = "ZZZ.ZZZ";
// The idle period when the company gives none.
constexpr int kDefaultIdleMilliseconds = 60000;

}  // namespace

std::string codeAsNumber(std::string_view digits) {
    const auto first = digits.find_first_not_of("0 ");
    if (first == std::string_view::npos) return "0";
    return std::string(platform::text::trimRight(digits.substr(first)));
}

bool itemReads(const platform::items::Item& item, std::string_view value) {
    return platform::text::holdsPadded(item.view(), value);
}

void FrmPedidos::APERTURAPEDIDO() {
    salirDelPedido_.set(items::kNo);
    activeTableAsked_ = false;
    platform::values::refreshWorkingDate(context().service<platform::values::Clock>(), fechaSistema_.bytes());

    const ConstRecordRef<Cajas> desk(reg07Par_.view());
    if (desk.digit(Cajas::quantityDecimals) != 1)
        ctl(ListViewPedido).setColumnFormat(kQuantityColumn, kWholeQuantityMask);

    // The opening never starts the timer; the code box's focus does.
    const ConstRecordRef<Empresas> company(regEmpPar_.view());
    auto& timer = ctl(Timer);
    timer.setTimerInterval(idleSeconds() > 0 ? idleSeconds() * 1000 : kDefaultIdleMilliseconds);
    if (company.digit(Empresas::orderIdleTimer) == 1) timer.setTimerEnabled(false);

    hold_->take(mesaLectura_.view());
    const common::Words message = hold_->message();
    openingStopped_ = !message.empty();
    if (openingStopped_) {
        common::showWords(form(), message, common::kMessageTitle, kStyleStop);
        closeForm();
        showHeading();
        return;
    }

    if (desk.digit(Cajas::activeTableRecord) == 1) {
        const auto update = common::setActiveTable(data(), mesaLectura_.view());
        // Reached only when the update did not stop the opening: only then
        // does the closing clear it (a record held past its wait is waited
        // for once).
        activeTableAsked_ = true;
        if (const auto text = common::stateUpdateMessage(update); !text.empty())
            showMessage(text, common::kMessageTitle, kStyleExclamation);
    }
    setUpScreen();
    openingDefaults();
}

void FrmPedidos::setUpScreen() {
    const ConstRecordRef<Empresas> company(regEmpPar_.view());
    ctl(ImgFondo).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "FONDO.BMP"));
    if (const auto background = common::backgroundInCampo(campo_, tamanoCampo_,
                                                          company.text(Empresas::backgroundPicture)))
        ctl(ImgFondo).setPictureFile(*background);
    ctl(btnConsultar).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "BUSCAR.BMP"));
    for (const auto currency : {cmMonedaSubtotal, CmMonedaIva, CmMonedaPorcentaje, CmMonedaTotal})
        ctl(currency).setCaption(company.text(Empresas::currencyCaption));
    ctl(CmImpuesto).setCaption(company.text(Empresas::taxCaption));
    showHeading();
    BUSCACONSECUTIVO();
    gridMode_ = kGridGroups;
    groupAction_ = kAfterChoiceBack;
    enableByRights();
    MOSTRARGRUPOS();
}

void FrmPedidos::showPoleIdleText() {
    if (common::poleDisplayInUse(ConstRecordRef<Empresas>(regEmpPar_.view()), ConstRecordRef<Cajas>(reg07Par_.view()),
                                 configuracionLocal_.view()))
        common::IMPRIMEMENSAJEVISOR(form());
}

void FrmPedidos::showHeading() {
    ctl(lblMesa).setCaption(mesaLectura_.view());
    ctl(lblMesonero).setCaption(codeAsNumber(mesoneroLectura_.view()));
    ctl(lblFecha).setCaption(platform::values::dateToDisplay(fechaSistema_.view()));
}

void FrmPedidos::enableByRights() {
    const ConstRecordRef<Usuarios> user(regUsrPar_.view());
    const ConstRecordRef<Cajas> desk(reg07Par_.view());
    const ConstRecordRef<Empresas> company(regEmpPar_.view());
    auto notBarred = [&](const records::DigitField<Usuarios>& right) { return user.digit(right) != 1; };

    bool invoicing = notBarred(Usuarios::noInvoicing);
    if (company.digit(Empresas::perStation) == 1) invoicing = configuracionLocal_.view()[3] != 'S';
    ctl(btnFacturar).setEnabled(invoicing);
    ctl(btnReducirRenglon).setEnabled(notBarred(Usuarios::noLineReduction));
    ctl(btnRepetirRenglon).setEnabled(notBarred(Usuarios::noLineRepetition));
    ctl(BtnRepetirProducto).setEnabled(notBarred(Usuarios::noProductRepetition));
    ctl(btnOpciones).setEnabled(notBarred(Usuarios::noOptions));
    ctl(BtnPrecuenta).setEnabled(desk.digit(Cajas::preBillButton) != 0 && user.digit(Usuarios::preBillsAllowed) != 0);
    const bool typedCodes = notBarred(Usuarios::noTypedCodes);
    ctl(btnConsultar).setEnabled(typedCodes);
    ctl(txtProducto).setReadOnly(!typedCodes);
    ctl(btnPrecios).setEnabled(company.digit(Empresas::priceCheck) == 1);
    ctl(btnEnviarComandas).setEnabled(notBarred(Usuarios::noKitchenSending));
    ctl(btnIva).setVisible(company.digit(Empresas::decree2602) == 1);
    const bool amounts = notBarred(Usuarios::noEquivalent);
    for (const auto shown : {lblSubtotal, lblIva, lblPorcentaje, lblTotal, btnPrecios}) ctl(shown).setVisible(amounts);
    const bool grouping = notBarred(Usuarios::noGrouping);
    ctl(btnCantidad).setEnabled(grouping);
    ctl(btnAgruparPedido).setEnabled(grouping);
}

void FrmPedidos::openingDefaults() {
    cantidadDefecto_.set(items::kOneUnit);
    nroPrecioDefecto_.set(items::kFirstPriceNumber);
    showPoleIdleText();
    quitarPorcentaje_.set("0");
    showPrintingSwitch(common::printingSwitch(data()));
    formaPago2602_.set("0");
    const ConstRecordRef<records::Tasasiva> rates(regIvaPar_.view());
    ivaDecreto2602_.set(rates.bytesOf(records::Tasasiva::rate1).substr(1, 4));
    activa2602_.set("0");
    MOSTRARPEDIDO();
}

void FrmPedidos::showPrintingSwitch(int value) {
    ctl(lblImpresionActiva).setCaption(value != 0 ? "SI" : "NO");
    ctl(lblImpresionActiva).refresh();
}

// The desk's next document, "dd-nnnnnnnn", read without drawing it: the
// counter of desks 01 to 09. Another desk, or a counters record that is not
// there (said in a message), shows the number of this run's last look-up
// after the desk's own code; the label is written in every case.
void FrmPedidos::BUSCACONSECUTIVO() {
    const ConstRecordRef<Cajas> desk(reg07Par_.view());
    const auto counters = common::findByKey<Consecutivos>(data(), Consecutivos::recordKey);
    if (counters.notFound()) {
        showMessage("Tabla consecutivos no existe!", common::kMessageTitle, kStyleStop);
    } else if (counters) {
        const auto deskNumber = platform::values::wholePart(desk.number(Cajas::deskCode));
        if (deskNumber >= 1 && deskNumber <= Consecutivos::desks) {
            // Moved as an 8-digit number: its magnitude.
            std::string next(Consecutivos::counterDigits, '0');
            platform::values::moveNumeric(counters->number(Consecutivos::documentCounter(static_cast<int>(deskNumber))),
                                          next, {0, false});
            lastPreviewed_ = next;
        }
    }
    ctl(lblProximoDocumento).setCaption(records::DocumentRef(desk.code(Cajas::deskCode), lastPreviewed_).shown());
}

void FrmPedidos::MOSTRARGRUPOS() {
    const auto page = groupPage(data(), ConstRecordRef<Cajas>(reg07Par_.view()).code(Cajas::deskCode));
    for (int i = 1; i <= kGridButtons; ++i) {
        auto& button = ctl(Pedido, i);
        button.setVisible(false);
        buttonGroup_[i - 1] = "0000000000";
        buttonStay_[i - 1] = 0;
        if (static_cast<std::size_t>(i) > page.size()) continue;
        const GroupButton& group = page[i - 1];
        button.setCaption(group.caption);
        buttonGroup_[i - 1] = group.code;
        button.setVisible(true);
        buttonStay_[i - 1] = group.stay;
        button.setPictureFile(group.picture);
    }
}

void FrmPedidos::BtnGrupos_Click() {
    gridMode_ = kGridGroups;
    groupAction_ = kAfterChoiceBack;
    MOSTRARGRUPOS();
    focusProduct();
}

}  // namespace forms::order
