// The demo station's own files: its local configuration file (read only when
// the company's per-station switch is on; the demo leaves it off) and the
// installation's drawer file "ABRECAJA.TXT", the bytes the cash-drawer
// command sends to the printer port.
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/data/line_file.h"
#include "platform/files/file_modes.h"
#include "tools/demo/startup_parts.h"

namespace tools::demo::startup {

namespace {

constexpr std::string_view kConfigurationFile = "C:\\RORIRERUZIV\\DEDIVUDA.CFG";

// Keys with one blank as separator and the value at its fixed position.
const std::string_view kConfigurationLines[] = {
    "UTILIZA VISOR DE PRECIOS: N", "CAJA POR DEFECTO: 01", "BLOQUEADO IMPRIMIR: N", "USUARIO: ", "COMPARTIR FISCAL: N",
};

// ESC "p" 0 25 250: the usual drawer pulse of a receipt printer.
constexpr char kDrawerPulse[] = {0x1B, 'p', 0x00, 0x19, static_cast<char>(0xFA)};

void writeConfiguration(const platform::data::StationPaths& paths) {
    platform::data::LineFile file(paths);
    bool ok = file.openCreate(kConfigurationFile) == platform::data::Status::Ok;
    for (auto line : kConfigurationLines)
        ok = ok && file.writeVariable(line, static_cast<int>(line.size())) == platform::data::Status::Ok;
    ok = file.close() == platform::data::Status::Ok && ok;
    if (!ok) throw std::runtime_error("no se pudo escribir el archivo de configuración de la estación");
}

void writeDrawerFile(const platform::data::StationPaths& paths) {
    const auto mapped = paths.map("ABRECAJA.TXT");
    std::error_code why;
    if (!mapped ||
        !platform::files::writeStationFile(mapped.path, std::string_view(kDrawerPulse, sizeof kDrawerPulse), why))
        throw std::runtime_error("no se pudo escribir ABRECAJA.TXT");
}

}  // namespace

void writeStationFiles(const platform::data::StationPaths& paths) {
    writeConfiguration(paths);
    writeDrawerFile(paths);
}

}  // namespace tools::demo::startup
