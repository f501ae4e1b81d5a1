#include "forms/transfers/frmDividirMesa.h"

#include <array>
#include <string>
#include <string_view>

#include "forms/common/message_title.h"
#include "forms/common/seat_code.h"
#include "forms/transfers/seat_tables.h"
#include "platform/data/data_context.h"
#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/text/cp1252.h"
#include "platform/values/field.h"
#include "records/items/table_context.h"
#include "records/items/transfers.h"

namespace forms::transfers {

using platform::forms::kKeyEsc;
using platform::forms::kStyleExclamation;

using platform::forms::EventArgs;
using platform::forms::Ev;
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
    auto& registry = context.service<platform::items::Registry>();
    mesaLectura_ = registry.bind(items::kMesaLectura);
    sillas_ = registry.bind(items::kSillas);
    mesaDestinoLectura_ = registry.bind(items::kMesaDestinoLectura);
}

void FrmDividirMesa::frmDividirMesa_Opened() {
    const int seats = platform::values::digitOf(sillas_.view()[0]);
    if (seats >= 1 && seats <= kSeatButtons)
        for (int seat = seats + 1; seat <= kSeatButtons; ++seat) ctl(seatButton(seat)).setVisible(false);

    const auto made = makeSeatTables(context().service<platform::data::DataContext>(), mesaLectura_.view(), seats);
    if (made == SeatTablesOutcome::CodeTooLong || made == SeatTablesOutcome::HeldElsewhere) {
        // A table another station holds (unblocking or splitting it) is busy, not missing.
        showMessage(platform::text::cp(made == SeatTablesOutcome::CodeTooLong
                                           ? "Mesa no se puede dividir: su código tiene más de 4 caracteres!"
                                           : "Mesa bloqueada por otra estación!"),
                    common::kMessageTitle, kStyleExclamation);
        closeForm();
        return;
    }

    ctl(lblMesaOrigen).setCaption(mesaLectura_.view());
    MOSTRARPEDIDOORIGEN();
    chooseSeat(1);
    ctl(ListViewPedidoOrigen).setFocus();
}

void FrmDividirMesa::btnSilla1_Click() { chooseSeat(1); }
void FrmDividirMesa::btnSilla2_Click() { chooseSeat(2); }
void FrmDividirMesa::btnSilla3_Click() { chooseSeat(3); }
void FrmDividirMesa::btnSilla4_Click() { chooseSeat(4); }

// The kitchen orders of a served table are sent here once kitchen orders exist.
void FrmDividirMesa::btnSalir_Click() { closeForm(); }

void FrmDividirMesa::ListViewPedidoOrigen_KeyPress(EventArgs& e) {
    if (e.key == kKeyEsc) closeForm();
}

void FrmDividirMesa::MOSTRARPEDIDOORIGEN() {}
void FrmDividirMesa::MOSTRARPEDIDODESTINO() {}

// The chosen seat is green and is where moved lines go.
void FrmDividirMesa::chooseSeat(int seat) {
    for (int n = 1; n <= kSeatButtons; ++n) ctl(seatButton(n)).setBackColor(n == seat ? kChosenSeat : kOtherSeat);
    if (const auto code = common::seatCode(mesaLectura_.view(), seat)) mesaDestinoLectura_.set(*code);
    MOSTRARPEDIDODESTINO();
}

const platform::forms::EventTable<FrmDividirMesa> FrmDividirMesa::events = {
    {on::frmDividirMesa_Opened, &FrmDividirMesa::frmDividirMesa_Opened},
    {on::btnSilla1_Click, &FrmDividirMesa::btnSilla1_Click},
    {on::btnSilla2_Click, &FrmDividirMesa::btnSilla2_Click},
    {on::btnSilla3_Click, &FrmDividirMesa::btnSilla3_Click},
    {on::btnSilla4_Click, &FrmDividirMesa::btnSilla4_Click},
    {on::btnSalir_Click, &FrmDividirMesa::btnSalir_Click},
    {on::ListViewPedidoOrigen_KeyPress, &FrmDividirMesa::ListViewPedidoOrigen_KeyPress},
};

}  // namespace forms::transfers

OSTREL_FORM_PROGRAM(forms::transfers::FrmDividirMesa);
