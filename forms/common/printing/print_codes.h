// The control-code table of a print job: entry n holds the byte n for each
// code of the job's list and the byte 0 for every other code, so a printer
// heading text turns its three-digit codes into bytes through it. Each job
// names its own list.
#pragma once

#include <array>
#include <initializer_list>

namespace forms::common {

class ControlCodes {
public:
    explicit ControlCodes(std::initializer_list<int> codes);

    // The byte of code n: n itself when listed, 0 otherwise (code 0 and codes
    // above 256 included).
    char byte(int code) const;

private:
    std::array<char, 257> table_{};
};

// The document form's 25 codes.
const ControlCodes& documentCodes();
// The order screen's 23 codes (the document form's without 29 and 86); the
// fiscal drivers use the same list.
const ControlCodes& orderScreenCodes();
inline const ControlCodes& fiscalCodes() { return orderScreenCodes(); }
// The same with code 2, for the Epson and BMC printers.
const ControlCodes& fiscalCodesWith2();

// The kitchen tickets' 22 codes.
const ControlCodes& kitchenCodes();
// The void tickets' 20 codes (the kitchen tickets' without 29 and 86).
const ControlCodes& voidCodes();

}  // namespace forms::common
