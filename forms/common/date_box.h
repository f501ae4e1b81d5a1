// The date boxes of the report dialogs and the document browsers, and their
// exchange with the calendar (FRMFECHA) through FECHA-LECTURA (YYYYMMDD).
//
// A box is read by position as DD/MM/YYYY: no date check. Each part moves
// as an unsigned number, so the last character of the day, of the month and
// of the year keeps only its low four bits with the digit zone ("0" for a
// blank); the other characters move as they stand. A blank box thus reads
// "   0 0 0", lower than every date.
#pragma once

#include <string>
#include <string_view>

namespace platform::forms {
class Form;
class Control;
struct Context;
}  // namespace platform::forms

namespace forms::common {

// The box's first 10 characters as YYYYMMDD, by the rule above
// (platform::values::displayToDate).
std::string boxDate(std::string_view boxText);

// YYYYMMDD as DD/MM/YYYY, each part's last character made a digit
// (platform::values::dateToDisplay).
std::string editedDate(std::string_view yyyymmdd);

// Whether the day (characters 7-8 of YYYYMMDD) reads zero; a blank reads 0
// (platform::values::isZeroDay).
bool zeroDay(std::string_view yyyymmdd);

// Presets FECHA-LECTURA from the box, opens "FRMFECHA" and waits; then a
// zero day blanks the box, any other day writes it as DD/MM/YYYY. A pick
// replaces the box's date; leaving the calendar shows the box's own again.
void pickDate(platform::forms::Form& form, platform::forms::Control& box);

// The working date (FECHA-SISTEMA) as DD/MM/YYYY, what the report dialogs'
// date boxes open with.
std::string workingDateText(platform::forms::Context& context);

}  // namespace forms::common
