#include "forms/floor/waiter_file.h"

#include "forms/common/lookup.h"
#include "platform/data/indexed_file.h"
#include "platform/text/ascii.h"
#include "records/mesoneros.h"
#include "records/record.h"

namespace forms::floor {

using platform::data::IndexedFile;
using platform::data::OpenMode;
using platform::text::isBlank;
using records::Mesoneros;

namespace {
constexpr std::string_view kFirstCode = "000";
}  // namespace

std::vector<GridWaiter> gridWaiters(const platform::data::DataContext& data, std::size_t limit) {
    std::vector<GridWaiter> waiters;
    IndexedFile file(data, Mesoneros::file);
    if (!file.open(OpenMode::ReadOnly).ok()) return waiters;
    records::RecordRef<Mesoneros> area(file.area());
    area.clear();
    area.setCode(Mesoneros::waiterCode, kFirstCode);
    if (file.start().ok()) {
        while (waiters.size() < limit && file.readNext().ok()) {
            if (area.digit(Mesoneros::status) == 1) continue;
            waiters.push_back({std::string(area.code(Mesoneros::waiterCode)), std::string(area.text(Mesoneros::waiterName))});
        }
    }
    file.close();
    return waiters;
}

WaiterOnFile readWaiter(const platform::data::DataContext& data, std::string_view code) {
    WaiterOnFile waiter;
    waiter.name = common::unknownName(Mesoneros::waiterName.length);
    IndexedFile file(data, Mesoneros::file);
    if (!file.open(OpenMode::ReadOnly).ok()) return waiter;
    records::RecordRef<Mesoneros> area(file.area());
    area.clear();
    area.setCode(Mesoneros::waiterCode, code);
    if (file.read().ok()) {
        waiter.found = true;
        waiter.deactivated = area.digit(Mesoneros::status) == 1;
        waiter.name = std::string(area.text(Mesoneros::waiterName));
        waiter.hasPassword = !isBlank(area.text(Mesoneros::password));
    }
    file.close();
    return waiter;
}

}  // namespace forms::floor
