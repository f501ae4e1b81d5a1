/*
 * Reads waiters through the shared record access: gridWaiters walks the file in code order to
 * gather the active ones, and readWaiter fetches a single one by key, both reporting failure
 * through what they return.
 */
#include "forms/floor/waiter_file.h"

#include "forms/common/lookup.h"
#include "forms/common/record_access.h"
#include "platform/text/ascii.h"
#include "records/mesoneros.h"
#include "records/record.h"

namespace forms::floor {

using platform::text::isBlank;
using records::Mesoneros;

namespace {
constexpr std::string_view kFirstCode = "000";
}  // namespace

std::vector<GridWaiter> gridWaiters(const platform::data::DataContext& data, std::size_t limit) {
    std::vector<GridWaiter> waiters;
    common::OpenFile file(data, Mesoneros::file);
    if (!file.ok()) return waiters;
    common::KeyOrder<Mesoneros> inCodeOrder(file.file(), kFirstCode);
    while (waiters.size() < limit) {
        const auto* waiter = inCodeOrder.next();
        if (waiter == nullptr) break;
        // Skipping before the push keeps deactivated waiters out of the limit: with 60 on file and
        // 5 deactivated, 49 active ones still come back.
        if (waiter->digit(Mesoneros::status) == 1) continue;
        waiters.push_back(
            {std::string(waiter->code(Mesoneros::waiterCode)), std::string(waiter->text(Mesoneros::waiterName))});
    }
    return waiters;
}

WaiterOnFile readWaiter(const platform::data::DataContext& data, std::string_view code) {
    WaiterOnFile waiter;
    // Set before the read, so a record that is not found leaves this name with the three flags
    // still false.
    waiter.name = common::unknownName(Mesoneros::waiterName.length);
    const auto record = common::findByKey<Mesoneros>(data, code);
    if (record) {
        waiter.found = true;
        waiter.deactivated = record->digit(Mesoneros::status) == 1;
        waiter.name = std::string(record->text(Mesoneros::waiterName));
        waiter.hasPassword = !isBlank(record->text(Mesoneros::password));
    }
    return waiter;
}

}  // namespace forms::floor
