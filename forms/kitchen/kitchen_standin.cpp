// The kitchen-order stand-ins' one behaviour; see kitchen_standin.h.
#include "forms/kitchen/kitchen_standin.h"

#include "forms/common/stand_in.h"
#include "records/items/order_entry.h"
#include "records/items/table_context.h"

namespace forms::kitchen {

namespace items = records::items;

void logKitchenStandIn(platform::forms::Context& context, std::string_view formName) {
    common::logStandIn(context, formName,
                       {items::kTipoFactura, items::kCajaLectura, items::kMesaLectura, items::kReferencia07});
}

}  // namespace forms::kitchen
