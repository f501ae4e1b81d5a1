/*
 * Turns the customer text into a key and passes that customer's CUENTASPORCOBRAR records, in key
 * order, to one of two walks. eachRecord owns the opening, the starting point and the stop, and
 * the walks differ in what they do per record. walkMovements hands each one on at once, while
 * walkBalances keeps one reference open, adds to it while the number repeats and closes it when
 * the number changes. That grouping needs the records of a reference to be adjacent, so the
 * reading order must not change.
 */
#include "forms/receivables/receivable_walk.h"

#include <optional>

#include "forms/common/record_access.h"
#include "records/cuentasporcobrar.h"
#include "records/record.h"

namespace forms::receivables {

using records::CuentasPorCobrar;

namespace {

// The 12-character key of the customer text; nothing when the text cannot
// equal any 12-character code.
std::optional<std::string> customerKey(std::string_view text) {
    // Blanks after the twelfth character are harmless, anything else there rules out a match.
    if (text.size() > kCodeLength && text.find_first_not_of(' ', kCodeLength) != std::string_view::npos)
        return std::nullopt;
    std::string key(text.substr(0, std::min(text.size(), kCodeLength)));
    // Short text is filled with blanks on the right, not zeros: "123" becomes "123" and nine
    // blanks.
    key.resize(kCodeLength, ' ');
    return key;
}

// For a balance row the amount taken here is just the first record's; walkBalances adds the later
// ones to it.
ReceivableRow rowOf(const records::ConstRecordRef<CuentasPorCobrar>& r, bool byReference) {
    return {
        std::string(byReference ? r.code(CuentasPorCobrar::documentNumber2) : r.code(CuentasPorCobrar::documentNumber)),
        std::string(r.text(CuentasPorCobrar::kind)),
        std::string(r.date(CuentasPorCobrar::date2)),
        std::string(r.date(CuentasPorCobrar::date3)),
        std::string(r.text(CuentasPorCobrar::description)),
        r.number(CuentasPorCobrar::amount)};
}

void count(ReceivableTotals& totals, Decimal amount) {
    // Credits are kept as magnitudes: rows of 100 and -30 give debits 100 and credits 30. A zero
    // amount takes the second branch and changes nothing.
    if (amount > Decimal{}) totals.debits = totals.debits + amount;
    else totals.credits = totals.credits + platform::values::abs(amount);
}

// Reads the customer's records in key order, handing each to `visit`. A
// missing file has no records; a failed open or read ends the operation
// (record_access.h).
void eachRecord(const platform::data::DataContext& data, std::string_view customerText,
                const std::function<void(const records::ConstRecordRef<CuentasPorCobrar>&)>& visit) {
    const auto key = customerKey(customerText);
    if (!key) return;
    common::OpenFile file(data, CuentasPorCobrar::file);
    if (!file.ok()) return;
    common::KeyOrder<CuentasPorCobrar> records(file.file(), *key + std::string(16, '0'));
    while (const auto* record = records.next()) {
        // Key order allows stopping here instead of skipping. For a customer without movements the
        // first record read may already be another's, and nothing is visited.
        if (record->text(CuentasPorCobrar::customerCode) != *key) break;
        visit(*record);
    }
}

}  // namespace

// The sign is dropped: debits 60 and credits 100 give 40, the same as debits 100 and credits 60.
Decimal ReceivableTotals::balance() const { return platform::values::abs(debits - credits); }

WalkResult walkMovements(const platform::data::DataContext& data, std::string_view customerText, const RowSink& sink) {
    WalkResult result;
    eachRecord(data, customerText, [&](const records::ConstRecordRef<CuentasPorCobrar>& r) {
        const ReceivableRow row = rowOf(r, false);
        count(result.totals, row.amount);
        sink(row);
    });
    return result;
}

WalkResult walkBalances(const platform::data::DataContext& data, std::string_view customerText,
                        std::string_view workingDate, const RowSink& sink) {
    WalkResult result;
    std::optional<ReceivableRow> current;
    Decimal reference;  // the current reference as a number
    auto close = [&] {
        // Nothing to close before the first record. A reference of 100 and -100 gives no row and
        // touches no total.
        if (!current || platform::values::isZero(current->amount)) return;
        count(result.totals, current->amount);
        // Text of the form YYYYMMDD sorts as dates do. A balance due on the working date itself is
        // not overdue.
        if (current->dueDate < workingDate) {
            result.totals.overdue = result.totals.overdue + platform::values::abs(current->amount);
            ++result.totals.overdueCount;
        }
        sink(*current);
    };
    eachRecord(data, customerText, [&](const records::ConstRecordRef<CuentasPorCobrar>& r) {
        const Decimal amount = r.number(CuentasPorCobrar::amount);
        if (current && r.number(CuentasPorCobrar::documentNumber2) == reference) {
            current->amount = current->amount + amount;
            return;
        }
        // The finished reference must be handed on before the next line replaces it.
        close();
        current = rowOf(r, true);
        reference = r.number(CuentasPorCobrar::documentNumber2);
    });
    // The last reference has no following record to close it, so it is closed here; without
    // records this does nothing.
    close();
    return result;
}

}  // namespace forms::receivables
