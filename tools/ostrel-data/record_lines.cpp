// A record as one line of text (see record_lines.h).
#include "tools/ostrel-data/record_lines.h"

namespace tools::data {

// Writes a record as one line and reads it back, byte by byte. Each function undoes the other: the
// backslash is escaped too, so a stored backslash followed by "n" does not come back as an LF.
std::string recordLine(std::string_view record) {
    std::string out;
    out.reserve(record.size());
    for (char c : record) {
        if (c == '\\') out += "\\\\";
        else if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

std::optional<std::string> lineRecord(std::string_view line, std::string& why) {
    std::string record;
    record.reserve(line.size());
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        if (c == '\r') {
            why = "un CR en la línea (escríbalo \\r)";
            return std::nullopt;
        }
        if (c != '\\') {
            record += c;
            continue;
        }
        // A backslash that ends the line gets a zero here, which matches no escape, so it is
        // refused like an unknown one.
        const char next = at + 1 < line.size() ? line[at + 1] : '\0';
        if (next == '\\') record += '\\';
        else if (next == 'r') record += '\r';
        else if (next == 'n') record += '\n';
        else {
            why = "\\ en la columna " + std::to_string(at + 1) +
                  " no es \\\\, \\r ni \\n (una \\ del registro se escribe \\\\)";
            return std::nullopt;
        }
        // Steps over the escape's second character; the loop steps over the backslash.
        ++at;
    }
    return record;
}

}  // namespace tools::data
