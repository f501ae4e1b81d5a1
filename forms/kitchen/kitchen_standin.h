// Deliberately partial: the kitchen-order print forms are not built yet.
// Their stand-ins log one warning naming the form, the hand-off items it
// would print from and "sustituto: no se hizo nada", write no data file,
// report no success, and close.
#pragma once

#include <string_view>

#include "platform/forms/context.h"

namespace forms::kitchen {

// The stand-in's one warning for `formName`, with the items a kitchen-order
// form is handed: TIPO-FACTURA, CAJA-LECTURA, MESA-LECTURA and REFERENCIA-07.
void logKitchenStandIn(platform::forms::Context& context, std::string_view formName);

}  // namespace forms::kitchen
