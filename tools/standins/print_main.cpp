// Stand-in for the print command: "PRINT /D:port file" copies the file, byte
// for byte (switches after the file name are ignored), to PRINTERS/<port>/<nnnnnn>-<name> under the working folder (the
// current folder), numbering the jobs of each port 000001, 000002, ...
// Exit value 0 when printed, 1 for a bad command line, 2 when the file cannot
// be read or the copy cannot be written.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/paths/paths.h"
#include "platform/text/ascii.h"
#include "tools/standins/job_copy.h"

namespace fs = std::filesystem;

namespace {

// The port as a folder name: upper case, "\" of a share name made "_".
std::string portFolder(std::string port) {
    for (auto& c : port) {
        c = platform::text::upperAscii(c);
        if (c == '\\' || c == '/') c = '_';
    }
    return port;
}

}  // namespace

int main(int argc, char** argv) {
    std::string port;
    std::string file;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.size() > 3 && (arg.rfind("/D:", 0) == 0 || arg.rfind("/d:", 0) == 0)) port = arg.substr(3);
        else if (file.empty()) file = arg;
        else if (arg.rfind('/', 0) != 0) {
            std::fprintf(stderr, "uso: PRINT /D:puerto archivo\n");
            return 1;
        }
    }
    if (port.empty() || file.empty()) {
        std::fprintf(stderr, "uso: PRINT /D:puerto archivo\n");
        return 1;
    }

    const auto paths = platform::data::StationPaths::make(fs::current_path(), "PRINT");
    const auto source = paths.map(file);
    std::ifstream in(source.path, std::ios::binary);
    if (!source || !in) {
        std::fprintf(stderr, "PRINT: no se puede leer %s\n", file.c_str());
        return 2;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    const fs::path folder = paths.workdir / "PRINTERS" / portFolder(port);
    return ostrel::standins::writeNumberedCopy(folder, source.path.filename().string(), bytes) ? 0 : 2;
}
