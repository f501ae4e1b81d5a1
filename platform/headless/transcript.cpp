// Formatting of transcript lines and of shown texts in diagnostics.
#include "platform/headless/transcript.h"

#include "platform/log/log.h"
#include "platform/text/ascii.h"
#include "platform/text/cp1252.h"

namespace platform::script {

// Builds one text line per event and writes it to the stream. Shown texts go through quoteText,
// which trims, escapes and converts them to UTF-8; each event method then hands its finished line
// to emit, the single point of output.
std::string quoteText(std::string_view bytes) {
    bytes = text::trimRightPadding(bytes);
    std::string escaped;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Only a full CR LF pair becomes \n; a lone CR or LF is copied as it is.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            escaped += "\\n";
            ++i;
        } else if (bytes[i] == '\\') {
            // Doubling the backslash keeps a literal backslash followed by n distinct from an
            // escaped line break.
            escaped += "\\\\";
        } else {
            escaped += bytes[i];
        }
    }
    return "\"" + text::cp1252ToUtf8(escaped) + "\"";
}

std::string quoteShown(std::string_view bytes, bool password) {
    if (!password) return quoteText(bytes);
    // Stars are counted on the single-byte text, so "abc" shows as three whatever its UTF-8 length
    // would be.
    return "\"" + std::string(text::trimRightPadding(bytes).size(), '*') + "\"";
}

void Transcript::formOpened(std::string_view program) {
    emit("open " + text::cp1252ToUtf8(text::trimRightPadding(program)));
}

void Transcript::formClosed(std::string_view program) {
    emit("close " + text::cp1252ToUtf8(text::trimRightPadding(program)));
}

void Transcript::message(int style, std::string_view title, std::string_view text, int answer) {
    emit("message style=" + std::to_string(style) + " title=" + quoteText(title) + " text=" + quoteText(text) +
         " answer=" + std::to_string(answer));
}

void Transcript::command(bool wait, std::string_view commandLine) {
    emit(std::string("command ") + (wait ? "wait " : "start ") + quoteText(commandLine));
}

void Transcript::logLine(std::string_view utf8) { emit("log " + std::string(utf8)); }

void Transcript::emit(const std::string& line) {
    // The line break is added after escaping, so it is not escaped itself.
    out_ << platform::log::escapeControls(line) << '\n';
    // Flushing per event leaves no finished line waiting in the stream's buffer if the run dies
    // later.
    out_.flush();
}

}  // namespace platform::script
