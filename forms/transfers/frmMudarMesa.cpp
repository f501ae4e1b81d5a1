/*
 * Carries out the move of a whole order once a destination has been picked. The base picker
 * supplies the floor plan, the checked destination and most event handlers; SELECCIONARMESA puts
 * the questions, takes the destination's lock and hands both tables to moveOrder. The questions
 * come before the lock, so no other station is kept waiting on an unanswered dialog. A refusal up
 * to the lock repaints the floor; once moveOrder has run, the form closes whether or not it
 * reported a problem.
 */
#include "forms/transfers/frmMudarMesa.h"

#include "forms/common/authorization.h"
#include "forms/common/message_title.h"
#include "forms/common/record_access.h"
#include "forms/common/tables/table_hold.h"
#include "forms/transfers/order_move.h"
#include "forms/transfers/order_side.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/text/cp1252.h"
#include "records/items/authorization.h"
#include "records/items/startup.h"
#include "records/items/transfers.h"
#include "records/mesas.h"
#include "records/pedidos_t.h"
#include "records/usuarios.h"

namespace forms::transfers {

using platform::forms::kAnswerYes;
using platform::forms::kStyleExclamation;
using platform::forms::kStyleQuestionNo;
using records::Mesas;
using records::Usuarios;

void FrmMudarMesa::bindSharedItems(platform::forms::Context& context) {
    // The base call must stay: this class uses mesaLectura_ and regUsrPar_ but binds neither
    // itself. REG-07-PAR is added for tableService, which takes it beside the destination's
    // record.
    DestinationPicker::bindSharedItems(context);
    reg07Par_ = context.service<platform::items::Registry>().bind(records::items::kReg07Par);
}

void FrmMudarMesa::SELECCIONARMESA() {
    const auto& data = context().service<platform::data::DataContext>();
    auto end = [&](std::string_view message) {
        if (!message.empty()) notice(message);
        repaint();
    };

    const auto table = checkedDestination();
    if (!table) return;
    const std::string tableCode(table->text(Mesas::tableCode));
    const bool hasOrder = common::findByKey<records::PedidosT>(data, tableCode).record.has_value();
    if (hasOrder && showMessage(platform::text::cp("Desea destino tiene un pedido, desea continuar con la mudanza?"),
                                common::kMessageTitle, kStyleQuestionNo) != kAnswerYes)
        return end({});

    const records::ConstRecordRef<Usuarios> user(regUsrPar_.view());
    // Only a percentage above zero counts as a discount: 10 gives true, 0 and -5 give false.
    const bool discounted = platform::values::isNegative(table->number(Mesas::discountPercentage))
                                ? false
                                : !platform::values::isZero(table->number(Mesas::discountPercentage));
    const bool priced = discounted || table->digit(Mesas::noChargeSwitch) == 1;
    // The supervisor dialog stands last so that short-circuiting opens it only when needed. With
    // the user's right at 0, a destination without an order and a 10 percent discount, it opens;
    // with the right at 1, or an order already there, it does not.
    if (user.digit(Usuarios::rightMoveTableDiscount) == 0 && !hasOrder && priced &&
        !common::askSupervisor(form(), "MUDAR MESA DESC"))
        return end("Mesa Con Descuentos, no tieme autorización!");

    if (showMessage(platform::text::cp("Desea mudar la mesa?"), common::kMessageTitle, kStyleQuestionNo) != kAnswerYes)
        return end({});

    // The destination is held for the move; every way out releases it.
    common::TableHold hold(data);
    if (!holdDestination(hold, tableCode)) return end({});
    // The destination's header takes the figures of all its lines in the
    // move itself, service by its own table record.
    const std::string problem =
        moveOrder(data, mesaLectura_.view(), *table, tableService(table->bytes(), reg07Par_.view()));
    // The problem text is shown with the lock still held; the release then comes before the form
    // closes.
    if (!problem.empty()) notice(problem);
    hold.release();
    closeForm();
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
