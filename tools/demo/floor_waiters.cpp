// The demo waiters. Codes, names and passwords as the back office keeps them;
// a blank password means the waiter is never asked for one.
//
//   CODE  NAME               PASSWORD  NOTE
//   001   LUIS MARTINEZ      (none)    the desks' waiter
//   002   ANA MARIA TORRES   2468
//   003   CARLOS PEREZ       1357
//   004   JUAN DIAZ          (none)    deactivated: listed, never chosen
//   005   MARIA GONZALEZ     (none)
//   012   JOSE LUIS ROMERO   9090
#include <string>
#include <vector>

#include "records/mesoneros.h"
#include "records/record.h"
#include "tools/demo/floor_parts.h"
#include "tools/demo/startup_parts.h"

namespace tools::demo::floor {

using records::Mesoneros;

namespace {

std::string waiter(std::string_view code, std::string_view name, std::string_view password, bool active = true) {
    records::Record<Mesoneros> r;
    if (!active) r.mutableBytes()[Mesoneros::status.offset] = 'A';
    r.setCode(Mesoneros::waiterCode, code);
    r.setText(Mesoneros::waiterName, name);
    r.setDigit(Mesoneros::kitchenPrintingSwitch, 1);
    r.setText(Mesoneros::password, password);
    return std::string(r.bytes());
}

}  // namespace

void addWaiters(const platform::data::DataContext& data) {
    startup::writeRecords(data, Mesoneros::file,
                          {waiter(startup::kDeskWaiter, "LUIS MARTINEZ", ""), waiter("002", "ANA MARIA TORRES", "2468"),
                           waiter("003", "CARLOS PEREZ", "1357"), waiter("004", "JUAN DIAZ", "", false),
                           waiter("005", "MARIA GONZALEZ", ""), waiter("012", "JOSE LUIS ROMERO", "9090")});
}

}  // namespace tools::demo::floor
