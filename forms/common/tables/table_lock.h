// The table-lock record of a table in BLOQUEO. Whoever opens a table (the
// floor plan, the start form's fixed table) first makes sure the table has a
// record there, so that the order screen and the payment form have a record
// to hold with their locking read. The record is never deleted.
#pragma once

#include <string_view>

#include "platform/data/data_context.h"
#include "platform/data/status.h"

namespace platform::data {
class IndexedFile;
}

namespace forms::common {

// The one writer of a table's lock record: writes the record of `tableCode`
// into `file`, BLOQUEO open for update, and answers the write. A record
// there already answers "22". BLOQUEO is kept outside units, so a failure of
// the file or the disk comes back as the write's status: the caller ends the
// operation with it (stopWith(file.failure(FailureKind::Write))).
platform::data::FileOutcome writeTableLockRecord(platform::data::IndexedFile& file, std::string_view tableCode);

// Writes the lock record of `tableCode` (20 characters, blank-padded); a record
// that exists already is left alone and counts as success. A missing BLOQUEO
// file is created empty first, so the first opening of a table does not fail.
// What keeps the table from opening throws platform::operation::Stopped: an
// open that failed, a write that failed for the file or the disk
// ("Problemas al grabar BLOQUEO: disco lleno (95)!", the stopped station's
// message for a "97"), each the one failure value (FileFailed). Any other
// outcome (a record another station holds) is the caller's.
platform::data::FileOutcome ensureTableLockRecord(const platform::data::DataContext& data, std::string_view tableCode);

}  // namespace forms::common
