// The decree-2602 rates: which of the period's three tax rates a taxed order
// line carries. Rate 1 is the general rate; under the decree an order whose
// subtotal is below the company's threshold takes rate 2, one at or above it
// rate 3. An exempt line (rate zero) never changes.
//
// Two walks over the lines of a table, in line-number order, rewrite the
// lines' rates in one unit of work (all of them or none, and on a server
// under the table's lock like every write of a held table): the toggle (the order screen's tax button) swaps each line
// between the general rate and the decree rate and keeps a rate that is none
// of the three; the apply (before a document is issued, after the customer
// data) sets every taxed line to the decree rate or back to rate 1 as the
// order's decree switch says. New lines take the decree rate by the same
// threshold rule.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/data/data_context.h"
#include "platform/operation/operation.h"
#include "platform/values/decimal.h"
#include "records/record.h"
#include "records/tasasiva.h"

namespace forms::common {

enum class DecreeWalk { Toggle, Apply };

struct DecreeFacts {
    records::ConstRecordRef<records::Tasasiva> rates;  // REG-IVA-PAR
    platform::values::Decimal threshold;               // company's decree threshold
    platform::values::Decimal subtotal;                // the order's subtotal as last shown
    bool active = false;                               // ACTIVA-2602 reads 1
};

// Rate 2 below the threshold, rate 3 at or above it.
platform::values::Decimal decreeRate(const DecreeFacts& facts);

// The rate a line at `rate` gets from the walk; nothing for a line it keeps.
std::optional<platform::values::Decimal> walkedRate(DecreeWalk walk, platform::values::Decimal rate,
                                                    const DecreeFacts& facts);

// IVA-DECRETO-2602's text for a rate: its last four digits ("1600").
std::string decreeItemText(platform::values::Decimal rate);

struct DecreeOutcome {
    // IVA-DECRETO-2602 after the walk: the rate of the last line changed.
    std::optional<std::string> itemText;
    // Nothing was re-taxed: the unit was refused (a file's failure, which
    // dooms the operation, or a line held elsewhere or gone) or the station
    // stopped writing. The caller stops its action there (no document is
    // issued with rates of both kinds).
    bool refused = false;
    // What the operator is told of the refusal, once: the failure in its
    // one shape, or the form's own words for a refused line; empty when the
    // station told it (a stopped station, a commit it could not make sure).
    platform::operation::Words told;
};

// Walks the lines of `table` in PEDIDOS-R and rewrites each line the walk
// changes, all in one unit, the order's header and lines held from before
// they are read (order_held.h): a record another station holds, or a file
// that cannot be opened or read, stops the operation before anything is
// written; a missing file has no lines to re-tax.
DecreeOutcome retaxOrder(const platform::data::DataContext& data, std::string_view table, DecreeWalk walk,
                         const DecreeFacts& facts);

inline constexpr std::string_view kDecreeRewriteFailed = "Problemas al actualizar pedidos renglones!";

}  // namespace forms::common
