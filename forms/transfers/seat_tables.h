// Creating a table's seat sub-tables in MESAS for the split form: each seat's
// record is a copy of the table's record as the file holds it now, under the
// seat's code; a seat that exists already is refreshed with a new copy, and
// seats above the count asked are left as they are.
#pragma once

#include <string>
#include <string_view>

#include "platform/data/data_context.h"

namespace forms::transfers {

enum class SeatTablesOutcome {
    Made,           // the seats were written (or refreshed) as far as the file let them
    CodeTooLong,    // the table's code cannot take the seat mark: nothing written
    TableMissing,   // the table's own record could not be read: nothing written
    HeldElsewhere,  // another station holds the table's record: nothing written
    NotWritten,     // the file or the disk refused the seats' unit: nothing written
    Unsure,         // told by the station (unsure on disk, or refused once it stopped writing)
};

// Seats 1 to `seats` (at most four) of `tableCode` (20 characters). The
// table's record is read with its lock, as every reader of MESAS in update
// mode does, and held until the seats are written. A seat whose write and
// rewrite both fail is passed over silently, as the split form does; the
// next one is still tried.
// A file or a disk that refuses a seat's write ends the operation there
// (NotWritten outside one).
SeatTablesOutcome makeSeatTables(const platform::data::DataContext& data, std::string_view tableCode, int seats);

}  // namespace forms::transfers
