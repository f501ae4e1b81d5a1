// The screen side shared by the waiter picker and the waiter change: the
// grid of 49 waiter buttons filled from MESONEROS (each form with its own
// caption rule), the user's bar on typed codes and on the look-up, and the
// waiter look-up's answer put into the code box as a number.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "forms/floor/waiter_file.h"
#include "platform/items/item.h"

namespace platform::forms {
class Form;
}

namespace forms::floor {

using WaiterCaptionRule = std::string (*)(std::string_view code, std::string_view name, bool showCode);
using WaiterButtonCodes = std::array<std::string, kWaiterButtons>;

// Hides every element of `mesonero`, then shows one per active waiter in code
// order with the caption `rule` gives. Entry i of the answer is the code on
// element i + 1, "000" where the element stays hidden.
WaiterButtonCodes fillWaiterGrid(platform::forms::Form& form, const platform::data::DataContext& data,
                                 bool showCode, WaiterCaptionRule rule);

// A barred user gets the look-up button disabled and a code box that
// refuses typing; otherwise both are free.
void barTypedCodes(platform::forms::Form& form, bool barred);

// Opens the waiter look-up, puts its answer (MESONERO-TRAIDO, blanks read 0)
// into the code box as a number and gives the box the focus. Nothing is
// chosen until the user confirms the box with Enter.
void lookUpWaiterIntoBox(platform::forms::Form& form, const platform::items::Item& mesoneroTraido);

}  // namespace forms::floor
