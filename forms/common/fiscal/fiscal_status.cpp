// The fiscal printer's status answers; see fiscal_status.h.
#include "forms/common/fiscal/fiscal_status.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "forms/common/fiscal/fiscal_relay.h"
#include "platform/log/log.h"

namespace forms::common {
namespace {

// Asks the fiscal printer for its ready state or its S1 status and turns the answer files into
// values. Both requests run the same cycle: delete the old answer, run a batch, send the command
// directly or relayed, run a second batch, read the file. The commands' return values are ignored,
// so only the file's presence and content decide the outcome.
constexpr std::size_t kStatusLine = 40;

// Splits at line feeds and drops one carriage return per line. "TRUE" with one line end gives one
// line; a second line end adds an empty line, which readyLine refuses.
std::vector<std::string> answerLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const bool last = end == std::string::npos;
        if (last) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
        if (!last && start == bytes.size()) break;  // the last line's own end
    }
    return lines;
}

// "TRUE", three blanks, "4", three blanks, "0" is the shortest ready line, twelve characters.
bool readyLine(std::string line) {
    if (line.size() < 12) return false;
    line.resize(kStatusLine, ' ');
    return line.starts_with("TRUE") && (line[7] == '4' || line[7] == '1') && (line[11] == '0' || line[11] == '1');
}

void removeAnswer(const platform::data::StationPaths& paths, std::string_view windowsPath) {
    const auto mapped = paths.map(windowsPath);
    std::error_code ec;
    if (mapped) std::filesystem::remove(mapped.path, ec);
}

}  // namespace

// Binary mode keeps the line ends for the callers to cut. An existing empty file gives an empty
// string, not nothing, and readyAnswer depends on that difference.
std::optional<std::string> readStationFile(const platform::data::StationPaths& paths, std::string_view windowsPath) {
    const auto mapped = paths.map(windowsPath);
    if (!mapped) return std::nullopt;
    std::ifstream in(mapped.path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

char readyAnswer(const std::optional<std::string>& bytes) {
    if (!bytes) return '0';
    for (const auto& line : answerLines(*bytes))
        if (!readyLine(line)) return '0';
    return '1';
}

char STATUSFISCAL(const platform::data::StationPaths& paths, const WaitCommand& wait,
                  const std::optional<std::string>& relay) {
    removeAnswer(paths, kStatusErrorFile);
    wait("DELSE.BAT");
    wait(fiscalLine("BIXOLON.EXE ReadFpStatus() > x.lst", "ReadFpStatus() > x.lst", relay));
    wait("BUSCARSE.BAT");
    const char answer = readyAnswer(readStationFile(paths, kStatusErrorFile));
    platform::log::info(std::string("Status fiscal: ") + (answer == '1' ? "lista" : "no lista"));
    return answer;
}

std::optional<S1Answer> requestS1(const platform::data::StationPaths& paths, const WaitCommand& wait,
                                  const std::optional<std::string>& relay) {
    removeAnswer(paths, kStatusFile);
    wait("DELS1.BAT");
    wait(fiscalLine("BIXOLON.EXE UploadStatusCmd(S1) > x.lst", "UploadStatusCmd(S1) > x.lst", relay));
    wait("BUSCARS1.BAT");
    const auto bytes = readStationFile(paths, kStatusFile);
    if (!bytes) return std::nullopt;
    std::string line = bytes->substr(0, bytes->find_first_of("\r\n"));
    if (line.size() < 29 || line.substr(21, 8).find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    // Padding lets the cuts at 47 and 66 succeed on a short line, where substr would throw; a line
    // of 29 characters gives its number with a blank serial and counter.
    line.resize(76, ' ');
    return S1Answer{line.substr(21, 8), line.substr(66, 10), line.substr(47, 4)};
}

}  // namespace forms::common
