// The options menu's void of the table's whole order ("Anular Pedido").
//
// Each line is audited (kind 2) and deleted in one unit of work, with its
// kitchen tickets in print settled (lines_in_print.h) or drawn again for the
// lines they keep (ticket_redraw.h), and its void tickets recorded due
// (void_tickets.h), committed before the void tickets print: a refused audit
// write, delete or record leaves the line and no audit of it, and stops the
// void before the tickets. The header goes only when no line of the table is
// left. The lines are gathered first.
#include <optional>
#include <string>
#include <vector>

#include "forms/closing/frmOpcionesAdicionales.h"
#include "forms/common/audit_writer.h"
#include "forms/common/authorization.h"
#include "forms/common/commit_outcome.h"
#include "forms/common/file_problem.h"
#include "forms/common/kitchen/lines_in_print.h"
#include "forms/common/kitchen/ticket_redraw.h"
#include "forms/common/kitchen/void_tickets.h"
#include "forms/common/message_title.h"
#include "forms/common/record_access.h"
#include "forms/common/tables/table_hold.h"
#include "forms/common/tables/table_lines.h"
#include "platform/data/data_context.h"
#include "platform/data/unit_of_work.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/log/log.h"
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

}  // namespace

void FrmOpcionesAdicionales::btnAnularPedido_Click() {
    // The tickets name the supervisor of this void, or nobody.
    usuarioQueAutoriza_.set("");
    if (!common::authorize(form(), "ANULAR MESA")) return;
    if (showMessage(platform::text::cp("Desea eliminar pedido?"), common::kMessageTitle, kStyleQuestionNo) !=
        kAnswerYes)
        return;
    cajaLectura_.set(ConstRecordRef<Cajas>(reg07Par_.view()).bytesOf(Cajas::deskCode));
    const std::string table(mesaLectura_.view());
    if (voidLines(table)) voidHeader(table);
    closeForm();
}

// True when no line of the table is left.
bool FrmOpcionesAdicionales::voidLines(const std::string& table) {
    const auto& data = context().service<platform::data::DataContext>();
    {
        common::OpenFile audits(data, records::Auditorias::file, platform::data::OpenMode::Update);
        if (!audits.ok()) {
            showFailure(platform::text::cp(common::readProblemMessage(records::Auditorias::file, audits.opened())),
                        common::kMessageTitle, kStyleExclamation);
            return false;
        }
    }
    common::OpenFile file(data, PedidosR::file, platform::data::OpenMode::Update);
    if (!file.ok()) {
        showFailure(platform::text::cp(common::readProblemMessage(PedidosR::file, file.opened())),
                    common::kMessageTitle, kStyleExclamation);
        return false;
    }
    common::TableLines read = common::readTableLines(file.file(), table);
    if (!read.read()) {
        showFailure(platform::text::cp(read.failure), common::kMessageTitle, kStyleExclamation);
        return false;
    }
    std::vector<records::Record<PedidosR>>& lines = read.lines;

    const ConstRecordRef<Cajas> desk(reg07Par_.view());
    const ConstRecordRef<Usuarios> user(regUsrPar_.view());
    const std::string deskCode(desk.bytesOf(Cajas::deskCode));
    const std::string userName(user.bytesOf(Usuarios::userName));
    const bool auditSentOnly = desk.digit(Cajas::auditOfSentLinesOnly) == 1;
    auto& clock = context().service<platform::values::Clock>();
    const auto& paths = context().service<platform::data::StationPaths>();
    platform::data::IndexedFile printers(data, records::Impresoras::file);
    int linesVoided = 0;  // told before a failure of a later line
    for (auto& line : lines) {
        // A line still on a kitchen ticket in print is not sent: the ticket
        // leaves it with its deletion and is drawn again for the lines it
        // keeps, and the line gets no void ticket.
        common::LinesInPrint inPrint(data, common::KitchenSource::Order, table);
        common::TicketRedraw redraw(data, table, line.key(0));
        regAnulacion_.set(line.bytes());
        regAnulacion_.setField(kReasonFrom, kReasonTo - kReasonFrom + 1, "");
        common::VoidTickets voids(
            data, clock, paths, printers,
            {cajaLectura_.view(), mesaLectura_.view(), reg07Par_.view(), regEmpPar_.view(), regUsrPar_.view(),
             fechaSistema_.view(), usuarioQueAutoriza_.view(), regAnulacion_.view()},
            common::removedLineSlots());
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
        file->setRecord(line.bytes());
        bool voided = inPrint.read() && redraw.read() && file->remove().ok() &&
                      inPrint.lineLeaves(line.key(0), false, std::nullopt) && redraw.redraw({table}) && voids.record();
        if (voided) {
            const std::string count = std::to_string(linesVoided + 1);
            const common::Committed committed = common::commitUnit(
                unit, "anular renglón de la mesa " + table,
                linesVoided == 0 ? common::Saved{"1 renglón del pedido", "anulado"}
                                 : common::Saved{count + " renglones del pedido", "anulados"});
            if (committed == common::Committed::Done) ++linesVoided;
            // Voided or not, nobody can say (or refused): the station tells
            // the cashier; no void ticket claims it, and no more goes.
            if (common::toldByStation(committed)) return false;
            voided = committed == common::Committed::Done;
        }
        if (!voided) {
            platform::log::warning("renglón sin anular: " + common::fileProblem(file.file()));
            // A file that refused a write under the unit is the failure told.
            common::carryUnitFailure(unit, "anular renglón de la mesa " + table);
            unit.rollback();
            common::tellVoidNotices(form(), voids);
            showFailure(platform::text::cp(common::failureOr("Problemas al borrar renglones del pedido!")),
                        common::kMessageTitle, kStyleExclamation);
            return false;
        }
        common::printVoidTickets(form(), voids);
        pedidoEliminado_.set(items::kOrderVoided);
    }
    return true;
}

void FrmOpcionesAdicionales::voidHeader(const std::string& table) {
    const auto& data = context().service<platform::data::DataContext>();
    common::OpenFile file(data, PedidosT::file, platform::data::OpenMode::Update);
    if (!file.ok()) {
        showFailure(platform::text::cp(common::readProblemMessage(PedidosT::file, file.opened())),
                    common::kMessageTitle, kStyleExclamation);
        return;
    }
    const auto header = common::findByKey<PedidosT>(file.file(), table);
    if (!header) {
        if (header.notFound()) {
            // Gone: another station's work, maybe on a table this one lost.
            common::stopIfTableLostNow(data);
            showMessage(platform::text::cp("Pedidos titulos no existe!"), common::kMessageTitle, kStyleExclamation);
        } else {
            showFailure(platform::text::cp(common::readProblemMessage(PedidosT::file, header.outcome)),
                        common::kMessageTitle, kStyleExclamation);
        }
        return;
    }
    if (!file->remove().ok()) {
        platform::log::warning("título de pedido sin borrar: " + common::fileProblem(file.file()));
        showFailure(
            platform::text::cp(common::writeRefusalMessage(file.file(), "Problemas al borrar titulo de pedidos!")),
            common::kMessageTitle, kStyleExclamation);
    }
}

}  // namespace forms::closing
