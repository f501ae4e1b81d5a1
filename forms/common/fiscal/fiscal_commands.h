// The command lines of the one-file fiscal families and the hand-off of the
// monitor's command file.
//
// "FISCAL.EXE " + station + " " + file (the Epson printers' program).
// "BMC.EXE " + station (6) + 7 blanks + file (26) + " " + the printer's
// folder (10), or, relayed, "CLIENT " + station + " " + station + "#" in
// place of the first 21 characters. The station's name comes only from the
// installation's setting (fiscal_relay.h), the file only from a ten-digit
// reference, and the folder is checked: letters, digits, "\", ":", ".",
// "_", "-", trailing blanks.
//
// A monitor program takes the "BEMAFI32.CMD" of a desk's folder; a job
// writes the next one only once the previous was taken, waiting (asleep) up
// to a limit.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace forms::common {

inline constexpr std::string_view kBadBmcFolder = "Carpeta de la impresora inválida para BMC.EXE!";

std::string fiscalExeLine(std::string_view station, std::string_view file);

// The printer field of a BMC line: the folder's first ten characters; nothing
// when they hold a character a command line must not carry.
std::optional<std::string> bmcPrinterField(std::string_view folder);

// `station6` the blank-padded name, `field` from bmcPrinterField.
std::string bmcExeLine(std::string_view station6, std::string_view file, std::string_view field, bool relayed);

// "BM" + desk + "\BEMAFI32.CMD".
std::string monitorFileName(std::string_view deskCode);

// Waits until `file` is gone or `limit` passed; true when it is gone.
bool waitUntilTaken(const std::filesystem::path& file, std::chrono::milliseconds limit);

// "Impresora fiscal ocupada: BM08\BEMAFI32.CMD aún no fue tomado!" (UTF-8).
std::string monitorBusyMessage(std::string_view windowsName);

// "No se pudo iniciar FISCAL.EXE, documento no enviado!" (UTF-8).
std::string notStartedMessage(std::string_view program);

}  // namespace forms::common
