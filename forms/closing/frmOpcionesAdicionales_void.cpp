// The options menu's void of the table's whole order ("Anular Pedido").
//
// The lines are gathered and the header read first. Each line is audited
// (kind 2) and deleted in one unit of work, with its kitchen tickets in
// print settled (lines_in_print.h) or drawn again for the lines they keep
// (ticket_redraw.h), and its void tickets recorded due (void_tickets.h),
// committed before the void tickets print; right after the prints a unit of
// their own takes the printed tickets out of print, as the kitchen send
// marks its tickets. The header goes in the void's last unit: with the last
// line when it has no ticket to print, otherwise in a unit of its own once
// the last line's tickets are out of print, so that no printed void ticket
// is left due under a table whose order is gone and none prints again for
// the header's refusal. An order with no lines loses its header the same
// way, after the void tickets an earlier void left due.
//
// The void stops at its first failure, told once after what it committed
// ("1 renglón del pedido anulado; no se pudo seguir: …"): no further unit
// commits and nothing more prints in that action. The menu closes however
// the void ended, and PEDIDO-ELIMINADO tells the order screen where the
// books are: the order whole (it stays), some of it gone (it leaves for the
// floor without sending the table), or all of it gone (the floor).
#include <optional>
#include <string>
#include <vector>

#include "forms/closing/frmOpcionesAdicionales.h"
#include "forms/common/closes_when_done.h"
#include "forms/common/audit_writer.h"
#include "forms/common/authorization.h"
#include "forms/common/commit_outcome.h"
#include "forms/common/missing_file.h"
#include "forms/common/kitchen/lines_in_print.h"
#include "forms/common/kitchen/ticket_redraw.h"
#include "forms/common/kitchen/void_tickets.h"
#include "forms/common/message_title.h"
#include "forms/common/order/order_held.h"
#include "forms/common/printing/print_command.h"
#include "forms/common/record_access.h"
#include "forms/common/tables/table_hold.h"
#include "forms/common/tables/table_lines.h"
#include "forms/common/writing_action.h"
#include "platform/data/data_context.h"
#include "platform/data/unit_of_work.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/log/log.h"
#include "platform/operation/operation.h"
#include "platform/text/cp1252.h"
#include "platform/values/clock.h"
#include "records/auditorias.h"
#include "records/cajas.h"
#include "records/impresoras.h"
#include "records/items/order_context.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/usuarios.h"

namespace forms::closing {

using platform::forms::kAnswerYes;
using platform::forms::kStyleExclamation;
using platform::forms::kStyleQuestionNo;
using records::Cajas;
using records::ConstRecordRef;
using records::PedidosR;
using records::PedidosT;
using records::Usuarios;
namespace items = records::items;

namespace {

constexpr std::string_view kAuditTitle = "QV (FRMOPCIONESADICIONALES)";
constexpr int kVoidCounterRound = 1000;
// REG-ANULACION past the line's own fields: the combo flag, link time and
// the reason a single deleted line carries; a whole-order void has none.
constexpr std::size_t kReasonFrom = 272;
constexpr std::size_t kReasonTo = 391;
constexpr std::string_view kHeaderNotRemoved = "Problemas al borrar titulo de pedidos!";

}  // namespace

void FrmOpcionesAdicionales::btnAnularPedido_Click() {
    // Refused on a stopped station before the supervisor's code or the question.
    common::refuseIfStopped();
    // The tickets name the supervisor of this void, or nobody.
    usuarioQueAutoriza_.set("");
    if (!common::authorize(form(), "ANULAR MESA")) return;
    if (showMessage(platform::text::cp("Desea eliminar pedido?"), common::kMessageTitle, kStyleQuestionNo) !=
        kAnswerYes)
        return;
    cajaLectura_.set(ConstRecordRef<Cajas>(reg07Par_.view()).bytesOf(Cajas::deskCode));
    // The menu closes however the void ends, a step that stopped it included:
    // the order screen then goes where PEDIDO-ELIMINADO says the books are.
    const common::ClosesWhenDone leaving(form());
    voidOrder(std::string(mesaLectura_.view()));
}

void FrmOpcionesAdicionales::voidOrder(const std::string& table) {
    const auto& data = context().service<platform::data::DataContext>();
    // Every file the void writes is there before anything is written.
    {
        common::OpenFile audits(data, records::Auditorias::file, platform::data::OpenMode::Update);
        if (!audits.ok()) common::stopAtMissingFile(records::Auditorias::file);
    }
    common::OpenFile file(data, PedidosR::file, platform::data::OpenMode::Update);
    if (!file.ok()) common::stopAtMissingFile(PedidosR::file);
    common::TableLines read = common::readTableLines(file.file(), table);
    // The header, held before any unit until the void removes it: one
    // another station holds ends the void here with nothing written (the
    // data layer's failure), never a header left with its totals and no
    // lines. A header that is not there is told once the lines are voided,
    // as it always was.
    common::OpenFile headers(data, PedidosT::file, platform::data::OpenMode::Update);
    if (!headers.ok()) common::stopAtMissingFile(PedidosT::file);
    const std::optional<records::Record<PedidosT>> header =
        common::findByKey<PedidosT>(headers.file(), table, 0, platform::data::LockMode::With).record;
    const auto tellNoHeader = [&] {
        // Gone: another station's work, maybe on a table this one lost.
        common::stopIfTableLostNow(data);
        showMessage(platform::text::cp("Pedidos titulos no existe!"), common::kMessageTitle, kStyleExclamation);
    };
    // Every record the void deletes is held before its first unit: one
    // another station holds stops the void there, told once, with nothing
    // voided or printed.
    const common::OrderHeld held(data, table);
    if (!held.held()) return;
    if (read.lines.empty()) {
        if (header) voidHeaderAlone(headers.file(), *header);
        else tellNoHeader();
        return;
    }
    const bool whole =
        voidLines(file.file(), read.lines, header ? &headers.file() : nullptr, header ? &*header : nullptr);
    // Every line went, and the header with them (or it was gone already):
    // the order is gone, and the order screen leaves as after a whole void.
    if (whole) pedidoEliminado_.set(items::kOrderVoided);
    if (whole && !header) tellNoHeader();
}

// True when every line went (and the header, when given, with the last).
bool FrmOpcionesAdicionales::voidLines(platform::data::IndexedFile& file,
                                       std::vector<records::Record<PedidosR>>& lines,
                                       platform::data::IndexedFile* headers, const records::Record<PedidosT>* header) {
    const auto& data = context().service<platform::data::DataContext>();
    const std::string table(mesaLectura_.view());
    const ConstRecordRef<Cajas> desk(reg07Par_.view());
    const ConstRecordRef<Usuarios> user(regUsrPar_.view());
    const std::string deskCode(desk.bytesOf(Cajas::deskCode));
    const std::string userName(user.bytesOf(Usuarios::userName));
    const bool auditSentOnly = desk.digit(Cajas::auditOfSentLinesOnly) == 1;
    auto& clock = context().service<platform::values::Clock>();
    const auto& paths = context().service<platform::data::StationPaths>();
    platform::data::IndexedFile printers(data, records::Impresoras::file);
    int linesVoided = 0;  // told before a failure of a later unit
    for (std::size_t n = 0; n < lines.size(); ++n) {
        auto& line = lines[n];
        // A line still on a kitchen ticket in print is not sent: the ticket
        // leaves it with its deletion and is drawn again for the lines it
        // keeps, and the line gets no void ticket.
        common::LinesInPrint inPrint(data, common::KitchenSource::Order, table);
        common::TicketRedraw redraw(data, table, line.key(0));
        regAnulacion_.set(line.bytes());
        regAnulacion_.setField(kReasonFrom, kReasonTo - kReasonFrom + 1, "");
        common::VoidTickets voids(data, clock, paths, printers, voidTicketFacts(), common::removedLineSlots());
        // The last line's header goes in this unit unless void tickets are
        // to print (the line's own, or the table's left due by an earlier
        // action): then in a unit of its own once they are out of print.
        const bool last = n + 1 == lines.size();
        if (last && header != nullptr) voids.takeDueOf(table);
        const bool headerNow = last && header != nullptr && !voids.any();
        const std::string what = "anular renglón de la mesa " + table;
        // The audit, the delete, the tickets in print settled or drawn again
        // and the void tickets recorded due commit together, before any
        // message box.
        platform::data::UnitOfWork unit(data);
        if (!auditSentOnly || line.digit(PedidosR::sentFlag1) == 1) {
            orderVoidCount_ = (orderVoidCount_ + 1) % kVoidCounterRound;
            const common::AuditFacts facts{deskCode, fechaSistema_.view(), userName, table, {}, {}};
            const auto audit = common::writeAudit(data, clock, common::AuditKind::OrderVoided, facts,
                                                  ConstRecordRef<PedidosR>(line.bytes()), orderVoidCount_);
            if (!audit.written) {
                unit.rollback();
                common::tellVoidNotices(form(), voids);
                showFailure(platform::text::cp(audit.problem), kAuditTitle, kStyleExclamation);
                return false;
            }
        }
        file.setRecord(line.bytes());
        bool voided = inPrint.read() && redraw.read() && file.remove().ok() &&
                      inPrint.lineLeaves(line.key(0), false, std::nullopt) && redraw.redraw({table}) && voids.record();
        const bool headerGone = voided && headerNow && removeHeader(*headers, *header);
        if (voided && headerNow && !headerGone) {
            // The header refused: the line stays with it.
            unit.rollback();
            common::stopIfTableLostNow(data);
            common::tellVoidNotices(form(), voids);
            showFailure(platform::text::cp(kHeaderNotRemoved), common::kMessageTitle,
                        kStyleExclamation);
            return false;
        }
        if (voided) {
            const std::string count = std::to_string(linesVoided + 1);
            const common::Committed committed = common::commitUnit(
                unit, what,
                linesVoided == 0 ? common::Saved{"1 renglón del pedido", "anulado"}
                                 : common::Saved{count + " renglones del pedido", "anulados"});
            if (committed == common::Committed::Done) ++linesVoided;
            // Voided or not, nobody can say (or refused): the station tells
            // the cashier; no void ticket claims it, and no more goes.
            if (common::toldByStation(committed)) return false;
            voided = committed == common::Committed::Done;
        }
        if (!voided) {
            platform::log::warning("renglón sin anular (" + std::string(file.last().code()) + ")");
            unit.rollback();
            common::stopIfTableLostNow(data);
            common::tellVoidNotices(form(), voids);
            showFailure(platform::text::cp("Problemas al borrar renglones del pedido!"),
                        common::kMessageTitle, kStyleExclamation);
            return false;
        }
        // Some of the order is gone: whatever stops the void from here on,
        // the order screen leaves without sending the table in this action.
        pedidoEliminado_.set(items::kOrderVoidStopped);
        common::printVoidTickets(form(), voids);
        // A take-out the station refused, told: the void goes no further.
        platform::data::stopIfWritesStopped();
        if (last && header != nullptr && !headerNow) return headerAfterTickets(voids, *headers, *header);
    }
    return true;
}

// The last void tickets out of print, the header goes in a unit of its
// own; a ticket printed and still due (another station held its record)
// keeps the header with it, told, and the table's next send prints it.
bool FrmOpcionesAdicionales::headerAfterTickets(const common::VoidTickets& voids,
                                                platform::data::IndexedFile& headers,
                                                const records::Record<PedidosT>& header) {
    if (voids.printedTakenOut()) return removeHeaderAlone(headers, header);
    showMessage(platform::text::cp(kHeaderNotRemoved), common::kMessageTitle, kStyleExclamation);
    return false;
}

// The header removed in a unit of its own, once no printed void ticket of
// the table is due: refused, the header stays (with no lines), told once,
// and nothing prints again for it.
bool FrmOpcionesAdicionales::removeHeaderAlone(platform::data::IndexedFile& headers,
                                               const records::Record<PedidosT>& header) {
    const std::string what = "título del pedido de la mesa " + std::string(mesaLectura_.view());
    platform::data::UnitOfWork unit(context().service<platform::data::DataContext>());
    if (removeHeader(headers, header)) {
        const common::Committed committed = common::commitUnit(unit, what);
        if (committed == common::Committed::Done) return true;
        if (common::toldByStation(committed)) return false;
    }
    unit.rollback();
    common::stopIfTableLostNow(context().service<platform::data::DataContext>());
    showFailure(platform::text::cp(kHeaderNotRemoved), common::kMessageTitle, kStyleExclamation);
    return false;
}

// An order with no lines: the void tickets an earlier void left due under
// the table printed again and taken out of print, then its header in a unit
// of its own. Gone, the order screen leaves for the floor.
void FrmOpcionesAdicionales::voidHeaderAlone(platform::data::IndexedFile& headers,
                                             const records::Record<PedidosT>& header) {
    const auto& data = context().service<platform::data::DataContext>();
    platform::data::IndexedFile printers(data, records::Impresoras::file);
    common::VoidTickets voids(data, context().service<platform::values::Clock>(),
                              context().service<platform::data::StationPaths>(), printers, voidTicketFacts(), {});
    voids.takeDueOf(mesaLectura_.view());
    common::printVoidTickets(form(), voids);
    platform::data::stopIfWritesStopped();  // a take-out the station refused, told
    if (headerAfterTickets(voids, headers, header)) pedidoEliminado_.set(items::kOrderVoided);
}

// What the void tickets are made of, as the menu's items hold it.
common::VoidTicketFacts FrmOpcionesAdicionales::voidTicketFacts() {
    return {cajaLectura_.view(), mesaLectura_.view(), reg07Par_.view(),         regEmpPar_.view(),
            regUsrPar_.view(),   fechaSistema_.view(), usuarioQueAutoriza_.view(), regAnulacion_.view()};
}

// Inside the caller's unit: the header as read removed.
bool FrmOpcionesAdicionales::removeHeader(platform::data::IndexedFile& headers,
                                          const records::Record<PedidosT>& header) {
    headers.setRecord(header.bytes());
    const platform::data::FileOutcome removed = headers.remove();
    if (!removed.ok() && !common::toldByStation(removed))
        platform::log::warning("título de pedido sin borrar (" + std::string(removed.code()) + ")");
    return removed.ok();
}

}  // namespace forms::closing
