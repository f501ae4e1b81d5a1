// A kitchen ticket still in print (kitchen_in_print.h: its number drawn, its
// print refused or not yet marked) drawn again when its lines move or change
// before it goes out, so that what the kitchen receives says where the food
// goes now: a whole-order move, a line or one unit of it moved to another
// table or seat, a quantity reduced, a line deleted or voided.
//
// The ticket keeps its number, its file's name, its slot and its printer,
// and is rendered again from the drawing it was recorded with
// (ticket_drawing.h), for its lines as the operation leaves them: the table
// that now owns them (code and name), the waiter of that table's order (the
// drawn one while the table has no order header yet), and each line's
// quantity and amounts. A line of the ticket that has gone is left out; a
// ticket whose bytes come out the same is not written again.
//
// A ticket that cannot be drawn again (recorded without its drawing, or its
// records unreadable) stays in print as it is and goes out as it was drawn;
// the cashier is told, once the operation ends, and the log names it.
//
// The operation makes the object before its unit, from the table whose
// lines it changes: the table's tickets are read then, and only those are
// drawn again, wherever the operation has taken them; nothing more is done
// when it has none. An operation that takes one line off the table for good
// (a deletion, a void) names it: only the tickets that carry it are drawn
// again, and nothing is said of the others, which have nothing to change
// (an unreadable one, whose lines cannot be known, is left to the log). The
// redraw runs inside the operation's unit once the lines, the order headers
// and the tickets' keys are written, and joins it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/common/kitchen/kitchen_in_print.h"
#include "platform/data/data_context.h"
#include "platform/data/indexed_file.h"

namespace forms::common {

class TicketRedraw {
public:
    // Reads the tickets in print of `table`'s order; when there are any,
    // opens COMANDAS-IMPRESION for the changes. With `leaving`, the key of
    // the line the operation removes, only the tickets carrying it.
    TicketRedraw(const platform::data::DataContext& data, std::string_view table, std::string_view leaving = {});

    // False: COMANDAS-IMPRESION did not open for the changes (the operation
    // must not go on; stopUnread ends it). A file that cannot be
    // read or opened throws ReadFailed.
    bool read() const { return read_; }

    // Whether the ticket carrying line `key` on `slot` will be drawn again:
    // it no longer stands for what leaves the line.
    bool drawsAgain(int slot, std::string_view key) const;

    // Inside the unit: the tickets in print of each of `tables` drawn again
    // for their lines as they are now. False when a record was refused: the
    // unit must not commit.
    bool redraw(const std::vector<std::string>& tables);

private:
    bool redrawTable(const std::string& table);
    bool involved(int slot, int printer, std::string_view number) const;

    const platform::data::DataContext& data_;
    bool read_ = true;
    FoundInPrint before_;
    platform::data::IndexedFile file_;
};

}  // namespace forms::common
