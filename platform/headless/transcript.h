// The transcript of a headless run: one UTF-8 line per event on a stream.
//
//   open FORM / close FORM
//   message style=N title="…" text="…" answer=N
//   command start|wait "…"
//   log …
// Texts arrive as Windows-1252 bytes; trailing blanks are dropped, CR LF is
// written \n and a backslash \\, as in script TEXT.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace platform::script {

// "…" around the text, escaped as above (Windows-1252 in, UTF-8 out).
std::string quoteText(std::string_view bytes);

// As quoteText, but a password box shows one "*" per character typed.
std::string quoteShown(std::string_view bytes, bool password);

class Transcript {
public:
    explicit Transcript(std::ostream& out) : out_(out) {}

    void formOpened(std::string_view program);
    void formClosed(std::string_view program);
    void message(int style, std::string_view title, std::string_view text, int answer);
    void command(bool wait, std::string_view commandLine);
    void logLine(std::string_view utf8);  // already UTF-8, as the station log writes it

private:
    void emit(const std::string& line);
    std::ostream& out_;
};

}  // namespace platform::script
