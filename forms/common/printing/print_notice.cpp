#include "forms/common/printing/print_notice.h"

#include "platform/forms/form.h"
#include "platform/forms/message.h"
#include "platform/text/cp1252.h"

namespace forms::common {

void printNotice(platform::forms::Form& form, std::string_view utf8Text, std::string_view title) {
    form.showMessage(platform::text::cp(utf8Text), title, platform::forms::kStyleExclamation);
}

}  // namespace forms::common
