#include "forms/floor/table_opening.h"

#include "forms/common/record_access.h"
#include "forms/floor/table_orders.h"
#include "platform/text/fit.h"
#include "platform/values/field.h"
#include "records/items/table_context.h"
#include "records/pedidos_t.h"
#include "records/record.h"

namespace forms::floor {

namespace {

// The issuing desk: the first two characters of a document id.
constexpr std::size_t kDeskWidth = static_cast<std::size_t>(records::items::DocumentoACancelar::issuingDesk.length);

}  // namespace

bool isBarredArea(std::string_view areaCode, std::string_view barredAreas) {
    if (areaCode.empty()) return false;
    const char area = areaCode.front();
    for (char barred : barredAreas)
        if (barred != ' ' && barred == area) return true;
    return false;
}

bool sameDesk(std::string_view workingDesk, std::string_view documentId) {
    const platform::values::NumericShape twoDigits{0, false};
    const auto deskOf = [&](std::string_view text) {
        return platform::values::readNumeric(platform::text::cut(text, kDeskWidth), twoDigits);
    };
    return deskOf(workingDesk) == deskOf(documentId);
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
    return order;
}

}  // namespace forms::floor
