// A table's order lines read from an open PEDIDOS-R in line order (second
// key from the table code and "000"), stopping at the first line whose whole
// 20-character table code differs, so table "0001" never takes "00010".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/indexed_file.h"
#include "records/pedidos_r.h"
#include "records/record.h"

namespace forms::common {

struct TableLines {
    std::vector<records::Record<records::PedidosR>> lines;
    // What the operator is told when the file failed on the way, in the one
    // shape ("Problemas al leer PEDIDOS-R: error de entrada/salida (92)!");
    // empty once every line was read. No line is not a failure.
    std::string failure;
    bool read() const { return failure.empty(); }
};

// A failure dooms the operation as any failed read does; the caller tells
// `failure` with showFailure (or passes it on to whoever shows it).
TableLines readTableLines(platform::data::IndexedFile& file, std::string_view table);

}  // namespace forms::common
