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
// dispatch compares it: the text followed by blanks only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/data/data_context.h"

namespace forms::common {

enum class Cut { X, Z };

// The command line of `cut` on a printer of `model`; `relay` the fiscal
// station's six-character field when the cut goes through the relay.
std::optional<std::string> cutCommand(std::string_view model, Cut cut, const std::optional<std::string>& relay);

// The model of the cut printer: IMPRESORAS key "0" + the two-digit code
// (IMPRESORA-PARA-CORTESXZ); "<NINGUNA>" when there is no such printer.
std::string cutPrinterModel(const platform::data::DataContext& data, std::string_view code2);

}  // namespace forms::common
