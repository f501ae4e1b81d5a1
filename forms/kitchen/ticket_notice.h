// The message box of the kitchen and void ticket jobs (OK; the answer unused).
#pragma once

#include <string_view>

#include "platform/forms/form.h"
#include "platform/operation/operation.h"

namespace forms::kitchen {

// Shows `words` (UTF-8) with `title` in `style` (exclamation or stop).
void ticketNotice(platform::forms::Form& form, const platform::operation::Words& words, std::string_view title,
                  int style);

}  // namespace forms::kitchen
