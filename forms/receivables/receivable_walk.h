// One customer's receivable movements, read in one pass in key order from
// the customer's first key (its code and sixteen "0"), read-only and without
// lock, ending at the end of the file or at the first record of another
// customer. Two walks feed a row sink: every movement, or one balance per
// reference (the sum of the reference's signed amounts, a zero sum giving no
// row, the row's type, dates and description taken from the reference's
// first record in key order). Both keep the totals of what they handed on:
// debits, credits and their difference without sign, and for the balances
// the overdue magnitude and count against a working date.
//
// The customer is the text of the customer box: its first 12 characters make
// the key, and the text must equal the record's 12-character code as a
// whole, so a text with more than 12 characters matches nothing.
//
// A missing CUENTASPORCOBRAR is a file without movements; an open or a read
// that fails ends the operation there (the data layer's failure), after the
// rows handed on so far: a caller that shows rows keeps them until the walk
// has ended.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/data/data_context.h"
#include "platform/values/decimal.h"

namespace forms::receivables {

// A customer's code, the key of CLIENTES and of its receivables.
inline constexpr std::size_t kCodeLength = 12;

using platform::values::Decimal;

// One row: a movement, or a reference with its balance.
struct ReceivableRow {
    std::string document;     // 8 digits: the movement's document number, or the reference
    std::string type;         // "FA", "CA"
    std::string issueDate;    // YYYYMMDD
    std::string dueDate;      // YYYYMMDD
    std::string description;  // 80 characters
    Decimal amount;           // signed: the movement's amount, or the balance
};

struct ReceivableTotals {
    Decimal debits;           // rows above zero
    Decimal credits;          // magnitude of the rows at or below zero
    Decimal overdue;          // magnitude of the balances due before the working date
    int overdueCount = 0;     // how many of them
    Decimal balance() const;  // |debits - credits|
};

struct WalkResult {
    ReceivableTotals totals;
};

using RowSink = std::function<void(const ReceivableRow&)>;

// Every movement, one row each.
WalkResult walkMovements(const platform::data::DataContext& data, std::string_view customerText, const RowSink& sink);

// One row per reference with a balance other than zero; balances whose due
// date is before `workingDate` (YYYYMMDD, compared as text) count as overdue.
WalkResult walkBalances(const platform::data::DataContext& data, std::string_view customerText,
                        std::string_view workingDate, const RowSink& sink);

}  // namespace forms::receivables
