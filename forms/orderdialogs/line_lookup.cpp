/*
 * Finds an order line by building its table-and-number key and reading through the line-number
 * index.
 */
#include "forms/orderdialogs/line_lookup.h"

#include "forms/orderdialogs/line_number.h"
#include "platform/text/fit.h"

namespace forms::orderdialogs {

using records::PedidosR;

std::string lineKey(std::string_view table, int line) {
    return platform::text::fit(table, static_cast<std::size_t>(PedidosR::lineTableCode.length)) + lineDigits(line);
}

common::Found<PedidosR> findLine(platform::data::IndexedFile& file, std::string_view table, int line) {
    return common::findByKey<PedidosR>(file, lineKey(table, line), PedidosR::byLineNumber);
}

}  // namespace forms::orderdialogs
