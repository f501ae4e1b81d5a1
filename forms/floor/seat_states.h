// What the seat picker shows of a split table: for the table itself and for
// each of its seat sub-tables on file and active, whether it has an open
// order of non-zero total and whether it has an issued, unpaid document.
// MESAS, PEDIDOS-T and FACTURAS-T are opened read-only for the reading and
// closed before the answer; no lock is taken.
#pragma once

#include <string_view>
#include <vector>

#include "platform/data/data_context.h"

namespace forms::floor {

struct SeatState {
    int button = 0;  // 1..4 a seat, 5 the table itself
    bool openOrder = false;
    bool unpaidDocument = false;
};

// One entry per table record taken, in code order. A table code longer than
// four characters has no seats: nothing is taken.
std::vector<SeatState> seatStates(const platform::data::DataContext& data, std::string_view tableCode);

}  // namespace forms::floor
