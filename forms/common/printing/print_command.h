// The printer command of a print job: the printer's text before the file
// name, one blank, the file name, and (for the jobs that use it) a gap of one
// blank (six for the money count) and the text after, in a line of the job's
// width (240, or 120 for the designed layout).
//
// Each text counts to its last non-blank character, so a text with inner
// double blanks keeps its tail. A blank text before the file name would run
// the file itself, and a line longer than its width would run a cut command:
// both are refused, as is a line the command runner refuses or cannot start.
// The caller then shows "Comandos de impresora inválidos!".
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform::forms {
class Form;
}

namespace forms::common {

inline constexpr std::string_view kInvalidCommands = "Comandos de impresora inválidos!";

// The position of the last non-blank character among the first 120.
int commandTextLength(std::string_view text);

struct PrinterCommand {
    std::string line;      // without trailing blanks
    int beforeLength = 0;  // for TAMANO-COMANDO1 / TAMANO-COMANDO, as each job stores them
    int afterLength = 0;
    bool fits = false;  // a text before, and the whole line within its width
};

// `after` empty: the job puts nothing after the file name.
PrinterCommand composePrinterCommand(std::string_view before, std::string_view fileName, std::string_view after,
                                     int width, std::size_t gapAfterFile = 1);

// The form's StartCommand: true when the runner started the line.
using StartCommand = std::function<bool(std::string_view line)>;

// Starts a composed command without waiting; false when it does not fit or
// the runner refused or could not start it.
bool startPrinterCommand(const StartCommand& start, const PrinterCommand& command);

// A form's StartCommand through its runtime, so that the station's
// transcript and log see the line as any command of the form.
StartCommand formStartCommand(platform::forms::Form& form);

}  // namespace forms::common
