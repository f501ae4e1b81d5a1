// ostrel-data reopen DIR: a working folder closed by the copy of its data
// into a server (platform/data/closed_folder.h) opened again, so that its
// stations and this tool work on its own data files once more. Those files
// are as they were when the data moved: what the stations wrote on the
// server since is not in them (a copy from the server brings it back).
#include <filesystem>
#include <iostream>
#include <memory>

#include "platform/data/closed_folder.h"
#include "tools/ostrel-data/tool.h"

namespace tools::data {
namespace {

int reopen(const std::string& folder) {
    if (!std::filesystem::is_directory(folder)) {
        complain("la carpeta \"" + folder + "\" no existe");
        return kExitFailed;
    }
    const auto reopened = platform::data::reopenFolder(folder);
    if (!reopened.error.empty()) {
        complain(reopened.error);
        return kExitFailed;
    }
    if (!reopened.wasClosed) std::cout << "la carpeta \"" << folder << "\" no estaba cerrada" << std::endl;
    else
        std::cout << "la carpeta \"" << folder << "\" queda abierta; sus datos son los de antes de la mudanza a "
                  << reopened.server << std::endl;
    return kExitOk;
}

Command reopenCommand() {
    auto folder = std::make_shared<std::string>();
    return {"reopen",
            "Reabre una carpeta de trabajo cerrada al copiar sus datos a un servidor (sus datos vuelven a ser los "
            "de antes de la copia)",
            {{"DIR", "Carpeta de trabajo", folder.get(), true}},
            [folder](const ToolState&) { return reopen(*folder); }};
}

const bool reopenRegistered = registerCommand(reopenCommand);

}  // namespace
}  // namespace tools::data
