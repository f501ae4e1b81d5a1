// Opening a table from the floor plan (SELECCIONARMESA): the lock record,
// the table's checks, the unblock question, a table with an unpaid document
// to the payment form, otherwise the waiter and the order screen; and the
// time-charged table test BUSCAMESAPOOL. Every road ends with a repaint.
#include "forms/common/authorization.h"
#include "forms/common/done_before_failure.h"
#include "forms/common/message_title.h"
#include "forms/common/record_access.h"
#include "forms/common/tables/table_selection.h"
#include "forms/floor/frmEscogerMesa.h"
#include "forms/floor/table_opening.h"
#include "forms/floor/table_orders.h"
#include "platform/forms/message.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/items/conventions.h"
#include "records/items/table_context.h"
#include "records/mesas.h"
#include "records/pedidos_r.h"
#include "records/record.h"
#include "records/usuarios.h"

namespace forms::floor {

using platform::forms::kStyleExclamation;
using platform::forms::kStyleQuestionNo;

using records::Cajas;
using records::Empresas;
using records::Mesas;
using records::Usuarios;
namespace it = records::items;

namespace {

// Block flag to "0" and the held record rewritten; false when the rewrite failed.
bool unblock(common::HeldRecord<Mesas>& table) {
    table.record().setDigit(Mesas::blockFlag, 0);
    if (!table.rewrite().ok()) return false;
    // The floor painted again after it can still fail: told after the unblock.
    const records::ConstRecordRef<Mesas> record(table.bytes());
    common::tellFailuresAfterDone("Mesa " + std::string(platform::text::trimRight(record.text(Mesas::tableCode))),
                                  "desbloqueada");
    return true;
}

}  // namespace

void FrmEscogerMesa::SELECCIONARMESA() {
    const auto& data = context().service<platform::data::DataContext>();
    const std::string code(mesaLectura_.view());

    // The order screen and the payment form hold the table through this
    // record; a lock file that fails to open stops here.
    common::prepareTableLock(data, code);

    {
        common::HeldRecord<Mesas> table(data, code, platform::data::LockMode::TryWith);
        if (table.heldElsewhere()) {
            // Another station holds the table's record (unblocking, invoicing or
            // splitting it): it exists, it is busy.
            table.release();
            showMessage(platform::text::cp("Mesa bloqueada por otra estación!"), common::kMessageTitle,
                        kStyleExclamation);
            showAgain();
            return;
        }
        const records::ConstRecordRef<Mesas> record(table.bytes());
        const records::ConstRecordRef<Empresas> company(regEmpPar_.view());
        if (table.held() && company.digit(Empresas::tableTimeBlock) == 1 && record.digit(Mesas::blockFlag) == 1) {
            // Either answer ends here: an unblocked table opens at its next choice.
            if (showMessage(platform::text::cp("Desea Desbloquear?"), common::kMessageTitle, kStyleQuestionNo) ==
                    platform::forms::kAnswerYes &&
                !unblock(table))
                showFailure(platform::text::cp("Problemas al desbloquear!"), common::kMessageTitle,
                            kStyleExclamation);
            table.release();
            showAgain();
            return;
        }
        table.release();
        reg08Par_.set(table.bytes());
        if (!common::isOpenableTable(table.held(), record)) {
            showMessage(platform::text::cp(common::kTableNotOpenable), common::kMessageTitle, kStyleExclamation);
            showAgain();
            return;
        }
    }

    openCheckedTable();
    showAgain();
}

void FrmEscogerMesa::showAgain() {
    if (areaNeedsRight(ambienteTrabajo_.int32())) ambienteTrabajo_.setInt32(1);
    MUESTRAAMBIENTE(ambienteTrabajo_.int32());
    focusTableBox();
}

void FrmEscogerMesa::openCheckedTable() {
    const auto& data = context().service<platform::data::DataContext>();
    const records::ConstRecordRef<Mesas> table(reg08Par_.view());
    const records::ConstRecordRef<Usuarios> user(regUsrPar_.view());
    const std::string code(table.text(Mesas::tableCode));

    if (isBarredArea(table.text(Mesas::areaCode), user.text(Usuarios::barredAreas))) {
        showMessage(platform::text::cp("Mesa está en un ambienre restringido!"), common::kMessageTitle,
                    kStyleExclamation);
        return;
    }

    const common::Settlement settlement = common::settlementOf(data, code, user);
    documentoACancelar_.set(settlement.document);
    if (!settlement.pending) {
        openFreeOrOccupiedTable(code);
        return;
    }
    if (settlement.barred) {
        showMessage(platform::text::cp(common::kSettlingBarred), common::kMessageTitle, kStyleExclamation);
        return;
    }
    if (!sameDesk(user.code(Usuarios::defaultDesk), settlement.document)) {
        showMessage(platform::text::cp("Documento debe ser cancelado por la caja que lo emitió!"),
                    common::kMessageTitle, kStyleExclamation);
        return;
    }
    origenCancelacion_.set(it::OrigenCancelacion::fromFloor);
    if (common::authorize(form(), "CANCELAR DOCUMENTOS")) openForm(programs::FRMCANCELACION);
}

// A failure that left the table's forms (the order screen, the waiter
// picker, the payment) ends the opening there, and the floor shows itself
// again (afterFailedForm).
void FrmEscogerMesa::openFreeOrOccupiedTable(std::string_view tableCode) {
    const auto& data = context().service<platform::data::DataContext>();
    const TableOrder order = readTableOrder(data, tableCode);
    mesaPool_.set(it::kNo);
    BUSCAMESAPOOL(tableCode);

    if (isFreeTable(order, mesaPool_.view() == it::kYes)) {
        const records::ConstRecordRef<Mesas> table(reg08Par_.view());
        if (table.digit(Mesas::waiterChoiceSwitch) == 0) {
            const records::ConstRecordRef<Cajas> desk(reg07Par_.view());
            mesoneroLectura_.set(plainCode(desk.number(Cajas::deskWaiter)));
            openForm(programs::FRMPEDIDOS);
        } else {
            // The picker opens the order screen once a waiter is chosen.
            openForm(programs::FRMESCOGERMESONERO);
        }
        return;
    }

    mesoneroLectura_.set(order.waiter);
    const records::ConstRecordRef<Usuarios> user(regUsrPar_.view());
    if (!common::waiterPasswordAsked(user.digit(Usuarios::waiterPassword), common::WaiterPasswordRule::DigitReadsOne) ||
        common::askWaiterPassword(form()))
        openForm(programs::FRMPEDIDOS);
}

void FrmEscogerMesa::BUSCAMESAPOOL(std::string_view tableCode) {
    common::OpenFile lines(context().service<platform::data::DataContext>(), records::PedidosR::file);
    if (hasTimeChargeLine(lines.file(), tableCode)) mesaPool_.set(it::kYes);
}

}  // namespace forms::floor
