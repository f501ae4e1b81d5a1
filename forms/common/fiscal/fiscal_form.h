// What every fiscal driver form does when opened: the fiscal job of
// REFERENCIA-07 as TIPO-FISCAL says, with the family's parameters and the
// station's shared items.
#pragma once

#include "forms/common/fiscal/fiscal_job.h"
#include "platform/data/indexed_file.h"

namespace platform::forms {
class Form;
}

namespace forms::common {

void printFiscalDocument(platform::forms::Form& form, const FiscalFamily& family,
                         platform::data::IndexedFile& printers);

}  // namespace forms::common
