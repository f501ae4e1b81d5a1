// Deliberately partial: the kitchen-order print forms are not built yet.
// Their stand-ins log one warning naming the form, the hand-off items it
// would print from and "sustituto: no se hizo nada", write no data file,
// report no success, and close.
#pragma once

#include <string_view>

#include "platform/forms/context.h"
#include "platform/items/item.h"

namespace forms::kitchen {

// The items a kitchen-order form is handed: TIPO-FACTURA, CAJA-LECTURA and
// MESA-LECTURA.
class KitchenHandOff {
public:
    void bind(platform::forms::Context& context);
    // The stand-in's one warning for `formName`.
    void logStandIn(std::string_view formName) const;

private:
    platform::items::Item tipoFactura_;
    platform::items::Item cajaLectura_;
    platform::items::Item mesaLectura_;
};

}  // namespace forms::kitchen
