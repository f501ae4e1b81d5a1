// The decree-2602 rates: which of the period's three tax rates a taxed order
// line carries. Rate 1 is the general rate; under the decree an order whose
// subtotal is below the company's threshold takes rate 2, one at or above it
// rate 3. An exempt line (rate zero) never changes.
//
// Two walks over the lines of a table, in line-number order, rewrite the
// lines' rates: the toggle (the order screen's tax button) swaps each line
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
    // Lines whose rewrite failed, each to be told once.
    int failedRewrites = 0;
};

// Walks the lines of `table` in PEDIDOS-R and rewrites each taxed line with
// the rate the walk gives it. A file that cannot be opened or positioned, or a
// read that fails, ends the walk with the lines rewritten so far.
DecreeOutcome retaxOrder(const platform::data::DataContext& data, std::string_view table, DecreeWalk walk,
                         const DecreeFacts& facts);

inline constexpr std::string_view kDecreeRewriteFailed = "Problemas al actualizar pedidos renglones!";

}  // namespace forms::common
