// The one-file fiscal families' command lines; see fiscal_commands.h.
#include "forms/common/fiscal/fiscal_commands.h"

#include <algorithm>
#include <thread>

#include "platform/text/cp1252.h"
#include "platform/text/fit.h"

namespace forms::common {

namespace {

constexpr std::size_t kBmcField = 10;
constexpr auto kHandoffPoll = std::chrono::milliseconds(50);

bool folderCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '\\' || c == ':' ||
           c == '.' || c == '_' || c == '-';
}

}  // namespace

std::string fiscalExeLine(std::string_view station, std::string_view file) {
    return "FISCAL.EXE " + std::string(station) + " " + std::string(file);
}

// Only the part before the trailing blanks is checked, because the padding up to ten is itself
// blank and would fail folderCharacter. "BMC1" gives "BMC1" plus six blanks, "A B" gives nothing,
// and an all-blank folder passes as ten blanks.
std::optional<std::string> bmcPrinterField(std::string_view folder) {
    std::string field = platform::text::fit(folder, kBmcField);
    const auto end = field.find_last_not_of(' ');
    const std::string_view used = end == std::string::npos ? std::string_view()
                                                           : std::string_view(field).substr(0, end + 1);
    if (!std::all_of(used.begin(), used.end(), folderCharacter)) return std::nullopt;
    return field;
}

// Both heads are 21 characters when the station has six: 7 + 6 + 1 + 6 + 1 relayed, 8 + 6 + 7
// direct. The file therefore starts in the same column either way; a station name not padded to
// six would shift it.
std::string bmcExeLine(std::string_view station6, std::string_view file, std::string_view field, bool relayed) {
    const std::string head = relayed ? "CLIENT " + std::string(station6) + " " + std::string(station6) + "#"
                                     : "BMC.EXE " + std::string(station6) + std::string(7, ' ');
    return head + std::string(file) + " " + std::string(field);
}

std::string monitorFileName(std::string_view deskCode) { return "BM" + std::string(deskCode) + "\\BEMAFI32.CMD"; }

bool waitUntilTaken(const std::filesystem::path& file, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    std::error_code ec;
    // The file is looked for before the limit is, so one already gone answers true even with a
    // limit of zero.
    while (std::filesystem::exists(file, ec)) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= until) return false;
        // The last sleep is cut to the time left: a limit of 130 ms sleeps about 50, 50 and 30,
        // then looks once more before giving up.
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kHandoffPoll, until - now));
    }
    return true;
}

// The name arrives in code page 1252 and is converted, since the words around it are already
// UTF-8.
std::string monitorBusyMessage(std::string_view windowsName) {
    return "Impresora fiscal ocupada: " + platform::text::cp1252ToUtf8(windowsName) + " aún no fue tomado!";
}

std::string notStartedMessage(std::string_view program) {
    return "No se pudo iniciar " + std::string(program) + ", documento no enviado!";
}

}  // namespace forms::common
