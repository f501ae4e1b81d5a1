// The demo tables: their areas, switches and the states tools/demo/floor_parts.h
// lists. Seat sub-tables are copies of their table's record under the seat
// code, as the split form makes them.
#include <stdexcept>
#include <string>
#include <vector>

#include "records/mesas.h"
#include "records/record.h"
#include "tools/demo/floor_parts.h"
#include "tools/demo/startup_parts.h"

namespace tools::demo::floor {

using platform::values::Decimal;
using records::Mesas;

namespace {

using Table = records::Record<Mesas>;

// A table charged service, with tax, one printed copy, the kitchen ticket on
// and the waiter picker on opening (waiter-choice switch 1).
Table table(std::string_view code, std::string_view name, std::string_view area) {
    Table r;
    for (const auto& field : Mesas::fields)
        if (field.kind == records::FieldKind::Digit && field.offset != Mesas::status.offset)
            r.mutableBytes()[field.offset] = '0';
    r.setText(Mesas::tableCode, code);
    r.setText(Mesas::tableName, name);
    r.setText(Mesas::areaCode, area);
    r.setDigit(Mesas::serviceSwitch, 1);
    r.setDigit(Mesas::waiterChoiceSwitch, 1);
    r.setDigit(Mesas::taxSwitch, 1);
    r.setDigit(Mesas::kitchenTicketSwitch, 1);
    r.move(Mesas::servicePercentage, Decimal{0, 0});
    r.move(Mesas::surchargePercentage, Decimal{0, 0});
    r.move(Mesas::discountPercentage, Decimal{0, 0});
    r.setCode(Mesas::firstKitchenPrinter, "000");
    r.move(Mesas::documentCopies, Decimal{1, 0});
    r.setCode(Mesas::tableType, "0");
    r.setDate(Mesas::blockUntilDate, "00000000");
    r.setText(Mesas::blockUntilTime, "00000000");
    r.setCode(Mesas::secondKitchenPrinter, "000");
    return r;
}

// A terrace table: table type 2 ("TERRAZA" in TIPOSMESA).
Table terrace(Table r) {
    r.setCode(Mesas::tableType, "2");
    return r;
}

// The seat sub-table `seat` of `original`: the whole record copied.
Table seat(const Table& original, char seatDigit) {
    Table r(original.bytes());
    std::string code(original.text(Mesas::tableCode));
    code[Mesas::seatMarkOffset - Mesas::tableCode.offset] = Mesas::seatMark;
    code[Mesas::seatDigitOffset - Mesas::tableCode.offset] = seatDigit;
    r.setText(Mesas::tableCode, code);
    return r;
}

// The same month and day a year after `date` (YYYYMMDD): far enough ahead
// that a station running on the demo date is never alarmed by the block.
std::string aYearAfter(std::string_view date) {
    if (date.size() != 8) throw std::runtime_error("fecha de la demostración inválida: " + std::string(date));
    return std::to_string(std::stoi(std::string(date.substr(0, 4))) + 1) + std::string(date.substr(4));
}

}  // namespace

void addTables(const DemoOptions& options, const platform::data::DataContext& data) {
    auto split = table(kSplitTable, "MESA 4", kMainArea);

    auto green = table("0006", "MESA 6", kMainArea);
    green.setDigit(Mesas::greenTableSwitch, 1);

    auto blocked = table("0007", "MESA 7 POR HORAS", kMainArea);
    blocked.setDate(Mesas::blockUntilDate, aYearAfter(options.date));
    blocked.setText(Mesas::blockUntilTime, "12000000");
    blocked.setDigit(Mesas::blockFlag, 1);

    auto retired = table("0008", "MESA 8", kMainArea);
    retired.mutableBytes()[Mesas::status.offset] = 'A';

    auto counter = table(startup::kCounterTable, "BARRA", kBarArea);
    counter.setDigit(Mesas::waiterChoiceSwitch, 0);  // takes the desk's waiter
    counter.setDigit(Mesas::serviceSwitch, 0);

    auto takeAway = table("L01", "PARA LLEVAR", kBarArea);
    takeAway.setDigit(Mesas::takeAwaySwitch, 1);
    takeAway.setDigit(Mesas::serviceSwitch, 0);

    // A second take-away table, whose order and unpaid document the payment
    // form reaches from the floor plan.
    auto secondTakeAway = table("L02", "PARA LLEVAR 2", kBarArea);
    secondTakeAway.setDigit(Mesas::takeAwaySwitch, 1);
    secondTakeAway.setDigit(Mesas::serviceSwitch, 0);

    // The move pickers' priced destinations: a table that takes 15,00 % off
    // every line moved onto it, and one whose lines all cost one cent.
    auto discounted = table("0009", "MESA 9", kMainArea);
    discounted.move(Mesas::discountPercentage, Decimal{1500, 2});

    auto oneCent = table("0010", "MESA 10", kMainArea);
    oneCent.setDigit(Mesas::noChargeSwitch, 1);

    const std::vector<Table> tables = {
        table("0001", "MESA 1", kMainArea),
        table("0002", "MESA 2", kMainArea),
        table(kPendingTable, "MESA 3", kMainArea),
        split,
        seat(split, '1'),
        seat(split, '2'),
        table("0005", "MESA 5", kMainArea),
        green,
        blocked,
        retired,
        terrace(table("T01", "TERRAZA 1", kTerraceArea)),
        terrace(table("T02", "TERRAZA 2", kTerraceArea)),
        terrace(table("T03", "TERRAZA 3", kTerraceArea)),
        table("B01", "POOL 1", kBarArea),
        counter,
        takeAway,
        table("P01", "PRIVADO 1", kPrivateArea),
        table("P02", "PRIVADO 2", kPrivateArea),
        secondTakeAway,
        discounted,
        oneCent,
    };
    std::vector<std::string> images;
    for (const auto& t : tables) images.emplace_back(t.bytes());
    startup::writeRecords(data, Mesas::file, images);
}

}  // namespace tools::demo::floor
