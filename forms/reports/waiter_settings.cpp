// The waiters' settings of the station file; see waiter_settings.h.
#include "forms/reports/waiter_settings.h"

#include <array>
#include <cstdio>
#include <string>

#include "forms/common/station_settings.h"
#include "platform/data/line_file.h"
#include "platform/log/log.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "platform/values/whole_number.h"

namespace forms::reports {

using platform::values::Decimal;

namespace {

constexpr std::string_view kConfigurationFile = common::kStationSettingsFile;
constexpr std::string_view kPercentageKey = common::kWaiterPercentageKey;
constexpr std::string_view kFirstKey = common::kFirstWaiterKey;
constexpr std::string_view kLastKey = common::kLastWaiterKey;

// Blanks alone are cut, not tabs. The result is a view into `text` and lasts no longer than it.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return platform::text::trimRight(text.substr(first));
}

// Empty text is refused, which is why "12," and ",50" are no percentages.
bool allDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

void unreadable(std::string_view key, std::string_view value) {
    platform::log::warning("configuración de mesoneros: \"" + std::string(key) + "\" ilegible (\"" +
                           platform::text::cp1252ToUtf8(value) + "\"); se toma 0");
}

}  // namespace

std::optional<Decimal> waiterPercentage(std::string_view text) {
    const std::string_view value = trimmed(text);
    const auto comma = value.find(',');
    // Without a comma, find gives npos and this takes the whole value.
    const std::string_view whole = value.substr(0, comma);
    const std::string_view decimals = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
    if (!allDigits(whole) || whole.size() > 2) return std::nullopt;
    // A second comma falls into the decimals and fails the digit test. The limit of two digits
    // also keeps the subtraction below from wrapping around.
    if (comma != std::string_view::npos && (!allDigits(decimals) || decimals.size() > 2)) return std::nullopt;
    // The digits are joined as cents: "12,5" becomes "1250", read as 12.50, and "7" becomes "700",
    // read as 7.00.
    std::string cents = std::string(whole) + std::string(decimals) + std::string(2 - decimals.size(), '0');
    return Decimal{platform::values::wholeNumber(cents).value_or(0), 2};
}

std::optional<int> waiterCode(std::string_view text) {
    const std::string_view value = trimmed(text);
    // Shorter and longer numbers are refused alike: "10" and "0010" are no codes.
    if (!allDigits(value) || value.size() != 3) return std::nullopt;
    return static_cast<int>(platform::values::wholeNumber(value).value_or(0));
}

std::string waiterCodeText(int code) {
    char text[8];
    // The remainder keeps a code to three digits: 7 gives "007" and 1010 gives "010".
    std::snprintf(text, sizeof text, "%03d", code % 1000);
    return text;
}

void applyWaiterSettingLine(WaiterSettings& settings, std::string_view line) {
    // The key has to stand at the very start of the line; a blank before it makes the line one
    // that changes nothing.
    if (line.starts_with(kPercentageKey)) {
        const std::string_view value = line.substr(kPercentageKey.size());
        const auto percentage = waiterPercentage(value);
        if (!percentage) unreadable(kPercentageKey, value);
        // An unreadable value overwrites with 0 what an earlier line had set.
        settings.percentage = percentage.value_or(Decimal{0, 2});
    } else if (line.starts_with(kFirstKey) || line.starts_with(kLastKey)) {
        const std::string_view key = line.starts_with(kFirstKey) ? kFirstKey : kLastKey;
        const std::string_view value = line.substr(key.size());
        const auto code = waiterCode(value);
        if (!code) unreadable(key, value);
        (key == kFirstKey ? settings.firstWaiter : settings.lastWaiter) = code.value_or(0);
    }
}

WaiterSettings readWaiterSettings(const platform::data::StationPaths& paths) {
    WaiterSettings settings;
    platform::data::LineFile file(paths);
    if (file.openRead(kConfigurationFile) != platform::data::Status::Ok) {
        platform::log::warning("configuración de mesoneros: no se pudo leer " + std::string(kConfigurationFile) +
                               "; porcentaje y mesoneros en 0");
        return settings;
    }
    std::array<char, 80> line;
    std::array<bool, 3> seen{};
    const std::array<std::string_view, 3> keys{kPercentageKey, kFirstKey, kLastKey};
    while (true) {
        // Blanked before each reading, so that nothing of a longer line can stay behind a shorter
        // one.
        line.fill(' ');
        // Any status but Ok ends the reading; what was applied up to then is kept.
        if (file.readLine(line) != platform::data::Status::Ok) break;
        const std::string_view text(line.data(), line.size());
        // Marked by the key alone, whatever its value: a line with 0 is not reported as missing,
        // and an unreadable one is logged once, by applyWaiterSettingLine.
        for (std::size_t k = 0; k < keys.size(); ++k) seen[k] = seen[k] || text.starts_with(keys[k]);
        applyWaiterSettingLine(settings, text);
    }
    file.close();
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (!seen[k])
            platform::log::warning("configuración de mesoneros: falta \"" + std::string(keys[k]) + "\"; se toma 0");
    return settings;
}

}  // namespace forms::reports
