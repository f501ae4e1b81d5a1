#include "forms/common/hundredth.h"

namespace forms::common {

namespace {

int digitsAt(std::string_view text, std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); }

}  // namespace

std::string nextHundredth(std::string_view hhmmsscc) {
    if (hhmmsscc.size() != 8) return {};
    for (char c : hhmmsscc)
        if (c < '0' || c > '9') return {};
    int parts[4] = {digitsAt(hhmmsscc, 0), digitsAt(hhmmsscc, 2), digitsAt(hhmmsscc, 4), digitsAt(hhmmsscc, 6)};
    const int limits[4] = {24, 60, 60, 100};
    for (int i = 3; i >= 0; --i) {
        if (++parts[i] < limits[i]) break;
        if (i == 0) return {};
        parts[i] = 0;
    }
    std::string out;
    for (int p : parts) {
        out += static_cast<char>('0' + p / 10);
        out += static_cast<char>('0' + p % 10);
    }
    return out;
}

}  // namespace forms::common
