// Command lines: parsing the interpreter grammar and checking data for it.
#include "platform/run/command_line.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/text/ascii.h"
#include "platform/text/cp1252.h"

namespace platform::run {
namespace {

using platform::text::isBlankOrTab;
using platform::text::trimRight;

// Characters with which an interpreter would run something other than the
// one program the line names.
bool isMetacharacter(unsigned char c) {
    // Tab passes because it separates words as a blank does. The ">" and the double quote are not
    // in the list below, since parseCommandLine gives them a meaning.
    if (c < 0x20 && c != '\t') return true;  // line breaks, NUL and other controls
    switch (c) {
        case '&':
        case '|':
        case '<':
        case ';':
        case '$':
        case '%':
        case '^':
        case '!':
        case '`': return true;
        default: return false;
    }
}

// Plain ranges keep the result independent of the locale and leave accented letters out; file
// names admit those through isLatinLetter, port names do not.
bool isAsciiAlnum(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Accented letters of Windows-1252 (À..ÿ without × and ÷).
bool isLatinLetter(unsigned char c) { return c >= 0xC0 && c != 0xD7 && c != 0xF7; }

std::string quoted(std::string_view cp1252) { return "\"" + platform::text::cp1252ToUtf8(cp1252) + "\""; }

// Why `name` is not a file name inside the working folder; empty when it is.
std::string fileNameProblem(std::string_view name) {
    if (name.empty()) return "nombre de archivo vacío";
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        // A colon, a slash or an inner blank stops here, so "C:\X.TXT" is refused at its second
        // character.
        if (!isAsciiAlnum(c) && !isLatinLetter(c) && c != '-' && c != '_' && c != '.' && c != '\\')
            return "carácter no permitido en nombre de archivo";
    }
    // Covers both "\X.TXT" and a share such as "\\PC\X".
    if (name.front() == '\\') return "archivo fuera de la carpeta de trabajo";
    size_t start = 0;
    // Walks the parts between backslashes. "A\..\B" is refused at its second part, while "A..B"
    // passes because only a whole part equal to ".." counts. With "<=" the empty part after a
    // trailing backslash is visited too, where substr at size() is still valid.
    while (start <= name.size()) {
        const size_t end = std::min(name.find('\\', start), name.size());
        if (name.substr(start, end - start) == "..") return "archivo fuera de la carpeta de trabajo";
        start = end + 1;
    }
    return {};
}

// Leaves `command` empty, which is how callers recognise a refusal.
ParsedCommand refused(std::string why) {
    ParsedCommand p;
    p.error = std::move(why);
    return p;
}

}  // namespace

ParsedCommand parseCommandLine(std::string_view line) {
    line = trimRight(line);
    // Runs over the raw line before quotes are considered, so a "&" inside quotes is refused as
    // well.
    for (const char c : line)
        if (isMetacharacter(static_cast<unsigned char>(c)))
            return refused("carácter de intérprete en la línea de comando");

    std::vector<std::string> words;
    std::string redirect;
    bool redirectSeen = false;
    bool wantTarget = false;
    size_t i = 0;
    while (i < line.size()) {
        if (isBlankOrTab(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == '>') {
            if (redirectSeen) return refused("más de una redirección");
            // The next word becomes the target wherever it stands: "PROG > x.lst A" gives the
            // argument "A" and the redirect "x.lst".
            redirectSeen = wantTarget = true;
            ++i;
            continue;
        }
        std::string word;
        bool inQuotes = false;
        for (; i < line.size(); ++i) {
            const char c = line[i];
            if (c == '"') {
                // Quotes are dropped and may open in the middle of a word: A"B C"D becomes the
                // single word AB CD, and "" an empty one.
                inQuotes = !inQuotes;
                continue;
            }
            // Stops without consuming the character, so the outer loop sees the ">" in
            // "PROG>x.lst". Inside quotes both blanks and ">" are ordinary text.
            if (!inQuotes && (isBlankOrTab(c) || c == '>')) break;
            word += c;
        }
        if (inQuotes) return refused("comillas sin cerrar");
        if (wantTarget) {
            redirect = std::move(word);
            wantTarget = false;
        } else {
            words.push_back(std::move(word));
        }
    }
    if (wantTarget) return refused("redirección sin archivo");
    if (words.empty() || words.front().empty()) return refused("línea de comando vacía");
    if (redirectSeen) {
        // A target written as "" is refused here too, so an empty `redirect` in the result means
        // there was none.
        if (auto why = fileNameProblem(redirect); !why.empty()) return refused("redirección: " + why);
    }

    ParsedCommand p;
    p.command = CommandLine{words.front(), {words.begin() + 1, words.end()}, std::move(redirect)};
    return p;
}

bool checkPortName(std::string_view port) {
    const auto name = trimRight(port);
    // all_of is true for an empty range, hence the separate test for an empty name.
    const bool ok = !name.empty() && std::all_of(name.begin(), name.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return isAsciiAlnum(c) || c == '-' || c == '_' || c == '\\';
    });
    if (!ok) platform::log::warning("Puerto rechazado para la línea de comando: " + quoted(port));
    return ok;
}

bool checkFileName(std::string_view name) {
    // Trimming first lets blank-padded names through; a blank inside the name is still refused.
    const auto why = fileNameProblem(trimRight(name));
    if (!why.empty())
        platform::log::warning("Archivo rechazado para la línea de comando (" + why + "): " + quoted(name));
    return why.empty();
}

}  // namespace platform::run
