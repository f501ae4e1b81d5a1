// The title of the message boxes the programs show.
#pragma once

#include <string_view>

namespace forms::common {

inline constexpr std::string_view kMessageTitle = "QV";

}  // namespace forms::common
