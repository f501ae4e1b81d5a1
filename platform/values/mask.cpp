// Number edit patterns (see mask.h): parsing of both notations and the editing walk.
#include "platform/values/mask.h"

#include <stdexcept>

#include "platform/values/field.h"

namespace platform::values {
namespace {

using Kind = EditPattern::Kind;

// Enough for every field of the system (18 digits at the runtime boundary) with room.
constexpr int kMaxDigits = 36;

// The value's n + d digits as a move into an unsigned field makes them: surplus
// decimals cut, surplus high-order integer digits dropped, missing ones zero.
std::string alignedDigits(const Decimal& value, int integers, int decimals) {
    std::string digits(static_cast<std::size_t>(integers + decimals), '0');
    moveNumeric(value, digits, NumericShape{decimals, false});
    return digits;
}

// Checks and closes a pattern whose positions have been collected.
bool finish(EditPattern& p) {
    const int digits = p.integerDigits + p.decimalDigits;
    if (digits < 1 || digits > kMaxDigits || p.decimalDigits > kMaxScale) return false;
    const auto& pos = p.positions;
    for (std::size_t i = 0; i < pos.size(); ++i) {
        const bool prevDigit = i > 0 && pos[i - 1].kind == Kind::Digit;
        const bool nextDigit = i + 1 < pos.size() && pos[i + 1].kind == Kind::Digit;
        // A thousands mark stands between two digits; the decimal mark before one.
        if (pos[i].kind == Kind::Thousands && !(prevDigit && nextDigit)) return false;
        if (pos[i].kind == Kind::DecimalPoint && (!nextDigit || (i > 0 && !prevDigit))) return false;
    }
    return true;
}

// Adds one position; false when the mark breaks the pattern's shape.
bool addMark(EditPattern& p, Kind kind, bool& seenDecimal) {
    if (kind == Kind::Digit) {
        (seenDecimal ? p.decimalDigits : p.integerDigits) += 1;
    } else if (seenDecimal) {
        return false;  // no thousands mark and no second decimal mark among the decimals
    } else if (kind == Kind::DecimalPoint) {
        seenDecimal = true;
    }
    p.positions.push_back({kind, false});
    return true;
}

std::string_view takeSign(std::string_view text, EditPattern& p) {
    if (!text.empty() && text.back() == '-') {
        p.signPosition = true;
        text.remove_suffix(1);
    }
    return text;
}

// Z / 9 notation, screen or printed separators.
std::optional<EditPattern> parseZ(std::string_view text, char thousands, char decimal) {
    EditPattern p;
    p.thousandsChar = thousands;
    p.decimalChar = decimal;
    text = takeSign(text, p);
    bool seenDecimal = false;
    for (char c : text) {
        Kind kind;
        if (c == 'Z' || c == '9') kind = Kind::Digit;
        else if (c == thousands) kind = Kind::Thousands;
        else if (c == decimal) kind = Kind::DecimalPoint;
        else return std::nullopt;
        if (!addMark(p, kind, seenDecimal)) return std::nullopt;
        if (c == 'Z') {
            p.positions.back().suppressible = true;
            p.lastSuppressible = static_cast<int>(p.positions.size()) - 1;
        }
        if (c == '9') p.hasAlwaysDigit = true;
    }
    if (!finish(p)) return std::nullopt;
    return p;
}

// "<" / ">" notation: "<" a suppressible digit place, ">" the last one; every digit
// place after ">" shows, except that a value whose digits are all zero prints all
// blank when no integer place follows ">". An optional leading fill character.
std::optional<EditPattern> parseAngle(std::string_view text) {
    EditPattern p;
    if (!text.empty() && std::string_view("<>,.-").find(text.front()) == std::string_view::npos) {
        p.fill = text.front();
        text.remove_prefix(1);
    }
    text = takeSign(text, p);
    bool seenDecimal = false;
    bool seenLast = false;
    for (char c : text) {
        Kind kind;
        if (c == '<' || c == '>') kind = Kind::Digit;
        else if (c == ',') kind = Kind::Thousands;
        else if (c == '.') kind = Kind::DecimalPoint;
        else return std::nullopt;
        if (c == '>' && seenLast) return std::nullopt;
        if (!addMark(p, kind, seenDecimal)) return std::nullopt;
        if (kind != Kind::Digit) continue;
        if (seenLast) {
            // Only an integer place after ">" keeps a zero from printing all blank:
            // with ">" on the units place, zero leaves the whole field blank.
            if (!seenDecimal) p.hasAlwaysDigit = true;
        } else {
            p.positions.back().suppressible = true;
            p.lastSuppressible = static_cast<int>(p.positions.size()) - 1;
            seenLast = c == '>';
        }
    }
    if (!finish(p)) return std::nullopt;
    return p;
}

}  // namespace

std::optional<EditPattern> parsePattern(std::string_view text, MaskNotation notation) {
    if (notation == MaskNotation::Screen) {
        auto p = parseZ(text, '.', ',');
        if (p) p->unitsZeroBeforeDecimals = true;
        return p;
    }
    if (text.find_first_of("<>") != std::string_view::npos) return parseAngle(text);
    return parseZ(text, ',', '.');
}

bool isValidMask(std::string_view screenMask) { return parsePattern(screenMask, MaskNotation::Screen).has_value(); }

std::string edit(const Decimal& value, const EditPattern& pattern) {
    const std::string digits = alignedDigits(value, pattern.integerDigits, pattern.decimalDigits);
    const bool allZero = digits.find_first_not_of('0') == std::string::npos;
    // A pattern of suppressible places only shows nothing at all for zero.
    if (!pattern.hasAlwaysDigit && allZero) return std::string(pattern.width(), pattern.fill);

    std::string out;
    out.reserve(pattern.width());
    bool suppress = true;
    bool shownDigit = false;
    std::size_t k = 0;
    for (std::size_t i = 0; i < pattern.positions.size(); ++i) {
        const auto& pos = pattern.positions[i];
        switch (pos.kind) {
            case Kind::Digit: {
                const char d = digits[k++];
                if (suppress && pos.suppressible && d == '0') {
                    out.push_back(pattern.fill);
                } else {
                    suppress = false;
                    shownDigit = true;
                    out.push_back(d);
                }
                if (static_cast<int>(i) == pattern.lastSuppressible) suppress = false;
                break;
            }
            case Kind::Thousands: out.push_back(suppress ? pattern.fill : pattern.thousandsChar); break;
            case Kind::DecimalPoint:
                if (pattern.unitsZeroBeforeDecimals) {
                    if (!shownDigit && i > 0) out[i - 1] = '0';
                    suppress = false;
                }
                out.push_back(suppress ? pattern.fill : pattern.decimalChar);
                break;
        }
    }
    if (pattern.signPosition) out.push_back(value.units < 0 && !allZero ? '-' : pattern.fill);
    return out;
}

namespace {
std::string editWith(const Decimal& value, std::string_view text, MaskNotation notation) {
    const auto pattern = parsePattern(text, notation);
    if (!pattern) throw std::invalid_argument("patrón de edición inválido: \"" + std::string(text) + "\"");
    return edit(value, *pattern);
}
}  // namespace

std::string editScreen(const Decimal& value, std::string_view mask) {
    return editWith(value, mask, MaskNotation::Screen);
}

std::string editPrint(const Decimal& value, std::string_view pattern) {
    return editWith(value, pattern, MaskNotation::Print);
}

}  // namespace platform::values
