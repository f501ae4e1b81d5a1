// What the fiscal printer stand-in does with the command files of the
// one-file printers: "FISCAL.EXE <station> <file>" (200-character lines),
// "BMC.EXE <station> <file> [<folder>]" (42-character lines) and the
// Bematech monitor, which takes "BM??\BEMAFI32.CMD" (250-character lines)
// from the working folder, one pass over the folders, and deletes each file
// it took.
//
// Each file is journalled on the printer: a line naming the program, the
// file and its line count, then every line of the file as it came (bytes
// below 32 written "<NNN>", trailing blanks dropped), and a line for every
// line of another width. The file is refused when it cannot be read.
#pragma once

#include <filesystem>
#include <string>

#include "tools/standins/fiscal_state.h"

namespace standins::fiscal {

// Journals one command file on a printer; false when the file could not be read.
bool takeCommandFile(Printer& printer, const std::string& station, const std::string& program,
                     const std::string& shownName, const std::filesystem::path& file, std::size_t width);

// The monitor's pass over the working folder's "BM??" folders: each
// BEMAFI32.CMD journalled on `printer` and deleted, unless its scenario
// stops it. The number of files taken.
int drainMonitorFiles(Printer& printer, const std::string& station, const std::filesystem::path& workdir);

}  // namespace standins::fiscal
