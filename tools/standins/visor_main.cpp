// Stand-in for "VISOR.BAT", which sends the pole-display file
// "C:\RORIRERUZIV\VISOR.TXT" to the customer display: it appends that file's
// bytes to "C:\RORIRERUZIV\VISOR.LOG", both under the station's local root.
// Usage: ostrel-standin-visor --local-root DIR. Exit value 0, or 2 when the
// display file cannot be read or the log cannot be written.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/paths/paths.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "--local-root") {
        std::fprintf(stderr, "uso: ostrel-standin-visor --local-root DIR\n");
        return 1;
    }
    const auto paths = platform::data::StationPaths::make(fs::current_path(), "VISOR", argv[2]);
    const auto display = paths.map("C:\\RORIRERUZIV\\VISOR.TXT");
    std::ifstream in(display.path, std::ios::binary);
    if (!in) return 2;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    const auto log = paths.map("C:\\RORIRERUZIV\\VISOR.LOG");
    std::ofstream out(log.path, std::ios::binary | std::ios::app);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return out ? 0 : 2;
}
