#include "forms/common/kitchen/kitchen_job.h"

#include <map>

#include "forms/common/counters.h"
#include "forms/common/kitchen/kitchen_monitor.h"
#include "forms/common/kitchen/kitchen_print.h"
#include "forms/common/printing/print_command.h"
#include "forms/common/printing/print_output.h"
#include "forms/common/printing/print_reads.h"
#include "forms/common/tables/table_hold.h"
#include "platform/forms/message.h"
#include "platform/log/log.h"
#include "platform/text/cp1252.h"

namespace forms::common {
namespace {

using platform::forms::kStyleExclamation;
using platform::forms::kStyleStop;
using records::Impresoras;

constexpr int kLastPrinter = 20;

std::string printerKey(int printerCode) {
    std::string key = std::to_string(printerCode % 100);
    return (key.size() < 2 ? "00" : "0") + key;
}

bool pending(const KitchenLine& line, int slot) { return line.kitchenFlag == 1 && line.slot(slot).sent == 0; }

}  // namespace

KitchenJob::KitchenJob(const platform::data::DataContext& data, const platform::data::StationPaths& paths,
                       platform::data::IndexedFile& printers, const KitchenJobSetup& setup, KitchenJobHooks& hooks)
    : data_(data), paths_(paths), printers_(printers), setup_(setup), hooks_(hooks),
      values_(kKitchenEntries, kKitchenEntryWidth) {}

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

KitchenJob::Step KitchenJob::pass(int slot) {
    const KitchenLines read = readKitchenLines(data_, setup_.source, setup_.owner);
    if (!read.read) return Step::End;
    if (setup_.perLine) {
        for (const KitchenLine& line : read.lines) {
            if (!pending(line, slot) || line.slot(slot).printer == 0) continue;
            if (printer(line.slot(slot).printer % 100, slot, line.lineNumber, 1) == Step::End) return Step::End;
        }
        return Step::Next;
    }
    std::map<int, int> counts;
    for (const KitchenLine& line : read.lines)
        if (pending(line, slot) && line.slot(slot).printer > 0) ++counts[line.slot(slot).printer];
    for (const auto& [code, n] : counts) {
        if (code > kLastPrinter) {
            platform::log::warning("Comanda: impresora " + std::to_string(code) + " fuera de 01-20; " +
                                   std::to_string(n) + " renglones quedan pendientes");
            hooks_.notice(kKitchenPrinterMissing, kStyleExclamation);
            continue;
        }
        if (printer(code, slot, {}, kitchenCounterFor(code)) == Step::End) return Step::End;
    }
    return Step::Next;
}

KitchenJob::Step KitchenJob::printer(int printerCode, int slot, const std::string& lineNumber, int counter) {
    const ReadResult found = LEERIMPRESORA(printers_, printerKey(printerCode), StatusRule::value(1));
    if (found == ReadResult::Failed) {
        platform::log::warning("Comanda: no se pudo leer IMPRESORAS; la comanda termina");
        return Step::End;
    }
    if (found == ReadResult::Missing) {
        hooks_.notice(kKitchenPrinterMissing, kStyleExclamation);
        return Step::Next;
    }
    const records::Record<Impresoras> record(printers_.record());
    const KitchenJobHooks::Printer printerRecord(record.bytes());
    if (setup_.displays && printerRecord.digit(Impresoras::kitchenDisplayFlag) == 1)
        return hooks_.displayTicket(printerRecord, printerCode, slot) ? Step::Next : Step::End;

    const KitchenLines read = readKitchenLines(data_, setup_.source, setup_.owner);
    if (!read.read) return Step::End;
    std::vector<KitchenLine> taken;
    for (const KitchenLine& line : read.lines) {
        if (line.slot(slot).sent == 1) continue;
        const bool chosen = lineNumber.empty() ? line.slot(slot).printer == printerCode : line.lineNumber == lineNumber;
        if (chosen) taken.push_back(line);
    }
    const KitchenItemRules rules = hooks_.itemRules(printerRecord);
    const std::vector<KitchenItem> items = kitchenItems(data_, taken, rules);
    const std::size_t perTicket =
        static_cast<std::size_t>(kitchenItemsPerTicket(kitchenSizes(setup_.deskRecord).linesPerItem));
    for (std::size_t first = 0; first < items.size(); first += perTicket) {
        const Step step = ticket(printerRecord, printerCode, slot, items, first,
                                 std::min(perTicket, items.size() - first), counter, rules);
        if (step == Step::End) return Step::End;
    }
    return Step::Next;
}

KitchenJob::Step KitchenJob::ticket(const KitchenJobHooks::Printer& printer, int printerCode, int slot,
                                    const std::vector<KitchenItem>& items, std::size_t first, std::size_t count,
                                    int counter, const KitchenItemRules& rules) {
    values_.clear();
    if (!hooks_.fillHeader(values_, printer)) return Step::End;
    writeKitchenItems(items, first, count, values_);

    const CounterDraw draw = drawCounter(data_, CounterKind::Kitchen, counter);
    if (!draw.drawn()) {
        hooks_.notice(kitchenCounterMessage(draw.result), kStyleStop);
        return Step::End;
    }
    hooks_.fillNumber(values_, draw.number);
    const KitchenSizes sizes = kitchenSizes(setup_.deskRecord);
    if (const auto refusal = kitchenSizeRefusal(sizes, static_cast<int>(count)); !refusal.empty()) {
        hooks_.notice(refusal, kStyleExclamation);
        return Step::End;
    }
    const auto fileName = kitchenTicketName(setup_.desk, printerCode, draw.number);
    const PrinterHeadings headings = printerHeadings(printer);
    const KitchenRender render{setup_.templates, values_, kitchenCodes(), headings, {}};
    if (!fileName || !writeWholeFile(paths_, *fileName, kitchenTicketLines(render, sizes, static_cast<int>(count)))) {
        platform::log::warning("Comanda: impresora " + printerKey(printerCode) + ", no se pudo grabar " +
                               platform::text::cp1252ToUtf8(fileName.value_or(setup_.desk)));
        hooks_.notice(kKitchenPrintFailed, kStyleExclamation);
        return Step::Next;
    }
    if (!printFile(printer, *fileName)) return Step::Next;

    std::vector<std::string> keys;
    std::vector<MonitorEntry> entries;
    for (std::size_t k = first; k < first + count; ++k) {
        keys.insert(keys.end(), items[k].keys.begin(), items[k].keys.end());
        if (items[k].monitor) entries.push_back(*items[k].monitor);
    }
    const bool marked = markKitchenLines(data_, setup_.source, slot, keys, [&] {
        hooks_.notice(markRefusedMessage(setup_.source), kStyleExclamation);
    });
    if (!marked) {
        platform::log::warning("Comanda: no se pudieron marcar los renglones enviados");
        return Step::End;
    }
    if (!rules.monitor || entries.empty()) return Step::Next;
    const MonitorOutcome monitor = writeMonitorRecord(data_, entries, setup_.tableCode, hooks_.timeOfDay());
    if (monitor.result == MonitorWrite::NotDrawn) {
        hooks_.notice(kitchenCounterMessage(monitor.draw), kStyleStop);
        return Step::End;
    }
    if (monitor.result == MonitorWrite::NotWritten) hooks_.notice(kMonitorNotWritten, kStyleStop);
    return Step::Next;
}

// Runs the ticket's command (or the fixed firm's two) to its end; false,
// with its message, when it was refused or did not end with 0.
bool KitchenJob::printFile(const KitchenJobHooks::Printer& printer, const std::string& fileName) {
    const bool after = setup_.afterText && !setup_.fixedFirm;
    const auto command =
        composePrinterCommand(printer.text(Impresoras::commandBefore), fileName,
                              after ? printer.text(Impresoras::commandAfter) : std::string_view{}, kKitchenCommandWidth);
    hooks_.storeCommandLengths(command.beforeLength, after ? command.afterLength : command.beforeLength);
    if (!command.fits) {
        hooks_.notice(kInvalidCommands, kStyleExclamation);
        return false;
    }
    std::vector<std::string> lines{command.line};
    if (setup_.fixedFirm) lines = {"PRINT /D:LPT2 " + fileName, "PRINT /D:LPT3 " + fileName};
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
