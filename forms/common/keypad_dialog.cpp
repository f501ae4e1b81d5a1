/*
 * Applies keypad presses to a text box, finding the position to change by counting the non-blank
 * characters in a window. The functions that take text return a new string and touch no control;
 * those that change a box pass its text through them or clear it, then give the box the focus
 * again.
 */
#include "forms/common/keypad_dialog.h"

#include <algorithm>

#include "platform/forms/control.h"
#include "platform/forms/definition.h"
#include "platform/text/fit.h"

namespace forms::common {

// A limit of zero or less counts as no limit. A window of 12 with a limit of 8 becomes 8.
std::size_t keypadWindow(std::size_t window, int typingLimit) {
    if (typingLimit <= 0) return window;
    return std::min(window, static_cast<std::size_t>(typingLimit));
}

std::size_t keypadFillCount(std::string_view boxText, std::size_t window) {
    const std::string_view shown = boxText.substr(0, window);
    return static_cast<std::size_t>(std::count_if(shown.begin(), shown.end(), [](char c) { return c != ' '; }));
}

std::string keypadType(std::string_view boxText, std::size_t window, char key, std::size_t gap) {
    std::string text = platform::text::fit(boxText, window);
    // For "12" the count is 2, so a gap of 0 writes index 2 and a gap of 1 writes index 3. Past
    // the window the key is dropped.
    const std::size_t at = keypadFillCount(text, window) + gap;  // 0-based
    if (at < window) text[at] = key;
    return text;
}

std::string keypadErase(std::string_view boxText, std::size_t window, std::size_t beyond) {
    std::string text = platform::text::fit(boxText, window);
    const std::size_t at = keypadFillCount(text, window) + beyond;  // 1-based
    // With no characters and beyond 0 the position is 0, and the lower bound stops at - 1 from
    // wrapping around.
    if (at >= 1 && at <= window) text[at - 1] = ' ';
    return text;
}

std::string keypadPlaceByBlanks(std::string_view boxText, char key) {
    return keypadType(boxText, kKeypadWindow, key, 1);
}

// The extra position for on-screen keys matches the gap of keypadPlaceByBlanks. There the first
// key in an empty box lands at index 1, the count is then 1, and 1 + 1 is position 2, which is
// index 1 again.
std::string keypadRemoveByCount(std::string_view boxText, bool onScreenKeys) {
    return keypadErase(boxText, kKeypadWindow, onScreenKeys ? 1 : 0);
}

namespace {

std::size_t windowOf(const platform::forms::Control& box, std::size_t window) {
    return keypadWindow(window, box.def().maxLength);
}

}  // namespace

void keypadKey(platform::forms::Control& box, std::size_t window, char key) {
    box.setText(keypadType(box.text(), windowOf(box, window), key));
    box.setFocus();
}

void keypadCorrect(platform::forms::Control& box, std::size_t window) {
    box.setText(keypadErase(box.text(), windowOf(box, window)));
    box.setFocus();
}

void keypadClearAll(platform::forms::Control& box) {
    box.setText("");
    box.setFocus();
}

bool keypadEmpty(const platform::forms::Control& box) { return platform::text::trimRight(box.text()).empty(); }

}  // namespace forms::common
