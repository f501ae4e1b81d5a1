/*
 * Reopens a table whose document is still pending, from the floor plan or a typed code. Both
 * routes put the code in MESA-LECTURA and call SELECCIONARMESA, which checks the table, asks the
 * user, tests the printer, takes the lock, and only then lets reopenDocument write. Area and table
 * buttons count from 1 while areaCodes_ and tableCodes_ count from 0, so each click is shifted by
 * one. Shared items also carry answers back from the forms opened on the way.
 */
#include "forms/transfers/frmReabrirMesa.h"

#include "forms/common/campo_picture.h"
#include "forms/common/done_before_failure.h"
#include "forms/common/message_title.h"
#include "forms/common/printing/desk_printer.h"
#include "forms/common/printing/print_dispatch.h"
#include "forms/common/record_access.h"
#include "forms/common/shown_words.h"
#include "forms/common/tables/pending_document.h"
#include "forms/common/tables/shown_areas.h"
#include "forms/common/tables/table_hold.h"
#include "forms/transfers/table_reopen.h"
#include "platform/forms/keys.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/log/log.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "platform/values/clock.h"
#include "platform/values/field.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/impresoras.h"
#include "records/items/invoicing.h"
#include "records/items/order_entry.h"
#include "records/items/startup.h"
#include "records/mesas.h"
#include "records/record.h"
#include "records/usuarios.h"

namespace forms::transfers {

using platform::forms::EventArgs;
using platform::forms::kAnswerYes;
using platform::forms::kStyleExclamation;
using platform::forms::kStyleQuestionNo;
using platform::forms::kStyleStop;
using records::Cajas;
using records::ConstRecordRef;
using records::Empresas;
namespace items = records::items;

void FrmReabrirMesa::bindSharedItems(platform::forms::Context& context) {
    auto& registry = context.service<platform::items::Registry>();
    regUsrPar_ = registry.bind(items::kRegUsrPar);
    reg07Par_ = registry.bind(items::kReg07Par);
    regEmpPar_ = registry.bind(items::kRegEmpPar);
    ambienteTrabajo_ = registry.bind(items::kAmbienteTrabajo);
    mesaLectura_ = registry.bind(items::kMesaLectura);
    mesaTraido_ = registry.bind(items::kMesaTraido);
    campo_ = registry.bind(items::kCampo);
    tamanoCampo_ = registry.bind(items::kTamanoCampo);
    respuestaFiscal_ = registry.bind(items::kRespuestaFiscal);
    tipoFiscal_ = registry.bind(items::kTipoFiscal);
    referencia07_ = registry.bind(items::kReferencia07);
}

void FrmReabrirMesa::notice(std::string_view message, int style) {
    common::showWords(form(), common::Words(message), common::kMessageTitle, style);
}

void FrmReabrirMesa::frmReabrirMesa_Opened() {
    ctl(btnConsultar).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "BUSCAR.BMP"));
    // The area codes must be filled before the first area is shown, since MUESTRAAMBIENTE looks
    // its code up in areaCodes_.
    fillAreaButtons();
    MUESTRAAMBIENTE(1);
    ctl(txtMesa).setFocus();
}

// Button k shows the k-th area the floor plan offers the user.
void FrmReabrirMesa::fillAreaButtons() {
    const ConstRecordRef<records::Usuarios> user(regUsrPar_.view());
    const auto shown = common::readShownAreas(context().service<platform::data::DataContext>(),
                                              user.text(records::Usuarios::barredAreas));
    // Buttons without an area keep a blank code. The loop stops at the shorter of the two lists,
    // so areas beyond the last button are left out.
    areaCodes_.fill(" ");
    for (std::size_t k = 0; k < shown.size() && k < areaCodes_.size(); ++k) {
        areaCodes_[k] = shown[k].code;
        auto& button = ctl(Ambiente, static_cast<int>(k) + 1);
        button.setCaption(shown[k].name);
        button.setVisible(true);
    }
}

// Only a table with a pending document shows, red, in its place among the
// area's tables; the area shown is the one the floor plan repaints after.
void FrmReabrirMesa::MUESTRAAMBIENTE(int index) {
    ambienteTrabajo_.setInt32(index);
    // Codes and buttons are cleared together before the new area is read, so no table of the
    // previous area can still be chosen by a click.
    tableCodes_.fill(std::string(20, ' '));
    for (int i = 1; i <= kPlanButtons; ++i) ctl(mesa, i).setVisible(false);
    for (int j = 1; j <= items::kAreaButtons; ++j) ctl(Ambiente, j).setBackColor(plan_colour::kSilver);
    // An index outside the buttons ends here with an empty floor and no area lit.
    if (index < 1 || index > items::kAreaButtons) return;
    ctl(Ambiente, index).setBackColor(plan_colour::kCyan);
    const auto tables = planTables(context().service<platform::data::DataContext>(),
                                   areaCodes_[static_cast<std::size_t>(index - 1)], false);
    // The code is stored for tables that stay hidden too, which keeps position and button in step:
    // the table at i = 3 belongs to button 4, even when the three before it are not shown. The
    // loop has no bound of its own, so planTables must not return more than kPlanButtons entries.
    for (std::size_t i = 0; i < tables.size(); ++i) {
        tableCodes_[i] = tables[i].code;
        auto& button = ctl(mesa, static_cast<int>(i) + 1);
        button.setCaption(tables[i].name);
        button.setEnabled(true);
        if (tables[i].colour == plan_colour::kRed) {
            button.setBackColor(plan_colour::kRed);
            button.setVisible(true);
        }
    }
}

std::optional<std::string> FrmReabrirMesa::REVISADONDEIMPRIME() {
    const std::string code(ConstRecordRef<Cajas>(reg07Par_.view()).code(Cajas::documentPrinter));
    return common::deskPrinterModel(context().service<platform::data::DataContext>(), code,
                                    {.logPrefix = "REABRIR MESA"});
}

// The Bixolon models are asked for their readiness where the desk says so.
bool FrmReabrirMesa::fiscalPrinterReady(std::string_view model) {
    // Any other model counts as ready without being asked, and so does a Bixolon at a desk whose
    // check switch is not 1.
    if (!common::isModel(model, "BIXOLON 270") && !common::isModel(model, "BIXOLON 350")) return true;
    if (ConstRecordRef<Cajas>(reg07Par_.view()).digit(Cajas::fiscalStatusCheck) != 1) return true;
    openForm(programs::FRMSTATUSFISCAL);
    // The status form leaves its answer in this shared item; a first digit of 0 means not ready.
    return platform::values::digitOf(respuestaFiscal_.view()[0]) != 0;
}

// The credit note by the dispatch's fiscal rows; any other model prints nothing.
void FrmReabrirMesa::printCreditNote(std::string_view documentId) {
    const auto model = REVISADONDEIMPRIME();
    if (!model) return;
    const auto chosen = common::printFormFor(*model, false, false);
    // A print form is fiscal here when its dispatch row works through TIPO-FISCAL; a row with
    // another item, or no row, ends without printing.
    if (!chosen || chosen->item.name != items::kTipoFiscal.name) return;
    // Both items are set before the form opens, as they are what tells it which document to print.
    tipoFiscal_.set("2");
    referencia07_.set(documentId);
    form().openForm(chosen->form);
}

void FrmReabrirMesa::SELECCIONARMESA() {
    const auto& data = context().service<platform::data::DataContext>();
    const std::string tableCode(mesaLectura_.view());
    // Every early way out goes through here and closes the form; an empty message closes it
    // without a word, as when the user declines.
    auto end = [&](std::string_view message) {
        if (!message.empty()) notice(message, kStyleExclamation);
        closeForm();
    };

    const auto table = common::findByKey<records::Mesas>(data, tableCode);
    if (!table || table->digit(records::Mesas::status) == 1) return end("Mesa no existe o está desactivada!");
    const auto pending = common::pendingDocument(data, tableCode);
    if (!pending) return end("Mesa no tiene una factura pendiente!");
    if (showMessage(platform::text::cp("Desea reabrir la mesa?"), common::kMessageTitle, kStyleQuestionNo) !=
        kAnswerYes)
        return end({});
    // The printer is looked up and tested before the lock and before any write, so a printer that
    // is not ready leaves the document as it was. A desk whose printer is not on file still goes
    // on, since its model is not one of those tested.
    const auto model = REVISADONDEIMPRIME();
    if (!model) return end(std::string("Problemas al abrir IMPRESORAS!"));
    if (!fiscalPrinterReady(*model)) return end("Documento no puede ser impreso, impresora fiscal no está lista!");

    // The table is held for the reopen, as the payment form holds it.
    common::TableHold hold(data);
    if (hold.take(tableCode) != common::TableHold::Result::Held) {
        common::showWords(form(), hold.message(), common::kMessageTitle, kStyleStop);
        return end({});
    }
    const ConstRecordRef<Empresas> company(regEmpPar_.view());
    const ConstRecordRef<Cajas> desk(reg07Par_.view());
    // The two switches are independent. Inventory needs posting A of the company and posting C of
    // the desk at 1, and posting B of the company at anything but 1: A = 1, C = 1, B = 0 gives
    // true, while B = 1 turns it off.
    const ReopenSwitches switches{
        .productStock = company.digit(Empresas::stockControl) == 1,
        .inventory = company.digit(Empresas::inventoryPostingA) == 1 && desk.digit(Cajas::inventoryPostingC) == 1 &&
                     company.digit(Empresas::inventoryPostingB) != 1,
    };
    const auto result = reopenDocument(data, context().service<platform::values::Clock>(), *pending, tableCode,
                                       switches);
    if (result.annulled)
        common::tellFailuresAfterDone("Mesa " + std::string(platform::text::trimRight(tableCode)), "reabierta");
    // Messages are shown whether or not the document was annulled, so a reopen that went through
    // can still report something.
    for (const auto& message : result.messages) notice(message, kStyleStop);
    // Only an annulled document gets a credit note, and it prints before the lock is released. A
    // desk switch of 1 leaves it out.
    if (result.annulled && desk.digit(Cajas::noCreditNoteOnReopening) != 1) printCreditNote(*pending);
    hold.release();
    closeForm();
}

void FrmReabrirMesa::Ambiente_Click(EventArgs& e) {
    MUESTRAAMBIENTE(e.index);
    ctl(txtMesa).setFocus();
}

void FrmReabrirMesa::mesa_Click(EventArgs& e) {
    // The guard keeps the array access in range; button 3 then reads tableCodes_[2].
    if (e.index < 1 || e.index > kPlanButtons) return;
    mesaLectura_.set(tableCodes_[static_cast<std::size_t>(e.index - 1)]);
    SELECCIONARMESA();
}

void FrmReabrirMesa::btnSalir_Click() { closeForm(); }

// Focus goes straight back to the code box, so typed keys keep reaching it after a click
// elsewhere.
void FrmReabrirMesa::txtMesa_LostFocus() { ctl(txtMesa).setFocus(); }

void FrmReabrirMesa::txtMesa_KeyPress(EventArgs& e) {
    if (e.key == platform::forms::kKeyEsc) {
        closeForm();
        return;
    }
    if (e.key != platform::forms::kKeyEnter) return;
    // Taken as typed: leading blanks and letter case stay.
    mesaLectura_.set(ctl(txtMesa).text());
    // Each path through this call closes the form, yet control returns here and the box is still
    // cleared.
    SELECCIONARMESA();
    ctl(txtMesa).setText("");
    ctl(txtMesa).setFocus();
}

void FrmReabrirMesa::btnConsultar_Click() {
    // The lookup only fills the box with the code it brought back; the user still has to press
    // Enter to choose that table.
    openForm(programs::FRMCONSULTAMESAS);
    ctl(txtMesa).setText(mesaTraido_.view());
    ctl(txtMesa).setFocus();
}

// MUESTRAAMBIENTE and SELECCIONARMESA have no entry because handlers call them directly.
const platform::forms::EventTable<FrmReabrirMesa> FrmReabrirMesa::events = {
    {on::frmReabrirMesa_Opened, &FrmReabrirMesa::frmReabrirMesa_Opened},
    {on::Ambiente_Click, &FrmReabrirMesa::Ambiente_Click},
    {on::mesa_Click, &FrmReabrirMesa::mesa_Click},
    {on::btnSalir_Click, &FrmReabrirMesa::btnSalir_Click},
    {on::txtMesa_LostFocus, &FrmReabrirMesa::txtMesa_LostFocus},
    {on::txtMesa_KeyPress, &FrmReabrirMesa::txtMesa_KeyPress},
    {on::btnConsultar_Click, &FrmReabrirMesa::btnConsultar_Click},
};

}  // namespace forms::transfers

OSTREL_FORM_PROGRAM(forms::transfers::FrmReabrirMesa);
