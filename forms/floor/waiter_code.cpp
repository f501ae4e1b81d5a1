/*
 * Converts waiter codes between numbers and three-character text: typed and button codes come out
 * zero-filled, while the look-up pair writes and reads leading zeros as blanks.
 */
#include "forms/floor/waiter_code.h"

#include "platform/text/fit.h"
#include "platform/values/field.h"

namespace forms::floor {

namespace {
constexpr std::size_t kCodeLength = 3;
}

std::string waiterCodeOf(platform::values::Decimal value) {
    std::string code(kCodeLength, '0');
    platform::values::moveNumeric(platform::values::truncate(value, 0), code, {0, false});
    return code;
}

std::string plainWaiterCode(std::string_view code) {
    std::string plain(platform::text::cut(code, kCodeLength));
    plain.resize(kCodeLength, '0');
    plain.back() = static_cast<char>('0' + platform::values::digitOf(plain.back()));
    return plain;
}

std::string lookupAnswer(int code) {
    // The sign goes before the remainder, so -1007 gives 7.
    code = (code < 0 ? -code : code) % 1000;
    if (code == 0) return std::string(kCodeLength, ' ');
    std::string digits = std::to_string(code);
    // Here digits has one to three characters, so the count cannot drop below zero: 42 gives one
    // blank and "42".
    return std::string(kCodeLength - digits.size(), ' ') + digits;
}

int lookupAnswerValue(std::string_view answer) {
    const auto value = platform::values::readNumeric(platform::text::cut(answer, kCodeLength), {0, false});
    return static_cast<int>(platform::values::wholePart(value));
}

}  // namespace forms::floor
