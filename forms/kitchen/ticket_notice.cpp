/*
 * Passes a ticket job's words, title and style unchanged to the shared message routine.
 */
#include "forms/kitchen/ticket_notice.h"

#include "forms/common/shown_words.h"

namespace forms::kitchen {

void ticketNotice(platform::forms::Form& form, const platform::operation::Words& words, std::string_view title,
                  int style) {
    common::showWords(form, words, title, style);
}

}  // namespace forms::kitchen
