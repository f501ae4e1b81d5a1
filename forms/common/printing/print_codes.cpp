/*
 * Builds the tables through which print jobs look up their control bytes. A table starts as all
 * zeros and its constructor fills in the listed codes, so looking up an unlisted code gives 0 and
 * no error. Each list function keeps one static table, built on its first call and shared
 * afterwards by const reference.
 */
#include "forms/common/printing/print_codes.h"

namespace forms::common {

ControlCodes::ControlCodes(std::initializer_list<int> codes) {
    for (int code : codes)
        if (code >= 1 && code <= 256) table_[static_cast<std::size_t>(code)] = static_cast<char>(code);
}

// The range test keeps the index inside the 257 entries, so a code such as 0 or 999 gives 0 and
// reads nothing outside the table.
char ControlCodes::byte(int code) const {
    return code >= 1 && code <= 256 ? table_[static_cast<std::size_t>(code)] : '\0';
}

const ControlCodes& documentCodes() {
    static const ControlCodes codes{1,  3,  4,  5,  6,  7,  8,  9,  12,  14,  15,  16, 18,
                                    27, 29, 32, 33, 48, 49, 71, 86, 114, 128, 129, 139};
    return codes;
}

const ControlCodes& orderScreenCodes() {
    static const ControlCodes codes{1,  3,  4,  5,  6,  7,  8,  9,   12,  14,  15, 16,
                                    18, 27, 32, 33, 48, 49, 71, 114, 128, 129, 139};
    return codes;
}

const ControlCodes& fiscalCodesWith2() {
    static const ControlCodes codes{1,  2,  3,  4,  5,  6,  7,  8,  9,   12,  14,  15,
                                    16, 18, 27, 32, 33, 48, 49, 71, 114, 128, 129, 139};
    return codes;
}

const ControlCodes& kitchenCodes() {
    static const ControlCodes codes{1, 3, 4, 5, 6, 7, 8, 12, 14, 15, 16, 18, 27, 29, 32, 33, 48, 49, 71, 86, 114, 128};
    return codes;
}

const ControlCodes& voidCodes() {
    static const ControlCodes codes{1, 3, 4, 5, 6, 7, 8, 12, 14, 15, 16, 18, 27, 32, 33, 48, 49, 71, 114, 128};
    return codes;
}

}  // namespace forms::common
