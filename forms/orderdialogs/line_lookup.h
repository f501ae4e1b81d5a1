// An order line named by its table and line number (PEDIDOS-R key 2), as the
// line dialogs read it, and what they say when the line is not there.
#pragma once

#include <string>
#include <string_view>

#include "forms/common/record_access.h"
#include "records/pedidos_r.h"

namespace forms::orderdialogs {

// The key-2 value of line `line` (0..999) of `table`.
std::string lineKey(std::string_view table, int line);

// Reads that line from the open file.
common::Found<records::PedidosR> findLine(platform::data::IndexedFile& file, std::string_view table, int line);

inline constexpr std::string_view kNoLineMessage = "Renglón no existe!";

}  // namespace forms::orderdialogs
