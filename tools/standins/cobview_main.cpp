// Stand-in for the layout viewer "COBVIEW script": checks that the script
// named on its command line is made of 500-character lines each ended by
// CR LF, and keeps a byte-for-byte copy of it as COBVIEW/<nnnnnn>-<name>
// under the working folder (the current folder), numbering the jobs 000001,
// 000002, ...
// Exit value 0 when shown, 1 for a bad command line, 2 when the script
// cannot be read, is not made of such lines, or the copy cannot be written.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/paths/paths.h"
#include "tools/standins/job_copy.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLine = 500;

bool wellFormed(const std::string& bytes) {
    if (bytes.size() % (kLine + 2) != 0) return false;
    for (std::size_t at = 0; at < bytes.size(); at += kLine + 2) {
        if (bytes.compare(at + kLine, 2, "\r\n") != 0) return false;
        const std::string_view line(bytes.data() + at, kLine);
        if (line.find_first_of("\r\n") != std::string_view::npos) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: COBVIEW archivo\n");
        return 1;
    }
    const auto paths = platform::data::StationPaths::make(fs::current_path(), "COBVIEW");
    const auto source = paths.map(argv[1]);
    std::ifstream in(source.path, std::ios::binary);
    if (!source || !in) {
        std::fprintf(stderr, "COBVIEW: no se puede leer %s\n", argv[1]);
        return 2;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!wellFormed(bytes)) {
        std::fprintf(stderr, "COBVIEW: %s no es un guion de líneas de 500 caracteres\n", argv[1]);
        return 2;
    }
    return ostrel::standins::writeNumberedCopy(paths.workdir / "COBVIEW", source.path.filename().string(), bytes) ? 0
                                                                                                                  : 2;
}
