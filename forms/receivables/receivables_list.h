// The receivables list of the browser and of the selection form: one row per
// walk row (reference as a number, type, dates DD/MM/YYYY, description, the
// amount under "Débitos" when above zero, else under "Créditos" with its
// sign), and the three totals. The list and the totals are emptied first
// and filled once the whole walk is read: a read that fails (it ends the
// procedure in the walk) leaves nothing half read on screen.
#pragma once

#include <functional>

#include "forms/receivables/receivable_walk.h"

namespace platform::forms {
class Control;
}  // namespace platform::forms

namespace forms::receivables {

struct ListControls {
    platform::forms::Control& list;
    platform::forms::Control& debits;
    platform::forms::Control& credits;
    platform::forms::Control& balance;
};

using Walk = std::function<WalkResult(const RowSink&)>;

WalkResult showReceivables(const ListControls& controls, const Walk& walk);

// "01/12/2026" from "20261201".
std::string listDate(std::string_view yyyymmdd);

}  // namespace forms::receivables
