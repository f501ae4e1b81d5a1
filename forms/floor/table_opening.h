// Opening a table from the floor plan, the parts that need no form: the
// table record held while the unblock question is on screen, the barred-area
// and issuing-desk checks, and the table's order as the waiter choice sees it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/data/indexed_file.h"
#include "platform/values/decimal.h"

namespace forms::floor {

// MESAS open for update with the table's record read under lock: another
// station that reads it for update meanwhile is refused. Closed, and the
// record freed, when the guard goes.
class HeldTableRecord {
public:
    enum class State { Found, Missing, LockedElsewhere };

    HeldTableRecord(const platform::data::DataContext& data, std::string_view tableCode);
    ~HeldTableRecord();
    HeldTableRecord(const HeldTableRecord&) = delete;
    HeldTableRecord& operator=(const HeldTableRecord&) = delete;

    State state() const { return state_; }
    // The record area (575 bytes): the table when found, blanks otherwise.
    std::string_view record() const { return file_.record(); }
    // Block flag to "0" and the record rewritten; false when the rewrite failed.
    bool unblock();
    void close();

private:
    platform::data::IndexedFile file_;
    State state_ = State::Missing;
};

// The table's area is one of the user's six barred areas. A blank slot bars
// nothing, so a table with a blank area code is not barred by it.
bool isBarredArea(std::string_view areaCode, std::string_view barredAreas);

// The working cash desk and the desk that issued the document (its id's first
// two characters) are the same desk, compared as two-digit numbers.
bool sameDesk(std::string_view workingDesk, std::string_view documentId);

// A table's open order as the waiter choice sees it.
struct TableOrder {
    bool found = false;
    std::string waiter = "000";      // the header's waiter, three plain digits
    platform::values::Decimal total;
};
TableOrder readTableOrder(const platform::data::DataContext& data, std::string_view tableCode);

// Free: no order, or a zero total on a table that is not time-charged.
inline bool isFreeTable(const TableOrder& order, bool timeCharged) {
    return !order.found || (platform::values::isZero(order.total) && !timeCharged);
}

}  // namespace forms::floor
