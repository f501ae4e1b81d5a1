// What the report forms share when the closing runs them: the closing's tag
// and the desk the closing closed.
#pragma once

#include <string>
#include <string_view>

#include "platform/forms/context.h"

namespace forms::reports {

// The tag is "CIERRE DE CAJA" and six blanks, all 20 characters compared.
bool closingTag(std::string_view tag);

// The closed desk: CAJA-GLOBAL-EXTERNAL, or the station's desk (REG-07-PAR)
// when that is blank or "00".
std::string closedDesk(platform::forms::Context& context);

}  // namespace forms::reports
