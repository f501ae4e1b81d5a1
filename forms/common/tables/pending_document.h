// The pending document of a table: a FACTURAS-T header of the table whose
// status byte is blank (issued, not paid, not sent to receivables, not
// annulled), the one the payment form settles when the table is opened.
// A table's headers lie together in table-and-date order: the scan starts at
// the table's first key and stops at the first header of another table.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/data/data_context.h"
#include "platform/data/indexed_file.h"

namespace forms::common {

// The id (issuing desk and number, 10 characters) of the table's last
// pending document in table-and-date order, read through `documents`, a
// FACTURAS-T the caller has opened; nullopt when there is none or the file
// is missing (not open). A read that failed throws ReadFailed. `tableCode` is blank-padded (or cut) to its 20 characters.
std::optional<std::string> pendingDocument(platform::data::IndexedFile& documents, std::string_view tableCode);

// The same, with FACTURAS-T opened read-only for the reading and closed
// after it; a missing file has no pending document, one that fails to open
// or read throws ReadFailed.
std::optional<std::string> pendingDocument(const platform::data::DataContext& data, std::string_view tableCode);

}  // namespace forms::common
