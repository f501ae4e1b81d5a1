/*
 * Keeps two order lists in step on one form. Refreshing a side computes its rows and figures from
 * the bound table record, and fillSide puts them on screen; choosing a row goes through
 * moveChosen, which hands the move to moveChosenLine and fills the sides that come back. The row
 * count left by each fill is passed on with a later move towards that side. The shared items must
 * be bound before a refresh, move or exit reads them, and the derived form supplies each side's
 * settings through two virtual functions.
 */
#include "forms/transfers/order_sides_form.h"

#include "formdefs/bind/frmDividirMesa.h"
#include "formdefs/bind/frmMudarProducto.h"
#include "forms/common/file_problem.h"
#include "forms/common/kitchen/kitchen_send.h"
#include "forms/common/message_title.h"
#include "forms/common/shown_words.h"
#include "forms/transfers/chosen_line_move.h"
#include "platform/forms/keys.h"
#include "platform/forms/message.h"
#include "platform/items/registry.h"
#include "platform/operation/operation.h"
#include "platform/text/cp1252.h"
#include "platform/values/clock.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/items/order_entry.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/items/transfers.h"
#include "records/mesas.h"
#include "records/record.h"

namespace forms::transfers {

using platform::forms::EventArgs;
using records::ConstRecordRef;
namespace it = records::items;

template <class Names>
void OrderSidesForm<Names>::bindSharedItems(platform::forms::Context& context) {
    auto& items = context.service<platform::items::Registry>();
    mesaLectura_ = items.bind(it::kMesaLectura);
    mesaDestino_ = items.bind(it::kMesaDestinoLectura);
    reg08Par_ = items.bind(it::kReg08Par);
    reg07Par_ = items.bind(it::kReg07Par);
    regEmpPar_ = items.bind(it::kRegEmpPar);
    mesoneroLectura_ = items.bind(it::kMesoneroLectura);
    // The handles of these two are dropped; the shared methods here read neither item.
    items.bind(it::kTipoFactura);
    items.bind(it::kCajaLectura);
}

// Reads the bound item at the moment of the call, so the answer follows its current contents.
template <class Names>
SideService OrderSidesForm<Names>::serviceOf(std::string_view tableRecord) const {
    return tableService(tableRecord, reg07Par_.view());
}

template <class Names>
void OrderSidesForm<Names>::refresh(Side side) {
    const bool origin = side == Side::Origin;
    // The base class depends on Names, hence this-> to find its members and the word template
    // before service<...>.
    const auto& data = this->context().template service<platform::data::DataContext>();
    auto& clock = this->context().template service<platform::values::Clock>();
    fillSide(side, refreshSide(data, clock, origin ? mesaLectura_.view() : mesaDestino_.view(),
                               origin ? originSettings() : destinationSettings()));
}

template <class Names>
void OrderSidesForm<Names>::fillSide(Side side, const SideRefresh& result) {
    const bool origin = side == Side::Origin;
    auto& list = this->ctl(origin ? Names::ListViewPedidoOrigen : Names::ListViewPedidoDestino);
    // Emptied first, so a refill replaces the rows instead of adding to them.
    list.clearItems();
    for (const auto& row : result.rows) {
        const int r = list.addItem();
        // moveChosen reads this cell back to know which line was chosen, so the line number must
        // stay in column 1.
        list.setCellNumber(r, 1, platform::values::Decimal{row.lineNumber, 0});
        // Shown without its sign, as the amount is: a quantity of -2 appears as 2.
        list.setCellNumber(r, 2, platform::values::abs(row.quantity));
        list.setCell(r, 3, row.description);
        list.setCellNumber(r, 4, platform::values::abs(row.amount));
    }
    (origin ? originCount_ : destinationCount_) = static_cast<int>(result.rows.size());
    this->ctl(origin ? Names::lblSubtotalOrigen : Names::lblSubtotalDestino).setNumber(result.figures.subtotal);
    this->ctl(origin ? Names::lblIvaOrigen : Names::lblIvaDestino).setNumber(result.figures.tax);
    this->ctl(origin ? Names::lblPorcentajeOrigen : Names::lblPorcentajeDestino).setNumber(result.figures.service);
    this->ctl(origin ? Names::lblTotalOrigen : Names::lblTotalDestino).setNumber(result.figures.total);
    // The list, count and labels are already up to date when the first box appears.
    for (const auto& message : result.messages)
        common::showWords(this->form(), common::Words(message), common::kMessageTitle,
                          platform::forms::kStyleStop);
}

template <class Names>
void OrderSidesForm<Names>::MOSTRARPEDIDOORIGEN() {
    refresh(Side::Origin);
}

template <class Names>
void OrderSidesForm<Names>::MOSTRARPEDIDODESTINO() {
    refresh(Side::Destination);
}

// Turns the selected row into a LineMove. The direction only swaps which table gives and which
// receives; the rest of the path is the same both ways.
template <class Names>
void OrderSidesForm<Names>::moveChosen(Side from) {
    const bool fromOrigin = from == Side::Origin;
    auto& list = this->ctl(fromOrigin ? Names::ListViewPedidoOrigen : Names::ListViewPedidoDestino);
    const int row = list.selectedRow();
    // With no usable row the choice is dropped without a message.
    if (row <= 0) return;
    // Sign and decimals go, then the last three digits are kept, giving 0 to 999: -12 becomes 12
    // and 1007 becomes 7.
    const auto number = platform::values::wholePart(platform::values::abs(list.cellNumber(row, 1))) % 1000;
    const ConstRecordRef<records::Empresas> company(regEmpPar_.view());
    // The count is the receiving side's: with 3 rows at the origin and 5 at the destination, a
    // move from the origin passes 5. Any company digit other than 1 leaves wholeLines false.
    const LineMove move{
        .giving = fromOrigin ? mesaLectura_.view() : mesaDestino_.view(),
        .receiving = fromOrigin ? mesaDestino_.view() : mesaLectura_.view(),
        .lineNumber = static_cast<int>(number),
        .receivingCount = fromOrigin ? destinationCount_ : originCount_,
        .wholeLines = company.digit(records::Empresas::wholeLineMoves) == 1,
        .writeRefused = fromOrigin ? "Problemas al actualizar pedidos renglones destino!"
                                   : "Problemas al actualizar pedidos renglones origen!",
    };
    // The sides go in as origin then destination whatever the direction, matching the two results
    // used below.
    const auto moved = moveChosenLine(this->context().template service<platform::data::DataContext>(),
                                      this->context().template service<platform::values::Clock>(), move,
                                      {mesaLectura_.view(), originSettings()},
                                      {mesaDestino_.view(), destinationSettings()});
    if (!moved.problem.empty())
        common::showWords(this->form(), common::Words(moved.problem), common::kMessageTitle,
                          platform::forms::kStyleNone);
    for (const auto& message : moved.messages)
        common::showWords(this->form(), common::Words(message), common::kMessageTitle,
                          platform::forms::kStyleStop);
    // A side that comes back without a result keeps its present list, labels and count.
    if (moved.origin) fillSide(Side::Origin, *moved.origin);
    if (moved.destination) fillSide(Side::Destination, *moved.destination);
}

// The event's argument is not used; the row comes from the list's own selection.
template <class Names>
void OrderSidesForm<Names>::ListViewPedidoOrigen_ItemChosen(EventArgs&) {
    moveChosen(Side::Origin);
}

template <class Names>
void OrderSidesForm<Names>::ListViewPedidoDestino_ItemChosen(EventArgs&) {
    moveChosen(Side::Destination);
}

template <class Names>
void OrderSidesForm<Names>::ListViewPedidoOrigen_KeyPress(EventArgs& e) {
    if (e.key == platform::forms::kKeyEsc) this->closeForm();
}

template <class Names>
void OrderSidesForm<Names>::btnSalir_Click() {
    // The send is given this form, so it runs before the form closes. Any digit other than 0
    // closes without sending.
    if (ConstRecordRef<records::Mesas>(reg08Par_.view()).digit(records::Mesas::takeAwaySwitch) == 0)
        common::sendKitchenOrders(this->form(), it::kKitchenOrders);
    this->closeForm();
}

// The member templates are defined in this source file, so a form with another Names type needs
// its own instantiation here or it will not link.
template class OrderSidesForm<formdefs::bind::frmMudarProducto>;
template class OrderSidesForm<formdefs::bind::frmDividirMesa>;

}  // namespace forms::transfers
