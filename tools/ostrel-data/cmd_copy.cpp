// ostrel-data copy SOURCE TARGET [--replace]: every shared data file of one
// place copied to another, each a working folder or a postgresql:// location
// (moving a restaurant onto a server, or back).
#include <iostream>
#include <memory>

#include "platform/data/data_copy.h"
#include "platform/data/data_location.h"
#include "tools/ostrel-data/tool.h"

namespace tools::data {
namespace {

struct Request {
    std::string source;
    std::string target;
    bool replace = false;
};

int copy(const ToolState& state, const Request& request) {
    const auto from = state.contextAt(request.source), to = state.contextAt(request.target);
    for (const auto* context : {&from, &to}) {
        if (context->location->empty() && !std::filesystem::is_directory(context->workdir)) {
            complain("la carpeta \"" + context->workdir.string() + "\" no existe");
            return kExitFailed;
        }
    }
    auto report = platform::data::copyDataFiles(from, to, request.replace,
                                                [](const std::string& line) { std::cout << line << '\n'; });
    if (!report.ok) {
        complain(
            platform::data::maskSecrets(platform::data::maskSecrets(report.error, request.source), request.target));
        return kExitFailed;
    }
    std::cout << report.files << " archivos, " << report.records << " registros copiados" << std::endl;
    return kExitOk;
}

Command copyCommand() {
    auto request = std::make_shared<Request>();
    return {"copy",
            "Copia todos los archivos de datos de un lugar a otro",
            {{"SOURCE", "Carpeta de trabajo o postgresql://…", &request->source, true},
             {"TARGET", "Carpeta de trabajo o postgresql://…", &request->target, true},
             {"--replace", "Reemplazar los registros que ya tenga el destino", &request->replace}},
            [request](const ToolState& state) { return copy(state, *request); }};
}

const bool registered = registerCommand(copyCommand);

}  // namespace
}  // namespace tools::data
