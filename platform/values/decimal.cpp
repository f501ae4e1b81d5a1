// Exact decimal arithmetic on scaled 128-bit integers (see decimal.h).
#include "platform/values/decimal.h"

#include <stdexcept>

namespace platform::values {
namespace {

[[noreturn]] void overflow(const char* what) { throw std::overflow_error(std::string("decimal overflow: ") + what); }

void checkScale(int scale) {
    if (scale < 0 || scale > kMaxScale) overflow("scale out of range");
}

int128 checkedMul(int128 a, int128 b) {
    int128 result;
    if (__builtin_mul_overflow(a, b, &result)) overflow("product");
    return result;
}

int128 checkedAdd(int128 a, int128 b) {
    int128 result;
    if (__builtin_add_overflow(a, b, &result)) overflow("sum");
    return result;
}

int128 abs128(int128 v) { return v < 0 ? -v : v; }

// Both values carried at the larger of the two scales.
void align(Decimal& a, Decimal& b) {
    if (a.scale < b.scale) a = rescale(a, b.scale);
    if (b.scale < a.scale) b = rescale(b, a.scale);
}

}  // namespace

int128 tenTo(int exponent) {
    if (exponent < 0 || exponent > 38) overflow("power of ten out of range");
    int128 result = 1;
    for (int i = 0; i < exponent; ++i) result *= 10;
    return result;
}

std::optional<Decimal> parseDecimal(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int128 units = 0;
    int scale = 0;
    bool point = false;
    bool anyDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        anyDigit = true;
        if (point && ++scale > kMaxScale) return std::nullopt;
        if (__builtin_mul_overflow(units, 10, &units) || __builtin_add_overflow(units, c - '0', &units))
            return std::nullopt;
    }
    if (!anyDigit) return std::nullopt;
    return Decimal{negative ? -units : units, scale};
}

std::string toString(Decimal value) {
    // Digits from the lowest up, the point placed after `scale` of them.
    int128 magnitude = abs128(value.units);
    std::string reversed;
    for (int position = 0; magnitude != 0 || position <= value.scale; ++position) {
        if (position == value.scale && value.scale > 0) reversed.push_back('.');
        reversed.push_back(static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    }
    if (value.units < 0) reversed.push_back('-');
    return std::string(reversed.rbegin(), reversed.rend());
}

Decimal pow10(int exponent) {
    if (exponent >= 0) return Decimal{tenTo(exponent), 0};
    checkScale(-exponent);
    return Decimal{1, -exponent};
}

Decimal rescale(Decimal value, int scale) {
    checkScale(scale);
    if (scale >= value.scale) return Decimal{checkedMul(value.units, tenTo(scale - value.scale)), scale};
    return Decimal{value.units / tenTo(value.scale - scale), scale};
}

Decimal operator+(Decimal a, Decimal b) {
    align(a, b);
    return Decimal{checkedAdd(a.units, b.units), a.scale};
}

Decimal operator-(Decimal a) { return Decimal{-a.units, a.scale}; }

Decimal operator-(Decimal a, Decimal b) { return a + (-b); }

Decimal operator*(Decimal a, Decimal b) {
    const int scale = a.scale + b.scale;
    checkScale(scale);
    return Decimal{checkedMul(a.units, b.units), scale};
}

std::optional<Decimal> divide(Decimal dividend, Decimal divisor, int decimals) {
    checkScale(decimals);
    if (divisor.units == 0) return std::nullopt;
    // q = (a / 10^sa) / (b / 10^sb) × 10^d = a × 10^(d + sb - sa) / b, and
    // the integer division cuts toward zero, which is the store's rule.
    const int exponent = decimals + divisor.scale - dividend.scale;
    int128 numerator = dividend.units;
    int128 denominator = divisor.units;
    if (exponent >= 0) numerator = checkedMul(numerator, tenTo(exponent));
    else denominator = checkedMul(denominator, tenTo(-exponent));
    return Decimal{numerator / denominator, decimals};
}

Decimal truncate(Decimal value, int decimals) { return rescale(value, decimals); }

Decimal roundHalfAway(Decimal value, int decimals) {
    checkScale(decimals);
    if (value.scale <= decimals) return rescale(value, decimals);
    const int128 factor = tenTo(value.scale - decimals);
    int128 quotient = value.units / factor;
    const int128 rest = abs128(value.units % factor);
    if (rest * 2 >= factor) quotient += value.units < 0 ? -1 : 1;
    return Decimal{quotient, decimals};
}

std::strong_ordering operator<=>(Decimal a, Decimal b) {
    align(a, b);
    return a.units <=> b.units;
}

bool operator==(Decimal a, Decimal b) { return (a <=> b) == std::strong_ordering::equal; }

Decimal abs(Decimal value) { return Decimal{abs128(value.units), value.scale}; }

std::int64_t wholePart(Decimal value) {
    const int128 whole = value.units / tenTo(value.scale);
    if (whole > INT64_MAX || whole < INT64_MIN) overflow("whole part beyond 64 bits");
    return static_cast<std::int64_t>(whole);
}

}  // namespace platform::values
