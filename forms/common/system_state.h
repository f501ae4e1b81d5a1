// The working state every station shares (ESTADO-SISTEMA, record "01"): the
// active table that order screens of some desks record, and the printing
// switch. An update reads the record under its lock (waiting up to 2 s for
// another station's update) and rewrites it whole as read; a record still
// held after the wait, or a missing file, is skipped without a word.
#pragma once

#include <string_view>

#include "platform/data/data_context.h"

namespace forms::common {

enum class StateUpdate {
    Written,
    Unchanged,  // clearing: the field holds another table now
    NoRecord,   // the file has no record "01"
    Skipped,    // no file, or the record stayed held
};

// Records `table` as the active table.
StateUpdate setActiveTable(const platform::data::DataContext& data, std::string_view table);
// Blanks the active table, only while it still holds `table`.
StateUpdate clearActiveTable(const platform::data::DataContext& data, std::string_view table);

// The printing switch by value; a missing file or record reads 0.
int printingSwitch(const platform::data::DataContext& data);

// The printing switch turned over under the record's lock: 1 becomes 0,
// anything else 1. `stored` is the value the record holds afterwards (the
// old one when the rewrite did not happen, 0 without a record).
struct PrintingToggle {
    StateUpdate update;
    int stored;
};
PrintingToggle togglePrintingSwitch(const platform::data::DataContext& data);

// The message the order screen shows for an update: only for a missing record.
std::string_view stateUpdateMessage(StateUpdate update);

}  // namespace forms::common
