// Command-line parsing (CLI11); the station's identity comes from the path module.
#include "app/station_options.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <vector>

#include "platform/data/data_location.h"
#include "platform/text/cp1252.h"
#include "records/items/table_context.h"

namespace app {

// Turns the arguments into a StationOptions in two stages: CLI11 reads the line and enforces
// required and conflicting options, then the values are checked in turn and the first bad one ends
// the parse. The options are filled in only after the folder, station name and table code pass,
// and the exit status stays at failure until everything has.
std::filesystem::path StationOptions::logFile() const { return paths.localRoot / (paths.station + ".log"); }

namespace {

// Nothing when `table` can be a table code (MESA-LECTURA's length at most, in
// Windows-1252, no control characters); else why not.
std::optional<std::string> checkTableCode(const std::string& table) {
    // Windows-1252 has one byte per character, so the size below counts characters: "é" is two
    // bytes in UTF-8 but counts as one here.
    const auto bytes = platform::text::utf8ToCp1252(table);
    const auto shown = "el código de mesa \"" + table + "\" ";
    if (table.empty() || !bytes) return shown + "no es válido";
    if (bytes->size() > records::items::kMesaLectura.length)
        return shown + "tiene más de " + std::to_string(records::items::kMesaLectura.length) + " caracteres";
    // Unsigned matters: "é" is byte 233, which a signed char would hold as -23, and the test for
    // codes below 32 would refuse it.
    for (unsigned char c : *bytes)
        if (c < 32 || c == 127) return shown + "no es válido";
    return std::nullopt;
}

}  // namespace

std::optional<StationOptions> parseCommandLine(int argc, char** argv, int& exitCode, CommandLineRefusal* refusal) {
    std::string workdir, station, localRoot, script;
    std::vector<std::string> screenshot;
    // Optional, so that a location that was not given differs from one given empty when the choice
    // is made below.
    std::optional<std::string> data;

    CLI::App cli{"Ostrel: estación de punto de venta", "ostrel"};
    cli.add_option("--workdir", workdir, "Carpeta de trabajo (DATA, DOCUMENTOS, ...)")->required();
    cli.add_option("--data", data,
                   "Archivos de datos en un servidor: postgresql://usuario@servidor/base (o OSTREL_DATA)");
    cli.add_option("--station", station, "Nombre de la estación (letras, dígitos, \"-\" y \"_\")");
    cli.add_option("--local-root", localRoot, "Unidad C: de la estación (por omisión <workdir>/STATIONS/<NOMBRE>)");
    std::string fiscalStation;
    cli.add_option("--fiscal-station", fiscalStation,
                   "Estación de la impresora fiscal compartida (1 a 6 letras, dígitos, \"-\" y \"_\")");
    bool kitchenTest = false;
    cli.add_flag("--kitchen-test", kitchenTest,
                 "Prueba de comandas: el menú de opciones ofrece las formas de prueba de impresión de comandas");
    std::string customerDisplay;
    auto* displayOpt = cli.add_option(
        "--customer-display", customerDisplay,
        "Pantalla del cliente: muestra el pedido de la MESA en lugar del acceso (junto a una estación, con "
        "--station de nombre propio)")
                           ->type_name("MESA");
    auto* scriptOpt = cli.add_option("--script", script, "Guion que hace de usuario, sin ventanas");
    // Takes exactly two values, so after a successful parse the vector holds either none or both.
    auto* shotOpt =
        cli.add_option("--screenshot", screenshot, "Imagen de un formulario: FORMULARIO ARCHIVO.png")->expected(2);
    // A picture cannot be combined with a script or with the customer's display, but those two may
    // be used together.
    scriptOpt->excludes(shotOpt);
    displayOpt->excludes(shotOpt);

    // Set to failure up front, so each early return below reports 2 without setting it; only help
    // and the final success change it.
    exitCode = 2;
    try {
        // The help exception derives from ParseError in CLI11, so its handler must come first or
        // help would end with status 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        exitCode = cli.exit(e);
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        // Called for the message it prints; the library's own error code is dropped and the status
        // stays 2.
        cli.exit(e);
        return std::nullopt;
    }

    const auto refuse = [&](const std::string& why) -> std::optional<StationOptions> {
        std::cerr << "ostrel: " << why << '\n';
        // The options do not exist yet, so this works out from the raw values what
        // StationOptions::windows() would answer.
        if (refusal) *refusal = CommandLineRefusal{why, script.empty() && screenshot.empty()};
        return std::nullopt;
    };
    std::error_code ec;
    // With the error code overload, a folder that cannot be examined counts as missing instead of
    // throwing.
    if (!std::filesystem::is_directory(workdir, ec)) return refuse("la carpeta de trabajo \"" + workdir + "\" no existe");
    // A name derived from the host passes through the same check as a typed one.
    if (station.empty()) station = platform::data::stationNameFromHost();
    if (!platform::data::isValidStationName(station))
        return refuse("nombre de estación inválido \"" + station + "\": solo letras, dígitos, \"-\" y \"_\"");
    // Asks whether the option was given, not whether its text is empty, so an explicitly empty
    // code is refused rather than ignored.
    if (!displayOpt->empty())
        if (auto wrong = checkTableCode(customerDisplay)) return refuse(*wrong);

    StationOptions options;
    options.dataLocation = platform::data::chooseDataLocation(data);
    if (auto wrong = platform::data::checkDataLocation(options.dataLocation)) return refuse(*wrong);
    options.paths = platform::data::StationPaths::make(workdir, station, localRoot);
    options.paths.fiscalStation = fiscalStation;
    options.diagnostics.kitchenTest = kitchenTest;
    if (!displayOpt->empty()) options.customerDisplayTable = customerDisplay;
    // Made absolute against the current directory at parse time, so a later change of directory
    // would not affect it.
    if (!script.empty()) options.script = std::filesystem::absolute(script);
    if (screenshot.size() == 2) {
        options.screenshotForm = screenshot[0];
        options.screenshotFile = std::filesystem::absolute(screenshot[1]);
    }
    exitCode = 0;
    return options;
}

}  // namespace app
