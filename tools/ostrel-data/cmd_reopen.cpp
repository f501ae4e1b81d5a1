// ostrel-data reopen DIR [--yes]: a working folder closed by the copy of its
// data into a server (platform/data/closed_folder.h) opened again, so that
// its stations and this tool work on its own data files once more. Those
// files are as they were when the data moved: what the stations wrote on the
// server since is not in them (a copy from the server brings it back), and
// the folder's numbers go on from those of the move, not from the server's,
// so its stations issue again numbers the server already issued. The tool
// says so and asks first on a terminal; without one it reopens only with
// --yes. The folder is held alone meanwhile (folder_use.h).
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "platform/data/closed_folder.h"
#include "tools/ostrel-data/tool.h"

namespace tools::data {
namespace {

struct ReopenRequest {
    std::string folder;
    bool yes = false;
};

// Whoever runs the tool said yes: --yes, or an answer on the terminal.
bool confirmed(bool yes) {
    if (yes) return true;
    if (!::isatty(STDIN_FILENO)) {
        complain("la carpeta sigue cerrada: sin una terminal donde preguntar, reopen la reabre solo con --yes");
        return false;
    }
    std::cout << "¿Reabrir la carpeta? (s/N): " << std::flush;
    std::string answer;
    std::getline(std::cin, answer);
    if (answer == "s" || answer == "S" || answer == "si" || answer == "sí" || answer == "SI" || answer == "SÍ")
        return true;
    complain("la carpeta sigue cerrada");
    return false;
}

int reopen(const ReopenRequest& request) {
    const std::string& folder = request.folder;
    if (!std::filesystem::is_directory(folder)) {
        complain("la carpeta \"" + folder + "\" no existe");
        return kExitFailed;
    }
    if (refusedInUse(folder, FolderWork::Writes)) return kExitFailed;
    const auto server = platform::data::closedFolderServer(folder);
    if (!server) {
        std::cout << "la carpeta \"" << folder << "\" no estaba cerrada" << std::endl;
        return kExitOk;
    }
    std::cout << "la carpeta \"" << folder << "\" se cerró al mudar sus datos a " << *server
              << ". Reabierta, sus consecutivos (documentos, comandas) siguen desde los del momento de la mudanza, "
                 "no desde los de "
              << *server << ": sus estaciones volverán a emitir números que ya se emitieron allí" << std::endl;
    if (!confirmed(request.yes)) return kExitFailed;
    const auto reopened = platform::data::reopenFolder(folder);
    if (!reopened.error.empty()) {
        complain(reopened.error);
        return kExitFailed;
    }
    std::cout << "la carpeta \"" << folder << "\" queda abierta; sus datos son los de antes de la mudanza a "
              << reopened.server << std::endl;
    return kExitOk;
}

Command reopenCommand() {
    auto request = std::make_shared<ReopenRequest>();
    return {"reopen",
            "Reabre una carpeta de trabajo cerrada al copiar sus datos a un servidor (sus datos y sus consecutivos "
            "vuelven a ser los de antes de la copia)",
            {{"DIR", "Carpeta de trabajo", &request->folder, true},
             {"--yes", "Reabrir sin preguntar", &request->yes}},
            [request](const ToolState&) { return reopen(*request); }};
}

const bool reopenRegistered = registerCommand(reopenCommand);

}  // namespace
}  // namespace tools::data
