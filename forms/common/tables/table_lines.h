// A table's order lines read from an open PEDIDOS-R in line order (second
// key from the table code and "000"), stopping at the first line whose whole
// 20-character table code differs, so table "0001" never takes "00010".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/indexed_file.h"
#include "records/pedidos_r.h"
#include "records/record.h"

namespace forms::common {

struct TableLines {
    // Every line of the table: a read that failed on the way ends the
    // operation (FileFailed). No line is not a failure.
    std::vector<records::Record<records::PedidosR>> lines;
    // Each line's id as the read found it (IndexedFile::foundId), in step.
    std::vector<std::int64_t> ids;
};

// A failure of PEDIDOS-R ends the operation as the one failure value
// (FileFailed), never a list of the lines read before it.
TableLines readTableLines(platform::data::IndexedFile& file, std::string_view table);

}  // namespace forms::common
