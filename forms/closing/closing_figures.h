// The figures of a cash desk at its closing: what the computer holds for the
// desk (its documents by payment type and by state, tips, expenses, payments
// on account, foreign currency, the summary and the table types), what was
// counted, and the differences between the two.
//
// Everything is computed afresh from the data files, read without locks:
// the desk's count (CONTEODINERO), its documents (FACTURAS-T, any date), its
// expenses (GASTOS, any status), its open payments on account
// (CUENTASPORCOBRAR with closing number zero, key 5) and the open orders of
// every desk (PEDIDOS-T). A missing file counts as empty; one that cannot be
// opened or read stops the computation with ReadFailed, which names it, so
// that the screen never shows a money figure that silently lacks a file.
//
// Sums are kept exact: counts past 999 and amounts past their 13 digits are
// not wrapped here; the screen and the report show them as asterisks.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/common/sales/foreign_amounts.h"
#include "platform/data/data_context.h"
#include "platform/data/status.h"
#include "platform/values/decimal.h"

namespace forms::closing {

using platform::values::Decimal;

struct CountAndAmount {
    long long count = 0;
    Decimal amount{};
    bool operator==(const CountAndAmount&) const = default;
};

// Paid documents of one table type (1..9).
struct TableTypeSums {
    Decimal documents{};  // 1.00 a document
    Decimal subtotal{}, tax{}, service{}, total{};
    bool operator==(const TableTypeSums&) const = default;
};

// The desk's CONTEODINERO amounts (zeros when it has no count).
struct CountedMoney {
    bool onFile = false;
    Decimal cash{}, debit{}, credit{}, vouchers{}, cheques{}, others{}, total{};
    Decimal currencyUnits{};  // in the currency's own units
    Decimal currencyLocal{};  // units × the company's factor 1, cut to 2 decimals
    bool operator==(const CountedMoney&) const = default;
};

// The order of the difference fields on the screen and in the report.
enum Difference { kCashDiff, kDebitDiff, kCreditDiff, kVouchersDiff, kTransfersDiff, kOthersDiff, kCurrencyDiff };
inline constexpr int kDifferences = 7;

struct DeskFigures {
    // What the computer holds, by payment type.
    Decimal cash{};  // signed: less change, and less expenses when they come off the cash
    Decimal transfers{}, debit{}, credit{}, vouchers{}, others{};
    Decimal currency1Local{}, currency1Foreign{}, currency2Local{}, currency2Foreign{};
    Decimal tips{}, expenses{}, igtf{};
    Decimal computerTotal{};  // signed

    // Documents by state, open orders of every desk, payments on account.
    CountAndAmount annulled, toReceivables, notPaid, openOrders, paid, onAccount;

    // Summary over every document that is not annulled.
    Decimal subtotal{}, tax{}, subtotalPlusTax{}, waitersShare{}, total{};

    std::array<TableTypeSums, 9> tableTypes{};  // entry n - 1 for type n
    // Parallel to the user table; filled only under the sales-by-user switch.
    std::vector<Decimal> userTotal, userCurrency;

    CountedMoney counted;
    std::array<Decimal, kDifferences> differences{};  // counted − computed, signed

    // Every figure the screen shows and the report prints, the same.
    bool operator==(const DeskFigures&) const = default;
};

struct FigureSettings {
    std::string desk;                    // two characters: the chosen desk ("00" for none)
    bool expensesFromCash = false;       // station desk switch 247
    bool salesByUser = false;            // station desk switch 257
    Decimal companyFactor1{};            // the company's exchange factor 1
    Decimal conversionAddend{};          // added to a currency-1 quotient before rounding
    std::vector<std::string> userCodes;  // the user table's access codes, 12 characters each
    // The firm's share reduction, when the company applies it: the typed
    // percentage (a value above 100 counts as 100).
    std::optional<Decimal> waitersReduction;
};

// The desk's records as a Z took them, each in key order: its documents
// (FACTURAS-T headers, unpaid ones included), its expenses (GASTOS), its
// open payments on account (CUENTASPORCOBRAR with closing number zero), its
// money count (CONTEODINERO, none when it has none) and its audit records
// (AUDITORIAS, those the Z deletes).
struct TakenRecords {
    std::vector<std::string> documents, expenses, receivables, audits;
    std::optional<std::string> count;
};

// A file that cannot be opened or read throws ReadFailed. With `taken`, the
// figures of the documents, expenses, payments on account and the count are
// those records' and FACTURAS-T, GASTOS, CUENTASPORCOBRAR and CONTEODINERO
// are not read: the report of a Z then counts exactly what its closing takes.
DeskFigures computeDeskFigures(const platform::data::DataContext& data, const FigureSettings& settings,
                               const TakenRecords* taken = nullptr);

// The colour of a difference on the screen, as 0x00BBGGRR: red (255, 0, 0)
// when less was counted than computed, blue (0, 0, 255) otherwise.
std::uint32_t differenceColour(Decimal difference);

// One document's foreign amounts (D1, D2), shared with the document browsers;
// nothing when factor 1 is zero (the document is left out).
using common::ForeignAmounts;
using common::foreignAmounts;

// The waiters' share less `percentage` of it (Q cut to 4 decimals, the rest
// cut to 2 and kept without sign); a percentage above 100 counts as 100.
Decimal reducedWaitersShare(Decimal share, Decimal percentage);

}  // namespace forms::closing
