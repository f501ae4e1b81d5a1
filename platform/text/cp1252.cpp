/*
 * Converts text between Windows-1252 and UTF-8 by way of each character's Unicode code point.
 * Towards UTF-8 every byte has a code point, so no input is refused. The way back stops at the
 * first malformed sequence or character without a byte and gives no partial text; cp turns that
 * result into an exception. One table serves both directions, so a converted text comes back byte
 * for byte.
 */
#include "platform/text/cp1252.h"

#include <array>
#include <stdexcept>

namespace platform::text {
namespace {

// Code points of bytes 0x80..0x9F; the undefined ones keep their own value.
constexpr std::array<char32_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t codePoint(unsigned char b) { return (b >= 0x80 && b <= 0x9F) ? kHigh[b - 0x80] : char32_t(b); }

// Three bytes are enough for the code points that codePoint yields. U+00F1 becomes C3 B1, and
// U+20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// U+0080 to U+009F must go through the table: U+0081 is found there, U+0080 is not and has no
// byte.
std::optional<unsigned char> byteFor(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// Decodes one UTF-8 sequence at s[i]; nullopt on a malformed sequence.
std::optional<char32_t> decode(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra;
    char32_t c;
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        c = b0 & 0x07;
    } else return std::nullopt;
    // i + extra is the index of the sequence's last byte, which must lie inside the text before
    // the loop reads it.
    if (i + extra >= s.size()) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (b & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, values past Unicode's end and surrogates: C0 AF decodes to 0x2F,
    // below the 0x80 that two bytes need.
    if (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    i += extra + 1;
    return c;
}

}  // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (unsigned char b : bytes) appendUtf8(out, codePoint(b));
    return out;
}

std::optional<std::string> utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    // The loop has no step of its own: decode moves i past the whole sequence, and only on
    // success.
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = decode(utf8, i);
        if (!c) return std::nullopt;
        const auto b = byteFor(*c);
        if (!b) return std::nullopt;
        out += char(*b);
    }
    return out;
}

std::string cp(std::string_view utf8) {
    auto r = utf8ToCp1252(utf8);
    if (!r) throw std::invalid_argument("texto no representable en Windows-1252: " + std::string(utf8));
    return *r;
}

}  // namespace platform::text
