// The installation's program table (see installed_programs.h).
#include "platform/run/installed_programs.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include <unistd.h>

#include "platform/text/ascii.h"
#include "platform/text/cp1252.h"

namespace platform::run {
namespace {

namespace fs = std::filesystem;

// Reads program tables, whose lines have the form NAME [first arguments] = program arguments, and
// later fills a program's argument pattern with actual arguments. Loading gathers the entries of
// both table files and adds them only when neither gave an error. Patterns are checked while a
// table is read, and expandArguments relies on that check when it looks at the characters after a
// "%".
std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool runnable(const fs::path& path) {
    // With an error code, a missing path gives false instead of an exception. The regular-file
    // test is needed because directories can also pass X_OK.
    std::error_code ec;
    return fs::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

// An absolute path as it is; a bare name looked up on PATH.
std::optional<fs::path> findProgram(const std::string& word) {
    // A word with a slash is never searched for on PATH, and a relative one such as "bin/prog" is
    // refused.
    if (word.find('/') != std::string::npos) {
        const fs::path path(word);
        if (!path.is_absolute() || !runnable(path)) return std::nullopt;
        return path;
    }
    const char* env = std::getenv("PATH");
    std::stringstream dirs(env ? env : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        // By convention an empty PATH entry stands for the current folder, so it is skipped along
        // with relative ones.
        if (dir.empty() || dir.front() != '/') continue;  // never the current folder
        const fs::path candidate = fs::path(dir) / word;
        if (runnable(candidate)) return candidate;
    }
    return std::nullopt;
}

// Blank-separated words, a word with blanks in double quotes; nullopt when a
// quote is left open.
std::optional<std::vector<std::string>> splitWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    // Tracked apart from `word` being empty, so that "" yields an empty word while a run of blanks
    // yields none.
    bool inWord = false;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            // exchange() hands the finished word over and leaves `word` empty for the next one.
            if (inWord) words.push_back(std::exchange(word, {}));
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // An opening quote without its partner would have swallowed the rest of the line into one
    // word.
    if (quoted) return std::nullopt;
    if (inWord) words.push_back(word);
    return words;
}

// Checks the placeholders of one word: "%" must be followed by "%", "*", a
// digit 1-9, or "~f" and such a digit. Says whether any placeholder is there.
bool checkPlaceholders(std::string_view word, bool& any) {
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '%') continue;
        const std::string_view rest = word.substr(i + 1);
        if (rest.starts_with("%")) {
            // Skips the second "%", so "%%1" is a literal "%" followed by "1". It does not count
            // as a placeholder and leaves `any` as it was.
            ++i;
        } else if (rest.starts_with("*")) {
            // expandArguments recognises "%*" only as a whole word, so "x%*" has to be refused
            // here.
            if (word != "%*") return false;  // all the arguments are words of their own
            any = true;
            ++i;
        } else if (!rest.empty() && rest[0] >= '1' && rest[0] <= '9') {
            any = true;
            // One digit is taken: "%12" means argument 1 followed by the character "2".
            ++i;
        } else if (rest.size() >= 3 && rest.starts_with("~f") && rest[2] >= '1' && rest[2] <= '9') {
            any = true;
            // From the "%" of "%~f1" three steps reach the digit, and the loop's own increment
            // moves past it.
            i += 3;
        } else {
            return false;
        }
    }
    return true;
}

std::string lineOf(std::string_view origin, int number) {
    return "Tabla de programas " + std::string(origin) + ", línea " + std::to_string(number);
}

std::optional<std::string> readText(const fs::path& path, std::string& error) {
    std::error_code ec;
    // A file that does not exist reads as an empty table, so having no table is not an error.
    if (!fs::exists(path, ec)) return std::string();
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // Copying from an empty file sets the fail bit on `text`, not on `in`, so the test below still
    // accepts such a file.
    if (fs::is_regular_file(path, ec) && in) text << in.rdbuf();
    if (!fs::is_regular_file(path, ec) || !in || in.bad()) {
        error = "Tabla de programas " + path.string() + ": no se puede leer";
        return std::nullopt;
    }
    return text.str();
}

}  // namespace

ReadTable readProgramTable(std::string_view text, std::string_view origin) {
    ReadTable out;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // getline() leaves the CR of a CR LF ending in place, and trim() removes only blanks and
        // tabs.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string_view trimmed = trim(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        const std::string where = lineOf(origin, number) + " (\"" + std::string(trimmed) + "\"): ";
        // The first "=" divides the line; later ones belong to the arguments, as in "A = prog
        // x=1".
        const std::size_t equals = trimmed.find('=');
        // Without a "=" the left side is taken as empty, and the line is refused below.
        const auto left = splitWords(trimmed.substr(0, equals == std::string_view::npos ? 0 : equals));
        const bool leftWellFormed = left && !left->empty() &&
                                    std::ranges::none_of(*left,
                                                         [](const std::string& w) {
                                                             return w.empty() ||
                                                                    w.find_first_of("\"%=") != std::string::npos;
                                                         }) &&
                                    left->front().find('/') == std::string::npos;
        // splitWords() removes quotes, so the raw left side is searched for them: a name or first
        // argument cannot be quoted.
        if (equals == std::string_view::npos || !leftWellFormed ||
            trimmed.substr(0, equals).find('"') != std::string_view::npos) {
            out.errors.push_back(where + "se espera NOMBRE [primeros argumentos] = programa argumentos");
            continue;
        }
        auto words = splitWords(trimmed.substr(equals + 1));
        if (!words || words->empty()) {
            out.errors.push_back(where + (words ? "falta el programa" : "comillas sin cerrar"));
            continue;
        }
        bool any = false;
        bool wellFormed = true;
        // Starts at 1 because the program word is not a pattern: a "%" in it is taken literally.
        for (std::size_t i = 1; i < words->size(); ++i) wellFormed = wellFormed && checkPlaceholders((*words)[i], any);
        if (!wellFormed) {
            out.errors.push_back(where + "marcador % inválido (se admiten %1 a %9, %~f1 a %~f9, %* y %%)");
            continue;
        }
        const auto executable = findProgram(words->front());
        if (!executable) {
            out.errors.push_back(where + "el programa " + words->front() + " no existe o no se puede ejecutar");
            continue;
        }
        Program program;
        // For "print /d:lpt1 = lp %2" this stores "/D:LPT1", while the name "print" is passed on
        // as written.
        for (auto it = left->begin() + 1; it != left->end(); ++it)
            program.firstArgs.push_back(platform::text::upperAscii(*it));
        program.executable = *executable;
        program.pattern.assign(words->begin() + 1, words->end());
        // A line that places no argument itself gets all of them at the end: "PRINT = lpr -r" has
        // the pattern "-r", "%*".
        if (!any) program.pattern.push_back("%*");
        program.origin = lineOf(origin, number);
        out.entries.push_back({left->front(), std::move(program)});
    }
    return out;
}

std::vector<std::string> addInstalledPrograms(const platform::data::StationPaths& paths, ProgramTable& table) {
    std::vector<std::string> errors;
    // Entries wait here, in reading order, until both files have been read.
    std::vector<TableEntry> entries;
    // The working folder's first: the station's own lines come later and win.
    for (const fs::path& file : {paths.workdir / kProgramTableFile, paths.localRoot / kProgramTableFile}) {
        std::string error;
        const auto text = readText(file, error);
        if (!text) {
            errors.push_back(error);
            continue;
        }
        auto read = readProgramTable(*text, file.string());
        errors.insert(errors.end(), read.errors.begin(), read.errors.end());
        for (auto& entry : read.entries) entries.push_back(std::move(entry));
    }
    // All or nothing: one bad line in either file leaves `table` unchanged. Stopping only now lets
    // the caller see the errors of both files together.
    if (!errors.empty()) return errors;
    for (auto& entry : entries) table.add(entry.name, std::move(entry.program));
    return errors;
}

std::optional<std::vector<std::string>> expandArguments(const std::vector<std::string>& pattern,
                                                        const std::vector<std::string>& args,
                                                        const platform::data::StationPaths& paths, std::string& error) {
    std::vector<std::string> out;
    for (const std::string& word : pattern) {
        if (word == "%*") {
            // Each argument stays one word even with blanks in it, and with no arguments nothing
            // is added, not even an empty word.
            for (const auto& arg : args) out.push_back(platform::text::cp1252ToUtf8(arg));
            continue;
        }
        std::string expanded;
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (word[i] != '%') {
                expanded += word[i];
                continue;
            }
            // Reading the next character needs a pattern that passed checkPlaceholders, where a
            // "%" is always followed by something. The same holds for the digit position below.
            if (word[i + 1] == '%') {
                expanded += '%';
                ++i;
                continue;
            }
            const bool asPath = word[i + 1] == '~';
            const std::size_t digitAt = i + (asPath ? 3 : 1);
            // In "%2" the digit is one step on, in "%~f2" three; both give index 1, the second
            // argument.
            const std::size_t index = static_cast<std::size_t>(word[digitAt] - '1');
            i = digitAt;
            // With two arguments "%3" gives index 2 and fails as "falta el argumento 3"; the whole
            // expansion is then abandoned.
            if (index >= args.size()) {
                error = "falta el argumento " + std::to_string(index + 1);
                return std::nullopt;
            }
            if (!asPath) {
                expanded += platform::text::cp1252ToUtf8(args[index]);
                continue;
            }
            // The mapping gets the argument's original Windows-1252 bytes, not the UTF-8 form used
            // for plain placeholders.
            const auto mapped = paths.map(args[index]);
            if (!mapped) {
                error = mapped.error;
                return std::nullopt;
            }
            expanded += mapped.path.string();
        }
        out.push_back(std::move(expanded));
    }
    return out;
}

}  // namespace platform::run
