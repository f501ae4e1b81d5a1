// The on-screen keypad of the order dialogs (quantity, code, price and the
// line-number dialogs) and of the payment form's amount boxes: digit keys,
// "Corregir" and "Borrar Todo" on a text box.
//
// The keys work on a window of the box's first W characters (12, or 15 in
// the code and price dialogs), never beyond the box's own typing limit. The
// fill count is the number of non-blank characters in the window, wherever
// they stand: a key writes the position after that count, "Corregir" blanks
// the position equal to it. The box gets the window back, blank-padded; what
// stood beyond the window is dropped. A key on a full window and "Corregir"
// on an empty one change nothing.
//
// The payment form's mode is the same rule over a window of 12 with the key
// one position further on (position 14 - B, B the blanks among the 12, so
// the first key into an empty box lands in position 2) and "Corregir" one
// further on while the last character came from the on-screen keys.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::forms {
class Control;
}

namespace forms::common {

inline constexpr std::size_t kKeypadWindow = 12;
inline constexpr std::size_t kWideKeypadWindow = 15;

// The window the keys work on: `window`, or the box's typing limit when that
// is smaller (0 = no limit).
std::size_t keypadWindow(std::size_t window, int typingLimit);

// The number of non-blank characters among the first `window` characters.
std::size_t keypadFillCount(std::string_view boxText, std::size_t window);

// The box's text after a key: `key` at position fill count + `gap` + 1
// (1-based), when the window reaches it.
std::string keypadType(std::string_view boxText, std::size_t window, char key, std::size_t gap = 0);

// The box's text after "Corregir": position fill count + `beyond` (1-based)
// blanked, when it lies within the window.
std::string keypadErase(std::string_view boxText, std::size_t window, std::size_t beyond = 0);

// The payment form's mode (window 12): a key, and "Corregir" with or without
// the on-screen keys' extra position.
std::string keypadPlaceByBlanks(std::string_view boxText, char key);
std::string keypadRemoveByCount(std::string_view boxText, bool onScreenKeys);

// The same steps on a dialog's text box, which gets the focus back each time.
void keypadKey(platform::forms::Control& box, std::size_t window, char key);
void keypadCorrect(platform::forms::Control& box, std::size_t window);
void keypadClearAll(platform::forms::Control& box);

// True when the box holds only blanks (the dialogs' test for "nothing typed").
bool keypadEmpty(const platform::forms::Control& box);

}  // namespace forms::common
