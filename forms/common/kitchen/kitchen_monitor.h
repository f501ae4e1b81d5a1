// The kitchen-monitor record (MONITOR) a kitchen ticket feeds: up to 50
// entries, one per line the ticket placed (product code, description,
// quantity), written after the ticket's lines were marked, numbered from the
// kitchen-monitor counter of CONSECUTIVOS so that newer records come first in
// key order (key = 99999999 minus the number). MONITOR is created when it is
// missing; the status byte and the unused tail are written blank.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/common/counters.h"
#include "platform/data/data_context.h"
#include "platform/data/status.h"

namespace forms::common {

struct MonitorEntry {
    std::string productCode;     // its first 15 characters are kept
    std::string description;     // 50
    std::string quantityDigits;  // the line's 8 quantity bytes; the sign is dropped
};

enum class MonitorWrite {
    Written,
    NotDrawn,     // no number: the counter draw failed (see `draw`)
    NotWritten,   // MONITOR refused the record
};

struct MonitorOutcome {
    MonitorWrite result = MonitorWrite::NotWritten;
    DrawResult draw = DrawResult::Drawn;
    // What MONITOR answered the write: a failure of the file (a full disk)
    // dooms the caller's unit.
    platform::data::Status status = platform::data::Status::Ok;
};

// The record image of `entries` (at most 50 taken) for `tableCode`, numbered
// `number` (8 digits), written at `time` (HHMMSScc).
std::string monitorRecord(const std::vector<MonitorEntry>& entries, std::string_view tableCode,
                          std::string_view number, std::string_view time);

// GRABARMONITOR: draws the number, then writes the record. A MONITOR that
// fails to open stops the operation with its message (ReadFailed).
MonitorOutcome writeMonitorRecord(const platform::data::DataContext& data, const std::vector<MonitorEntry>& entries,
                                  std::string_view tableCode, std::string_view time);

inline constexpr std::string_view kMonitorNotWritten = "Problemas al actualizar monitor!";

}  // namespace forms::common
