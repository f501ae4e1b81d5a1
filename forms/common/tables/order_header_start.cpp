/*
 * Resets the caller's header record in place and fills in its starting values; writing it to the
 * file is left to the caller.
 */
#include "forms/common/tables/order_header_start.h"

#include <string>

#include "platform/values/decimal.h"
#include "platform/values/field.h"

namespace forms::common {

using records::PedidosT;

void startOrderHeader(records::RecordRef<PedidosT> h, platform::values::Clock& clock, std::string_view table) {
    // Has to come first, since it would wipe whatever was set before it.
    h.clear();
    for (const records::FieldInfo& f : PedidosT::fields)
        if (f.kind != records::FieldKind::Text)
            platform::values::moveNumeric(platform::values::Decimal{}, h.mutableBytes().subspan(f.offset, f.length),
                                          {f.decimals, f.isSigned});
    h.setText(PedidosT::tableCode, table);
    // Eight characters, handed to the clock to be overwritten with the time.
    std::string time = "00000000";
    clock.readTime(time);
    h.setText(PedidosT::createdTime, time);
    h.setText(PedidosT::preBillFlag, PedidosT::preBillPending);
}

}  // namespace forms::common
