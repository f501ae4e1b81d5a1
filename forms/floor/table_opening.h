// Opening a table from the floor plan, the parts that need no form: the
// barred-area and issuing-desk checks, and the table's order as the waiter
// choice sees it. (The table record held while the unblock question is on
// screen is a forms/common HeldRecord.)
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/data/data_context.h"
#include "platform/values/decimal.h"

namespace forms::floor {

// The table's area is one of the user's six barred areas. A blank slot bars
// nothing, so a table with a blank area code is not barred by it.
bool isBarredArea(std::string_view areaCode, std::string_view barredAreas);

// The working cash desk and the desk that issued the document (its id's first
// two characters) are the same desk, compared as two-digit numbers.
bool sameDesk(std::string_view workingDesk, std::string_view documentId);

// A table's open order as the waiter choice sees it.
struct TableOrder {
    bool found = false;
    std::string waiter = "000";  // the header's waiter, three plain digits
    platform::values::Decimal total;
};
TableOrder readTableOrder(const platform::data::DataContext& data, std::string_view tableCode);

// Free: no order, or a zero total on a table that is not time-charged.
inline bool isFreeTable(const TableOrder& order, bool timeCharged) {
    return !order.found || (platform::values::isZero(order.total) && !timeCharged);
}

}  // namespace forms::floor
