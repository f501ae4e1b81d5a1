// A table's order lines read from an open PEDIDOS-R in line order (second
// key from the table code and "000"), stopping at the first line whose whole
// 20-character table code differs, so table "0001" never takes "00010".
#pragma once

#include <string_view>
#include <vector>

#include "platform/data/indexed_file.h"
#include "records/pedidos_r.h"
#include "records/record.h"

namespace forms::common {

// The lines in `out`; false when the file failed on the way (its last
// outcome says why). No line is not a failure.
bool readTableLines(platform::data::IndexedFile& file, std::string_view table,
                    std::vector<records::Record<records::PedidosR>>& out);

}  // namespace forms::common
