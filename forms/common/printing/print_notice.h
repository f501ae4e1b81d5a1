// The message box of the print jobs: exclamation style, OK, the answer unused.
#pragma once

#include <string_view>

namespace platform::forms {
class Form;
}

namespace forms::common {

// Shows `utf8Text` with `title` (both converted to the system's bytes).
void printNotice(platform::forms::Form& form, std::string_view utf8Text, std::string_view title);

}  // namespace forms::common
