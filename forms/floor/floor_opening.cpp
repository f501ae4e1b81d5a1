/*
 * Builds the floor plan's title and timer interval from plain values, with no state kept between
 * calls.
 */
#include "forms/floor/floor_opening.h"

#include "platform/text/fit.h"
#include "platform/values/date.h"

namespace forms::floor {

std::string floorTitle(std::string_view taxId, std::string_view userName, std::string_view desk,
                       std::string_view workingDate) {
    using platform::text::fit;
    return "ID. FISCAL:" + fit(taxId, 12) + "  -  USUARIO:  " + fit(userName, 30) + "  -  CAJA: " + fit(desk, 2) +
           "  -  FECHA: " + platform::values::dateToDisplay(workingDate);
}

int repaintInterval(platform::values::Decimal periodSeconds) {
    // The interval is kept in five digits, which every two-digit period fits.
    const auto seconds = platform::values::wholePart(platform::values::abs(periodSeconds)) % 100;
    // Only the last two whole digits count: a period of -75 gives 75000, 160 gives 60000 and 100
    // gives 0.
    return static_cast<int>(seconds * 1000);
}

}  // namespace forms::floor
