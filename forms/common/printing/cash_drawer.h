// The cash drawer: when the desk has one (CAJAS byte 138), "PRINT /D:" + the
// desk's port (bytes 139-142, as stored) + " ABRECAJA.TXT" is started without
// waiting. A port that could make the line do anything else is refused (and
// logged), and nothing runs.
#pragma once

#include "platform/forms/form.h"
#include "records/cajas.h"
#include "records/record.h"

namespace forms::common {

void openCashDrawer(platform::forms::Form& form, records::ConstRecordRef<records::Cajas> desk);

}  // namespace forms::common
