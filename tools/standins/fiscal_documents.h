// What the fiscal printer stand-in does with a file sent to it and with its
// report commands; the printer is locked by the caller.
#pragma once

#include <string>

#include "tools/standins/fiscal_state.h"

namespace standins::fiscal {

// A file by SendFileCmd: ".FAC"/".NCR" opens a document, ".PAG" pays and
// closes it, anything else is non-fiscal text. Journals the outcome; false
// when refused.
bool sendFile(Printer& printer, const std::string& station, const std::string& name, const std::string& bytes);

// SendCmd(I0X) / SendCmd(I0Z) and the batch files that stand for them.
bool cutReport(Printer& printer, const std::string& station, const std::string& command, bool z);

}  // namespace standins::fiscal
