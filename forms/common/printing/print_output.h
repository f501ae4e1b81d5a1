// The output of a print job: its file name, taken only from a ten-digit
// document reference, and the whole-file write of its lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/paths/paths.h"

namespace forms::common {

// "DOCUMENTOS\pp-nnnnnnnn" + extension (".TXT", ".COB") for a reference of ten
// digits; nothing for any other reference.
std::optional<std::string> documentFileName(std::string_view reference, std::string_view extension);

// Writes `lines` (CR LF after each) as the whole file `windowsName`: a complete
// file replaces the earlier one, or nothing changes. False when it could not
// be written (logged by the file layer).
bool writeWholeFile(const platform::data::StationPaths& paths, std::string_view windowsName,
                    const std::vector<std::string>& lines);

// "Problemas al grabar <name>!" (UTF-8).
std::string writeFailureMessage(std::string_view windowsName);

}  // namespace forms::common
