// The message box of the kitchen and void ticket jobs (OK; the answer unused).
#pragma once

#include <string_view>

#include "platform/forms/form.h"

namespace forms::kitchen {

// Shows `utf8Text` with `title` in `style` (exclamation or stop).
void ticketNotice(platform::forms::Form& form, std::string_view utf8Text, std::string_view title, int style);

}  // namespace forms::kitchen
