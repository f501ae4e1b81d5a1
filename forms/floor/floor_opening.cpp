#include "forms/floor/floor_opening.h"

#include "platform/values/date.h"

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

}  // namespace forms::floor
