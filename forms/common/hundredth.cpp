/*
 * Moves a time key forward by turning it into hundredths since midnight, adding the step and
 * writing the sum back as eight digits. An empty string marks both bad input and a result past the
 * end of the day, so callers must test for it before using the key.
 */
#include "forms/common/hundredth.h"

namespace forms::common {

namespace {

int digitsAt(std::string_view text, std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); }

}  // namespace

std::string nextHundredth(std::string_view hhmmsscc) { return laterHundredth(hhmmsscc, 1); }

std::string laterHundredth(std::string_view hhmmsscc, int hundredths) {
    if (hhmmsscc.size() != 8 || hundredths < 0) return {};
    for (char c : hhmmsscc)
        if (c < '0' || c > '9') return {};
    const int hours = digitsAt(hhmmsscc, 0), minutes = digitsAt(hhmmsscc, 2), seconds = digitsAt(hhmmsscc, 4);
    if (hours > 23 || minutes > 59 || seconds > 59) return {};
    constexpr long kDay = 24L * 60 * 60 * 100;
    const long at = ((hours * 60L + minutes) * 60 + seconds) * 100 + digitsAt(hhmmsscc, 6) + hundredths;
    // From "23595998" one hundredth gives "23595999" and two give an empty string. This bound also
    // keeps the hours at 23 or less, so every part fits the two digits written below.
    if (at >= kDay) return {};
    const long parts[4] = {at / 360000, at / 6000 % 60, at / 100 % 60, at % 100};
    std::string out;
    for (long p : parts) {
        out += static_cast<char>('0' + p / 10);
        out += static_cast<char>('0' + p % 10);
    }
    return out;
}

}  // namespace forms::common
