/*
 * Edits an access code as text of fixed width. Appending and correcting both pad or cut the box
 * text first and then change at most one position, so an index below the width is valid however
 * short the input was.
 */
#include "forms/common/keypad.h"

#include "platform/text/fit.h"

namespace forms::common {

std::string keypadCode(std::string_view boxText) { return platform::text::fit(boxText, kKeypadWidth); }

std::size_t keypadLength(std::string_view boxText) { return platform::text::trimRight(keypadCode(boxText)).size(); }

std::string keypadAppend(std::string_view boxText, char key) {
    std::string code = keypadCode(boxText);
    const std::size_t length = keypadLength(code);
    // A length of 12 would index past the last character, so a full code is returned as it is.
    if (length < kKeypadWidth) code[length] = key;
    return code;
}

std::string keypadCorrect(std::string_view boxText) {
    std::string code = keypadCode(boxText);
    const std::size_t length = keypadLength(code);
    if (length > 0) code[length - 1] = ' ';
    return code;
}

char keypadKeyCharacter(int element, std::string_view caption) {
    if (element == 10) return '0';
    return caption.empty() ? ' ' : caption.front();
}

}  // namespace forms::common
