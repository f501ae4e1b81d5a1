// Stand-in for the print command: "PRINT /D:port file" copies the file, byte
// for byte (switches after the file name are ignored), to PRINTERS/<port>/<nnnnnn>-<name> under the working folder (the
// current folder), numbering the jobs of each port 000001, 000002, ...
// Exit value 0 when printed, 1 for a bad command line, 2 when the file cannot
// be read or the copy cannot be written.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "platform/paths/paths.h"
#include "platform/text/ascii.h"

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

int nextJobNumber(const fs::path& folder) {
    int highest = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 7 && name[6] == '-') highest = std::max(highest, std::atoi(name.substr(0, 6).c_str()));
    }
    return highest + 1;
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
    std::error_code ec;
    fs::create_directories(folder, ec);
    // O_EXCL keeps two stations printing at once from taking the same number.
    for (int n = nextJobNumber(folder);; ++n) {
        char number[16];
        std::snprintf(number, sizeof number, "%06d-", n);
        const fs::path target = folder / (number + source.path.filename().string());
        const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return 2;
        const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        return (::close(fd) == 0 && written) ? 0 : 2;
    }
}
