/*
 * Forwards a print job's message to the shared word box, fixing the exclamation style so that
 * callers choose just words and title.
 */
#include "forms/common/printing/print_notice.h"

#include "forms/common/shown_words.h"
#include "platform/forms/message.h"

namespace forms::common {

void printNotice(platform::forms::Form& form, const platform::operation::Words& words, std::string_view title) {
    showWords(form, words, title, platform::forms::kStyleExclamation);
}

}  // namespace forms::common
