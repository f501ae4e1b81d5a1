// Dates of the system: the working date from the clock, DD/MM/YYYY texts,
// month names and the next-day step used for table blocks.
//
// Dates are 8 digits YYYYMMDD, times 8 digits HHMMSScc. The clock gives the year
// as two digits; the working year is 2000 + YY. Screens show DD/MM/YYYY.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/values/clock.h"

namespace platform::values {

// The working date YYYYMMDD from the clock, or nullopt when the clock read fails.
std::optional<std::string> readWorkingDate(Clock& clock);
// Writes the working date into the first 8 bytes of `field` (FECHA-SISTEMA, a
// record date); when the clock read fails the field keeps what it held. A field
// shorter than 8 bytes takes what fits.
bool refreshWorkingDate(Clock& clock, std::span<char> field);
// The same for the time HHMMSScc (a field of 6 takes HHMMSS).
bool refreshTime(Clock& clock, std::span<char> field);

// How the day, month and year reach "DD/MM/YYYY": each moved as a number, its
// characters copied as they stand except the last, which keeps its low four
// bits under the digit zone (a blank there shows as "0"); or every character
// copied as it stands (a blank date shows "  /  /    ").
enum class DateParts { AsNumbers, AsStored };

// "DD/MM/YYYY" from YYYYMMDD, its parts moved as `parts` says. A short text is
// blank-padded first.
std::string dateToDisplay(std::string_view yyyymmdd, DateParts parts = DateParts::AsNumbers);
// "HH:MM" from the first four characters of a HHMMSScc time, copied as they
// stand; a short text is blank-padded first.
std::string timeToDisplay(std::string_view hhmmsscc);
// YYYYMMDD from the first 10 characters of a DD/MM/YYYY text, under the same
// rule: "  /  /    " gives "   0 0 0".
std::string displayToDate(std::string_view ddmmyyyy);
// Whether the day of a YYYYMMDD text is zero, looking only at the low four bits
// of its two characters ("00", " 0" and two blanks are all zero).
bool isZeroDay(std::string_view yyyymmdd);

// The month-name table: 12 names of 11 characters each, blank-padded.
inline constexpr std::array<std::string_view, 12> kMonthNames = {
    "ENERO      ", "FEBRERO    ", "MARZO      ", "ABRIL      ", "MAYO       ", "JUNIO      ",
    "JULIO      ", "AGOSTO     ", "SEPTIEMBRE ", "OCTUBRE    ", "NOVIEMBRE  ", "DICIEMBRE  "};
// The name of month 1..12; 11 blanks for any other number.
std::string_view monthName(int month);

// Month lengths of the table-block step: February has 28 days in every year.
inline constexpr std::array<int, 12> kMonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// The day after a YYYYMMDD date by kMonthLengths: the last day of a month gives
// the first of the next, 31 December gives 1 January of the next year, 28 February
// gives 1 March in every year and 29 February gives 2 March. Digits are read by
// their low four bits. A month outside 1..12 has no table entry: its day is only
// increased. A year past 9999 keeps its low four digits.
std::string nextDay(std::string_view yyyymmdd);

}  // namespace platform::values
