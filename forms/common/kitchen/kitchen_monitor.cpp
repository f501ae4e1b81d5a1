/*
 * Builds one kitchen-monitor record and writes it inside the caller's operation. The number is
 * drawn first because the record's key is computed from it; only then is the file opened, the
 * image built in memory and written. The outcome tells which of these steps stopped the work.
 */
#include "forms/common/kitchen/kitchen_monitor.h"

#include <algorithm>

#include "forms/common/record_access.h"
#include "platform/data/indexed_file.h"
#include "platform/text/fit.h"
#include "platform/values/field.h"
#include "records/monitor.h"
#include "records/record.h"

namespace forms::common {

using records::Monitor;

std::string monitorRecord(const std::vector<MonitorEntry>& entries, std::string_view tableCode,
                          std::string_view number, std::string_view time) {
    records::Record<Monitor> r;
    std::int64_t n = 0;
    for (char c : number) n = n * 10 + platform::values::digitOf(c);
    // The number 00000123 gives 99999876, padded to the nine-digit key 099999876; the next number
    // gives a smaller key, so it sorts ahead. The number must not exceed eight digits, or the
    // difference goes negative.
    std::string key = std::to_string(99999999 - n);
    key.insert(0, 9 - std::min<std::size_t>(9, key.size()), '0');
    r.setText(Monitor::monitorNumber, key);
    r.setText(Monitor::time, time);
    // Runs over all entry positions, not just those given, so that an unused one still gets a
    // quantity of eight zeros.
    for (int k = 1; k <= Monitor::entries; ++k) {
        const auto at = static_cast<std::size_t>(k - 1);
        std::string quantity = "00000000";
        if (at < entries.size()) {
            const MonitorEntry& e = entries[at];
            r.setText(Monitor::entryCode(k), platform::text::cut(e.productCode, 15));
            r.setText(Monitor::entryDescription(k), e.description);
            // Fills from the left: a shorter source such as "123" becomes "12300000".
            for (std::size_t i = 0; i < quantity.size() && i < e.quantityDigits.size(); ++i)
                quantity[i] = static_cast<char>('0' + platform::values::digitOf(e.quantityDigits[i]));
        }
        r.setText(Monitor::entryQuantity(k), quantity);
    }
    r.setText(Monitor::tableCode, tableCode);
    return std::string(r.bytes());
}

MonitorOutcome writeMonitorRecord(const platform::data::DataContext& data, const std::vector<MonitorEntry>& entries,
                                  std::string_view tableCode, std::string_view time) {
    const CounterDraw draw = drawCounter(data, CounterKind::Monitor);
    if (!draw.drawn()) return {MonitorWrite::NotDrawn, draw.result};
    platform::data::IndexedFile file(data, Monitor::file);
    // A file that failed has ended the operation in the data layer.
    if (!file.openCreatingMissing().ok()) return {MonitorWrite::NotWritten, draw.result};
    file.setRecord(monitorRecord(entries, tableCode, draw.number, time));
    const platform::data::FileOutcome written = file.write();
    (void)file.close();  // the write answered; the close commits nothing
    // The write's status travels only on this return. The two earlier ones leave it at Ok, so a
    // caller must judge by the result first.
    return {written.ok() ? MonitorWrite::Written : MonitorWrite::NotWritten, draw.result, written.status};
}

}  // namespace forms::common
