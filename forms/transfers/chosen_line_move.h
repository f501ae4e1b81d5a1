// A row chosen on a transfer form (the move-products form, the split form):
// its line, or one unit of it, moved to the other table and both sides
// refreshed (order_side.h), as one operation.
//
// When the line moves, the move and both sides' renumbering and headers
// (with a new header's order number) commit in one unit of work: a line
// never stands on a table whose header does not count it, and a number is
// drawn only when the whole row took. A move refused, or undone before its
// commit, leaves both tables as they were; the sides are then listed again
// from the files. After a failed read nothing more is written or listed
// (the operator has been told), and after a commit whose outcome on disk is
// unknown (status 96) nothing is claimed either way: the data layer tells
// the operator to have it checked and stops the station's writes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/transfers/line_move.h"
#include "forms/transfers/order_side.h"
#include "platform/data/data_context.h"
#include "platform/values/clock.h"

namespace forms::transfers {

// One side of the form: its table and how it charges service.
struct SideRequest {
    std::string_view table;
    SideSettings settings;
};

struct ChosenLineMove {
    std::string problem;                // the move's own message (UTF-8), shown first; empty when it moved
    std::vector<std::string> messages;  // why a moved row was undone (UTF-8), stop boxes after it
    // The two sides as the files hold them now; none when they are not to be
    // listed again (a failed read, an unknown outcome).
    std::optional<SideRefresh> origin, destination;
};

ChosenLineMove moveChosenLine(const platform::data::DataContext& data, platform::values::Clock& clock,
                              const LineMove& move, const SideRequest& origin, const SideRequest& destination);

}  // namespace forms::transfers
