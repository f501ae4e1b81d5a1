// The table block's end; see table_block.h.
#include "forms/order/table_block.h"

#include <chrono>
#include <cstdio>

namespace forms::order {

namespace {

// Empty text gives 0 rather than nothing, so the caller checks lengths first; its longest piece is
// six digits, well inside an int.
std::optional<int> digits(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<BlockUntil> blockUntil(std::string_view documentDate, std::string_view documentTime, int hours) {
    if (hours <= 0 || documentDate.size() != 8 || documentTime.size() != 8) return std::nullopt;
    const auto y = digits(documentDate.substr(0, 4)), m = digits(documentDate.substr(4, 2)),
               d = digits(documentDate.substr(6, 2)), hh = digits(documentTime.substr(0, 2));
    if (!y || !m || !d || !hh || !digits(documentTime.substr(2))) return std::nullopt;
    const std::chrono::year_month_day day{std::chrono::year{*y}, std::chrono::month{static_cast<unsigned>(*m)},
                                          std::chrono::day{static_cast<unsigned>(*d)}};
    // Refuses days the calendar does not have, such as 20230229, before any day is added to them.
    if (!day.ok()) return std::nullopt;

    // Hours counted from midnight of the document's day: 22 plus 6 is 28, which below becomes one
    // day later at hour 04.
    const long total = static_cast<long>(*hh) + hours;
    BlockUntil until{std::string(documentDate), std::string(documentTime)};
    // Only a total of exactly 24 stays on the document's day: 20 plus 4 keeps the date with hour
    // "24", while 20 plus 28 is 48 and gives two days later at hour 00.
    if (total == 24) {
        until.time.replace(0, 2, "24");
        return until;
    }
    const std::chrono::year_month_day end{std::chrono::sys_days{day} + std::chrono::days{total / 24}};
    char date[16];
    std::snprintf(date, sizeof date, "%04d%02u%02u", static_cast<int>(end.year()), static_cast<unsigned>(end.month()),
                  static_cast<unsigned>(end.day()));
    char hour[4];
    std::snprintf(hour, sizeof hour, "%02ld", total % 24);
    until.date = date;
    until.time.replace(0, 2, hour);
    return until;
}

}  // namespace forms::order
