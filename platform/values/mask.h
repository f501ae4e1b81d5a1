// Number edit patterns: the one engine behind screen masks and printed formats.
//
// Screens use the runtime's masks ("ZZ.ZZZ.ZZZ.ZZ9,99", "ZZZ9,999": "." thousands,
// "," decimal comma); printed output uses "ZZZ,ZZZ,ZZ9.99-" or the "<"/">" form
// "<<<,<<<,<><.<<" ("," thousands, "." decimal point). Both parse into one
// EditPattern and are edited by one walk. Editing never fails: decimals beyond the
// pattern are cut (no rounding) and integer digits beyond it are dropped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/values/decimal.h"

namespace platform::values {

// Which symbols a pattern text uses.
enum class MaskNotation {
    Screen,  // Z 9 . , and a trailing "-": "." thousands, "," decimal comma
    Print,   // Z 9 , . and a trailing "-", or < > , . with an optional leading fill
             // character and trailing "-": "," thousands, "." decimal point
};

struct EditPattern {
    enum class Kind { Digit, Thousands, DecimalPoint };
    struct Position {
        Kind kind = Kind::Digit;
        bool suppressible = false;  // Z or "<" up to the last suppressible place
    };

    std::vector<Position> positions;  // sign position not included
    int integerDigits = 0;
    int decimalDigits = 0;
    int lastSuppressible = -1;    // index into positions of the last Z / ">"; -1 when none
    bool hasAlwaysDigit = false;  // a 9 (or a "<" after ">") somewhere
    bool signPosition = false;    // a trailing sign place
    char thousandsChar = ',';
    char decimalChar = '.';
    char fill = ' ';
    // Screens: a decimal comma always shows, and when no integer digit has shown the
    // units place before it shows "0" (a zero amount in "Z.ZZZ.ZZZ,99" reads "0,00").
    // Printed patterns leave it blank (".00" for "ZZZ,ZZZ,ZZZ.99").
    bool unitsZeroBeforeDecimals = false;

    // Characters of the edited text, sign position included.
    std::size_t width() const { return positions.size() + (signPosition ? 1 : 0); }
};

// nullopt when the text is not a well-formed pattern of that notation.
std::optional<EditPattern> parsePattern(std::string_view text, MaskNotation notation);

// The check the form definitions run at load: a well-formed screen mask.
bool isValidMask(std::string_view screenMask);

// The edited text, exactly pattern.width() characters.
std::string edit(const Decimal& value, const EditPattern& pattern);

// Convenience for a pattern given as text; a malformed pattern is a programming
// error (std::invalid_argument naming it): masks are checked when they are loaded.
std::string editScreen(const Decimal& value, std::string_view mask);
std::string editPrint(const Decimal& value, std::string_view pattern);

}  // namespace platform::values
