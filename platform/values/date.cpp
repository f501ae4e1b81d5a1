// Dates of the system (see date.h).
#include "platform/values/date.h"

#include <algorithm>
#include <cstdio>

#include "platform/text/fit.h"

namespace platform::values {
namespace {

char digitZone(char c) { return static_cast<char>((static_cast<unsigned char>(c) & 0x0F) | 0x30); }

// The part copied as it stands, its last character forced into the digit zone
// unless it is copied as stored.
std::string part(std::string_view text, std::size_t from, std::size_t length, DateParts parts = DateParts::AsNumbers) {
    std::string out(text.substr(from, length));
    if (parts == DateParts::AsNumbers && !out.empty()) out.back() = digitZone(out.back());
    return out;
}

int lowNibbles(std::string_view digits) {
    int value = 0;
    for (char c : digits) value = value * 10 + (static_cast<unsigned char>(c) & 0x0F);
    return value;
}

bool writeInto(std::span<char> field, const std::string& text) {
    std::copy_n(text.begin(), std::min(field.size(), text.size()), field.begin());
    return true;
}

}  // namespace

std::optional<std::string> readWorkingDate(Clock& clock) {
    std::string yymmdd;
    if (!clock.readDate(yymmdd) || yymmdd.size() != 6) return std::nullopt;
    return "20" + yymmdd;
}

bool refreshWorkingDate(Clock& clock, std::span<char> field) {
    const auto date = readWorkingDate(clock);
    return date && writeInto(field, *date);
}

bool refreshTime(Clock& clock, std::span<char> field) {
    std::string hhmmsscc;
    if (!clock.readTime(hhmmsscc) || hhmmsscc.size() != 8) return false;
    return writeInto(field, hhmmsscc);
}

std::string dateToDisplay(std::string_view yyyymmdd, DateParts parts) {
    const std::string d = platform::text::fit(yyyymmdd, 8);
    return part(d, 6, 2, parts) + "/" + part(d, 4, 2, parts) + "/" + part(d, 0, 4, parts);
}

std::string displayToDate(std::string_view ddmmyyyy) {
    const std::string t = platform::text::fit(ddmmyyyy, 10);
    return part(t, 6, 4) + part(t, 3, 2) + part(t, 0, 2);
}

std::string timeToDisplay(std::string_view hhmmsscc) {
    const std::string t = platform::text::fit(hhmmsscc, 4);
    return std::string{t[0], t[1], ':', t[2], t[3]};
}

bool isZeroDay(std::string_view yyyymmdd) {
    const std::string d = platform::text::fit(yyyymmdd, 8);
    return (d[6] & 0x0F) == 0 && (d[7] & 0x0F) == 0;
}

std::string_view monthName(int month) {
    static constexpr std::string_view blank = "           ";
    return month >= 1 && month <= 12 ? kMonthNames[static_cast<std::size_t>(month - 1)] : blank;
}

std::string nextDay(std::string_view yyyymmdd) {
    const std::string d = platform::text::fit(yyyymmdd, 8);
    int year = lowNibbles(std::string_view(d).substr(0, 4));
    int month = lowNibbles(std::string_view(d).substr(4, 2));
    int day = lowNibbles(std::string_view(d).substr(6, 2)) + 1;
    while (month >= 1 && month <= 12 && day > kMonthLengths[static_cast<std::size_t>(month - 1)]) {
        day -= kMonthLengths[static_cast<std::size_t>(month - 1)];
        if (++month == 13) {
            month = 1;
            year = (year + 1) % 10000;
        }
    }
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", year, month % 100, day % 100);
    return buf;
}

}  // namespace platform::values
