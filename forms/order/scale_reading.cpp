// The desk's scale; see scale_reading.h.
#include "forms/order/scale_reading.h"
#include "platform/files/file_modes.h"

#include <fstream>
#include <thread>

#include "platform/log/log.h"

namespace forms::order {

std::optional<std::string> readScale(const RunAndWait& runAndWait, const platform::data::StationPaths& paths,
                                     std::string_view deskCode, int tries, std::chrono::milliseconds pause) {
    // Checked before the code becomes part of a folder name and a command name, so both can only
    // end in 01, 02 or 03.
    if (deskCode != "01" && deskCode != "02" && deskCode != "03") return std::nullopt;
    const std::string folder = "BALANZA" + std::string(deskCode);
    const auto weightFile = paths.map(folder + "\\PESO.TXT");
    if (!weightFile) {
        platform::log::warning(folder + "\\PESO.TXT: " + weightFile.error);
        return std::nullopt;
    }
    std::error_code ignored;
    // A weight left from an earlier weighing would otherwise be read below as the answer to this
    // one.
    platform::files::writeStationFile(weightFile.path, {}, ignored);
    const std::string command = "PESAJE" + std::string(deskCode) + ".BAT";
    for (int attempt = 0; attempt < tries; ++attempt) {
        // The first try runs at once; ten tries therefore hold nine pauses, 4.5 seconds at the
        // defaults, besides the batch file's own running time.
        if (attempt > 0) std::this_thread::sleep_for(pause);
        runAndWait(command);
        std::ifstream in(weightFile.path, std::ios::binary);
        std::string line;
        std::getline(in, line);
        // What follows the fifth character is not looked at: "01250" with a carriage return behind
        // it gives 01250, that is 1.250. A shorter line, a blank or a sign leads to the next try.
        if (line.size() >= 5 && line.substr(0, 5).find_first_not_of("0123456789") == std::string::npos)
            return line.substr(0, 5);
    }
    return std::nullopt;
}

}  // namespace forms::order
