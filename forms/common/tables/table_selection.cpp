/*
 * Makes sure a table has its lock record, judges whether a table may be opened and works out what
 * its unpaid document asks; the steps share no state, and the caller decides their order.
 */
#include "forms/common/tables/table_selection.h"

#include "forms/common/tables/pending_document.h"
#include "forms/common/tables/table_lock.h"
#include "platform/log/log.h"
#include "records/items/table_context.h"

namespace forms::common {

void prepareTableLock(const platform::data::DataContext& data, std::string_view tableCode) {
    const auto lock = ensureTableLockRecord(data, tableCode);
    if (!lock.ok())
        platform::log::error("BLOQUEO: no se aseguró el registro de bloqueo de la mesa (estado " +
                             std::string(lock.code()) + ")");
}

bool isOpenableTable(bool found, const records::ConstRecordRef<records::Mesas>& table) {
    // The && keeps the status from being read for a record that was not found.
    return found && table.digit(records::Mesas::status) != 1;
}

Settlement settlementOf(const platform::data::DataContext& data, std::string_view tableCode,
                        const records::ConstRecordRef<records::Usuarios>& user) {
    Settlement settlement;
    const auto pending = pendingDocument(data, tableCode);
    settlement.pending = pending.has_value();
    settlement.document = pending ? *pending : std::string(records::items::DocumentoACancelar::none);
    // The user's bar counts only with a pending document: without one, barred stays false even
    // when the digit is 1.
    settlement.barred = settlement.pending && user.digit(records::Usuarios::settleTablesBar) == 1;
    return settlement;
}

}  // namespace forms::common
