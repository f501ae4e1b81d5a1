// The fiscal X and Z cuts: the printer they go to and the command line of
// each printer model.
//
//   model                                   X                          Z
//   "BIXOLON 270", "BIXOLON 350",           "BIXOLON.EXE    SendCmd(I0X)"  ...(I0Z)
//   "DT 230", "PP9"                         (the relay prefix allowed: "CLIENT ssssss #SendCmd(I0X)")
//   "EPSON"                                 "XEPSON.BAT"               "ZEPSON.BAT"
//   "BEMATECH"                              "XBEMATECH.BAT"            "ZBEMATECH.BAT"
//   "BMC"                                   none                       "ZBMC.BAT"
//   anything else ("<NINGUNA>", "THHKA")    none                       none
//
// Batch files never take the relay prefix. A model is compared as the print
// dispatch compares it: the text followed by blanks only. The closing's cuts
// put four blanks after the interface program; the options menu's
// fiscal-only Z keeps its own one ("BIXOLON.EXE SendCmd(I0Z)").
//
// A cut is run (runCut) in one step: the printer's model read without lock,
// the relay chosen afresh for the desk, the command built and started
// without waiting. A cut printer named by the desk's three-digit code is
// "0" + its last two digits, so only codes beginning with "0" can be cut.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/data/data_context.h"
#include "records/cajas.h"
#include "records/record.h"

namespace platform::forms {
class Form;
}

namespace forms::common {

enum class Cut { X, Z };

// The interface program with the blanks that follow it in a direct cut line.
inline constexpr std::string_view kClosingCutProgram = "BIXOLON.EXE    ";
inline constexpr std::string_view kMenuCutProgram = "BIXOLON.EXE ";

// The command line of `cut` on a printer of `model`; `relay` the fiscal
// station's six-character field when the cut goes through the relay.
std::optional<std::string> cutCommand(std::string_view model, Cut cut, const std::optional<std::string>& relay,
                                      std::string_view program = kClosingCutProgram);

// How a cut run ended.
enum class CutRun {
    Started,
    NoCommand,        // no such printer, or its model has no command for the cut: nothing started
    NoFiscalStation,  // the relay applies but the station names no fiscal station: nothing started
    Refused,          // the runner refused or could not start the line
};

// Runs `cut` on the cut printer "0" + `code2` for `desk` (its shared-printer
// switch, or the station's option, choosing the relay), started without
// waiting through the form's runtime.
CutRun runCut(platform::forms::Form& form, const records::Record<records::Cajas>& desk, Cut cut,
              std::string_view code2, std::string_view program = kClosingCutProgram);

// The model of the cut printer: IMPRESORAS key "0" + the two-digit code
// (IMPRESORA-PARA-CORTESXZ); "<NINGUNA>" when there is no such printer.
std::string cutPrinterModel(const platform::data::DataContext& data, std::string_view code2);

}  // namespace forms::common
