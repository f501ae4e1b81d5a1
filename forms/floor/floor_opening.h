// What the floor plan sets up when it opens, without the form: its title and
// the repaint period of its timer. The areas it offers on its buttons are
// forms/common/shown_areas.h.
#pragma once

#include <string>
#include <string_view>

#include "platform/values/decimal.h"

namespace forms::floor {

inline constexpr int kDefaultRepaintMs = 60000;

// "ID. FISCAL:" + tax id (12) + "  -  USUARIO:  " + user name (30) +
// "  -  CAJA: " + desk (2) + "  -  FECHA: " + DD/MM/YYYY: 103 characters,
// every field with its blanks.
std::string floorTitle(std::string_view taxId, std::string_view userName, std::string_view desk,
                       std::string_view workingDate);

// The company's repaint period in seconds (signed, two digits) as the timer's
// interval in milliseconds: its absolute value times 1000. Zero stays zero;
// the form then falls back to kDefaultRepaintMs.
int repaintInterval(platform::values::Decimal periodSeconds);

}  // namespace forms::floor
