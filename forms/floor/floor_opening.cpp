#include "forms/floor/floor_opening.h"

#include "platform/data/indexed_file.h"
#include "platform/values/date.h"
#include "records/ambientes.h"
#include "records/record.h"

namespace forms::floor {

namespace {

std::string padded(std::string_view text, std::size_t width) {
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

}  // namespace

std::string floorTitle(std::string_view taxId, std::string_view userName, std::string_view desk,
                       std::string_view workingDate) {
    return "ID. FISCAL:" + padded(taxId, 12) + "  -  USUARIO:  " + padded(userName, 30) + "  -  CAJA: " +
           padded(desk, 2) + "  -  FECHA: " + platform::values::dateToDisplay(workingDate);
}

int repaintInterval(platform::values::Decimal periodSeconds) {
    // The interval is kept in five digits, which every two-digit period fits.
    const auto seconds = platform::values::wholePart(platform::values::abs(periodSeconds)) % 100;
    return static_cast<int>(seconds * 1000);
}

std::vector<AreaEntry> readShownAreas(const platform::data::DataContext& data, std::string_view barredAreas) {
    using records::Ambientes;
    std::vector<AreaEntry> shown;
    platform::data::IndexedFile file(data, Ambientes::file);
    file.open(platform::data::OpenMode::ReadOnly);
    records::RecordRef<Ambientes> area(file.area());
    area.clear();
    area.setKey(0, "0");
    if (file.start(0).ok()) {
        while (shown.size() < static_cast<std::size_t>(kAreaButtonCount) && file.readNext().ok()) {
            if (area.digit(Ambientes::status) == 1) continue;
            const char code = area.text(Ambientes::areaCode).front();
            if (barredAreas.find(code) != std::string_view::npos) continue;
            shown.push_back({std::string(1, code), std::string(area.text(Ambientes::areaName)),
                             area.digit(Ambientes::authorizationSwitch)});
        }
    }
    if (file.isOpen()) file.close();
    return shown;
}

}  // namespace forms::floor
