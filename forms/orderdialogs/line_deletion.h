// The lines one run of the delete-line dialog takes away, gathered before
// anything is deleted, and the table's renumbering after it.
//
// The run starts from the typed line. With the desk's combo switch a line of
// a combo brings every line of the table with its combo number, in line
// order; with the company's attached-lines switch the typed line may not be
// an attached line (digit 1) on its own, a combo stops at such a line, and
// after the deleted lines come the lines that follow in their place while
// their attached digit is not 0 (the line that will hold the typed number
// once the table is renumbered). No cap on the count.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/common/order/order_header.h"
#include "platform/data/data_context.h"
#include "platform/data/indexed_file.h"
#include "records/pedidos_r.h"
#include "records/record.h"

namespace forms::orderdialogs {

struct DeletionFacts {
    std::string_view table;
    int typedLine = 0;           // 0..999, or kNoSuchLine
    bool comboTogether = false;  // desk switch 297
    bool attachedLines = false;  // company switch 793
};

struct Gathered {
    enum class Outcome {
        Lines,        // `lines` holds what the run deletes, in order
        NoLine,       // "Renglón no existe!"
        Nothing,      // an attached line chosen alone: the dialog closes silently
    };
    Outcome result = Outcome::NoLine;
    std::vector<records::Record<records::PedidosR>> lines;
    std::vector<records::Record<records::PedidosR>> table;  // every line read, in line order (Lines)
};

// Reads the table's lines from the open PEDIDOS-R and decides the run.
Gathered gatherDeletion(platform::data::IndexedFile& lines, const DeletionFacts& facts);

// `lines` without `line` (found by its primary key).
std::vector<records::Record<records::PedidosR>> withoutLine(const std::vector<records::Record<records::PedidosR>>& lines,
                                                            const records::Record<records::PedidosR>& line);

// The table's header (read by `header`) kept with `left`, the lines the
// deletion leaves, in the caller's unit: empty once done, otherwise the
// failure as the operator is told it.
std::string keepHeader(common::HeaderKeeper& header, const common::OrderFacts& facts,
                       const std::vector<records::Record<records::PedidosR>>& left);

// Deletes `line` (found by its primary key) from the open file.
platform::data::FileOutcome deleteLine(platform::data::IndexedFile& lines,
                                       const records::Record<records::PedidosR>& line);

// Numbers the table's lines 001 upward in line order, rewriting those whose
// number changes, in one unit of work of `data` (so a table's lock proves
// it): all or nothing. Empty once done; otherwise the failure, as the
// operator is told it (logged): the table's lines that could not be read, a
// line another station holds, or a refusal of the file, which the unit's
// commit makes the operation's ("Problemas al grabar PEDIDOS-R: disco lleno
// (95)!", never a path).
std::string renumberTable(const platform::data::DataContext& data, platform::data::IndexedFile& lines,
                          std::string_view table);

}  // namespace forms::orderdialogs
