// frmPedidos: leaving the order — the leaving buttons, the idle tick, the
// guarded exit, the kitchen-order step, Closing and Closed.
#include <string>

#include "forms/common/authorization.h"
#include "forms/common/kitchen/kitchen_send.h"
#include "forms/common/message_title.h"
#include "forms/common/shown_words.h"
#include "forms/common/system_state.h"
#include "forms/order/frmPedidos.h"
#include "forms/order/frmPedidos_parts.h"
#include "forms/order/regroup.h"
#include "platform/data/unit_of_work.h"
#include "platform/forms/form.h"
#include "platform/forms/message.h"
#include "platform/operation/operation.h"
#include "platform/text/ascii.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/items/order_entry.h"
#include "records/mesas.h"
#include "records/record.h"
#include "records/usuarios.h"

namespace forms::order {

namespace {

using platform::forms::kAnswerYes;
using platform::forms::kStyleExclamation;
using platform::forms::kStyleQuestionNo;
using records::Cajas;
using records::ConstRecordRef;
using records::Empresas;

}  // namespace

void FrmPedidos::frmPedidos_Closing(platform::forms::EventArgs&) {
    // A screen that stopped its opening (table held elsewhere, lock file just
    // made) wrote nothing and sends nothing.
    if (openingStopped_) return;
    // A table whose lock was lost is written no more: the operator was told.
    if (hold_->lost()) return;
    REVISAEXISTEPEDIDO();
    // After a failure told in this action, or in the whole-order void that
    // closes the screen, the table is not sent: what was left due prints at
    // the table's next send, once.
    if (orderHasTotal_ && tableSendsKitchenOrders() && !leavingUnsent_ && platform::operation::doomed() == nullptr)
        sendPendingKitchenOrders();
    if (activeTableAsked_) {
        const auto update = common::clearActiveTable(data(), mesaLectura_.view());
        if (const auto text = common::stateUpdateMessage(update); !text.empty())
            showMessage(text, common::kMessageTitle, kStyleExclamation);
    }
}

void FrmPedidos::frmPedidos_Closed() {
    hold_->release();
    showPoleIdleText();
}

// Leaves the order: at once, or on a desk that works on a fixed table only
// with the user's right (or a supervisor's) and a Yes.
void FrmPedidos::btnSalir_Click() {
    if (!leaveWithKitchenOrders()) return;
    if (ConstRecordRef<Cajas>(reg07Par_.view()).digit(Cajas::fixedTableSwitch) != 0) SALIR();
    else closeForm();
}

void FrmPedidos::BtnMesas_Click() {
    if (!leaveWithKitchenOrders()) return;
    closeForm();
}

// The idle screen closes itself; the timer stops first, so no tick comes
// while the kitchen-order forms are up.
void FrmPedidos::Timer_Tick() {
    ctl(Timer).setTimerEnabled(false);
    if (tableSendsKitchenOrders()) sendPendingKitchenOrders();
    closeForm();
}

void FrmPedidos::SALIR() {
    const ConstRecordRef<records::Usuarios> user(regUsrPar_.view());
    if (user.digit(records::Usuarios::rightLeaveOrder) == 0) {
        if (common::authorize(form(), "SALIR PEDIDO")) closeForm();
        else focusProduct();
        return;
    }
    if (showMessage("Desea Salir del Sistema?", common::kMessageTitle, kStyleQuestionNo) == kAnswerYes) closeForm();
    focusProduct();
}

// The table's equal lines folded together; the caller shows the order again.
void FrmPedidos::AGRUPARRENGLONES() {
    for (const common::Words& words : regroupLines(data(), mesaLectura_.view()))
        common::showWords(form(), words, common::kMessageTitle, kStyleExclamation);
}

bool FrmPedidos::leaveWithKitchenOrders() {
    // A station that stopped writing does not group the lines (it would stop
    // the leaving); a send with lines due is refused, told once.
    if (ConstRecordRef<Cajas>(reg07Par_.view()).digit(Cajas::groupBeforeSending) == 1 &&
        !platform::data::writesStopped())
        AGRUPARRENGLONES();
    // A failure told in this action (the regrouping's refused write) ends
    // the leaving there: nothing is sent, the order stays on screen and
    // nothing more is asked. A station that stopped writing still leaves
    // the table (it only waits for its restart). A send stopped by a failure
    // ends this procedure inside it, as any form's failure ends its opener's.
    if (platform::operation::doomed() && !platform::data::writesStopped()) {
        focusProduct();
        return false;
    }
    if (tableSendsKitchenOrders()) sendPendingKitchenOrders();
    return true;
}

// An ordinary table, or a company that sends take-away orders too.
bool FrmPedidos::tableSendsKitchenOrders() const {
    return ConstRecordRef<records::Mesas>(reg08Par_.view()).digit(records::Mesas::takeAwaySwitch) == 0 ||
           ConstRecordRef<Empresas>(regEmpPar_.view()).digit(Empresas::automaticKitchenOrders) == 1;
}

void FrmPedidos::sendPendingKitchenOrders() { openKitchenForms(records::items::kKitchenOrders); }

// F8: the unsent lines to the kitchen, the order staying open.
void FrmPedidos::btnEnviarComandas_Click() {
    tellIfTableLost();
    leaveWithKitchenOrders();
    focusProduct();
}

void FrmPedidos::openKitchenForms(std::string_view kind) { common::sendKitchenOrders(form(), kind); }

}  // namespace forms::order
