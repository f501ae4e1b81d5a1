// One pass of the floor plan's painter over the tables of one area, as far as
// it reads files: MESAS in code order from twenty zeros, and for each active
// table of the area its unpaid documents, order header, time-charge line,
// waiter and customer. The pass hands back, in file order, what it found for
// the buttons: the tables shown (at most 42, the user's own-table switch
// applied), the seat sub-tables in use that mark the table placed last, and
// the unpaid documents that turn the area's button yellow.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/data/indexed_file.h"
#include "platform/values/decimal.h"

namespace forms::floor {

inline constexpr int kTableButtons = 42;

// The files of one pass, opened for reading together and closed together.
// CLIENTES is the station's shared customers file, opened and closed here.
class FloorFiles {
public:
    FloorFiles(const platform::data::DataContext& data, platform::data::IndexedFile& customers);
    ~FloorFiles();
    FloorFiles(const FloorFiles&) = delete;
    FloorFiles& operator=(const FloorFiles&) = delete;

    platform::data::IndexedFile tables;
    platform::data::IndexedFile orders;
    platform::data::IndexedFile documents;
    platform::data::IndexedFile waiters;
    platform::data::IndexedFile& customers;
    platform::data::IndexedFile orderLines;
};

struct AreaFilter {
    std::string areaCode = " ";   // the area shown, one character
    bool ownTableSwitch = false;  // the user sees only the own table
    std::string ownTable;         // 20 characters; "0000" = none
};

struct ShownTable {
    int button = 0;                   // 1..42
    std::string table;                // the MESAS record
    std::string order;                // the PEDIDOS-T record; blanks when the table has none
    platform::values::Decimal total;  // zero when the table has no order
    std::string waiterName;           // 30 characters, blanks when unknown
    std::string customerName;         // 50 characters, blanks when unknown
    bool pendingInvoice = false;
    // The order holds the time-charge line. Read for tables with a zero total
    // (where it makes the table occupied) and for the last table shown (whose
    // answer stays in MESA-POOL); false elsewhere, where it changes nothing.
    bool timeCharged = false;
};

struct PassStep {
    enum class Kind {
        UnpaidDocument,  // an active table of the area has one: the area's button turns yellow
        Table,           // `table` goes on its button
        SeatInUse,       // `button` is the table placed last, whose seat is in use
    };
    Kind kind = Kind::Table;
    int button = 0;
    ShownTable table;
};

std::vector<PassStep> readAreaPass(FloorFiles& files, const AreaFilter& filter);

}  // namespace forms::floor
