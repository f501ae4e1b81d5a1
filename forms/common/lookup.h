// Names read by code for display: a table's name from MESAS, a waiter's from
// MESONEROS. A form that shows such a name and finds no record by the code
// shows "???.." blank-padded to the name's width instead; the status byte is
// not looked at, so a deactivated waiter or table still shows its name.
//
// The caller opens the file (read-only, around its group of reads) and closes
// it; a file that failed to open answers the placeholder for every code.
#pragma once

#include <string>
#include <string_view>

#include "forms/common/record_access.h"
#include "platform/data/indexed_file.h"
#include "records/record.h"

namespace forms::common {

inline constexpr std::string_view kUnknownName = "???..";

// "???.." blank-padded to `width`.
std::string unknownName(std::size_t width);

// The text of `nameField` of the record whose primary key is `key` (blank-padded
// to the key's length) in the open file, or unknownName(width of the field).
// Reads through the file's record area.
template <class L>
std::string nameByCode(platform::data::IndexedFile& file, std::string_view key,
                       const records::TextField<L>& nameField) {
    const auto found = findByKey<L>(file, key);
    if (!found) return unknownName(static_cast<std::size_t>(nameField.length));
    return std::string(found->text(nameField));
}

// The table name (30 characters) of `tableCode` in an open MESAS.
std::string tableName(platform::data::IndexedFile& mesas, std::string_view tableCode);

// The waiter name (30 characters) of `waiterCode` in an open MESONEROS.
std::string waiterName(platform::data::IndexedFile& mesoneros, std::string_view waiterCode);

}  // namespace forms::common
