// The shared data files of a station run (CLIENTES, IMPRESORAS,
// ESTADO-SISTEMA): every form that declares one gets the same file object,
// so a file opened by one form is the same open file for the others. Binding
// opens nothing.
#pragma once

#include <string_view>

#include "platform/data/indexed_file.h"
#include "platform/forms/context.h"

namespace forms::common {

// The run's one file object for the data file `name`, made at the first
// binding from the station's data context.
platform::data::IndexedFile& bindSharedFile(platform::forms::Context& context, std::string_view name);

}  // namespace forms::common
