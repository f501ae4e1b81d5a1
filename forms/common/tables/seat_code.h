// Seat sub-tables: a table split into seats keeps each seat's bill under a
// table code of its own, the table's code with the seat mark "S" as fifth
// character and the seat digit "1".."4" as sixth ("0012" -> "0012S1").
//
// The scheme serves only table codes of at most four characters: a longer
// code would have its own fifth and sixth characters overwritten, and its
// seat codes could be another table's code ("MESA10" -> "MESAS1"). Such a
// table is refused for splitting, never overwritten.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace forms::common {

// A table code of at most four characters (characters 5 to 20 blank) that
// is not blank itself: it can be split into seats.
bool canTakeSeats(std::string_view tableCode);

// The code of seat `seat` (1..4) of `tableCode`, 20 characters, blank-padded;
// nullopt when the table cannot take seats or the seat is out of range.
std::optional<std::string> seatCode(std::string_view tableCode, int seat);

// The code has the seat mark as its fifth character: it is a seat sub-table.
bool isSeatCode(std::string_view code);

// The seat digit (1..4) of a seat sub-table code; 0 for any other code.
int seatNumber(std::string_view code);

// The seat picker's view of `recordCode` for the table `tableCode`: 5 for
// the table itself, 1..4 for one of its seats, 0 for a record that is
// neither (another table, a code the picker has no button for). A table
// code longer than four characters has no seats and takes no record.
int seatButtonFor(std::string_view tableCode, std::string_view recordCode);

// The seat picker's button of the table itself.
inline constexpr int kOriginalTableButton = 5;

}  // namespace forms::common
