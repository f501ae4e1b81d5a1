#include "forms/receivables/receivable_walk.h"

#include <optional>

#include "platform/data/indexed_file.h"
#include "records/cuentasporcobrar.h"
#include "records/record.h"

namespace forms::receivables {

using platform::data::FileOutcome;
using platform::data::IndexedFile;
using platform::data::Status;
using records::CuentasPorCobrar;

namespace {

// The 12-character key of the customer text; nothing when the text cannot
// equal any 12-character code.
std::optional<std::string> customerKey(std::string_view text) {
    if (text.size() > kCodeLength && text.find_first_not_of(' ', kCodeLength) != std::string_view::npos)
        return std::nullopt;
    std::string key(text.substr(0, std::min(text.size(), kCodeLength)));
    key.resize(kCodeLength, ' ');
    return key;
}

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
    if (amount > Decimal{}) totals.debits = totals.debits + amount;
    else totals.credits = totals.credits + platform::values::abs(amount);
}

// Reads the customer's records in key order, handing each to `visit`.
FileOutcome eachRecord(const platform::data::DataContext& data, std::string_view customerText,
                       const std::function<void(const records::ConstRecordRef<CuentasPorCobrar>&)>& visit) {
    const auto key = customerKey(customerText);
    IndexedFile file(data, CuentasPorCobrar::file);
    const FileOutcome opened = file.open(platform::data::OpenMode::ReadOnly);
    if (opened.status == Status::NotPresent) return {};
    if (!opened.ok()) return opened;
    FileOutcome outcome;
    if (key) {
        records::RecordRef<CuentasPorCobrar> area(file.area());
        area.clear();
        area.setKey(0, *key + std::string(16, '0'));
        const FileOutcome started = file.start(0);
        if (started.ok()) {
            const records::ConstRecordRef<CuentasPorCobrar> record(file.record());
            for (;;) {
                const FileOutcome read = file.readNext();
                if (read.status == Status::AtEnd) break;
                if (!read.ok()) {
                    outcome = read;
                    break;
                }
                if (record.text(CuentasPorCobrar::customerCode) != *key) break;
                visit(record);
            }
        } else if (started.status != Status::NotFound && started.status != Status::AtEnd) {
            outcome = started;
        }
    }
    (void)file.close();
    return outcome;
}

}  // namespace

Decimal ReceivableTotals::balance() const { return platform::values::abs(debits - credits); }

WalkResult walkMovements(const platform::data::DataContext& data, std::string_view customerText, const RowSink& sink) {
    WalkResult result;
    result.outcome = eachRecord(data, customerText, [&](const records::ConstRecordRef<CuentasPorCobrar>& r) {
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
        if (!current || platform::values::isZero(current->amount)) return;
        count(result.totals, current->amount);
        if (current->dueDate < workingDate) {
            result.totals.overdue = result.totals.overdue + platform::values::abs(current->amount);
            ++result.totals.overdueCount;
        }
        sink(*current);
    };
    result.outcome = eachRecord(data, customerText, [&](const records::ConstRecordRef<CuentasPorCobrar>& r) {
        const Decimal amount = r.number(CuentasPorCobrar::amount);
        if (current && r.number(CuentasPorCobrar::documentNumber2) == reference) {
            current->amount = current->amount + amount;
            return;
        }
        close();
        current = rowOf(r, true);
        reference = r.number(CuentasPorCobrar::documentNumber2);
    });
    if (result.outcome.ok()) close();
    return result;
}

}  // namespace forms::receivables
