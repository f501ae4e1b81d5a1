#include "forms/common/kitchen/ticket_redraw.h"

#include <algorithm>
#include <cstdio>

#include "forms/common/kitchen/kitchen_items.h"
#include "forms/common/kitchen/kitchen_lines.h"
#include "forms/common/kitchen/kitchen_values.h"
#include "forms/common/kitchen/ticket_drawing.h"
#include "forms/common/message_title.h"
#include "forms/common/record_access.h"
#include "platform/log/log.h"
#include "platform/operation/operation.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "records/comandas_impresion.h"
#include "records/pedidos_t.h"

namespace forms::common {
namespace {

using records::PedidosT;

bool carriesLine(const TicketInPrint& ticket, std::string_view key) {
    return std::find(ticket.keys.begin(), ticket.keys.end(), key) != ticket.keys.end();
}

std::optional<TicketDrawing> drawingOf(const TicketInPrint& ticket) {
    if (ticket.drawing.empty()) return std::nullopt;
    return drawingFromImage(ticket.drawing);
}

// The cashier told, once the operation ends, that a ticket goes out as drawn.
void tellNotRedrawn(int printer, std::string_view number, std::string_view owner) {
    char name[64];
    std::snprintf(name, sizeof name, "la comanda %.8s de la impresora %02d", std::string(number).c_str(),
                  printer % 100);
    platform::log::warning("Comanda: " + std::string(name) + " de " +
                           platform::text::cp1252ToUtf8(platform::text::trimRight(owner)) +
                           " no se pudo dibujar de nuevo; sale como se anotó");
    platform::operation::notify(
        {"No se pudo actualizar " + std::string(name) + ": se imprimirá como estaba!", std::string(kMessageTitle)});
}

bool sameMonitor(const std::vector<MonitorEntry>& a, const std::vector<MonitorEntry>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const MonitorEntry& x, const MonitorEntry& y) {
        return x.productCode == y.productCode && x.description == y.description && x.quantityDigits == y.quantityDigits;
    });
}

}  // namespace

TicketRedraw::TicketRedraw(const platform::data::DataContext& data, std::string_view table, std::string_view leaving)
    : data_(data), file_(data, records::ComandasImpresion::file) {
    before_ = ticketsInPrint(data, KitchenSource::Order, table);
    if (!leaving.empty()) {
        std::erase_if(before_.tickets, [&](const TicketInPrint& t) { return !carriesLine(t, leaving); });
        before_.unreadable.clear();
    }
    read_ = (before_.tickets.empty() && before_.unreadable.empty()) || openTicketsInPrint(file_);
}

bool TicketRedraw::drawsAgain(int slot, std::string_view key) const {
    return std::any_of(before_.tickets.begin(), before_.tickets.end(), [&](const TicketInPrint& t) {
        return t.slot == slot && carriesLine(t, key) && drawingOf(t).has_value();
    });
}

// A ticket the operation's table had in print when it began (wherever it is now).
bool TicketRedraw::involved(int slot, int printer, std::string_view number) const {
    const auto same = [&](const auto& t) { return t.slot == slot && t.printer == printer && t.number == number; };
    return std::any_of(before_.tickets.begin(), before_.tickets.end(), same) ||
           std::any_of(before_.unreadable.begin(), before_.unreadable.end(), same);
}

bool TicketRedraw::redraw(const std::vector<std::string>& tables) {
    if (before_.tickets.empty() && before_.unreadable.empty()) return true;
    bool whole = true;
    for (const std::string& table : tables) whole = redrawTable(table) && whole;
    return whole;
}

bool TicketRedraw::redrawTable(const std::string& table) {
    const FoundInPrint found = ticketsInPrint(data_, KitchenSource::Order, table);
    for (const UnreadableTicket& t : found.unreadable)
        if (involved(t.slot, t.printer, t.number)) tellNotRedrawn(t.printer, t.number, t.owner);
    if (found.tickets.empty()) return true;

    const KitchenLines lines = readKitchenLines(data_, KitchenSource::Order, table);
    if (!lines.onFile) return true;
    // The waiter of the order the lines are on now.
    const auto header = findByKey<PedidosT>(data_, table);

    bool whole = true;
    for (const TicketInPrint& t : found.tickets) {
        if (!involved(t.slot, t.printer, t.number)) continue;
        const std::optional<TicketDrawing> drawing = drawingOf(t);
        if (!drawing) {
            tellNotRedrawn(t.printer, t.number, t.owner);
            continue;
        }
        std::vector<KitchenLine> carried;
        for (const KitchenLine& line : lines.lines)
            if (carriesLine(t, line.key)) carried.push_back(line);
        if (carried.empty()) continue;  // its lines gone: settled where they went

        ValueTable values = drawingValues(*drawing);
        const std::string waiter = header ? std::string(header->code(PedidosT::waiterCode))
                                          : std::string(platform::text::trimRight(values.entry(7)));
        fillKitchenPlace(data_, table, waiter, values);
        const std::vector<KitchenItem> items = kitchenItems(data_, carried, drawing->rules);
        const int count = static_cast<int>(items.size());
        if (!kitchenSizeRefusal(drawing->sizes, count).empty() ||
            count > kitchenItemsPerTicket(drawing->sizes.linesPerItem)) {
            tellNotRedrawn(t.printer, t.number, t.owner);
            continue;
        }
        writeKitchenItems(items, 0, items.size(), values);

        TicketInPrint after = t;
        after.tableCode = table;
        after.bytes = ticketBytes(*drawing, values, count);
        after.monitor.clear();
        for (const KitchenItem& item : items)
            if (drawing->rules.monitor && item.monitor) after.monitor.push_back(*item.monitor);
        if (after.bytes == t.bytes && sameMonitor(after.monitor, t.monitor)) continue;
        platform::log::info("Comanda: la comanda " + t.number + " en impresión se dibuja de nuevo para la mesa " +
                            platform::text::cp1252ToUtf8(platform::text::trimRight(table)));
        whole = removeTicketInPrint(file_, t) && recordTicketInPrint(file_, after) && whole;
    }
    return whole;
}

}  // namespace forms::common
