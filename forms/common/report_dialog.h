// The shell every report dialog shares (sales by document, by waiter, by
// product, the kardex): the desk and printer lists, the preview and print
// lines, the capture of an option group, Esc and the button pictures.
//
// A desk entry is 102 characters: the name blank-padded to 100, the code at
// 101-102 (listEntry). A printer entry is 340: the name blank-padded to 100,
// the printer's text before the file name at 101-220 and its text after at
// 221-340, so printing needs no second read of the printer file.
//
// Every command line goes through the project's command builder: each text
// to its last non-blank, 240 characters at most. A print with a blank text
// before, or a line over 240, is refused with "Comandos de impresora
// inválidos!" and nothing is started; the report was rebuilt before.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/data/data_context.h"
#include "platform/data/status.h"

namespace platform::forms {
class Form;
class Control;
}  // namespace platform::forms

namespace forms::common {

// The desk list's first entry in the dialogs that offer every desk.
inline constexpr std::string_view kAllDesksName = "< TODAS LAS CAJAS >";
inline constexpr std::string_view kAllDesks = "00";

inline constexpr std::size_t kPrinterEntryWidth = 340;
inline constexpr std::size_t kPrinterTextWidth = 120;
inline constexpr int kReportCommandWidth = 240;

struct DeskListRule {
    bool allDesksFirst = false;  // "< TODAS LAS CAJAS >" ("00") before the desks
    bool everyDesk = false;      // otherwise only `ownDesk`
    std::string ownDesk;
};

// The rule of the logged-in user and station: every desk when REG-USR-PAR's
// desk-choice digit (byte 78) reads other than 0, else REG-07-PAR's desk.
DeskListRule stationDeskRule(platform::forms::Form& form, bool allDesksFirst);

// The desks of CAJAS in code order from "00", a status reading 1 left out.
// A missing or unreadable CAJAS leaves the list with its fixed entry
// (logged); what opening it answered.
platform::data::FileOutcome fillReportDeskList(platform::forms::Control& list, const platform::data::DataContext& data,
                                               const DeskListRule& rule);

// A printer entry of 340 characters.
std::string printerEntry(std::string_view name, std::string_view before, std::string_view after);

// Every printer of IMPRESORAS in code order whose status reads other than 1.
platform::data::FileOutcome fillReportPrinterList(platform::forms::Control& list,
                                                  const platform::data::DataContext& data);

// The viewer's text to its last non-blank, one blank, the report's path.
std::string previewLine(std::string_view viewerText, std::string_view reportPath);

// Starts the company's report viewer (REG-EMP-PAR) on the report, without
// waiting; with a blank viewer text the line is " " and the path.
void startPreview(platform::forms::Form& form, std::string_view reportPath);

// Starts the print of the report with the texts of a printer entry, without
// waiting; false after "Comandos de impresora inválidos!" (nothing started).
bool startPrint(platform::forms::Form& form, std::string_view printerEntry, std::string_view reportPath);

// The number of the selected element of an option array of `elements`; 1
// when none is selected.
int selectedOption(platform::forms::Form& form, std::string_view arrayName, int elements);

// Esc (27) closes the form: the KeyPress procedures of the dialogs.
bool closeOnEsc(platform::forms::Form& form, int key);

// Each button's picture from the company's picture folder (CAMPO at
// TAMANO-CAMPO), in the order given; CAMPO keeps the last name written.
void loadPictures(platform::forms::Form& form,
                  std::initializer_list<std::pair<std::string_view, std::string_view>> buttonPictures);

}  // namespace forms::common
