// The tickets in print of one table's order or one document, for the
// operations that take lines away from it: the issue of the document, a
// whole-order move, a unit move, a line deletion or void, a reopen.
//
// A ticket in print carries the keys of the lines it was drawn for and is
// found by the table or document that owns them. When the lines go, the
// ticket goes with them, in the operation's own unit of work, so that it
// prints where they are now, once, under its number and with its bytes,
// and never for whoever sits at the table next:
//
//   - every line goes (the issue, a whole-order move, a reopen): every
//     ticket is handed over to the new owner, its keys renamed to the lines'
//     new keys (handOver);
//   - one line goes to another table (a unit move): a ticket that still
//     carries other lines of the table, or the line itself when only a unit
//     of it went, stays and covers the moved line there, which is written
//     already sent on that slot (unless the ticket is drawn again for what
//     stays, ticket_redraw.h); a ticket left with no other line goes with
//     the line (coveredWhenLeaving, lineLeaves);
//   - a line is deleted: it comes off its tickets, and a ticket left with
//     no line is settled (taken out of print); one that keeps other lines
//     is drawn again for them by the deletion (ticket_redraw.h), so the
//     kitchen never gets the deleted dish and no void ticket is owed for it
//     (lineLeaves without a destination).
//
// A ticket that cannot be read back travels whole with a handover (its
// records re-keyed as they are) and otherwise stays where it is; it is
// logged by name each time. Everything is read when the object is made,
// before the operation's unit; the changes are written inside it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/common/kitchen/kitchen_in_print.h"
#include "forms/common/kitchen/kitchen_lines.h"
#include "platform/data/data_context.h"
#include "platform/data/indexed_file.h"
#include "records/pedidos_r.h"
#include "records/record.h"

namespace forms::common {

// Ends the operation with a file it requires that was not there (a
// LinesInPrint's unreadFile(), COMANDAS-IMPRESION for a TicketRedraw that
// did not read), in the data layer's one failure value: "Problemas al leer
// COMANDAS-IMPRESION: archivo no existe (35)!".
[[noreturn]] void stopUnread(std::string_view file);

// The order line's sent flags of `slots` (1..4) set to 1.
void markSent(records::Record<records::PedidosR>& line, const std::vector<int>& slots);

class LinesInPrint {
public:
    // Where lines go: their new source, owner and table (for the monitor).
    struct Destination {
        KitchenSource source = KitchenSource::Order;
        std::string owner;
        std::string tableCode;
    };

    // Reads the owner's tickets in print, on every slot, and when there are
    // any the owner's lines, and opens COMANDAS-IMPRESION for the changes.
    LinesInPrint(const platform::data::DataContext& data, KitchenSource source, std::string_view owner);

    // False: the owner's lines file is missing while tickets in print carry
    // its lines, or COMANDAS-IMPRESION did not open for the changes: the
    // operation must not go on. A file that cannot be read throws ReadFailed.
    bool read() const { return read_; }
    // The file that was not there, for stopUnread.
    std::string_view unreadFile() const { return unreadFile_; }

    // The slots (1..4) on which line `key` is on a ticket in print.
    std::vector<int> slotsOf(std::string_view key) const;
    // The slots on which a ticket staying behind covers line `key` once it
    // has gone to another owner (all of it, or one unit: `lineStays`).
    std::vector<int> coveredWhenLeaving(std::string_view key, bool lineStays) const;

    // Inside the caller's unit. False when a record was refused: the unit
    // must not commit.
    // Every ticket handed to `to`, each key renamed by `newKeys`; a key
    // without a new name is of a line already gone and is dropped, and a
    // ticket left with no key is taken out of print.
    bool handOver(const Destination& to, const std::map<std::string, std::string>& newKeys);
    // Line `key` leaving the owner: to `to` under `newKey` (a move), or
    // deleted (no destination). Nothing changes when only a unit of it went
    // (`lineStays`): its tickets stay and cover that unit.
    bool lineLeaves(std::string_view key, bool lineStays, const std::optional<Destination>& to,
                    std::string_view newKey = {});

private:
    bool otherLinesStay(const TicketInPrint& ticket, std::string_view key) const;
    bool replace(const TicketInPrint& before, const TicketInPrint* after);

    KitchenSource source_;
    std::string owner_;
    bool read_ = true;
    std::string unreadFile_;
    FoundInPrint found_;
    std::vector<std::string> liveKeys_;  // the owner's lines, when it has tickets in print
    platform::data::IndexedFile file_;
};

}  // namespace forms::common
