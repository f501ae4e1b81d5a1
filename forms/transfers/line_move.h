// Moving one order line, or one unit of it, from one table to another (the
// move-products form and the split form, both ways).
//
// A whole quantity of two or more gives up one unit per move unless the
// company moves whole lines; every other line (one unit, a fraction, zero)
// moves whole. The new line is written first, under the receiving table with
// the time of the move (the next free hundredth when that time is taken
// there) and the number after the receiving list's last; only then is the
// giving line reduced or deleted, in the same commit. When the giving line
// is gone by then, or its change is refused, the commit is abandoned and
// the new line never appears, so a quantity never stands on both tables. A table is never given more than 999 lines.
//
// A kitchen ticket in print that carries the line goes along when nothing
// else of the giving table is on it. One that stays behind (it carries
// other lines, or the rest of this one) is drawn again for what stays when
// the caller redraws it, and the moved line is then pending on the
// receiving table, to go out from there; one that is not drawn again covers
// what moved, which is written sent on its slot.
#pragma once

#include <string>
#include <string_view>

#include "forms/common/kitchen/ticket_redraw.h"
#include "platform/data/data_context.h"
#include "platform/values/clock.h"

namespace forms::transfers {

struct LineMove {
    std::string_view giving;       // table code the line leaves
    std::string_view receiving;    // table code the line goes to
    int lineNumber = 0;            // the chosen row's number on the giving table
    int receivingCount = 0;        // lines the receiving list showed
    bool wholeLines = false;       // the company's whole-line switch reads 1
    std::string_view writeRefused; // the text shown when the new line cannot be written
    // The giving table's tickets in print that the caller draws again once
    // the move is written (chosen_line_move.h); none: they are not.
    const common::TicketRedraw* redraw = nullptr;
};

// Empty when moved, and when the commit's outcome on disk is unknown (status
// 96: the data layer tells the operator and stops the station's writes);
// otherwise the message to show (UTF-8), nothing of the move written.
std::string moveLine(const platform::data::DataContext& data, platform::values::Clock& clock, const LineMove& move);

}  // namespace forms::transfers
