// The one-file printers' command files in the fiscal stand-in; see fiscal_files.h.
#include "tools/standins/fiscal_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace standins::fiscal {
namespace fs = std::filesystem;

namespace {

// Copies command files into the printer's journal without interpreting their contents.
// takeCommandFile reads one file, splits it into lines, makes control bytes visible and adds a
// warning for each line of another width. drainMonitorFiles finds such files in the monitor's
// folders, passes each to takeCommandFile and deletes those that were taken.
constexpr const char* kFileDetail = "       | ";
constexpr const char* kFileWarning = "       ! ";

// The lines of a file of CR LF lines, each without its end.
std::vector<std::string> fileLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < bytes.size()) {
        auto end = bytes.find('\n', from);
        // A last line without an end still counts, while a file that ends in LF yields no extra
        // empty line: "A\r\nB" and "A\r\nB\r\n" both give two lines.
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(from, end - from);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        from = end + 1;
    }
    return lines;
}

std::string shown(const std::string& line) {
    std::string text;
    for (const char c : line) {
        // Where char is signed, bytes above 127 would be negative and pass the test for control
        // bytes. As unsigned they are copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32) {
            const std::string code = std::to_string(byte);
            // Values below 32 have one or two digits, so the zero count cannot go negative: a tab
            // becomes "<009>".
            text += "<" + std::string(3 - code.size(), '0') + code + ">";
        } else {
            text += c;
        }
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

bool takeCommandFile(Printer& printer, const std::string& station, const std::string& program,
                     const std::string& shownName, const fs::path& file, std::size_t width) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        printer.journal(station, program, shownName, "rechazado: archivo no existe");
        return false;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto lines = fileLines(bytes);
    // The file's entry is written whole: a test waiting for the journal finds it complete.
    std::string details;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        details += kFileDetail + shown(lines[i]) + "\n";
        // The width is that of the line as it came, before shown() drops blanks or widens control
        // bytes. A wrong width only adds a warning; the file is still taken.
        if (lines[i].size() != width)
            details += std::string(kFileWarning) + "ancho " + std::to_string(lines[i].size()) + " en la línea " +
                       std::to_string(i + 1) + ", se esperaba " + std::to_string(width) + "\n";
    }
    printer.journalEntry(station, program, shownName, "recibido " + std::to_string(lines.size()) + " líneas", details);
    return true;
}

int drainMonitorFiles(Printer& printer, const std::string& station, const fs::path& workdir) {
    // A stopped monitor leaves the files where they are, for a later pass.
    if (printer.scenario().monitorStopped) return 0;
    std::vector<fs::path> folders;
    std::error_code ec;
    // With the error code, a working folder that cannot be listed gives no entries and a result of
    // 0 instead of an exception.
    for (const auto& entry : fs::directory_iterator(workdir, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory(ec) && name.size() == 4 && (name.rfind("BM", 0) == 0 || name.rfind("bm", 0) == 0))
            folders.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the journal list the folders in a repeatable
    // order.
    std::sort(folders.begin(), folders.end());
    int taken = 0;
    for (const auto& folder : folders) {
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            std::string name = entry.path().filename().string();
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
            if (name != "BEMAFI32.CMD") continue;
            const std::string shownName = folder.filename().string() + "\\BEMAFI32.CMD";
            if (takeCommandFile(printer, station, "MONITOR", shownName, entry.path(), 250)) {
                // Deleted only once journalled. A file that could not be read stays and is tried
                // again on the next pass.
                fs::remove(entry.path(), ec);
                ++taken;
            }
        }
    }
    return taken;
}

}  // namespace standins::fiscal
