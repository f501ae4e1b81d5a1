// Regrouping the equal lines of a table's order (AGRUPARRENGLONES): lines of
// the same product, description, unit price (by value) and first kitchen
// slot's sent flag (by value) fold into the first of them, which takes the
// summed quantity and the amount quantity x |unit price| cut to 2 decimals;
// the table's remaining lines are numbered again from 001. A line on a
// kitchen ticket in print takes no part: the ticket marks exactly the lines
// it was drawn for.
//
// The order's header and lines are held first (order_held.h): a record
// another station holds stops the regroup there, nothing written. The
// table's lines are then copied into the station's scratch file
// "DOCUMENTOS\TEMP-MESA." + the table code's first three characters; every
// read of it stops at another table's line. All the table's lines take part
// (no count limit). A pair whose summed quantity or amount would not fit its
// field stays apart. Everything is read and worked out first; then the
// table's lines are removed and the kept ones written back in one unit, so a
// refused removal or write, or a kill, leaves the order as it was, never a
// line twice or missing. A commit that cannot be made sure on disk (or that
// the stopped station refuses) is told by the station, not here. A copy that
// cannot be made leaves the order untouched. Nothing changes when no two
// lines are equal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/common/file_problem.h"
#include "platform/data/data_context.h"

namespace forms::order {

// The messages to show, in order (none when all went well).
std::vector<common::Words> regroupLines(const platform::data::DataContext& data, std::string_view tableCode);

}  // namespace forms::order
