// The issued but unpaid document of a table in FACTURAS-T: the one the
// payment form settles when the table is opened.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/data/data_context.h"

namespace forms::access {

// The id (desk and number, 10 characters) of the table's latest document
// whose status is blank, in the order of the table-and-date key; nullopt
// when the table has none.
std::optional<std::string> pendingDocument(const platform::data::DataContext& data, std::string_view tableCode);

}  // namespace forms::access
