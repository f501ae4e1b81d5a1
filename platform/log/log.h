// The station log: one place every layer reports conditions to.
//
// Lines go to the station's rotating log file once one is opened
// (openStationLog) and to every listener registered (the headless transcript
// prints them as "log …" lines; tests collect them). Texts are UTF-8.
// Never put an access code, a password or any other secret into a log line.
// Control bytes (below 32, and 127) never reach a log file or a listener as
// they are: each is written "\x1B" (escapeControls).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform::log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view text);

// `text` with every byte below 32 and 127 written as "\x" and two hex
// digits, so that no line carries a raw control byte (a refused port with a
// NUL or an ESC in it, say). Every line of the log and of the transcript
// goes through it.
std::string escapeControls(std::string_view text);
inline void info(std::string_view text) { write(Level::Info, text); }
inline void warning(std::string_view text) { write(Level::Warning, text); }
inline void error(std::string_view text) { write(Level::Error, text); }

// Opens (or reopens) the rotating log file at `path` (parent folders are
// created). A file that cannot be opened (a read-only disk, no permission, a
// folder in its place) leaves the station without a log file, its lines
// still reaching the listeners, and answers false with the reason in Spanish
// in `why`. A line the file cannot take later (a full disk) is dropped from
// the file alone: it still reaches every listener, and the first such
// failure is told once on standard error.
bool openStationLog(const std::string& path, std::string* why = nullptr);

// The reason an operating-system error gives, in Spanish ("sistema de
// archivos de solo lectura", "disco lleno" …).
std::string systemReason(int error);
void closeStationLog();

// A listener sees every line written after it is added; the returned id removes it.
using Listener = std::function<void(Level, std::string_view)>;
int addListener(Listener listener);
void removeListener(int id);

// Collects the lines written while it lives (for tests).
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    const std::string& text() const { return text_; }
    bool contains(std::string_view part) const { return text_.find(part) != std::string::npos; }

private:
    int id_;
    std::string text_;
};

}  // namespace platform::log
