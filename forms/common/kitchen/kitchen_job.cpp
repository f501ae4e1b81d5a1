#include "forms/common/commit_outcome.h"
#include "forms/common/kitchen/kitchen_job.h"

#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "forms/common/counters.h"
#include "forms/common/done_before_failure.h"
#include "forms/common/file_problem.h"
#include "forms/common/kitchen/lines_in_print.h"
#include "forms/common/kitchen/kitchen_in_print.h"
#include "forms/common/kitchen/kitchen_monitor.h"
#include "forms/common/kitchen/kitchen_print.h"
#include "forms/common/kitchen/ticket_drawing.h"
#include "forms/common/message_title.h"
#include "forms/common/order/order_held.h"
#include "forms/common/printing/print_command.h"
#include "forms/common/printing/print_output.h"
#include "forms/common/printing/print_reads.h"
#include "forms/common/record_access.h"
#include "forms/common/tables/table_hold.h"
#include "platform/data/unit_of_work.h"
#include "platform/forms/message.h"
#include "platform/log/log.h"
#include "platform/operation/operation.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "records/comandas_impresion.h"

namespace forms::common {
namespace {

using platform::forms::kStyleExclamation;
using platform::forms::kStyleStop;
using records::Impresoras;

constexpr int kLastPrinter = 20;

// What a send has done, told before a failure that follows it in the same
// action: "Comanda 00000123 grabada, se imprime en el próximo envío" once
// its tickets are recorded in print (a ticket in print prints with the
// table's next send), "Comandas 00000123, 00000124 impresas" once they
// printed, before their lines are marked, and "Comandas 00000123, 00000124
// enviadas" once their lines are marked.
enum class TicketsDone { Recorded, Printed, Sent };

void tellTicketsDone(const std::vector<const TicketInPrint*>& tickets, TicketsDone done) {
    const bool one = tickets.size() == 1;
    std::string subject = one ? "Comanda" : "Comandas";
    for (std::size_t i = 0; i < tickets.size(); ++i) subject += (i == 0 ? " " : ", ") + tickets[i]->number;
    switch (done) {
        case TicketsDone::Recorded:
            return tellFailuresAfterDone(
                subject, one ? "grabada, se imprime en el próximo envío" : "grabadas, se imprimen en el próximo envío");
        case TicketsDone::Printed: return tellFailuresAfterDone(subject, one ? "impresa" : "impresas");
        case TicketsDone::Sent: return tellFailuresAfterDone(subject, one ? "enviada" : "enviadas");
    }
}

std::string printerKey(int printerCode) {
    std::string key = std::to_string(printerCode % 100);
    return (key.size() < 2 ? "00" : "0") + key;
}

bool pending(const KitchenLine& line, int slot) { return line.kitchenFlag == 1 && line.slot(slot).sent == 0; }

// A printer to visit, with the line it is limited to (one-ticket-per-line
// mode) and its counter; a negative code is a printer outside 01-20, told in
// turn.
struct Visit {
    int code;
    std::string lineNumber;
    int counter;
};

// The printers to visit for the slot's pending lines not already in print, in order.
std::vector<Visit> visitsOf(const KitchenLines& read, int slot, bool perLine, const std::set<std::string>& inPrint) {
    std::vector<Visit> visits;
    if (perLine) {
        for (const KitchenLine& line : read.lines)
            if (pending(line, slot) && line.slot(slot).printer != 0 && !inPrint.contains(line.key))
                visits.push_back({line.slot(slot).printer % 100, line.lineNumber, 1});
        return visits;
    }
    std::map<int, int> counts;
    for (const KitchenLine& line : read.lines)
        if (pending(line, slot) && line.slot(slot).printer > 0 && !inPrint.contains(line.key))
            ++counts[line.slot(slot).printer];
    for (const auto& [code, n] : counts) {
        if (code > kLastPrinter) {
            platform::log::warning("Comanda: impresora " + std::to_string(code) + " fuera de 01-20; " +
                                   std::to_string(n) + " renglones quedan pendientes");
            visits.push_back({-code, {}, 0});
            continue;
        }
        visits.push_back({code, {}, kitchenCounterFor(code)});
    }
    return visits;
}

}  // namespace

KitchenJob::KitchenJob(const platform::data::DataContext& data, const platform::data::StationPaths& paths,
                       platform::data::IndexedFile& printers, const KitchenJobSetup& setup, KitchenJobHooks& hooks)
    : data_(data),
      paths_(paths),
      printers_(printers),
      setup_(setup),
      hooks_(hooks),
      values_(kKitchenEntries, kKitchenEntryWidth),
      ticketsInPrint_(data, records::ComandasImpresion::file) {}

void KitchenJob::run(const std::vector<int>& slots) {
    TableHold hold(data_);
    if (setup_.source == KitchenSource::Order) {
        auto taken = hold.take(setup_.tableCode);
        if (taken == TableHold::Result::FileCreated) taken = hold.take(setup_.tableCode);
        if (taken == TableHold::Result::HeldElsewhere) {
            platform::log::info("Comanda: la mesa " + platform::text::cp1252ToUtf8(setup_.tableCode) +
                                " la tiene otra estación; sus comandas quedan para ella");
            return;
        }
        if (taken != TableHold::Result::Held)
            platform::log::warning("Comanda: no se pudo bloquear la mesa " +
                                   platform::text::cp1252ToUtf8(setup_.tableCode) + "; se envía sin bloqueo");
    }
    for (int slot : slots)
        if (pass(slot) == Step::End) return;
}

// A pass in two units around the prints: the first draws every ticket's
// number and records the tickets in print; then each ticket (those a
// stopped station left in print first) is written and printed; the second
// unit marks the lines of every ticket printed, writes their monitor
// records and takes them out of print. Messages raised while a unit is open
// are shown once it has ended; a kitchen display's ticket (its own writes
// and messages) goes out before the first unit.
KitchenJob::Step KitchenJob::pass(int slot) {
    // An order's lines due on the slot are held with its header before they
    // are read for the tickets, until their marks are written: a record
    // another station holds stops the send here, before any ticket prints
    // whose lines could not be marked. A pass with no line due holds nothing.
    KitchenLines read = readKitchenLines(data_, setup_.source, setup_.owner);
    std::optional<OrderHeld> held;
    if (setup_.source == KitchenSource::Order &&
        std::any_of(read.lines.begin(), read.lines.end(), [&](const KitchenLine& l) { return pending(l, slot); })) {
        held.emplace(data_, setup_.owner);
        if (!held->held()) {
            // Outside an operation nothing is thrown: told as marks refused.
            say(Words(markRefusedMessage(setup_.source)), kStyleExclamation);
            return Step::End;
        }
        read = readKitchenLines(data_, setup_.source, setup_.owner);
    }
    FoundInPrint waiting = ticketsInPrint(data_, setup_.source, setup_.owner, slot);
    if (setup_.source == KitchenSource::Order) {
        FoundInPrint issued = documentTicketsOfTable(data_, setup_.tableCode, slot);
        for (TicketInPrint& t : issued.tickets) waiting.tickets.push_back(std::move(t));
    }
    // The table's void tickets still due print with its order's or its
    // document's send (void_tickets.h).
    if (!platform::text::isBlank(setup_.tableCode)) {
        FoundInPrint voids = ticketsInPrint(data_, KitchenSource::Void, setup_.tableCode, slot);
        for (TicketInPrint& t : voids.tickets) waiting.tickets.push_back(std::move(t));
        for (const UnreadableTicket& t : voids.unreadable) t.tell();
    }
    std::vector<TicketInPrint> tickets = std::move(waiting.tickets);
    inPrint_.clear();
    for (const TicketInPrint& t : tickets) {
        inPrint_.insert(t.keys.begin(), t.keys.end());
        platform::log::info("Comanda: impresora " + printerKey(t.printer) + ", la comanda " + t.number +
                            " quedó sin marcar; se imprime de nuevo");
    }

    if (!read.onFile) return Step::End;
    // A ticket that cannot be read back keeps its printer's lines of the
    // slot in print: none of them is drawn again under another number.
    for (const UnreadableTicket& t : waiting.unreadable) {
        t.tell();
        for (const KitchenLine& line : read.lines)
            if (pending(line, slot) && line.slot(slot).printer % 100 == t.printer % 100) inPrint_.insert(line.key);
    }
    if (!waiting.unreadable.empty()) hooks_.notice(kKitchenPrintFailed, kStyleExclamation);
    const std::vector<Visit> visits = visitsOf(read, slot, setup_.perLine, inPrint_);

    // Kitchen displays first, outside any unit.
    std::vector<Visit> printing;
    for (const Visit& v : visits) {
        if (v.code > 0 && setup_.displays) {
            const ReadResult found = readPrinter(v.code);
            if (found == ReadResult::Found) {
                const records::Record<Impresoras> record(printers_.record());
                const KitchenJobHooks::Printer printerRecord(record.bytes());
                if (printerRecord.digit(Impresoras::kitchenDisplayFlag) == 1) {
                    if (!hooks_.displayTicket(printerRecord, v.code, slot)) return Step::End;
                    continue;
                }
            }
        }
        printing.push_back(v);
    }

    // Each printer's lines, read before the first unit; then the first unit:
    // every ticket's number and its record in print.
    Step step = Step::Next;
    {
        const Holding holding(*this);
        std::vector<PrinterWork> work;
        std::set<std::string> claimed = inPrint_;
        Step prepared = Step::Next;
        for (const Visit& v : printing) {
            prepared = prepare(v.code, slot, v.lineNumber, v.counter, read, claimed, work);
            if (prepared == Step::End) break;
        }
        // Opened only for a pass with tickets: a file that failed ends the
        // send in its open; any other refusal is told at the first ticket.
        if (!work.empty() || !tickets.empty()) (void)openTicketsInPrint(ticketsInPrint_);
        platform::data::UnitOfWork unit(data_);
        refusedByFile_ = false;
        const std::size_t before = tickets.size();
        for (const PrinterWork& w : work) {
            step = printer(w, slot, tickets);
            if (step == Step::End) break;
        }
        if (prepared == Step::End) step = Step::End;
        // A unit a file refused (a full disk) is committed too: it writes
        // nothing, and its failure becomes the operation's, told here.
        if (tickets.size() > before || refusedByFile_) {
            const Committed done = commitUnit(unit, "Comanda: comandas anotadas en impresión");
            // On file or not, or refused: nothing is printed, the send ends,
            // and the station has told the cashier.
            if (toldByStation(done)) return Step::End;
            if (done == Committed::Done) {
                std::vector<const TicketInPrint*> recorded;
                for (std::size_t i = before; i < tickets.size(); ++i) recorded.push_back(&tickets[i]);
                tellTicketsDone(recorded, TicketsDone::Recorded);
            }
        }
    }

    // The prints, then the second unit. Once a ticket printed, a failure
    // that follows says so first.
    std::vector<const TicketInPrint*> printed;
    for (const TicketInPrint& t : tickets)
        if (printTicket(t)) printed.push_back(&t);
    if (printed.empty()) return step;
    tellTicketsDone(printed, TicketsDone::Printed);
    if (markPrinted(printed) == Step::End) return Step::End;
    return step;
}

KitchenJob::Step KitchenJob::prepare(int printerCode, int slot, const std::string& lineNumber, int counter,
                                     const KitchenLines& read, std::set<std::string>& claimed,
                                     std::vector<PrinterWork>& work) {
    PrinterWork w;
    w.code = printerCode;
    w.counter = counter;
    if (printerCode < 0) {
        w.missing = true;
        work.push_back(std::move(w));
        return Step::Next;
    }
    const ReadResult found = readPrinter(printerCode);
    if (found == ReadResult::NoFile) {
        platform::log::warning("Comanda: no se pudo leer IMPRESORAS; la comanda termina");
        stopUnread(Impresoras::file);
    }
    if (found == ReadResult::Missing) {
        w.missing = true;
        work.push_back(std::move(w));
        return Step::Next;
    }
    w.record = records::Record<Impresoras>(printers_.record());
    const KitchenJobHooks::Printer printerRecord(w.record.bytes());
    std::vector<KitchenLine> taken;
    for (const KitchenLine& line : read.lines) {
        if (line.slot(slot).sent == 1 || claimed.contains(line.key)) continue;
        const bool chosen = lineNumber.empty() ? line.slot(slot).printer == printerCode : line.lineNumber == lineNumber;
        if (chosen) taken.push_back(line);
    }
    for (const KitchenLine& line : taken) claimed.insert(line.key);
    w.rules = hooks_.itemRules(printerRecord);
    w.items = kitchenItems(data_, taken, w.rules);
    // The tickets' header is read now, before the unit, not with the data's
    // turn held; every ticket of the printer starts from it. A printer with
    // nothing to print has no ticket and reads none.
    w.header.clear();
    if (!w.items.empty() && !hooks_.fillHeader(w.header, printerRecord)) return Step::End;
    work.push_back(std::move(w));
    return Step::Next;
}

KitchenJob::Step KitchenJob::printer(const PrinterWork& work, int slot, std::vector<TicketInPrint>& tickets) {
    if (work.missing) {
        say(kKitchenPrinterMissing, kStyleExclamation);
        return Step::Next;
    }
    const KitchenJobHooks::Printer printerRecord(work.record.bytes());
    const std::size_t perTicket = static_cast<std::size_t>(
        kitchenItemsPerTicket(kitchenSizes(setup_.deskRecord).linesPerItem));
    for (std::size_t first = 0; first < work.items.size(); first += perTicket) {
        const Step step = ticket(work, printerRecord, slot, first, std::min(perTicket, work.items.size() - first),
                                 tickets);
        if (step == Step::End) return Step::End;
    }
    return Step::Next;
}

// One ticket built inside the pass's first unit: its number drawn, its
// bytes rendered and the ticket recorded in print.
KitchenJob::Step KitchenJob::ticket(const PrinterWork& work, const KitchenJobHooks::Printer& printer, int slot,
                                    std::size_t first, std::size_t count, std::vector<TicketInPrint>& tickets) {
    const int printerCode = work.code;
    const int counter = work.counter;
    const std::vector<KitchenItem>& items = work.items;
    const KitchenItemRules& rules = work.rules;
    values_ = work.header;
    writeKitchenItems(items, first, count, values_);
    const KitchenSizes sizes = kitchenSizes(setup_.deskRecord);
    if (const auto refusal = kitchenSizeRefusal(sizes, static_cast<int>(count)); !refusal.empty()) {
        say(refusal, kStyleExclamation);
        return Step::End;
    }
    const CounterDraw draw = drawCounter(data_, CounterKind::Kitchen, counter);
    if (!draw.drawn()) {
        say(counterMessage(draw.result), kStyleStop);
        return Step::End;
    }
    hooks_.fillNumber(values_, draw.number);

    TicketInPrint t;
    t.source = setup_.source;
    t.owner = setup_.owner;
    t.slot = slot;
    t.printer = printerCode;
    t.number = draw.number;
    t.tableCode = setup_.tableCode;
    t.fileName = kitchenTicketName(setup_.desk, printerCode, draw.number).value_or(std::string());
    for (std::size_t k = first; k < first + count; ++k) {
        t.keys.insert(t.keys.end(), items[k].keys.begin(), items[k].keys.end());
        if (rules.monitor && items[k].monitor) t.monitor.push_back(*items[k].monitor);
    }
    // Its drawing stays with it in print, so that a move or a change of its
    // lines meanwhile draws it again (ticket_redraw.h).
    const TicketDrawing drawing = ticketDrawing(values_, rules, sizes, setup_.templates, printerHeadings(printer));
    t.bytes = ticketBytes(drawing, values_, static_cast<int>(count));
    t.drawing = drawingImage(drawing);
    if (t.fileName.empty() || !recordTicketInPrint(ticketsInPrint_, t)) {
        platform::log::warning("Comanda: impresora " + printerKey(printerCode) + ", no se pudo anotar la comanda " +
                               t.number + "; sus renglones quedan pendientes");
        // A refusal of the file (a full disk) dooms the unit: no ticket
        // more is drawn, and its commit tells the failure.
        if (platform::data::isFailure(ticketsInPrint_.last().status)) {
            refusedByFile_ = true;
            return Step::End;
        }
        say(kKitchenPrintFailed, kStyleExclamation);
        return Step::Next;
    }
    inPrint_.insert(t.keys.begin(), t.keys.end());
    tickets.push_back(std::move(t));
    return Step::Next;
}

// A printer's record into the printer file's area. A read of the file that
// failed has ended the send in the data layer: the send's units would
// commit nothing after it. Failed is left for a missing file.
ReadResult KitchenJob::readPrinter(int printerCode) {
    return LEERIMPRESORA(printers_, printerKey(printerCode), StatusRule::value(1));
}

// The ticket's file written whole and printed by its printer's command;
// false, with its message, when either failed (the ticket stays in print).
bool KitchenJob::printTicket(const TicketInPrint& ticket) {
    const ReadResult found = readPrinter(ticket.printer);
    if (found == ReadResult::NoFile) stopUnread(Impresoras::file);
    if (found != ReadResult::Found) {
        hooks_.notice(Words(kKitchenPrinterMissing), kStyleExclamation);
        return false;
    }
    const records::Record<Impresoras> record(printers_.record());
    if (!writeWholeFile(paths_, ticket.fileName, ticketFileLines(ticket))) {
        platform::log::warning("Comanda: impresora " + printerKey(ticket.printer) + ", no se pudo grabar " +
                               platform::text::cp1252ToUtf8(ticket.fileName));
        hooks_.notice(kKitchenPrintFailed, kStyleExclamation);
        return false;
    }
    return printFile(KitchenJobHooks::Printer(record.bytes()), ticket.fileName, ticket.source == KitchenSource::Void);
}

// The second unit: the lines of every ticket printed marked sent, their
// kitchen-monitor records, the tickets out of print. A refused mark or
// monitor record rolls the unit back and ends the send, told: those tickets
// stay in print and the table's next send prints them again, as they are
// (a failure of a file dooms the action, so that its leaving stops there).
KitchenJob::Step KitchenJob::markPrinted(const std::vector<const TicketInPrint*>& printed) {
    Step step = Step::Next;
    const Holding holding(*this);
    // A monitor record's number is drawn after the marks are written: the
    // counters record is taken first, waiting with nothing written.
    const bool monitored = std::any_of(printed.begin(), printed.end(),
                                       [](const TicketInPrint* t) { return !t->monitor.empty(); });
    const CountersHeld counters(data_, monitored);
    if (!counters.ok()) {
        say(counterMessage(counters.result()), kStyleStop);
        return Step::End;
    }
    platform::data::UnitOfWork unit(data_);
    // What the files refused of a record of their own (a line or a ticket
    // another station holds), in the send's own words; a refusal of a file
    // (a full disk) dooms the unit instead, told by its commit.
    std::vector<std::pair<std::string_view, int>> refusals;
    bool whole = true;
    bool fileRefused = false;  // the unit is doomed
    const auto refusedBy = [&](platform::data::Status status) {
        whole = false;
        if (platform::data::isFailure(status)) fileRefused = true;
    };
    // Every ticket of a pass is of the pass's slot: their lines are marked
    // in one go for each file (a table's pass may print the tickets its
    // documents left in print), the lines' file opened once.
    for (const KitchenSource source : {KitchenSource::Order, KitchenSource::Document}) {
        std::vector<std::string> keys;
        for (const TicketInPrint* ticket : printed)
            if (ticket->source == source) keys.insert(keys.end(), ticket->keys.begin(), ticket->keys.end());
        if (keys.empty()) continue;
        const bool marked = markKitchenLines(data_, source, printed.front()->slot, keys,
                                             [&](const platform::data::FileOutcome& o) {
                                                 refusals.emplace_back(markRefusedMessage(source), kStyleExclamation);
                                                 refusedBy(o.status);
                                             });
        if (!marked) {
            platform::log::warning("Comanda: no se pudieron marcar los renglones enviados");
            say(Words(markRefusedMessage(source)), kStyleExclamation);
            return Step::End;
        }
    }
    for (const TicketInPrint* ticket : printed) {
        if (!ticket->monitor.empty()) {
            const MonitorOutcome monitor = writeMonitorRecord(data_, ticket->monitor, ticket->tableCode,
                                                              hooks_.timeOfDay());
            if (monitor.result == MonitorWrite::NotDrawn) {
                say(counterMessage(monitor.draw), kStyleStop);
                return Step::End;
            }
            if (monitor.result == MonitorWrite::NotWritten) {
                refusals.emplace_back(kMonitorNotWritten, kStyleStop);
                refusedBy(monitor.status);
            }
        }
        if (!removeTicketInPrint(ticketsInPrint_, *ticket)) refusedBy(ticketsInPrint_.last().status);
    }
    // A doomed unit is committed too: it writes nothing, and its failure
    // becomes the operation's, in the one shape.
    if (whole || fileRefused) {
        const Committed done = commitUnit(unit, "Comanda: marcas de los renglones de las comandas impresas");
        if (done == Committed::Done) {
            tellTicketsDone(printed, TicketsDone::Sent);
            return step;
        }
        // The marks are on file or not: the send ends there, as the station
        // writes no more; the station has told the cashier.
        if (toldByStation(done)) return Step::End;
        refusals.assign(1, {markRefusedMessage(printed.front()->source), kStyleExclamation});
    }
    // The tickets printed stay in print, their lines pending: the send stops
    // here and tells it, so that nothing of this action prints them again;
    // the table's next send does (at least once, never lost).
    platform::log::warning("Comanda: comandas impresas y sin marcar; quedan para imprimirse de nuevo");
    // Lines gone or changed under the marks: a table whose lock this
    // station lost is told first.
    stopIfTableLostNow(data_);
    for (const auto& [text, style] : refusals) say(Words(text), style);
    return Step::End;
}

void KitchenJob::say(const Words& words, int style) {
    if (holding_) held_.emplace_back(words, style);
    else hooks_.notice(words, style);
}

KitchenJob::Holding::Holding(KitchenJob& job) : job_(job), unwinding_(std::uncaught_exceptions()) {
    job_.holding_ = true;
}

KitchenJob::Holding::~Holding() noexcept(false) {
    job_.holding_ = false;
    const auto held = std::exchange(job_.held_, {});
    if (std::uncaught_exceptions() > unwinding_) {
        for (const auto& message : held) platform::operation::notify(message.first, std::string(kMessageTitle));
        return;
    }
    for (const auto& [words, style] : held) job_.hooks_.notice(words, style);
}

// Runs the ticket's command (or the fixed firm's two) to its end; false,
// with its message, when it was refused or did not end with 0.
bool KitchenJob::printFile(const KitchenJobHooks::Printer& printer, const std::string& fileName, bool voidTicket) {
    // A void ticket goes by the printer's own command, as it does when issued.
    const bool fixedFirm = setup_.fixedFirm && !voidTicket;
    const bool after = setup_.afterText && !fixedFirm && !voidTicket;
    const auto command = composePrinterCommand(printer.text(Impresoras::commandBefore), fileName,
                                               after ? printer.text(Impresoras::commandAfter) : std::string_view{},
                                               kKitchenCommandWidth);
    hooks_.storeCommandLengths(command.beforeLength, after ? command.afterLength : command.beforeLength);
    if (!command.fits) {
        hooks_.notice(kInvalidCommands, kStyleExclamation);
        return false;
    }
    std::vector<std::string> lines{command.line};
    if (fixedFirm) lines = {"PRINT /D:LPT2 " + fileName, "PRINT /D:LPT3 " + fileName};
    for (const std::string& line : lines) {
        const int exit = hooks_.runAndWait(line);
        if (exit != 0) {
            platform::log::warning("Comanda: impresora " + std::string(printer.code(Impresoras::printerCode)) +
                                   ", archivo " + platform::text::cp1252ToUtf8(fileName) + ", valor de salida " +
                                   std::to_string(exit));
            hooks_.notice(kKitchenPrintFailed, kStyleExclamation);
            return false;
        }
    }
    return true;
}

}  // namespace forms::common
