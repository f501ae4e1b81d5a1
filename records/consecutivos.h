// CONSECUTIVOS: the counters record, one record with key "01" shared by
// every station. Each counter is 8 digits, the number the next taker gets.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (not used)
//        1     2  key, always "01"
//        3     8  next-document counter of desk 1; that of desk d (1..9)
//                 lies at 3 + 8(d-1)
//       75     8  closing counter of desk 1; desk d (1..9) at 75 + 8(d-1)
//      147     8  kitchen-order counter of printer 1; that of printer i
//                 (1..12) lies at 147 + 8(i-1)
//      243    24  not used
//      267     8  kitchen-monitor counter
//      275     8  order counter (the order number of PEDIDOS-T)
//      283   864  not used
//
// Records of 1147 bytes; the fillers are carried unchanged.
#pragma once

#include <array>
#include <string_view>

#include "records/layout.h"

namespace records {

struct Consecutivos;

namespace counters_layout {
using Counter = SignedField<Consecutivos>;
constexpr Counter document(int d) { return {"documentCounter", 3 + 8 * (d - 1), 8}; }
constexpr Counter closing(int d) { return {"closingCounter", 75 + 8 * (d - 1), 8}; }
constexpr Counter kitchen(int i) { return {"kitchenCounter", 147 + 8 * (i - 1), 8}; }
}  // namespace counters_layout

struct Consecutivos {
    using Layout = Consecutivos;
    using Counter = SignedField<Consecutivos>;
    static constexpr std::string_view file = "CONSECUTIVOS";
    static constexpr int length = 1147;
    static constexpr bool counter = true;  // two stations never draw one number
    // The one record's key.
    static constexpr std::string_view recordKey = "01";

    static constexpr int desks = 9;
    static constexpr int kitchenPrinters = 12;
    static constexpr int counterDigits = 8;

    static constexpr TextField<Consecutivos> status{"status", 0, 1};
    static constexpr TextField<Consecutivos> counterCode{"counterCode", 1, 2};
    // Desk d (1..9).
    static constexpr Counter documentCounter(int d) { return counters_layout::document(d); }
    static constexpr Counter closingCounter(int d) { return counters_layout::closing(d); }
    // Kitchen printer i (1..12).
    static constexpr Counter kitchenCounter(int i) { return counters_layout::kitchen(i); }
    static constexpr Counter monitorCounter{"monitorCounter", 267, 8};
    static constexpr Counter orderCounter{"orderCounter", 275, 8};

    static constexpr auto fields = [] {
        std::array<FieldInfo, 2 + desks * 2 + kitchenPrinters + 2> all{};
        std::size_t i = 0;
        all[i++] = status;
        all[i++] = counterCode;
        for (int d = 1; d <= desks; ++d) all[i++] = counters_layout::document(d);
        for (int d = 1; d <= desks; ++d) all[i++] = counters_layout::closing(d);
        for (int p = 1; p <= kitchenPrinters; ++p) all[i++] = counters_layout::kitchen(p);
        all[i++] = monitorCounter;
        all[i++] = orderCounter;
        return all;
    }();
    static constexpr auto fillers = fillerList(Filler<Consecutivos>{"unused243", 243, 24},
                                               Filler<Consecutivos>{"unused283", 283, 864});
    static constexpr auto keys = keyList(primaryKey(counterCode));
};
static_assert(checkLayout<Consecutivos>());

}  // namespace records
