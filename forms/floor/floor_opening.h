// What the floor plan sets up when it opens, without the form: its title,
// the repaint period of its timer and the areas it offers on its buttons.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_context.h"
#include "platform/values/decimal.h"

namespace forms::floor {

inline constexpr int kAreaButtonCount = 6;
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

struct AreaEntry {
    std::string code;           // one character
    std::string name;           // 30 characters, the button's caption
    int authorizationSwitch = 0;
};

// AMBIENTES from code "0" in code order: active areas not barred to the user
// (`barredAreas`, six codes compared one by one), at most six.
std::vector<AreaEntry> readShownAreas(const platform::data::DataContext& data, std::string_view barredAreas);

}  // namespace forms::floor
