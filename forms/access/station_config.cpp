#include "forms/access/station_config.h"

#include <algorithm>
#include <array>

#include "forms/common/station_settings.h"
#include "platform/data/line_file.h"
#include "platform/log/log.h"
#include "platform/text/fit.h"
#include "records/items/startup.h"
#include "records/record.h"

namespace forms::access {

namespace {

using records::items::ConfiguracionLocal;

enum class ValueKind { YesNo, Desk, Name };

struct ConfigurationKey {
    std::string_view key;
    const records::FieldInfo& target;
    ValueKind kind;
};

const std::array<ConfigurationKey, 5> kKeys{{
    {common::kPoleDisplayKey, ConfiguracionLocal::poleDisplay, ValueKind::YesNo},
    {common::kStationDeskKey, ConfiguracionLocal::stationDesk, ValueKind::Desk},
    {common::kPrintingLockedKey, ConfiguracionLocal::printingLocked, ValueKind::YesNo},
    {common::kStationUserKey, ConfiguracionLocal::stationUser, ValueKind::Name},
    {common::kSharedFiscalKey, ConfiguracionLocal::sharedFiscalPrinter, ValueKind::YesNo},
}};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The value's text of `width` characters after the key: one blank after the
// key is the separator; a character other than a blank there starts the value.
std::string valueAfter(std::string_view line, std::size_t keyLength, std::size_t width) {
    std::size_t start = keyLength;
    if (line[start] == ' ') ++start;
    std::string value(line.substr(start, width));
    value.resize(width, ' ');
    return value;
}

// Two characters of a desk code. A value of one or two digits between blanks
// is that desk, right-aligned ("3 " and " 3" are "03"); anything else keeps
// the fixed rule: the second character keeps its low half under the digit
// zone, so a blank there reads "0".
std::string deskCode(std::string value) {
    const auto first = value.find_first_not_of(' ');
    const auto last = value.find_last_not_of(' ');
    if (first != std::string::npos) {
        const std::string digits = value.substr(first, last - first + 1);
        if (std::all_of(digits.begin(), digits.end(), isDigit)) return std::string(2 - digits.size(), '0') + digits;
    }
    value[1] = static_cast<char>(0x30 | (static_cast<unsigned char>(value[1]) & 0x0F));
    return value;
}

}  // namespace

void setStationOptionDefaults(std::span<char> options) {
    std::copy_n(ConfiguracionLocal::defaults.begin(), std::min(options.size(), ConfiguracionLocal::defaults.size()),
                options.begin());
}

void applyConfigurationLine(std::span<char> options, std::string_view line) {
    const std::string buffer = platform::text::fit(line, kConfigurationLineWidth);
    records::RecordRef<ConfiguracionLocal> item(options);
    for (const ConfigurationKey& k : kKeys) {
        if (buffer.compare(0, k.key.size(), k.key) != 0) continue;
        std::string value = valueAfter(buffer, k.key.size(), static_cast<std::size_t>(k.target.length));
        if (k.kind == ValueKind::Desk) value = deskCode(value);
        std::copy(value.begin(), value.end(), item.mutableBytes().begin() + k.target.offset);
    }
}

bool readStationConfiguration(const platform::data::StationPaths& paths, std::span<char> options) {
    using platform::data::Status;
    platform::data::LineFile file(paths);
    const Status opened = file.openRead(kStationConfigurationFile);
    if (opened != Status::Ok) {
        platform::log::warning("configuración local: no se pudo leer el archivo (estado " +
                               std::string(platform::data::statusCode(opened)) +
                               "); la estación trabaja con las opciones por defecto");
        return false;
    }
    std::array<char, kConfigurationLineWidth> line;
    Status read = Status::Ok;
    while (true) {
        line.fill(' ');
        read = file.readLine(line);
        if (read != Status::Ok) break;
        applyConfigurationLine(options, std::string_view(line.data(), line.size()));
    }
    file.close();
    return read == Status::AtEnd;
}

}  // namespace forms::access
