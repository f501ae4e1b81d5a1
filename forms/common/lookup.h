// Names read by code for display: a table's name from MESAS, a waiter's from
// MESONEROS. A form that shows such a name and finds no record by the code
// shows "???.." blank-padded to the name's width instead; the status byte is
// not looked at, so a deactivated waiter or table still shows its name.
//
// The caller opens the file (read-only, around its group of reads) and closes
// it; a file that failed to open answers the placeholder for every code.
//
// The printed readers' look-ups (LEERMESA, LEERMESONERO, LEERCLIENTE) open
// their file for the one read and tell with a found flag whether the record
// may be printed: a table or waiter is retired at the status value 1 ("1" or
// "A"), a customer at "*". When it is missing or retired the placeholder
// replaces the name, and only the name. A file that cannot be opened or read
// counts as not found and is logged; a look-up never stops a print.
#pragma once

#include <string>
#include <string_view>

#include "forms/common/record_access.h"
#include "platform/data/data_context.h"
#include "platform/data/indexed_file.h"
#include "records/clientes.h"
#include "records/mesas.h"
#include "records/mesoneros.h"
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

// A record looked up for printing: its copy (the key and the placeholder
// name when not found) and whether it was found.
template <class L>
struct LookedUp {
    records::Record<L> record;
    bool found = false;
};

LookedUp<records::Mesas> LEERMESA(const platform::data::DataContext& data, std::string_view tableCode);
LookedUp<records::Mesoneros> LEERMESONERO(const platform::data::DataContext& data, std::string_view waiterCode);
LookedUp<records::Clientes> LEERCLIENTE(const platform::data::DataContext& data, std::string_view customerCode);

}  // namespace forms::common
