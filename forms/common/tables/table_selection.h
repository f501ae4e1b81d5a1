// The steps that both roads opening a table take: the start form's fixed
// table of the cash desk and the floor plan's chosen table. Each road keeps
// its own reading of the table and its own checks around these steps (the
// floor plan reads the table for update to offer the unblock question, checks
// the barred areas, the issuing desk and the settling right, and settles the
// waiter); these are the parts they share, so that both answer alike.
#pragma once

#include <string>
#include <string_view>

#include "forms/common/record_access.h"
#include "platform/data/data_context.h"
#include "records/mesas.h"
#include "records/usuarios.h"

namespace forms::common {

// The notices of the shared steps (UTF-8; title "QV", exclamation icon).
inline constexpr std::string_view kTableNotOpenable = "Mesa no existe o está desactivada!";
inline constexpr std::string_view kSettlingBarred = "Usuario no tiene autorización para cancelar mesas!";

// Makes sure the table's lock record exists (table_lock.h), so that the order
// screen and the payment form have a record to hold. The record's write is
// part of choosing the table: a lock file that fails to open, a write or a
// commit of the record that failed stops the opening, told once; any other
// refusal is logged and the opening goes on.
void prepareTableLock(const platform::data::DataContext& data, std::string_view tableCode);

// A table that may be opened: its record was found and is not deactivated.
bool isOpenableTable(bool found, const records::ConstRecordRef<records::Mesas>& table);
inline bool isOpenableTable(const Found<records::Mesas>& table) { return table && isOpenableTable(true, *table); }

// What the table's unpaid document asks of the road.
struct Settlement {
    // DOCUMENTO-A-CANCELAR: the unpaid document's id, or "0000000000".
    std::string document;
    bool pending = false;
    // Pending, and the user's settle-tables bar is on: kSettlingBarred, and the road ends.
    bool barred = false;
};

// The table's unpaid document (pending_document.h) and the user's settle-tables bar.
Settlement settlementOf(const platform::data::DataContext& data, std::string_view tableCode,
                        const records::ConstRecordRef<records::Usuarios>& user);

}  // namespace forms::common
