// The header values every kitchen and void ticket prints (entries 1-8,
// 30-36, 38, 41-43, 45, 46 and the customer's 50-62), and the gate of the
// table's and waiter's kitchen-ticket switches. Each job adds its own entries
// around them.
//
// A table that is not on file prints "???.." and lets the ticket print; a
// retired one prints "???.." and its switch still decides. A waiter on file
// and active whose switch is off stops the ticket; a waiter not on file (or
// retired) never does. A customer not on file (or "*") leaves 50-62 blank.
#pragma once

#include <string>
#include <string_view>

#include "forms/common/printing/print_values.h"
#include "platform/data/data_context.h"
#include "platform/values/decimal.h"

namespace forms::common {

struct KitchenHeaderFacts {
    std::string_view regUsrPar;
    std::string_view regEmpPar;
    std::string date;  // YYYYMMDD
    std::string time;  // HHMMSScc
    std::string tableCode, waiterCode, customerCode;
    int servicePercentage = 0;
    platform::values::Decimal subtotal, service, tax, total, fifth;
};

// How a job writes its amounts and its customer's address.
struct KitchenHeaderStyle {
    std::string (*amount)(platform::values::Decimal) = nullptr;
    bool splitAddress = false;  // 56 and 57 of 40 characters each (void tickets); else 56 whole
};

// False when the table's or the waiter's switch forbids the ticket.
bool fillKitchenHeader(const platform::data::DataContext& data, const KitchenHeaderFacts& facts,
                       const KitchenHeaderStyle& style, ValueTable& values);
// Entries 5-8, where the ticket's food goes: the table's code and name, the
// waiter's code and name. False, with all four filled, when the table's or
// the waiter's switch forbids kitchen tickets.
bool fillKitchenPlace(const platform::data::DataContext& data, std::string_view tableCode, std::string_view waiterCode,
                      ValueTable& values);

}  // namespace forms::common
