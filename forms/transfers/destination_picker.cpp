/*
 * Drives the choice of a destination table for two forms from one template. Opening loads the
 * user's areas into areaCodes_, and MUESTRAAMBIENTE turns one of them into painted buttons through
 * planTables, keeping each button's code in tableCodes_. A click or Enter puts a code in
 * mesaDestino_ and hands control to the derived form's SELECCIONARMESA, for which
 * checkedDestination and holdDestination are the shared steps. The items must be bound before any
 * event runs, since the handlers pass the area, the table and the user through them.
 */
#include "forms/transfers/destination_picker.h"

#include "formdefs/bind/frmMudarMesa.h"
#include "formdefs/bind/frmMudarProductoMesa.h"
#include "forms/common/campo_picture.h"
#include "forms/common/message_title.h"
#include "forms/common/tables/pending_document.h"
#include "forms/common/record_access.h"
#include "forms/common/shown_words.h"
#include "forms/common/tables/table_hold.h"
#include "forms/common/tables/shown_areas.h"
#include "platform/forms/keys.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/text/cp1252.h"
#include "records/items/authorization.h"
#include "records/items/startup.h"
#include "records/items/transfers.h"
#include "records/record.h"
#include "records/usuarios.h"

namespace forms::transfers {

using platform::forms::EventArgs;
using platform::forms::kKeyEnter;
using platform::forms::kKeyEsc;
using records::Usuarios;
namespace it = records::items;

template <class Names>
void DestinationPicker<Names>::bindSharedItems(platform::forms::Context& context) {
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

template <class Names>
void DestinationPicker<Names>::notice(std::string_view message) {
    common::showWords(this->form(), common::Words(message), common::kMessageTitle,
                      platform::forms::kStyleExclamation);
}

// areaCodes_ has to be filled before MUESTRAAMBIENTE(1) runs, because that call looks its area
// code up there. Entries without an area hold a single blank.
template <class Names>
void DestinationPicker<Names>::pickerOpened() {
    this->ctl(Names::btnConsultar).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "BUSCAR.BMP"));
    const records::ConstRecordRef<Usuarios> user(regUsrPar_.view());
    const auto shown = common::readShownAreas(this->context().template service<platform::data::DataContext>(),
                                              user.text(Usuarios::barredAreas));
    areaCodes_.fill(" ");
    // Areas beyond the number of buttons are dropped. Slot k belongs to button k + 1, as the
    // control arrays count from 1.
    for (std::size_t k = 0; k < shown.size() && k < areaCodes_.size(); ++k) {
        areaCodes_[k] = shown[k].code;
        auto& button = this->ctl(Names::Ambiente, static_cast<int>(k) + 1);
        button.setCaption(shown[k].name);
        button.setVisible(true);
    }
    MUESTRAAMBIENTE(1);
    this->ctl(Names::txtMesa).setFocus();
}

// Clears the whole plan before painting, so a shorter area leaves no button or code of the
// previous one behind. With 5 tables, buttons 1 to 5 are shown and 6 to 42 stay hidden with blank
// codes.
template <class Names>
void DestinationPicker<Names>::MUESTRAAMBIENTE(int area) {
    // Stored before the range check: repaint reads it back to paint the same area again. A number
    // out of range therefore stays stored too, and gives an empty plan with no area highlighted.
    ambienteTrabajo_.setInt32(area);
    tableCodes_.fill(std::string(20, ' '));
    for (int i = 1; i <= kPlanButtons; ++i) this->ctl(Names::mesa, i).setVisible(false);
    for (int j = 1; j <= it::kAreaButtons; ++j) this->ctl(Names::Ambiente, j).setBackColor(plan_colour::kSilver);
    if (area < 1 || area > it::kAreaButtons) return;
    this->ctl(Names::Ambiente, area).setBackColor(plan_colour::kCyan);
    const records::ConstRecordRef<Usuarios> user(regUsrPar_.view());
    const auto tables = planTables(this->context().template service<platform::data::DataContext>(),
                                   areaCodes_[static_cast<std::size_t>(area - 1)],
                                   user.digit(Usuarios::settleTablesBar) == 1);
    // planTables returns at most kPlanButtons entries, which keeps i inside tableCodes_ and the
    // button array.
    for (std::size_t i = 0; i < tables.size(); ++i) {
        tableCodes_[i] = tables[i].code;
        auto& button = this->ctl(Names::mesa, static_cast<int>(i) + 1);
        button.setCaption(tables[i].caption);
        button.setVisible(true);
        button.setEnabled(tables[i].enabled);
        button.setBackColor(tables[i].colour);
    }
}

template <class Names>
void DestinationPicker<Names>::repaint() {
    MUESTRAAMBIENTE(ambienteTrabajo_.int32());
    this->ctl(Names::txtMesa).setFocus();
}

// The checks run from cheapest to dearest and stop at the first refusal, which shows one message
// and repaints. The floor is read again at that point, so the colours reflect the files as they
// are then.
template <class Names>
std::optional<records::Record<records::Mesas>> DestinationPicker<Names>::checkedDestination() {
    using records::Mesas;
    const auto& data = this->context().template service<platform::data::DataContext>();
    const std::string destination(mesaDestino_.view());
    auto refuse = [&](std::string_view message) {
        notice(message);
        repaint();
        return std::nullopt;
    };
    if (destination == mesaLectura_.view()) return refuse("Mesa origen es la misma mesa destino!");
    const auto table = common::findByKey<Mesas>(data, destination);
    if (!table || table->digit(Mesas::status) == 1) return refuse("Mesa no existe o está desactivada!");
    // Ten zeros mean no pending document. The reset comes after the first two checks, so a refusal
    // by either of them leaves the item's earlier value in place.
    documentoACancelar_.set("0000000000");
    // Searched with the code from the record found, not with the text the user entered.
    if (const auto pending = common::pendingDocument(data, table->text(Mesas::tableCode))) {
        documentoACancelar_.set(*pending);
        return refuse("Mesa tiene una factura pendiente!");
    }
    return *table;
}

// The caller owns the hold, so the lock can outlast this call and cover the move that follows. A
// refusal here shows its message but does not repaint.
template <class Names>
bool DestinationPicker<Names>::holdDestination(common::TableHold& hold, std::string_view tableCode) {
    if (hold.take(tableCode) == common::TableHold::Result::Held) return true;
    common::showWords(this->form(), hold.message(), common::kMessageTitle, platform::forms::kStyleStop);
    return false;
}

// The code must be in mesaDestino_ before SELECCIONARMESA, which takes no argument. The form
// closes afterwards whether or not the table was accepted.
template <class Names>
void DestinationPicker<Names>::mesa_Click(EventArgs& e) {
    if (e.index >= 1 && e.index <= kPlanButtons) {
        mesaDestino_.set(tableCodes_[static_cast<std::size_t>(e.index - 1)]);
        SELECCIONARMESA();
    }
    this->closeForm();
}

template <class Names>
void DestinationPicker<Names>::Ambiente_Click(EventArgs& e) {
    MUESTRAAMBIENTE(e.index);
    this->ctl(Names::txtMesa).setFocus();
}

template <class Names>
void DestinationPicker<Names>::btnSalir_Click() {
    this->closeForm();
}

// Sends the focus straight back, so that Enter and Esc keep arriving at txtMesa_KeyPress.
template <class Names>
void DestinationPicker<Names>::txtMesa_LostFocus() {
    this->ctl(Names::txtMesa).setFocus();
}

template <class Names>
void DestinationPicker<Names>::txtMesa_KeyPress(EventArgs& e) {
    if (e.key == kKeyEsc) {
        this->closeForm();
        return;
    }
    if (e.key != kKeyEnter) return;
    // Taken as typed: leading blanks and letter case stay.
    mesaDestino_.set(this->ctl(Names::txtMesa).text());
    // The box is emptied after this call even when the table was refused, ready for another code.
    SELECCIONARMESA();
    this->ctl(Names::txtMesa).setText("");
    this->ctl(Names::txtMesa).setFocus();
}

// The code brought back only fills the box; Enter is still needed to run SELECCIONARMESA on it.
template <class Names>
void DestinationPicker<Names>::btnConsultar_Click() {
    this->openForm(formdefs::programs::FRMCONSULTAMESAS);
    this->ctl(Names::txtMesa).setText(mesaTraido_.view());
    this->ctl(Names::txtMesa).setFocus();
}

// The member bodies are in this source file, so each form's names type needs its instantiation
// here; another picker without one would fail to link.
template class DestinationPicker<formdefs::bind::frmMudarMesa>;
template class DestinationPicker<formdefs::bind::frmMudarProductoMesa>;

}  // namespace forms::transfers
