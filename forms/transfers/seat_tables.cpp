#include "forms/transfers/seat_tables.h"

#include <string>

#include "forms/common/seat_code.h"
#include "platform/data/indexed_file.h"
#include "records/mesas.h"
#include "records/record.h"

namespace forms::transfers {

using platform::data::IndexedFile;
using platform::data::OpenMode;
using platform::data::Status;
using records::Mesas;

SeatTablesOutcome makeSeatTables(const platform::data::DataContext& data, std::string_view tableCode, int seats) {
    // A longer code would lose its own fifth and sixth characters to the seat
    // mark, and its seats could be another table ("MESA10" -> "MESAS1").
    if (!common::canTakeSeats(tableCode)) return SeatTablesOutcome::CodeTooLong;

    IndexedFile tables(data, Mesas::file);
    if (!tables.open(OpenMode::Update).ok()) return SeatTablesOutcome::TableMissing;
    records::RecordRef<Mesas> area(tables.area());
    area.clear();
    area.setText(Mesas::tableCode, tableCode);
    // The copy is taken once: every seat gets the table's record as it stands now.
    const auto read = tables.read(0, platform::data::LockMode::With);
    if (!read.ok()) {
        tables.close();
        return read.status == Status::Locked ? SeatTablesOutcome::HeldElsewhere : SeatTablesOutcome::TableMissing;
    }
    const std::string table(tables.record());

    for (int seat = 1; seat <= seats; ++seat) {
        const auto code = common::seatCode(tableCode, seat);
        if (!code) break;
        area.assign(table);
        area.setText(Mesas::tableCode, *code);
        if (tables.write().status == Status::DuplicateKey) tables.rewrite();
    }
    tables.close();
    return SeatTablesOutcome::Made;
}

}  // namespace forms::transfers
