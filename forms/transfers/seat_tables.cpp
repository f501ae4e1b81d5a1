#include "forms/transfers/seat_tables.h"

#include <string>

#include "forms/common/commit_outcome.h"
#include "forms/common/file_problem.h"
#include "forms/common/record_access.h"
#include "forms/common/tables/seat_code.h"
#include "forms/common/tables/table_hold.h"
#include "platform/data/unit_of_work.h"
#include "platform/text/fit.h"
#include "records/mesas.h"
#include "records/record.h"

namespace forms::transfers {

using platform::data::Status;
using records::Mesas;

SeatTablesOutcome makeSeatTables(const platform::data::DataContext& data, std::string_view tableCode, int seats,
                                 std::string* refusal) {
    // A longer code would lose its own fifth and sixth characters to the seat
    // mark, and its seats could be another table ("MESA10" -> "MESAS1").
    if (!common::canTakeSeats(tableCode)) return SeatTablesOutcome::CodeTooLong;

    common::HeldRecord<Mesas> held(data, tableCode, platform::data::LockMode::TryWith);
    if (!held.held()) {
        // Gone or held elsewhere: maybe another station's work on a table
        // whose lock this station lost, which is told first.
        common::stopIfTableLostNow(data);
        return held.heldElsewhere() ? SeatTablesOutcome::HeldElsewhere : SeatTablesOutcome::TableMissing;
    }
    // The copy is taken once: every seat gets the table's record as it stands now.
    const std::string table(held.bytes());

    auto& tables = held.file();
    auto area = held.record();
    // Every seat's table in one commit.
    platform::data::UnitOfWork unit(data);
    for (int seat = 1; seat <= seats; ++seat) {
        const auto code = common::seatCode(tableCode, seat);
        if (!code) break;
        area.assign(table);
        area.setText(Mesas::tableCode, *code);
        // A seat refused both ways is passed over; the next one is still
        // tried. A file that fails the write fails them all.
        auto written = tables.write();
        if (written.status == Status::DuplicateKey) written = tables.rewrite();
        if (platform::data::isFailure(written.status)) {
            const bool stopped = written.status == Status::StationStopped;
            if (!stopped && refusal) *refusal = common::writeProblemMessage(tables);
            unit.rollback();
            return stopped ? SeatTablesOutcome::Unsure : SeatTablesOutcome::NotWritten;
        }
    }
    const common::Committed done =
        common::commitUnit(unit, "mesas de los puestos de " + std::string(tableCode),
                           {"Mesas de los puestos de " + std::string(platform::text::trimRight(tableCode)), "grabadas"});
    if (done == common::Committed::Done) return SeatTablesOutcome::Made;
    if (common::toldByStation(done)) return SeatTablesOutcome::Unsure;
    // A commit the files refused dooms the operation with its words.
    if (refusal) refusal->clear();
    return SeatTablesOutcome::NotWritten;
}

}  // namespace forms::transfers
