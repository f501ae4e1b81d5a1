// One side of a transfer form (the move-products form, the split form): the
// order of one table listed, its lines renumbered 1..n in their line order,
// its amounts summed and its header written.
//
// The lines are read first and only then renumbered, each once, so a table
// whose numbers repeat is still listed once and the reading ends. A read
// that fails on the way stores nothing (a line file that cannot be read is
// no ground for new figures). Each taxed line is taxed at its own rate: the
// taxed amounts are summed per distinct rate, each sum's tax cut to cents.
// Service comes from the table record the caller hands in (the destination's
// own record on the move-products form, the table's on the split).
//
// A found header takes the new figures even when they are zero; a missing
// one is created only for a total above zero, started as the order screen
// starts a header (blank, zeros, its creation time, pre-bill "N") with the
// waiter given and a new order number, and, when the caller names one, the
// customer and the discount and surcharge percentages of another table's
// header (a seat takes its table's). A sum too large for its field is
// refused, never wrapped. The renumbering, the draw and the header commit in
// one unit, which joins the caller's when one is open (a row moved on the
// form, chosen_line_move.h). A commit whose outcome on disk is unknown
// (status 96) is not told as refused: the data layer tells the operator.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_context.h"
#include "platform/values/clock.h"
#include "platform/values/decimal.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/record.h"

namespace forms::transfers {

using platform::values::Decimal;

struct SideRow {
    int lineNumber = 0;
    Decimal quantity;
    std::string description;  // Windows-1252, 50 characters
    Decimal amount;
};

struct SideFigures {
    Decimal subtotal{0, 2};
    Decimal service{0, 2};
    Decimal tax{0, 2};
    Decimal total{0, 2};
};

// What a refresh needs besides the table: how the side charges service.
struct SideService {
    bool charged = false;         // the table record's service switch reads 1
    Decimal tablePercentage;      // the table record's service percentage, 2 decimals
    int deskPercentage = 0;       // the desk's, used when the table's is zero
};

struct SideSettings {
    SideService service;
    std::string waiter;        // a new header's waiter
    std::string inheritFrom;   // a table whose header a new header takes the customer and percentages of
};

struct SideRefresh {
    std::vector<SideRow> rows;
    SideFigures figures;
    std::vector<std::string> messages;  // UTF-8, stop boxes in this order
};

// How a table charges service: its MESAS record's switch and percentage,
// the desk's (a CAJAS record) standing in for a zero percentage.
SideService tableService(std::string_view tableRecord, std::string_view deskRecord);

// The header's service percentage: the table's whole percent when its value
// is not zero, else the desk's; zero when service is not charged.
int servicePercentage(const SideService& service);

// The figures of lines already summed: service on the subtotal at the whole
// percent, tax per rate (rate in percent → taxed amount), each cut to cents.
SideFigures sideFigures(Decimal subtotal, const std::vector<std::pair<Decimal, Decimal>>& taxedByRate,
                        int servicePercent);

// The sums of one table's lines and the header figures they give: the
// refresh's rule, also the whole-order move's for its destination.
class LineSums {
public:
    void add(records::ConstRecordRef<records::PedidosR> line);
    // Subtotal, service, tax, total, exempt and taxed bases and the service
    // percentage into `header`; false, with the header left part-written,
    // when a sum does not fit its field.
    bool storeInto(records::Record<records::PedidosT>& header, const SideService& service) const;
    SideFigures figures(const SideService& service) const;

private:
    Decimal subtotal_{0, 2}, exempt_{0, 2};
    std::map<platform::values::int128, Decimal> taxedByRate_;  // rate in hundredths of a percent
};

// Whether a refresh of `table` may draw an order number: it has no header
// yet. A unit that writes before the refresh (a row moved) holds the
// counters record from before its first write when this is true
// (CountersHeld, counters.h); a refresh of its own holds it itself. A read
// that failed throws ReadFailed (record_access.h).
bool sideMayTakeNumber(const platform::data::DataContext& data, std::string_view table);

SideRefresh refreshSide(const platform::data::DataContext& data, platform::values::Clock& clock,
                        std::string_view table, const SideSettings& settings);

}  // namespace forms::transfers
