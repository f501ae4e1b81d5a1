#include "forms/transfers/frmDividirMesa.h"

#include <array>
#include <string>
#include <string_view>

#include "forms/common/done_before_failure.h"
#include "forms/common/message_title.h"
#include "forms/common/order/order_held.h"
#include "forms/common/shown_words.h"
#include "forms/common/tables/seat_code.h"
#include "forms/transfers/seat_tables.h"
#include "platform/data/data_context.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "platform/values/field.h"
#include "records/items/table_context.h"

namespace forms::transfers {

using platform::forms::kStyleExclamation;
namespace items = records::items;

namespace {

constexpr int kSeatButtons = 4;
constexpr std::uint32_t kChosenSeat = 0x0000FF00;  // green
constexpr std::uint32_t kOtherSeat = 0x00C0C0C0;   // light grey

constexpr std::array<platform::forms::ControlName, kSeatButtons> kSeatButtonNames{
    FrmDividirMesa::btnSilla1, FrmDividirMesa::btnSilla2, FrmDividirMesa::btnSilla3, FrmDividirMesa::btnSilla4};
platform::forms::ControlName seatButton(int seat) { return kSeatButtonNames[static_cast<std::size_t>(seat - 1)]; }

}  // namespace

void FrmDividirMesa::bindSharedItems(platform::forms::Context& context) {
    OrderSidesForm::bindSharedItems(context);
    sillas_ = context.service<platform::items::Registry>().bind(items::kSillas);
}

bool FrmDividirMesa::holdSeats(int seats) {
    const auto& data = context().service<platform::data::DataContext>();
    seatHolds_.clear();
    for (int seat = 1; seat <= seats; ++seat) {
        const auto code = common::seatCode(mesaLectura_.view(), seat);
        if (!code) break;
        auto hold = std::make_unique<common::TableHold>(data);
        if (hold->take(*code) != common::TableHold::Result::Held) {
            common::showWords(form(), hold->message(), common::kMessageTitle, platform::forms::kStyleStop);
            seatHolds_.clear();
            return false;
        }
        seatHolds_.push_back(std::move(hold));
    }
    return true;
}

void FrmDividirMesa::frmDividirMesa_Opened() {
    const int seats = platform::values::digitOf(sillas_.view()[0]);
    if (seats >= 1 && seats <= kSeatButtons)
        for (int seat = seats + 1; seat <= kSeatButtons; ++seat) ctl(seatButton(seat)).setVisible(false);

    const auto& data = context().service<platform::data::DataContext>();
    const bool codeFits = common::canTakeSeats(mesaLectura_.view());
    if (codeFits && !holdSeats(seats)) {
        closeForm();
        return;
    }
    // The order is held before its seats are written: the showing below
    // renumbers its lines and sums its header again, so a record another
    // station holds stops the split here, nothing of it written.
    const common::OrderHeld order(data, mesaLectura_.view(), common::OrderHeld::Lines::None);
    if (!order.held()) {
        seatHolds_.clear();
        closeForm();
        return;
    }
    const auto made = makeSeatTables(data, mesaLectura_.view(), seats);
    // Seats on disk or not, nobody can tell: the data layer tells the
    // cashier to have them checked, and the form says nothing of its own.
    if (made == SeatTablesOutcome::Unsure) {
        seatHolds_.clear();
        closeForm();
        return;
    }
    if (made == SeatTablesOutcome::CodeTooLong || made == SeatTablesOutcome::HeldElsewhere ||
        made == SeatTablesOutcome::NotWritten) {
        // A table another station holds (unblocking or splitting it) is busy, not missing.
        const std::string told =
            made == SeatTablesOutcome::CodeTooLong ? "Mesa no se puede dividir: su código tiene más de 4 caracteres!"
            : made == SeatTablesOutcome::NotWritten
                ? "Problemas al actualizar mesas! La mesa no se dividió."
                : "Mesa bloqueada por otra estación!";
        common::showWords(form(), common::Words(told), common::kMessageTitle, kStyleExclamation);
        seatHolds_.clear();
        closeForm();
        return;
    }

    // The seats are on file: a failure from here on says so first.
    common::tellFailuresAfterDone(
        "Sillas de la mesa " + std::string(platform::text::trimRight(mesaLectura_.view())), "grabadas");
    ctl(lblMesaOrigen).setCaption(mesaLectura_.view());
    if (const auto code = common::seatCode(mesaLectura_.view(), 1)) mesaDestino_.set(*code);
    MOSTRARPEDIDOORIGEN();
    chooseSeat(1);
    ctl(ListViewPedidoOrigen).setFocus();
}

// Every way out releases the seats.
void FrmDividirMesa::frmDividirMesa_Closed() { seatHolds_.clear(); }

void FrmDividirMesa::btnSilla1_Click() { chooseSeat(1); }
void FrmDividirMesa::btnSilla2_Click() { chooseSeat(2); }
void FrmDividirMesa::btnSilla3_Click() { chooseSeat(3); }
void FrmDividirMesa::btnSilla4_Click() { chooseSeat(4); }

// The seats charge service as the table does: each seat record is a copy of it.
SideSettings FrmDividirMesa::originSettings() {
    return {serviceOf(reg08Par_.view()), std::string(mesoneroLectura_.view()), {}};
}

SideSettings FrmDividirMesa::destinationSettings() {
    return {serviceOf(reg08Par_.view()), std::string(mesoneroLectura_.view()), std::string(mesaLectura_.view())};
}

// The chosen seat is green and is where moved lines go.
void FrmDividirMesa::chooseSeat(int seat) {
    for (int n = 1; n <= kSeatButtons; ++n) ctl(seatButton(n)).setBackColor(n == seat ? kChosenSeat : kOtherSeat);
    if (const auto code = common::seatCode(mesaLectura_.view(), seat)) mesaDestino_.set(*code);
    MOSTRARPEDIDODESTINO();
}

const platform::forms::EventTable<FrmDividirMesa> FrmDividirMesa::events = {
    {on::frmDividirMesa_Opened, &FrmDividirMesa::frmDividirMesa_Opened},
    {on::frmDividirMesa_Closed, &FrmDividirMesa::frmDividirMesa_Closed},
    {on::btnSilla1_Click, &FrmDividirMesa::btnSilla1_Click},
    {on::btnSilla2_Click, &FrmDividirMesa::btnSilla2_Click},
    {on::btnSilla3_Click, &FrmDividirMesa::btnSilla3_Click},
    {on::btnSilla4_Click, &FrmDividirMesa::btnSilla4_Click},
    {on::btnSalir_Click, &FrmDividirMesa::btnSalir_Click},
    {on::ListViewPedidoOrigen_ItemChosen, &FrmDividirMesa::ListViewPedidoOrigen_ItemChosen},
    {on::ListViewPedidoDestino_ItemChosen, &FrmDividirMesa::ListViewPedidoDestino_ItemChosen},
    {on::ListViewPedidoOrigen_KeyPress, &FrmDividirMesa::ListViewPedidoOrigen_KeyPress},
};

}  // namespace forms::transfers

OSTREL_FORM_PROGRAM(forms::transfers::FrmDividirMesa);
