// Showing a box's words in a form: failure words through the runtime's
// showFailure (the failure told once), a form's own words as they are.
#pragma once

#include <string_view>

#include "platform/operation/operation.h"

namespace platform::forms {
class Form;
}

namespace forms::common {

// Shows `words` (UTF-8, converted to the system's bytes) under `title` (as
// the form's own boxes take it) in `style`; the answer.
int showWords(platform::forms::Form& form, const platform::operation::Words& words, std::string_view title,
              int style);

}  // namespace forms::common
