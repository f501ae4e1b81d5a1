// Command-line parsing (CLI11); the station's identity comes from the path module.
#include "app/station_options.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <vector>

#include "platform/data/data_location.h"

namespace app {

std::filesystem::path StationOptions::logFile() const { return paths.localRoot / (paths.station + ".log"); }

std::optional<StationOptions> parseCommandLine(int argc, char** argv, int& exitCode) {
    std::string workdir, station, localRoot, script;
    std::vector<std::string> screenshot;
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
    auto* scriptOpt = cli.add_option("--script", script, "Guion que hace de usuario, sin ventanas");
    auto* shotOpt =
        cli.add_option("--screenshot", screenshot, "Imagen de un formulario: FORMULARIO ARCHIVO.png")->expected(2);
    scriptOpt->excludes(shotOpt);

    exitCode = 2;
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        exitCode = cli.exit(e);
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        cli.exit(e);
        return std::nullopt;
    }

    std::error_code ec;
    if (!std::filesystem::is_directory(workdir, ec)) {
        std::cerr << "ostrel: la carpeta de trabajo \"" << workdir << "\" no existe\n";
        return std::nullopt;
    }
    if (station.empty()) station = platform::data::stationNameFromHost();
    if (!platform::data::isValidStationName(station)) {
        std::cerr << "ostrel: nombre de estación inválido \"" << station << "\": solo letras, dígitos, \"-\" y \"_\"\n";
        return std::nullopt;
    }

    StationOptions options;
    options.dataLocation = platform::data::chooseDataLocation(data);
    if (auto wrong = platform::data::checkDataLocation(options.dataLocation)) {
        std::cerr << "ostrel: " << *wrong << '\n';
        return std::nullopt;
    }
    options.paths = platform::data::StationPaths::make(workdir, station, localRoot);
    options.paths.fiscalStation = fiscalStation;
    options.diagnostics.kitchenTest = kitchenTest;
    if (!script.empty()) options.script = std::filesystem::absolute(script);
    if (screenshot.size() == 2) {
        options.screenshotForm = screenshot[0];
        options.screenshotFile = std::filesystem::absolute(screenshot[1]);
    }
    exitCode = 0;
    return options;
}

}  // namespace app
