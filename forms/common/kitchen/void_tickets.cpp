// The void tickets of a removed line, due until printed; see void_tickets.h.
#include "forms/common/kitchen/void_tickets.h"

#include <exception>
#include <utility>

#include "forms/common/commit_outcome.h"
#include "forms/common/counters.h"
#include "forms/common/file_problem.h"
#include "forms/common/kitchen/kitchen_print.h"
#include "forms/common/kitchen/kitchen_values.h"
#include "forms/common/message_title.h"
#include "forms/common/printing/print_copy.h"
#include "forms/common/printing/print_output.h"
#include "forms/common/printing/print_reads.h"
#include "forms/common/record_access.h"
#include "forms/common/shown_words.h"
#include "forms/common/tables/table_hold.h"
#include "platform/data/unit_of_work.h"
#include "platform/forms/message.h"
#include "platform/log/log.h"
#include "platform/operation/operation.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "records/comandas_impresion.h"
#include "records/empresas.h"
#include "records/items/line_operations.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"

namespace forms::common {
namespace {

using platform::forms::kStyleExclamation;
using platform::forms::kStyleStop;
using records::Cajas;
using records::ConstRecordRef;
using records::Impresoras;
using records::PedidosR;
using records::PedidosT;

// The removed line's printer on the slot, 0 when it owes no ticket there:
// only a kitchen line printed (marked sent) on that slot does.
int voidTicketPrinter(const ConstRecordRef<PedidosR>& line, int slot) {
    if (line.digit(PedidosR::kitchenOrderFlag) != 1) return 0;
    const bool sent = slot == 1 ? line.digit(PedidosR::sentFlag1) == 1 : line.digit(PedidosR::sentFlag2) == 1;
    if (!sent) return 0;
    return static_cast<int>(
        platform::values::wholePart(line.number(slot == 1 ? PedidosR::printer1 : PedidosR::printer2)));
}

// A file the ticket needs is missing: the removal stops as at a failed read
// of it (one the data layer raised already), nothing of it written.
[[noreturn]] void stopVoidTicketRead(std::string_view file) {
    throw ReadFailed(platform::data::failureOf(platform::data::FailureKind::Read, file,
                                               platform::data::Status::NotPresent));
}

// The ticket's values: the order's header, then the removed line as its
// one item; false when the table's or the waiter's switch forbids it.
bool fillVoidTicketValues(const platform::data::DataContext& data, platform::values::Clock& clock,
                          const VoidTicketFacts& facts, bool firstSlot, const records::Record<PedidosT>& header,
                          const records::Record<Cajas>& desk, ValueTable& values) {
    KitchenHeaderFacts heading;
    heading.regUsrPar = facts.user;
    heading.regEmpPar = facts.company;
    heading.date = std::string(facts.date);
    if (!clock.readTime(heading.time)) heading.time = "00000000";
    heading.tableCode = std::string(header.text(PedidosT::tableCode));
    heading.waiterCode = std::string(header.code(PedidosT::waiterCode));
    heading.customerCode = std::string(header.text(PedidosT::customerCode));
    heading.subtotal = header.number(PedidosT::subtotal);
    heading.service = header.number(PedidosT::service);
    heading.tax = header.number(PedidosT::tax);
    heading.total = header.number(PedidosT::total);
    heading.fifth = header.number(PedidosT::exemptBase);
    // The first slot's ticket prints amounts whole and the removal's reason.
    const auto amount = firstSlot ? &kitchenLongAmount : &kitchenAmount;
    if (!fillKitchenHeader(data, heading, {amount, true}, values)) return false;
    values.set(30, "");
    values.set(12, facts.authorizer);
    const ConstRecordRef<PedidosR> line(facts.removed);
    const std::string_view reason = line.text(records::items::kVoidReason);
    if (firstSlot && !platform::text::isBlank(reason)) values.setLiteral(21, reason);
    const bool decimals = desk.digit(Cajas::kitchenQuantityDecimals) != 0;
    const auto quantity = line.number(PedidosR::quantity);
    values.setLiteral(102, line.text(PedidosR::productCode));
    values.setLiteral(103, line.text(PedidosR::productText));
    values.set(104, kitchenQuantity(quantity, decimals));
    values.set(105, amount(line.number(PedidosR::unitPrice)));
    values.set(106, amount(line.number(PedidosR::lineAmount)));
    values.set(107, amount(line.number(PedidosR::listPrice)));
    values.set(108, amount(extendedAmount(line.number(PedidosR::listPrice), quantity)));
    values.set(109, amount(line.number(PedidosR::taxRate)));
    return true;
}

}  // namespace

VoidTickets::VoidTickets(const platform::data::DataContext& data, platform::values::Clock& clock,
                         const platform::data::StationPaths& paths, platform::data::IndexedFile& printers,
                         const VoidTicketFacts& facts, const std::vector<VoidSlot>& slots)
    : data_(data), paths_(paths), clock_(clock), printers_(printers), due_(data, records::ComandasImpresion::file) {
    if (ConstRecordRef<Cajas>(facts.stationDesk).digit(Cajas::voidTicketsPrinted) != 1) return;
    for (const VoidSlot& slot : slots) prepare(facts, slot);
    own_ = tickets_.size();
    // Opened (made when missing) before the line's unit, as a kitchen send
    // opens it: a file that failed ends the operation in its open.
    if (!tickets_.empty()) (void)openTicketsInPrint(due_);
    if (!tickets_.empty()) counters_.emplace(data_);
}

void VoidTickets::say(const Words& words, std::string_view title, int style) {
    notices_.push_back({words, std::string(title), style});
}

// One slot's ticket read and rendered, its number still to draw.
void VoidTickets::prepare(const VoidTicketFacts& facts, const VoidSlot& slot) {
    const std::string deskCode(facts.deskCode);
    const auto desk = LEERCAJA(data_, deskCode, StatusRule::character('1'));
    if (desk.result == ReadResult::NoFile) stopVoidTicketRead(Cajas::file);
    if (!desk.found()) return say("Caja no existe!", slot.deskTitle, kStyleExclamation);
    if (ConstRecordRef<records::Empresas>(facts.company).digit(records::Empresas::kitchenPrinting) == 0) return;
    const auto order = LEERPEDIDO(data_, facts.table, StatusRule::character('*'));
    if (order.result == ReadResult::NoFile) stopVoidTicketRead(PedidosT::file);
    if (!order.found()) {
        // Gone: another station's work, maybe on a table this one lost.
        stopIfTableLostNow(data_);
        return say("Pedido no existe!", kMessageTitle, kStyleExclamation);
    }
    const auto templates = loadKitchenTemplates(paths_, deskCode);
    if (!templates) return say(kKitchenTemplateMissing, kMessageTitle, kStyleExclamation);

    const ConstRecordRef<PedidosR> line(facts.removed);
    const int printerNumber = voidTicketPrinter(line, slot.slot);
    if (printerNumber <= 0) return;
    const std::string printerKey(line.code(slot.slot == 1 ? PedidosR::printer1 : PedidosR::printer2));
    const ReadResult printer = LEERIMPRESORA(printers_, printerKey, StatusRule::value(1));
    if (printer == ReadResult::NoFile) stopVoidTicketRead(Impresoras::file);
    if (printer == ReadResult::Missing) return say(kKitchenPrinterMissing, kMessageTitle, kStyleExclamation);
    const records::Record<Impresoras> printerRecord(printers_.record());

    ValueTable values(kKitchenEntries, kKitchenEntryWidth);
    if (!fillVoidTicketValues(data_, clock_, facts, slot.slot == 1, order.record, desk.record, values)) return;
    const KitchenSizes sizes = kitchenSizes(desk.record);
    if (const auto refusal = kitchenSizeRefusal(sizes, 1); !refusal.empty())
        return say(refusal, kMessageTitle, kStyleExclamation);

    const ConstRecordRef<Impresoras> printerView(printerRecord.bytes());
    const PrinterHeadings headings = printerHeadings(printerView);
    const KitchenRender render{templates.templates, values, voidCodes(), headings, voidTitle(voidCodes())};
    TicketInPrint t;
    t.source = KitchenSource::Void;
    t.owner = std::string(facts.table);
    t.slot = slot.slot;
    t.printer = printerNumber;
    t.tableCode = std::string(facts.table);
    for (const std::string& text : kitchenTicketLines(render, sizes, 1)) t.bytes += text + "\r\n";
    tickets_.push_back(std::move(t));
    commands_.emplace_back(printerView.text(Impresoras::commandBefore));
}

void VoidTickets::takeDueOf(std::string_view table) {
    FoundInPrint due = ticketsInPrint(data_, KitchenSource::Void, table);
    for (const UnreadableTicket& t : due.unreadable) t.tell();
    if (due.tickets.empty()) return;
    (void)openTicketsInPrint(due_);  // open already, or made; a failed open ends the operation
    for (TicketInPrint& t : due.tickets) {
        std::string printerKey = std::to_string(t.printer);
        printerKey.insert(0, printerKey.size() < 3 ? 3 - printerKey.size() : 0, '0');
        const ReadResult printer = LEERIMPRESORA(printers_, printerKey, StatusRule::value(1));
        if (printer == ReadResult::NoFile) stopVoidTicketRead(Impresoras::file);
        // A printer gone leaves its ticket due, told.
        if (printer == ReadResult::Missing) {
            say(kKitchenPrinterMissing, kMessageTitle, kStyleExclamation);
            continue;
        }
        platform::log::info("Anulación: impresora " + std::to_string(t.printer) + ", la anulación " + t.number +
                            " quedó pendiente; se imprime de nuevo");
        commands_.emplace_back(ConstRecordRef<Impresoras>(printers_.record()).text(Impresoras::commandBefore));
        tickets_.push_back(std::move(t));
    }
}

bool VoidTickets::record() {
    if (own_ == 0) return true;
    if (!due_.isOpen()) {
        say(kKitchenPrintFailed, kMessageTitle, kStyleExclamation);
        return false;
    }
    if (counters_ && !counters_->ok()) {
        say(counterMessage(counters_->result()), kMessageTitle, kStyleStop);
        return false;
    }
    for (std::size_t k = 0; k < own_; ++k) {
        TicketInPrint& t = tickets_[k];
        const int printerCode = t.printer % 100;
        const CounterDraw draw = drawCounter(data_, CounterKind::Kitchen, kitchenCounterFor(printerCode));
        if (!draw.drawn()) {
            say(counterMessage(draw.result), kMessageTitle, kStyleStop);
            return false;
        }
        t.number = draw.number;
        t.fileName = voidTicketName(printerCode, draw.number);
        if (!recordTicketInPrint(due_, t)) {
            // A failure of the file dooms the unit: its owner tells it once,
            // in its one shape; a record refused is this step's to tell.
            if (!platform::data::isFailure(due_.last().status))
                say(kKitchenPrintFailed, kMessageTitle, kStyleExclamation);
            return false;
        }
    }
    return true;
}

int VoidTickets::printFiles(const StartCommand& start) {
    counters_.reset();  // the unit that drew has ended
    printed_.clear();
    int length = -1;
    for (std::size_t k = 0; k < tickets_.size(); ++k) {
        const TicketInPrint& t = tickets_[k];
        if (!writeWholeFile(paths_, t.fileName, ticketFileLines(t))) {
            platform::log::warning("Anulación: impresora " + std::to_string(t.printer) + ", no se pudo grabar " +
                                   platform::text::cp1252ToUtf8(t.fileName) + "; queda para el próximo envío");
            say(kKitchenPrintFailed, kMessageTitle, kStyleExclamation);
            continue;
        }
        const auto command = composePrinterCommand(commands_[k], t.fileName, {}, kKitchenCommandWidth);
        length = command.beforeLength;
        if (!command.fits) {
            say(kInvalidCommands, kMessageTitle, kStyleExclamation);
            continue;
        }
        if (!startPrinterCommand(start, command)) {
            platform::log::warning("Anulación: impresora " + std::to_string(t.printer) + ", archivo " +
                                   platform::text::cp1252ToUtf8(t.fileName) +
                                   ": el comando no arrancó; queda para el próximo envío");
            say(kKitchenPrintFailed, kMessageTitle, kStyleExclamation);
            continue;
        }
        printed_.push_back(k);
    }
    return length;
}

bool VoidTickets::takeOutPrinted() {
    for (const std::size_t k : printed_)
        if (!removeTicketInPrint(due_, tickets_[k])) {
            platform::log::warning("Anulación: impresa y aún anotada en impresión; el próximo envío de la mesa " +
                                   platform::text::cp1252ToUtf8(tickets_[k].owner) + " la imprime de nuevo");
            return false;
        }
    return true;
}

int VoidTickets::print(const StartCommand& start) {
    const int length = printFiles(start);
    takenOut_ = printed_.empty();
    if (takenOut_) return length;
    platform::data::UnitOfWork unit(data_);
    // A file that refuses the take-out (a full disk) ends the operation
    // there (platform/data/write_failed.h); a ticket another station holds
    // meanwhile is only logged.
    if (!takeOutPrinted()) return length;
    takenOut_ = commitUnit(unit, "anulación impresa") == Committed::Done;
    if (!takenOut_)
        platform::log::warning("Anulación: impresa y aún anotada en impresión; el próximo envío de la mesa " +
                               platform::text::cp1252ToUtf8(tickets_.front().owner) + " la imprime de nuevo");
    return length;
}

std::vector<VoidNotice> VoidTickets::takeNotices() { return std::exchange(notices_, {}); }

std::vector<VoidSlot> removedLineSlots() {
    return {{1, "QV - frmImprimirAnulacion"}, {2, "QV - frmImprimirAnulacion2"}};
}

void tellVoidNotices(platform::forms::Form& form, VoidTickets& tickets) {
    for (const VoidNotice& n : tickets.takeNotices()) showWords(form, n.text, n.title, n.style);
}

int printVoidTickets(platform::forms::Form& form, VoidTickets& tickets) {
    tellVoidNotices(form, tickets);
    // Ended where it was refused: what was said before the refusal is raised
    // as it goes, and the runtime shows it before the refusal, as it was.
    struct SaidBeforeAStop {
        VoidTickets& tickets;
        ~SaidBeforeAStop() {
            if (std::uncaught_exceptions() == 0) return;
            for (const VoidNotice& n : tickets.takeNotices()) platform::operation::notify(n.text, n.title);
        }
    } said{tickets};
    const int length = tickets.print(formStartCommand(form));
    tellVoidNotices(form, tickets);
    return length;
}

}  // namespace forms::common
