// The fiscal printer's status answers: the ready check (STATUSFISCAL, its
// answer in "C:\IntTFHKA\Status_Error.txt") and the S1 status whose first
// line carries the last fiscal number, the printer's serial and its day
// counter ("C:\IntTFHKA\Status.txt").
//
// Every request first deletes the old answer, so an answer never comes from
// an earlier request.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/paths/paths.h"

namespace forms::common {

inline constexpr std::string_view kStatusErrorFile = "C:\\IntTFHKA\\Status_Error.txt";
inline constexpr std::string_view kStatusFile = "C:\\IntTFHKA\\Status.txt";
inline constexpr std::string_view kPrinterNotReady =
    "Documento no puede ser impreso, impresora fiscal no está lista!";

// Runs one command line to its end (the form's RunCommandAndWait).
using WaitCommand = std::function<int(std::string_view line)>;

// The ready rule over the answer file's bytes (nothing: no file): "1" when
// every line (cut at 40) holds "TRUE" at characters 1-4, "4" or "1" at 8 and
// "0" or "1" at 12; an empty file is ready, a missing file, a short line or
// a trailing empty line is not.
char readyAnswer(const std::optional<std::string>& bytes);

// The three commands of the ready check, then the rule over the fresh answer.
// `relay`: the fiscal station's six-character field when the check goes
// through the relay.
char STATUSFISCAL(const platform::data::StationPaths& paths, const WaitCommand& wait,
                  const std::optional<std::string>& relay);

// The fields of a fresh S1 answer's first line.
struct S1Answer {
    std::string number;   // 8 digits, the last fiscal document
    std::string serial;   // 10 characters
    std::string counter;  // 4 characters
};

// The three commands of the S1 request, then its first line; nothing when no
// fresh line with eight digits at characters 22-29 came back.
std::optional<S1Answer> requestS1(const platform::data::StationPaths& paths, const WaitCommand& wait,
                                  const std::optional<std::string>& relay);

// The bytes of a Windows path's file; nothing when it cannot be read.
std::optional<std::string> readStationFile(const platform::data::StationPaths& paths, std::string_view windowsPath);

}  // namespace forms::common
