// TASASIVA: the tax-rate periods, keyed by the valid-from date.
// REG-IVA-PAR holds the period of the working date in this layout.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (not tested when a period is chosen)
//        1     8  valid-from date YYYYMMDD, the primary key
//        9     8  valid-to date YYYYMMDD, inclusive
//       17     5  rate 1, percentage with 2 decimals (01600 = 16.00), tax type 1
//       22     5  rate 2, tax type 2; first decree-2602 rate
//       27     5  rate 3, tax type 3; second decree-2602 rate
//       32     5  rate 4, tax type 4
//
// Records of 537 bytes; the filler is carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Tasasiva {
    using Layout = Tasasiva;
    static constexpr std::string_view file = "TASASIVA";
    static constexpr int length = 537;

    static constexpr TextField<Tasasiva> status{"status", 0, 1};
    static constexpr DateField<Tasasiva> validFrom{"validFrom", 1};
    static constexpr DateField<Tasasiva> validTo{"validTo", 9};
    static constexpr UnsignedField<Tasasiva> rate1{"rate1", 17, 5, 2};
    static constexpr UnsignedField<Tasasiva> rate2{"rate2", 22, 5, 2};
    static constexpr UnsignedField<Tasasiva> rate3{"rate3", 27, 5, 2};
    static constexpr UnsignedField<Tasasiva> rate4{"rate4", 32, 5, 2};

    static constexpr auto fields = fieldList(status, validFrom, validTo, rate1, rate2, rate3, rate4);
    static constexpr auto fillers = fillerList(Filler<Tasasiva>{"rest", 37, 500});
    static constexpr auto keys = keyList(primaryKey(validFrom));
};
static_assert(checkLayout<Tasasiva>());

}  // namespace records
