/*
 * Composes a print job's command line and starts it through a callable, so the composing and the
 * width check need no form. The composed command carries its own verdict in `fits`, which the
 * start function tests before it calls anything.
 */
#include "forms/common/printing/print_command.h"

#include <algorithm>

#include "platform/forms/form.h"
#include "platform/forms/runtime.h"
#include "platform/run/command_runner.h"

namespace forms::common {

int commandTextLength(std::string_view text) {
    const std::string_view measured = text.substr(0, std::min<std::size_t>(text.size(), 120));
    const auto last = measured.find_last_not_of(' ');
    return last == std::string_view::npos ? 0 : static_cast<int>(last) + 1;
}

PrinterCommand composePrinterCommand(std::string_view before, std::string_view fileName, std::string_view after,
                                     int width, std::size_t gapAfterFile) {
    PrinterCommand command;
    command.beforeLength = commandTextLength(before);
    command.afterLength = commandTextLength(after);
    command.line = std::string(before.substr(0, static_cast<std::size_t>(command.beforeLength))) + " " +
                   std::string(fileName);
    // The gap is added only with a text after it, so the line never ends in the gap's blanks.
    // "TYPE", "A.TXT" and "> X" with a gap of 1 give "TYPE A.TXT > X", 14 characters to hold
    // against the width.
    if (command.afterLength > 0)
        command.line += std::string(gapAfterFile, ' ') +
                        std::string(after.substr(0, static_cast<std::size_t>(command.afterLength)));
    command.fits = command.beforeLength > 0 && static_cast<int>(command.line.size()) <= width;
    return command;
}

bool startPrinterCommand(const StartCommand& start, const PrinterCommand& command) {
    return command.fits && start(command.line);
}

StartCommand formStartCommand(platform::forms::Form& form) {
    // The lambda keeps a reference to the form, so the form must outlive the returned callable.
    return [&form](std::string_view line) { return form.runtime().runCommand(line, false) != platform::run::kNotStarted; };
}

}  // namespace forms::common
