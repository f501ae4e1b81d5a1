// Moving a table's whole open order onto another table (the move-table
// picker's last step). The move is written so that no line is ever lost or
// doubled: every origin line is first copied into the station's TEMPORAL-R,
// re-priced for the destination; the copies are written under the destination
// (a time of entry already taken there gets the next free hundredth); only
// then are the origin's lines and header deleted. The lines and headers go
// in one unit of work, with the kitchen tickets in print of the origin's
// lines, handed to the destination under the copies' keys and drawn again
// for its table and the waiter of its order (ticket_redraw.h): the first
// failure rolls the move back and names the step that failed.
//
// The destination keeps its own header when it has one (waiter, customer,
// order number, payment rows); otherwise the origin's header moves under the
// destination's code. Either way the header takes the figures of all the
// destination's lines afterwards, by the refresh's rule (order_side.h), with
// the destination's service; a sum too large for its field is refused,
// never wrapped.
//
// Everything is read and worked out first; then the station's scratch copy
// is written, and the order lines and headers in one commit.
#pragma once

#include <string>
#include <string_view>

#include "forms/transfers/order_side.h"
#include "platform/data/data_context.h"
#include "platform/values/decimal.h"
#include "records/mesas.h"
#include "records/record.h"

namespace forms::transfers {

using platform::values::Decimal;

// What the destination's lines already hold: their count and summed amounts;
// none when the file is missing. A failed open or read throws ReadFailed.
struct DestinationLines {
    int count = 0;
    Decimal total{0, 2};
};

DestinationLines countDestinationLines(const platform::data::DataContext& data, std::string_view destination);

// The destination table's pricing of a moved line: unit price and line amount
// after the table discount (worked to four decimals, each result cut) and the
// one-cent switch, which replaces the discounted price.
struct LinePrice {
    Decimal unitPrice;
    Decimal lineAmount;
};
LinePrice repriceForTable(Decimal unitPrice, Decimal quantity, Decimal lineAmount, Decimal tableDiscount,
                          bool oneCentPrices);

// Moves the order of `origin` onto the table whose MESAS record is
// `destination`, which charges `service`. Empty when moved, and when the
// commit's outcome on disk is unknown (status 96: the data layer tells the
// cashier and stops the station's writes); otherwise the message of the step
// that failed (UTF-8), with nothing of the move left written.
std::string moveOrder(const platform::data::DataContext& data, std::string_view origin,
                      const records::Record<records::Mesas>& destination, const SideService& service);

}  // namespace forms::transfers
