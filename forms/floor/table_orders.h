// What the floor plan reads of one table's open order, over a file the caller
// has opened for reading: whether the order carries the time-charge line (a
// table let by the hour). The scan starts at the table's first key and stops
// at the first line of another table: its lines are contiguous in key order.
// The table's pending document is forms/common/pending_document.h.
#pragma once

#include <string>
#include <string_view>

#include "platform/data/indexed_file.h"
#include "platform/values/decimal.h"

namespace forms::floor {

// The product text that marks a time-charged table's entry line.
inline constexpr std::string_view kTimeChargeText = "HORA ENTRADA";

// PEDIDOS-R: one of the table's order lines has a product text beginning
// with "HORA ENTRADA" (upper case, exactly one blank).
bool hasTimeChargeLine(platform::data::IndexedFile& orderLines, std::string_view tableCode);

// A three-digit code as plain digits ("007") from a code field read as a
// number, so a code stored with a sign or blanks still finds its record.
std::string plainCode(platform::values::Decimal code);

// The table code blank-padded (or cut) to the 20 characters of its fields.
std::string tableKey(std::string_view tableCode);

}  // namespace forms::floor
