// ostrel-data convert: a working folder of the older layout (one database
// per shared data file) converted to the shared database, all or nothing.
#include <iostream>
#include <memory>

#include "platform/data/data_convert.h"
#include "platform/data/data_location.h"
#include "tools/ostrel-data/tool.h"

namespace tools::data {
namespace {

// Refuses a missing folder or one closed to writing, then hands the context to the shared
// conversion and turns its report into a message and an exit status. Progress lines go to standard
// output as the conversion gives them, while refusals and errors go through complain.
int convert(const ToolState& state) {
    const auto context = state.contextAt(state.workdir);
    if (!std::filesystem::is_directory(context.workdir)) {
        complain("la carpeta \"" + context.workdir.string() + "\" no existe");
        return kExitFailed;
    }
    if (refusedClosed(context, FolderWork::Writes)) return kExitFailed;
    const auto report = platform::data::convertToSharedDatabase(
        context, [](const std::string& line) { std::cout << line << '\n'; });
    if (!report.ok) {
        complain(report.error);
        return kExitFailed;
    }
    // A successful report of zero files is no failure: it is told as a folder already on the
    // shared database, and the command still ends with kExitOk.
    if (report.files == 0) std::cout << "la carpeta ya usa la base compartida" << std::endl;
    else std::cout << report.files << " archivos, " << report.records << " registros convertidos" << std::endl;
    return kExitOk;
}

Command convertCommand() {
    return {"convert",
            "Convierte una carpeta de trabajo del formato anterior (una base por archivo) a la base compartida",
            {},
            [](const ToolState& state) { return convert(state); }};
}

const bool convertRegistered = registerCommand(convertCommand);

}  // namespace
}  // namespace tools::data
