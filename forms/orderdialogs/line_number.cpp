/*
 * Turns the typed box into a line number, and a line number into its three digits.
 */
#include "forms/orderdialogs/line_number.h"

#include "forms/common/keypad_dialog.h"
#include "platform/forms/control.h"
#include "platform/values/decimal.h"

namespace forms::orderdialogs {

int typedLine(const platform::forms::Control& box) {
    if (common::keypadEmpty(box)) return 0;
    // Sign and decimals drop out, so -12.7 gives 12; the limit is tested before narrowing to int.
    const std::int64_t whole = platform::values::wholePart(platform::values::abs(box.number()));
    return whole > 999 ? kNoSuchLine : static_cast<int>(whole);
}

std::string lineDigits(int line) {
    // Out-of-range numbers become 0, keeping each digit within '0' to '9'.
    if (line < 0 || line > 999) line = 0;
    return {static_cast<char>('0' + line / 100), static_cast<char>('0' + line / 10 % 10),
            static_cast<char>('0' + line % 10)};
}

}  // namespace forms::orderdialogs
