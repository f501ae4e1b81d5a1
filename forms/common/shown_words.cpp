/*
 * Shows a box's words in a form, choosing the failure or the plain box by the words' own flag.
 */
#include "forms/common/shown_words.h"

#include <string>

#include "platform/forms/form.h"
#include "platform/text/cp1252.h"

namespace forms::common {

int showWords(platform::forms::Form& form, const platform::operation::Words& words, std::string_view title,
              int style) {
    // Text that does not convert is shown with its UTF-8 bytes unchanged.
    const std::string text = platform::text::utf8ToCp1252(words.text).value_or(words.text);
    return words.failure ? form.showFailure(text, title, style) : form.showMessage(text, title, style);
}

}  // namespace forms::common
