// The kitchen-order stand-ins' one behaviour; see kitchen_standin.h.
#include "forms/kitchen/kitchen_standin.h"

#include <string>

#include "platform/items/registry.h"
#include "platform/log/log.h"
#include "platform/text/ascii.h"
#include "platform/text/cp1252.h"
#include "records/items/order_entry.h"
#include "records/items/table_context.h"

namespace forms::kitchen {

namespace items = records::items;

void KitchenHandOff::bind(platform::forms::Context& context) {
    auto& registry = context.service<platform::items::Registry>();
    tipoFactura_ = registry.bind(items::kTipoFactura);
    cajaLectura_ = registry.bind(items::kCajaLectura);
    mesaLectura_ = registry.bind(items::kMesaLectura);
}

void KitchenHandOff::logStandIn(std::string_view formName) const {
    auto item = [](std::string_view name, const platform::items::Item& value) {
        return std::string(name) + "=\"" +
               platform::text::cp1252ToUtf8(platform::text::trimRight(value.view())) + "\"";
    };
    platform::log::warning(std::string(formName) + ": " + item(items::kTipoFactura.name, tipoFactura_) + " " +
                           item(items::kCajaLectura.name, cajaLectura_) + " " +
                           item(items::kMesaLectura.name, mesaLectura_) + "; sustituto: no se hizo nada");
}

}  // namespace forms::kitchen
