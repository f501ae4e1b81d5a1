// The tickets in print following their lines; see lines_in_print.h.
#include "forms/common/kitchen/lines_in_print.h"

#include <algorithm>
#include <array>

#include "forms/common/record_access.h"
#include "platform/data/failure.h"
#include "platform/data/status.h"
#include "platform/log/log.h"
#include "records/comandas_impresion.h"
#include "records/facturas_r.h"

namespace forms::common {
namespace {

// Keys are compared whole, as stored, so a key must be passed exactly as the line file holds it.
bool carries(const TicketInPrint& ticket, std::string_view key) {
    return std::find(ticket.keys.begin(), ticket.keys.end(), key) != ticket.keys.end();
}

void tellSettled(const TicketInPrint& t) {
    platform::log::info("Comanda: la comanda " + t.number + " ya no lleva renglones; sale de impresión");
}

// Every source other than Order answers with the document lines' file.
std::string_view linesFile(KitchenSource source) {
    return source == KitchenSource::Order ? records::PedidosR::file : records::FacturasR::file;
}

}  // namespace

LinesInPrint::LinesInPrint(const platform::data::DataContext& data, KitchenSource source, std::string_view owner)
    : source_(source), owner_(owner), file_(data, records::ComandasImpresion::file) {
    found_ = ticketsInPrint(data, source, owner);
    for (const UnreadableTicket& t : found_.unreadable) t.tell();
    // With nothing in print, neither the lines are read nor the ticket file opened. The other
    // methods depend on this: their loops over found_ then do nothing and never touch the unopened
    // file_.
    if (found_.tickets.empty() && found_.unreadable.empty()) return;
    const KitchenLines lines = readKitchenLines(data, source, owner);
    // A missing file is remembered by name instead of thrown here, and the ticket file stays
    // unopened. A failed open or read of the lines, by contrast, throws from readKitchenLines.
    if (!lines.onFile) {
        read_ = false;
        unreadFile_ = linesFile(source);
        return;
    }
    // A snapshot for the object's whole life: otherLinesStay judges by the lines as they stood
    // here, not as they stand after later deletions.
    for (const KitchenLine& line : lines.lines) liveKeys_.push_back(line.key);
    if (!openTicketsInPrint(file_)) {
        read_ = false;
        unreadFile_ = records::ComandasImpresion::file;
    }
}

// Each slot is listed once, however many tickets share it: two tickets for slot 2 that both carry
// the key give just 2.
std::vector<int> LinesInPrint::slotsOf(std::string_view key) const {
    std::vector<int> slots;
    for (const TicketInPrint& t : found_.tickets)
        if (carries(t, key) && std::find(slots.begin(), slots.end(), t.slot) == slots.end()) slots.push_back(t.slot);
    return slots;
}

void stopUnread(std::string_view file) {
    stopWith(platform::data::failureOf(platform::data::FailureKind::Read, file, platform::data::Status::NotPresent));
}

void markSent(records::Record<records::PedidosR>& line, const std::vector<int>& slots) {
    using records::PedidosR;
    static constexpr std::array flags{PedidosR::sentFlag1, PedidosR::sentFlag2, PedidosR::sentFlag3,
                                      PedidosR::sentFlag4};
    // Slots run from 1 to 4 and are not checked, so 0 or 5 would index outside the array. Flags of
    // slots not listed keep their value, and only the record in memory changes; writing it is up
    // to the caller.
    for (int slot : slots) line.setDigit(flags[static_cast<std::size_t>(slot - 1)], 1);
}

// A ticket's key counts only if its line was still on file: with keys A and B and only A live, A
// leaving gives false.
bool LinesInPrint::otherLinesStay(const TicketInPrint& ticket, std::string_view key) const {
    return std::any_of(ticket.keys.begin(), ticket.keys.end(), [&](const std::string& k) {
        return k != key && std::find(liveKeys_.begin(), liveKeys_.end(), k) != liveKeys_.end();
    });
}

// A ticket counts if the line itself stays or if another live line holds the ticket back, the same
// test by which lineLeaves keeps a ticket at its old owner. Unlike slotsOf, a slot can appear
// twice here, which is harmless to markSent.
std::vector<int> LinesInPrint::coveredWhenLeaving(std::string_view key, bool lineStays) const {
    std::vector<int> slots;
    for (const TicketInPrint& t : found_.tickets)
        if (carries(t, key) && (lineStays || otherLinesStay(t, key))) slots.push_back(t.slot);
    return slots;
}

// The ticket's records rewritten as `after`, or removed when there is none.
bool LinesInPrint::replace(const TicketInPrint& before, const TicketInPrint* after) {
    // Removal comes first and its failure ends the step, so the old and the new form are never
    // both recorded by this call. A false from the recording means the old records are already
    // gone.
    if (!removeTicketInPrint(file_, before)) return false;
    return after == nullptr || recordTicketInPrint(file_, *after);
}

// Moves all tickets to the new owner, translating their keys. A key without a new name is dropped:
// K1 and K2 with only K1 renamed to N1 leaves N1. A ticket left with no keys is removed.
bool LinesInPrint::handOver(const Destination& to, const std::map<std::string, std::string>& newKeys) {
    bool whole = true;
    for (const TicketInPrint& t : found_.tickets) {
        TicketInPrint moved = t;
        moved.source = to.source;
        moved.owner = to.owner;
        moved.tableCode = to.tableCode;
        moved.keys.clear();
        for (const std::string& key : t.keys)
            if (const auto renamed = newKeys.find(key); renamed != newKeys.end()) moved.keys.push_back(renamed->second);
        if (moved.keys.empty()) tellSettled(t);
        // The call stands before the && so that it runs even after an earlier ticket failed; the
        // other way round, the first failure would skip the rest.
        whole = replace(t, moved.keys.empty() ? nullptr : &moved) && whole;
    }
    // Unreadable tickets are moved by source and owner alone; no table code or renamed keys are
    // passed for them.
    for (const UnreadableTicket& t : found_.unreadable)
        whole = moveUnreadableTicket(file_, t, to.source, to.owner) && whole;
    return whole;
}

bool LinesInPrint::lineLeaves(std::string_view key, bool lineStays, const std::optional<Destination>& to,
                              std::string_view newKey) {
    bool whole = true;
    for (const TicketInPrint& t : found_.tickets) {
        if (!carries(t, key) || lineStays) continue;  // it covers the unit that went
        TicketInPrint after = t;
        // The ticket stays with its old owner and loses just this key: A leaving A and B, with B
        // live, leaves B.
        if (otherLinesStay(t, key)) {
            after.keys.erase(std::remove(after.keys.begin(), after.keys.end(), key), after.keys.end());
            whole = replace(t, &after) && whole;
        } else if (to) {
            // No other live line holds the ticket, so it follows the line to its destination. Its
            // key list becomes the new key alone, which also drops keys of lines no longer on
            // file.
            after.source = to->source;
            after.owner = to->owner;
            after.tableCode = to->tableCode;
            after.keys = {std::string(newKey)};
            whole = replace(t, &after) && whole;
        } else {
            // The line goes nowhere and was the last live one, so the ticket has nothing left to
            // mark and its records are removed.
            tellSettled(t);
            whole = replace(t, nullptr) && whole;
        }
    }
    return whole;
}

}  // namespace forms::common
