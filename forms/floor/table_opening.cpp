/*
 * Two comparisons on text the caller has already read, and one keyed look-up of the order header
 * in PEDIDOS-T.
 */
#include "forms/floor/table_opening.h"

#include "forms/common/record_access.h"
#include "forms/floor/table_orders.h"
#include "platform/text/fit.h"
#include "platform/values/field.h"
#include "records/document_ref.h"
#include "records/pedidos_t.h"
#include "records/record.h"

namespace forms::floor {

bool isBarredArea(std::string_view areaCode, std::string_view barredAreas) {
    // front() on an empty view is undefined, so an empty code is answered first.
    if (areaCode.empty()) return false;
    // Only the first character of the area code counts: with barred areas "A C", area "C" is
    // barred, while a blank area matches nothing.
    const char area = areaCode.front();
    for (char barred : barredAreas)
        if (barred != ' ' && barred == area) return true;
    return false;
}

bool sameDesk(std::string_view workingDesk, std::string_view documentId) {
    // Both desks go through the same numeric reading, so they match by value even where their
    // characters differ.
    const auto number = [](std::string_view desk) { return platform::values::readNumeric(desk, {0, false}); };
    return number(platform::text::cut(workingDesk, records::DocumentRef::deskLength)) ==
           number(records::DocumentRef::fromStored(documentId).desk());
}

TableOrder readTableOrder(const platform::data::DataContext& data, std::string_view tableCode) {
    using records::PedidosT;
    TableOrder order;
    const auto header = common::findByKey<PedidosT>(data, tableCode);
    if (header) {
        order.found = true;
        order.waiter = plainCode(header->number(PedidosT::waiterCode));
        order.total = header->number(PedidosT::total);
    }
    // With no header the defaults remain, and found = false alone makes isFreeTable answer true.
    return order;
}

}  // namespace forms::floor
