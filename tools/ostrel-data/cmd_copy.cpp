// ostrel-data copy SOURCE TARGET [--replace] [--installation-files FOLDER]
// [--installation-only]: every shared data file of one place copied to
// another, each a working folder or a postgresql:// location (moving a
// restaurant onto a server, or back), with the data files kept outside
// DATA\ (the national registry) and the installation's own files
// (templates, pictures, batch files: installation_files.h).
//
// A copy of a working folder's data into a server moves the restaurant
// there: once every file has been copied and read back equal, the folder is
// closed (platform/data/closed_folder.h), so that no station goes on working
// on its old files. A copy that stops before leaves the folder open as it
// was. The copy holds the folder alone (platform/data/folder_use.h), so it
// refuses a folder a station works on, and no station starts on the folder
// while it copies; so does a copy into a folder. A closed folder's data is copied neither from nor into
// ("ostrel-data reopen" first); its installation files still are.
//
// A server keeps no installation files: on the server's side they come from
// or go to the folder --installation-files names (a folder every computer of
// the restaurant reaches, or a copy carried over). --installation-only copies
// those files alone, as a second computer is set up or after a template
// changed.
#include <functional>
#include <iostream>
#include <memory>

#include "platform/data/closed_folder.h"
#include "platform/data/data_copy.h"
#include "platform/data/data_location.h"
#include "platform/files/file_modes.h"
#include "tools/ostrel-data/installation_files.h"
#include "tools/ostrel-data/placed_files.h"
#include "tools/ostrel-data/tool.h"

namespace tools::data {
namespace {

namespace fs = std::filesystem;

struct CopyRequest {
    std::string source;
    std::string target;
    bool replace = false;
    std::string installationFiles;
    bool installationOnly = false;
};

bool isFolder(const platform::data::DataContext& context) { return context.location->empty(); }

// The folder `from` whose data now lies on the server `to`, closed once the
// copy reads back equal; false (complained) when it stays open.
bool closeMovedFolder(const platform::data::DataContext& from, const platform::data::DataContext& to,
                      const std::function<std::string(const std::string&)>& masked) {
    std::string why = platform::data::checkDataFiles(from, to, isPlacedFile);
    if (why.empty()) why = checkPlacedFiles(from, to);
    if (why.empty()) why = platform::data::closeFolder(from.workdir, *to.location);
    if (!why.empty()) {
        complain(masked(why) + "; la carpeta sigue abierta");
        return false;
    }
    std::cout << "copia comprobada; la carpeta \"" << from.workdir.string() << "\" queda cerrada: sus datos están en "
              << platform::data::shownLocation(*to.location) << " (\"ostrel-data reopen\" la reabre)" << std::endl;
    return true;
}

// The data files of DATA\ and those kept outside it; false (complained) on a refusal.
bool copyData(const ToolState& state, const platform::data::DataContext& from, const platform::data::DataContext& to,
              const CopyRequest& request) {
    // Passwords masked, a refused connection told in Spanish.
    const auto masked = [&](const std::string& text) {
        const std::string hidden =
            platform::data::maskSecrets(platform::data::maskSecrets(text, request.source), request.target);
        return state.told(state.told(hidden, request.source), request.target);
    };
    const auto progress = [](const std::string& line) { std::cout << line << '\n'; };
    if (!request.replace) {
        if (auto held = placedTargetHoldingRecords(to); !held.empty()) {
            complain(masked(held));
            return false;
        }
    }
    auto report = platform::data::copyDataFiles(from, to, request.replace, progress);
    if (!report.ok) {
        complain(masked(report.error));
        return false;
    }
    auto placed = copyPlacedFiles(from, to, progress);
    if (!placed.ok) {
        complain(masked(placed.error));
        return false;
    }
    std::cout << report.files + placed.files << " archivos, " << report.records + placed.records
              << " registros copiados" << std::endl;
    return isFolder(from) && !isFolder(to) ? closeMovedFolder(from, to, masked) : true;
}

int copy(const ToolState& state, const CopyRequest& request) {
    const auto from = state.contextAt(request.source), to = state.contextAt(request.target);
    for (const auto* context : {&from, &to}) {
        if (isFolder(*context) && !fs::is_directory(context->workdir)) {
            complain("la carpeta \"" + context->workdir.string() + "\" no existe");
            return kExitFailed;
        }
    }
    // A move of the folder's data onto a server holds the folder alone, from
    // before its first read until it is closed: no station works on the old
    // files meanwhile, and none starts on them (folder_use.h). A folder the
    // copy writes into is held alone too; one it only reads, in common.
    const bool moving = !request.installationOnly && isFolder(from) && !isFolder(to);
    if (moving && refusedInUse(from.workdir, FolderWork::Moves)) return kExitFailed;
    if (!request.installationOnly &&
        (refusedClosed(from, moving ? FolderWork::Held : FolderWork::Reads) || refusedClosed(to, FolderWork::Writes)))
        return kExitFailed;
    const bool named = !request.installationFiles.empty();
    if (named && isFolder(from) && isFolder(to)) {
        complain("--installation-files nombra la carpeta de los archivos de instalación de un servidor");
        return kExitUsage;
    }
    const fs::path installFrom = isFolder(from) ? from.workdir : fs::path(request.installationFiles);
    const fs::path installTo = isFolder(to) ? to.workdir : fs::path(request.installationFiles);
    if (request.installationOnly && !named && (!isFolder(from) || !isFolder(to))) {
        complain("el servidor no guarda archivos de instalación: nombre su carpeta con --installation-files");
        return kExitUsage;
    }
    if (named && !isFolder(to)) {
        std::error_code ec;
        if (!platform::files::makeStationFolders(installTo, ec)) {
            complain("no se pudo crear la carpeta \"" + installTo.string() + "\": " + ec.message());
            return kExitFailed;
        }
    }
    if (named && !isFolder(from) && !fs::is_directory(installFrom)) {
        complain("la carpeta \"" + installFrom.string() + "\" no existe");
        return kExitFailed;
    }

    // Every installation file is read and staged before any file of the target changes.
    const bool withInstallation = !installFrom.empty() && !installTo.empty();
    StagedInstallation installation;
    if (withInstallation && !installation.stage(installFrom, installTo, request.replace)) {
        complain(installation.error());
        return kExitFailed;
    }
    if (!request.installationOnly && !copyData(state, from, to, request)) return kExitFailed;
    if (!withInstallation) {
        std::cout << "archivos de instalación: no copiados (el servidor no los guarda; use --installation-files)"
                  << std::endl;
        return kExitOk;
    }
    if (!installation.place()) {
        complain(installation.error());
        return kExitFailed;
    }
    std::cout << installation.files() << " archivos de instalación copiados, " << installation.unchanged()
              << " ya iguales" << std::endl;
    return kExitOk;
}

Command copyCommand() {
    auto request = std::make_shared<CopyRequest>();
    return {
        "copy",
        "Copia todos los archivos de datos y de instalación de un lugar a otro; una carpeta cuyos datos se "
        "copian a un servidor queda cerrada (ver reopen)",
        {{"SOURCE", "Carpeta de trabajo o postgresql://…", &request->source, true},
         {"TARGET", "Carpeta de trabajo o postgresql://…", &request->target, true},
         {"--replace", "Reemplazar los registros y archivos de instalación que ya tenga el destino", &request->replace},
         {"--installation-files", "Carpeta de los archivos de instalación del lado del servidor",
          &request->installationFiles},
         {"--installation-only", "Copiar solo los archivos de instalación", &request->installationOnly}},
        [request](const ToolState& state) { return copy(state, *request); }};
}

const bool copyRegistered = registerCommand(copyCommand);

}  // namespace
}  // namespace tools::data
