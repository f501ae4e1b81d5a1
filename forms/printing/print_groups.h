// What the pre-bill and the history document print alike: the value group of
// one printed line (relative fields 2 to 9, from field 101 on) and the
// customer's fields. Both take outside text literally.
#pragma once

#include <string_view>

#include "forms/common/printing/print_values.h"
#include "platform/data/data_context.h"
#include "platform/values/decimal.h"

namespace forms::printing {

// One printed line as the group shows it.
struct GroupLine {
    std::string_view productCode;
    std::string_view description;
    platform::values::Decimal quantity;   // 3 decimals
    platform::values::Decimal unitPrice;  // the rest 2 decimals
    platform::values::Decimal lineAmount;
    platform::values::Decimal listPrice;
    platform::values::Decimal taxRate;
};

// Relative fields 2 to 9 of the group whose first field is `base` + 1. The
// quantity is whole (its integer part, count form, blank below 1) when
// `wholeQuantity`, else cut to two decimals. Field 047 takes the rate of a
// taxed line.
void setGroupValues(common::ValueTable& values, int base, const GroupLine& line, bool wholeQuantity);

// Where a job puts the customer's name: one field, and for the history
// document also its first and second twenty characters (76, 77).
struct CustomerFields {
    int name = 51;
    bool nameHalves = false;
};

// Customer fields 050, name, 054, 056 (the first 50 of the address), 059,
// 060 and 062 of the customer `code`, all blank when it is not found or
// retired.
void setCustomerValues(const platform::data::DataContext& data, std::string_view code, CustomerFields fields,
                       common::ValueTable& values);

}  // namespace forms::printing
