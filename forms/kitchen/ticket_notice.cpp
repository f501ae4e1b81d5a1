#include "forms/kitchen/ticket_notice.h"

#include "platform/text/cp1252.h"

namespace forms::kitchen {

void ticketNotice(platform::forms::Form& form, std::string_view utf8Text, std::string_view title, int style) {
    form.showMessage(platform::text::cp(utf8Text), title, style);
}

}  // namespace forms::kitchen
