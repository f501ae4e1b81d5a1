// Reopening an invoiced, unpaid table: the document's lines go back into the
// table's order, the document is annulled and the order header is rebuilt
// from it; by the company's switches product stock and the document's
// inventory movements are given back.
//
// The caller holds the table's lock. The document header is read again here
// under its record lock and must still be the table's and unpaid; every file
// is opened before anything is written, so a refusal leaves the files as
// they were. A rebuilt line whose time of entry is taken on the table gets
// the next free hundredth and keeps its price number; the kitchen tickets in
// print of the document's lines come back to the table with them, under the
// lines' new keys. Everything is written in one unit of work: a refused line, annulment or order header rolls the
// whole reopen back (its message, nothing written); a stock or movement
// that cannot be given back is told and the reopen goes on. A commit whose
// outcome on disk is unknown (status 96) is not told here (the data layer
// tells the cashier) and prints no credit note.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_context.h"
#include "platform/values/clock.h"

namespace forms::transfers {

struct ReopenSwitches {
    bool productStock = false;  // company 1266: quantities back to product stock
    bool inventory = false;     // company 578 and desk 40 on, company 800 off: movements given back
};

struct ReopenResult {
    bool annulled = false;              // the document is annulled: its credit note may print
    std::vector<std::string> messages;  // UTF-8, stop boxes in this order
};

ReopenResult reopenDocument(const platform::data::DataContext& data, platform::values::Clock& clock,
                            std::string_view documentId, std::string_view tableCode, const ReopenSwitches& switches);

}  // namespace forms::transfers
