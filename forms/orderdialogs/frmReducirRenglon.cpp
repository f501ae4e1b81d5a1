#include "forms/orderdialogs/frmReducirRenglon.h"

#include "forms/common/commit_outcome.h"
#include "forms/common/kitchen/lines_in_print.h"
#include "forms/common/keypad.h"
#include "forms/common/keypad_dialog.h"
#include "forms/common/kitchen/ticket_redraw.h"
#include "forms/common/message_title.h"
#include "forms/common/order/order_held.h"
#include "forms/common/printing/print_reads.h"
#include "forms/common/shown_words.h"
#include "forms/common/tables/table_hold.h"
#include "forms/orderdialogs/line_lookup.h"
#include "forms/orderdialogs/line_number.h"
#include "platform/data/data_context.h"
#include "platform/data/unit_of_work.h"
#include "platform/forms/keys.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/text/cp1252.h"
#include "records/comandas_impresion.h"
#include "records/items/table_context.h"

namespace forms::orderdialogs {

namespace {

using platform::values::Decimal;
using records::PedidosR;

// The new quantity not kept for a reason of its own (the redraw, the commit).
constexpr std::string_view kLineNotUpdated = "Problemas al actualizar renglón!";

}  // namespace

std::optional<Reduced> reducedLine(Decimal quantity, Decimal unitPrice) {
    const Decimal unit{1, 0};
    if (!(unit < quantity)) return std::nullopt;
    const Decimal left = quantity - unit;
    return Reduced{left, platform::values::truncate(left * unitPrice, 2)};
}

void FrmReducirRenglon::bindSharedItems(platform::forms::Context& context) {
    mesaLectura_ = context.service<platform::items::Registry>().bind(records::items::kMesaLectura);
}

void FrmReducirRenglon::frmReducirRenglon_Opened() { ctl(txtRenglon).setFocus(); }

void FrmReducirRenglon::btnAcceso_Click(platform::forms::EventArgs& e) {
    common::keypadKey(ctl(txtRenglon), common::kKeypadWindow,
                      common::keypadKeyCharacter(e.index, ctl(btnAcceso, e.index).caption()));
}

void FrmReducirRenglon::btnBorrar_Click() { common::keypadCorrect(ctl(txtRenglon), common::kKeypadWindow); }
void FrmReducirRenglon::btnBorrarTodo_Click() { common::keypadClearAll(ctl(txtRenglon)); }

void FrmReducirRenglon::txtRenglon_KeyPress(platform::forms::EventArgs& e) {
    if (e.key == platform::forms::kKeyEnter) ctl(btnAceptar).setFocus();
}

void FrmReducirRenglon::btnAceptar_Click() {
    reduce();
    closeForm();
}

void FrmReducirRenglon::reduce() {
    const auto say = [this](const common::Words& words) {
        common::showWords(form(), words, common::kMessageTitle, platform::forms::kStyleNone);
    };
    const int number = typedLine(ctl(txtRenglon));
    const auto& data = context().service<platform::data::DataContext>();
    common::OpenFile file(data, PedidosR::file, platform::data::OpenMode::Update);
    common::stopIfMissing(PedidosR::file, file.opened());
    if (number == kNoSuchLine) {
        say(kNoLineMessage);
        return;
    }
    const auto found = findLine(file.file(), mesaLectura_.view(), number);
    if (!found) {
        // Gone: another station's work, maybe on a table this one lost.
        if (found.notFound()) common::stopIfTableLostNow(data);
        say(common::Words(kNoLineMessage));
        return;
    }
    records::RecordRef<PedidosR> line(file->area());
    const auto reduced = reducedLine(platform::values::abs(line.number(PedidosR::quantity)),
                                     line.number(PedidosR::unitPrice));
    if (!reduced) return;
    // A kitchen ticket in print that carries the line is drawn again for
    // the new quantity, in the line's own unit.
    const std::string table(mesaLectura_.view());
    common::TicketRedraw redraw(data, table);
    if (!redraw.read()) common::stopUnread(records::ComandasImpresion::file);
    line.move(PedidosR::quantity, reduced->quantity);
    line.move(PedidosR::lineAmount, reduced->amount);
    // The order's header, whose totals the order screen rewrites from the
    // lines once the dialog closes, is held first: one another station
    // holds stops the reduce here, nothing written, never a line reduced
    // under a header that then cannot follow it.
    const common::OrderHeld order(data, table, common::OrderHeld::Lines::None);
    if (!order.held()) return;
    std::string refused;
    {
        platform::data::UnitOfWork unit(data);
        if (!file->rewrite().ok()) refused = std::string(kLineNotUpdated);
        else if (!redraw.redraw({table})) refused = std::string(kLineNotUpdated);
        else {
            // On disk or not, nobody can tell (or refused): the station tells the cashier.
            (void)common::commitUnit(unit, "reducir renglón de la mesa " + table, {"Renglón", "reducido"});
        }
    }
    if (refused.empty()) return;
    common::stopIfTableLostNow(data);
    say(common::Words(refused));
}

void FrmReducirRenglon::btnSalir_Click() { closeForm(); }

const platform::forms::EventTable<FrmReducirRenglon> FrmReducirRenglon::events = {
    {on::frmReducirRenglon_Opened, &FrmReducirRenglon::frmReducirRenglon_Opened},
    {on::btnAcceso_Click, &FrmReducirRenglon::btnAcceso_Click},
    {on::btnBorrar_Click, &FrmReducirRenglon::btnBorrar_Click},
    {on::btnBorrarTodo_Click, &FrmReducirRenglon::btnBorrarTodo_Click},
    {on::txtRenglon_KeyPress, &FrmReducirRenglon::txtRenglon_KeyPress},
    {on::btnAceptar_Click, &FrmReducirRenglon::btnAceptar_Click},
    {on::btnSalir_Click, &FrmReducirRenglon::btnSalir_Click},
};

}  // namespace forms::orderdialogs

OSTREL_FORM_PROGRAM(forms::orderdialogs::FrmReducirRenglon);
