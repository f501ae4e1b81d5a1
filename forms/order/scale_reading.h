// The desk's scale (LEERBALANZA): desks 01 to 03 each have a weight file
// "BALANZA0n\PESO.TXT" under the working folder and a batch file
// "PESAJE0n.BAT" that asks the scale and writes the weight into the file.
// The file is emptied, then the batch file is run and the file's first line
// read, at most `tries` times `pause` apart, until its first five characters
// are digits: the weight with 2 integer and 3 decimal digits. A desk without
// a scale, or a scale that never answers, gives nothing. The batch file runs
// through `runAndWait` (the form's own command member, so the line is seen
// like every other started command).
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/paths/paths.h"

namespace forms::order {

inline constexpr int kScaleTries = 10;
inline constexpr std::chrono::milliseconds kScalePause{500};

using RunAndWait = std::function<int(std::string_view line)>;

std::optional<std::string> readScale(const RunAndWait& runAndWait, const platform::data::StationPaths& paths,
                                     std::string_view deskCode, int tries = kScaleTries,
                                     std::chrono::milliseconds pause = kScalePause);

}  // namespace forms::order
