// The line number the line dialogs (repeat, reduce, delete) read from their
// box: the value's integer part without sign. The keypad stops at the box's
// typing limit of three characters, so a value above 999 that still arrives
// (typed past the box, say) names no line rather than the line of its last
// three digits.
#pragma once

#include <string>

namespace platform::forms {
class Control;
}

namespace forms::orderdialogs {

inline constexpr int kNoSuchLine = -1;

// 0 for a blank box, the line 1..999 (0 for a typed 0), kNoSuchLine above.
int typedLine(const platform::forms::Control& box);

// The three digits of a line number ("007"); "000" for kNoSuchLine.
std::string lineDigits(int line);

}  // namespace forms::orderdialogs
