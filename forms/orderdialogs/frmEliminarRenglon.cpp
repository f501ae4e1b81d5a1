#include "forms/orderdialogs/frmEliminarRenglon.h"

#include <optional>
#include <string>
#include <vector>

#include "forms/common/closes_when_done.h"
#include "forms/common/audit_writer.h"
#include "forms/common/authorization.h"
#include "forms/common/commit_outcome.h"
#include "forms/common/keypad.h"
#include "forms/common/keypad_dialog.h"
#include "forms/common/kitchen/lines_in_print.h"
#include "forms/common/kitchen/ticket_redraw.h"
#include "forms/common/kitchen/void_tickets.h"
#include "forms/common/message_title.h"
#include "forms/common/order/order_held.h"
#include "forms/common/printing/print_reads.h"
#include "forms/common/tables/table_hold.h"
#include "forms/orderdialogs/line_deletion.h"
#include "forms/orderdialogs/line_lookup.h"
#include "forms/orderdialogs/line_number.h"
#include "platform/data/data_context.h"
#include "platform/data/unit_of_work.h"
#include "platform/forms/keys.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/log/log.h"
#include "platform/operation/operation.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "platform/values/clock.h"
#include "records/cajas.h"
#include "records/comandas_impresion.h"
#include "records/empresas.h"
#include "records/impresoras.h"
#include "records/items/authorization.h"
#include "records/items/line_operations.h"
#include "records/items/order_entry.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/usuarios.h"

namespace forms::orderdialogs {

namespace {

namespace items = records::items;
using platform::forms::kStyleExclamation;
using platform::forms::kStyleStop;
using records::Cajas;
using records::ConstRecordRef;
using records::Empresas;
using records::PedidosR;
using records::Usuarios;

constexpr std::string_view kOperation = "ELIMINAR RENGLON";
// A part of the deletion the files refused for a reason of its own.
constexpr std::string_view kNotDeleted = "Problemas al eliminar renglón!";

}  // namespace

void FrmEliminarRenglon::bindSharedItems(platform::forms::Context& context) {
    auto& registry = context.service<platform::items::Registry>();
    mesaLectura_ = registry.bind(items::kMesaLectura);
    regUsrPar_ = registry.bind(items::kRegUsrPar);
    reg07Par_ = registry.bind(items::kReg07Par);
    regEmpPar_ = registry.bind(items::kRegEmpPar);
    fechaSistema_ = registry.bind(items::kFechaSistema);
    usuarioQueAutoriza_ = registry.bind(items::kUsuarioQueAutoriza);
    regAnulacion_ = registry.bind(items::kRegAnulacion);
    cajaLectura_ = registry.bind(items::kCajaLectura);
    orderItems_.bind(registry);
}

void FrmEliminarRenglon::frmEliminarRenglon_Opened() {
    ctl(txtMotivo).setText("");
    ctl(txtRenglon).setFocus();
}

void FrmEliminarRenglon::btnAcceso_Click(platform::forms::EventArgs& e) {
    common::keypadKey(ctl(txtRenglon), common::kKeypadWindow,
                      common::keypadKeyCharacter(e.index, ctl(btnAcceso, e.index).caption()));
}

void FrmEliminarRenglon::btnBorrar_Click() { common::keypadCorrect(ctl(txtRenglon), common::kKeypadWindow); }
void FrmEliminarRenglon::btnBorrarTodo_Click() { common::keypadClearAll(ctl(txtRenglon)); }

// Enter runs the deletion at once here, unlike the other keypad dialogs.
void FrmEliminarRenglon::txtRenglon_KeyPress(platform::forms::EventArgs& e) {
    if (e.key == platform::forms::kKeyEnter) AUTORIZACION();
}

void FrmEliminarRenglon::btnAceptar_Click() { AUTORIZACION(); }
void FrmEliminarRenglon::btnSalir_Click() { closeForm(); }

void FrmEliminarRenglon::AUTORIZACION() {
    const common::ClosesWhenDone leaving(form());
    deleteLines();
}

void FrmEliminarRenglon::stop(std::string_view utf8Message, int style) {
    showMessage(platform::text::cp(utf8Message), common::kMessageTitle, style);
}

void FrmEliminarRenglon::tellFailure(std::string_view utf8Message) {
    showFailure(platform::text::cp(utf8Message), common::kMessageTitle, kStyleStop);
}

void FrmEliminarRenglon::deleteLines() {
    const auto& data = context().service<platform::data::DataContext>();
    const ConstRecordRef<Cajas> desk(reg07Par_.view());
    const ConstRecordRef<Usuarios> user(regUsrPar_.view());
    const DeletionFacts facts{mesaLectura_.view(), typedLine(ctl(txtRenglon)),
                              desk.digit(Cajas::linkedLineDeletion) == 1,
                              ConstRecordRef<Empresas>(regEmpPar_.view()).digit(Empresas::dependentLines) == 1};

    common::OpenFile file(data, PedidosR::file, platform::data::OpenMode::Update);
    common::stopIfMissing(PedidosR::file, file.opened());
    const Gathered run = gatherDeletion(file.file(), facts);
    switch (run.result) {
        case Gathered::Outcome::NoLine:
            // A line of the order gone may be another station's work on a
            // table whose lock this station lost without a sound.
            if (facts.typedLine != kNoSuchLine) common::stopIfTableLostNow(data);
            stop(kNoLineMessage, kStyleExclamation);
            return;
        case Gathered::Outcome::Nothing: return;
        case Gathered::Outcome::Lines: break;
    }

    // A line still on a kitchen ticket in print is not sent: the ticket
    // leaves it with its deletion and is drawn again for the lines it keeps,
    // and the kitchen, which never had it, gets no void ticket for it.
    const std::vector<records::Record<PedidosR>>& lines = run.lines;

    // Every authorization before the first deletion.
    const bool asksForSentLines = user.digit(Usuarios::rightDeleteLine) == 0 &&
                                  desk.digit(Cajas::lineDeletionByKitchenMark) == 1;
    for (const auto& line : lines)
        if (asksForSentLines && line.digit(PedidosR::sentFlag1) == 1 && !common::askSupervisor(form(), kOperation))
            return;

    // The header and every line the deletions and the renumbering rewrite
    // are held before the first write: one another station holds stops the
    // deletion there, told once, with nothing deleted.
    const common::OrderHeld order(data, mesaLectura_.view());
    if (!order.held()) return;

    // The reason as the box holds it, 120 characters.
    const std::string reason = platform::text::fit(ctl(txtMotivo).text(), items::kVoidReason.length);
    const std::string deskCode(desk.bytesOf(Cajas::deskCode));
    const std::string userName(user.bytesOf(Usuarios::userName));
    const bool auditSentOnly = desk.digit(Cajas::auditOfSentLinesOnly) == 1;
    auto& clock = context().service<platform::values::Clock>();
    const auto& paths = context().service<platform::data::StationPaths>();
    platform::data::IndexedFile printers(data, records::Impresoras::file);
    const common::OrderFacts orderFacts = orderItems_.facts();
    std::vector<records::Record<PedidosR>> left = run.table;  // the lines the header counts
    bool deleted = false;
    bool unsure = false;
    for (const auto& line : lines) {
        regAnulacion_.set(line.bytes());
        records::RecordRef<PedidosR>(regAnulacion_.bytes()).setText(items::kVoidReason, reason);
        // The audit record, the deletion, the line's tickets in print settled
        // or drawn again, its void tickets recorded due and the header's
        // figures without the line commit together; a refusal rolls them back
        // and is told after. The void tickets print after it.
        std::string refused;
        common::LinesInPrint inPrint(data, common::KitchenSource::Order, mesaLectura_.view());
        common::TicketRedraw redraw(data, mesaLectura_.view(), line.key(0));
        common::VoidTickets voids(
            data, clock, paths, printers,
            {cajaLectura_.view(), mesaLectura_.view(), reg07Par_.view(), regEmpPar_.view(), regUsrPar_.view(),
             fechaSistema_.view(), usuarioQueAutoriza_.view(), regAnulacion_.view()},
            common::removedLineSlots());
        std::vector<records::Record<PedidosR>> leftAfter = withoutLine(left, line);
        common::HeaderKeeper header(data, mesaLectura_.view());
        {
            platform::data::UnitOfWork unit(data);
            if (!auditSentOnly || line.digit(PedidosR::sentFlag1) == 1) {
                const common::AuditFacts auditFacts{
                    deskCode, fechaSistema_.view(), userName, mesaLectura_.view(), usuarioQueAutoriza_.view(), reason};
                const auto audit = common::writeAudit(data, clock, common::AuditKind::LineDeleted, auditFacts,
                                                      records::ConstRecordRef<PedidosR>(line.bytes()));
                if (!audit.written) refused = audit.problem;
            }
            if (refused.empty()) refused = deleteInUnit(file.file(), line, inPrint, redraw, voids);
            if (refused.empty()) refused = keepHeader(header, orderFacts, leftAfter);
            if (refused.empty()) {
                const common::Committed committed =
                    common::commitUnit(unit, "eliminar renglón de la mesa " + std::string(mesaLectura_.view()),
                                       {"Renglón", "eliminado"});
                unsure = common::toldByStation(committed);
            }
        }
        // Deleted or not, nobody can say (or refused): the station tells the
        // waiter; no void ticket claims it, and no more goes.
        if (unsure) break;
        if (!refused.empty()) {
            common::stopIfTableLostNow(data);
            common::tellVoidNotices(form(), voids);
            tellFailure(refused);
            break;
        }
        deleted = true;
        left = std::move(leftAfter);
        common::printVoidTickets(form(), voids);
        // A failure after the commit (the void tickets' own unit) ended the
        // operation there; a station that stopped writing meanwhile, told
        // once, deletes no more.
        if (platform::data::writesStopped()) break;
    }
    // The deletion is on file: a renumbering that fails says so first. A
    // stopped station could commit nothing: the order screen numbers the
    // lines when it shows them.
    if (!deleted || unsure || platform::data::writesStopped()) return;
    // A renumbering whose commit the station told (its sync failed) says
    // nothing more: the station's notice is the one box.
    if (const std::string problem = renumberTable(data, file.file(), mesaLectura_.view());
        !problem.empty() && !common::failureTold())
        tellFailure(problem);
}

// The line's deletion inside the unit: its tickets in print settled or drawn
// again, the record deleted and its void tickets recorded. Empty when all
// went; otherwise the failure as the operator is told it.
std::string FrmEliminarRenglon::deleteInUnit(platform::data::IndexedFile& file, const records::Record<PedidosR>& line,
                                             common::LinesInPrint& inPrint, common::TicketRedraw& redraw,
                                             common::VoidTickets& voids) {
    if (!inPrint.read()) common::stopUnread(inPrint.unreadFile());
    if (!redraw.read()) common::stopUnread(records::ComandasImpresion::file);
    if (!deleteLine(file, line).ok()) return std::string(kNotDeleted);
    if (!inPrint.lineLeaves(line.key(0), false, std::nullopt) || !redraw.redraw({std::string(mesaLectura_.view())}) ||
        !voids.record())
        return std::string(kNotDeleted);
    return {};
}

const platform::forms::EventTable<FrmEliminarRenglon> FrmEliminarRenglon::events = {
    {on::frmEliminarRenglon_Opened, &FrmEliminarRenglon::frmEliminarRenglon_Opened},
    {on::btnAcceso_Click, &FrmEliminarRenglon::btnAcceso_Click},
    {on::btnBorrar_Click, &FrmEliminarRenglon::btnBorrar_Click},
    {on::btnBorrarTodo_Click, &FrmEliminarRenglon::btnBorrarTodo_Click},
    {on::txtRenglon_KeyPress, &FrmEliminarRenglon::txtRenglon_KeyPress},
    {on::btnAceptar_Click, &FrmEliminarRenglon::btnAceptar_Click},
    {on::btnSalir_Click, &FrmEliminarRenglon::btnSalir_Click},
};

}  // namespace forms::orderdialogs

OSTREL_FORM_PROGRAM(forms::orderdialogs::FrmEliminarRenglon);
