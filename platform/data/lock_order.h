// The one order in which a station waits for records another station may
// hold: the rule every operation follows so that no two stations wait for
// each other.
//
// Only records whose locking reads wait (the update reads of the counter
// files: stock of products and of inventory items, the counters, the
// system state) are ranked; every other lock is tried once and answers
// "99" at once, so nobody waits for it. A thread that holds such a record
// may wait for another only of a higher rank, or of the same file and a
// higher key (stock records are taken in key order):
//
//     rank 1  PRODUCTOS        the stock of the products an operation changes
//     rank 2  INVENTARIOS      the stock of their inventory items
//     rank 3  CONSECUTIVOS     the counters, drawn by the unit's first write
//     rank 4  ESTADO-SISTEMA   the station's working state
//
// And none is waited for by a unit that has written: the unit holds its
// write turn from its first write to its end, and the station holding the
// record may be waiting for that turn. The stock is therefore held before
// the unit (forms/common/sales/stock_held.h), the counters before it or by
// its first write (forms/common/counters.h).
//
// A wait against this order is a breach (breach.h): logged as an error, and
// the end of the test that made it, in every build.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/data/lock_holder.h"

namespace platform::data {

class RecordLocks;

// The file's rank in the order above; 0 for a file whose locks nobody waits for.
int waitRank(std::string_view file);

// Before a wait of `holder` for the record of primary key `key` of `file`:
// a breach when this thread still holds, for `holder`'s station, a ranked
// record that comes after it in the order.
void checkWaitOrder(const LockHolder& holder, std::string_view file, std::string_view key);
// After the wait took the record: held by this thread from now on, until
// `locks` no longer has it for `holder`.
void noteWaitedRecord(const std::shared_ptr<RecordLocks>& locks, const LockHolder& holder, std::int64_t rowid,
                      std::string_view file, std::string_view key);

}  // namespace platform::data
