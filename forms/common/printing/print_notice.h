// The message box of the print jobs: exclamation style, OK, the answer unused.
#pragma once

#include <string_view>

#include "platform/operation/operation.h"

namespace platform::forms {
class Form;
}

namespace forms::common {

// Shows `words` (UTF-8) with `title` (forms/common/shown_words.h).
void printNotice(platform::forms::Form& form, const platform::operation::Words& words, std::string_view title);

}  // namespace forms::common
