// What the copy tests share: ostrel-data run over any folder, the
// installation files of a folder with their bytes, every data file of a
// folder or server read whole, and the modes of what a folder holds.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/data/closed_folder.h"
#include "platform/data/indexed_file.h"
#include "platform/paths/paths.h"
#include "records/clientescne.h"
#include "tests/support/child_process.h"
#include "tests/support/data_context.h"
#include "tests/support/temp_workdir.h"

namespace copytest {

namespace fs = std::filesystem;

struct ToolRun {
    int exit = -1;
    std::string out;
};

// The built program `name` with `args` and `input` on its standard input,
// its standard error folded into the output.
inline ToolRun program(const std::string& name, const std::vector<std::string>& args, const std::string& input = "") {
    std::vector<std::string> shell{"/bin/sh", "-c", "exec \"$@\" 2>&1", "sh",
                                   (ostrel::testing::binaryDir() / name).string()};
    shell.insert(shell.end(), args.begin(), args.end());
    ostrel::testing::ChildProcess run(shell, {.input = input});
    ToolRun result;
    result.out = run.readAll();
    result.exit = run.wait();
    return result;
}

// ostrel-data with `args`.
inline ToolRun tool(const std::vector<std::string>& args, const std::string& input = "") {
    return program("ostrel-data", args, input);
}

inline std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The installation files of `folder` (templates of DATA\ that are not data
// files, IMAGENES\, the top's batch and text files) by relative path.
inline std::map<std::string, std::string> installationFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = entry.path().lexically_relative(folder);
        const std::string name = relative.generic_string();
        const std::string top = relative.begin()->string();
        const std::string extension = relative.extension().string();
        // Data files: the shared database, files of their own and their lock
        // files; and the mark of a folder whose data moved to a server.
        const bool dataFile = name.find(".DAT") != std::string::npos || name.find("OSTREL.DB") != std::string::npos ||
                              relative.filename() == platform::data::kClosedFolderMarker;
        const bool inData = top == "DATA" && !dataFile;
        const bool atTop = relative.has_parent_path() == false &&
                           (extension == ".TXT" || extension == ".BAT" || extension == ".CMD");
        if (inData || top == "IMAGENES" || atTop) files[name] = bytesOf(entry.path());
    }
    return files;
}

// Every data file of `folder` or of the server `place` ("" = the folder),
// read whole in the order of each of its keys; the registry where the
// stations find it.
inline std::string contents(const fs::path& folder, const std::string& place) {
    platform::data::DataContext context = ostrel::testing::dataContext(folder, "COPIA");
    context.location = place;
    std::string text;
    for (const platform::data::CatalogueEntry& entry : context.catalogue->entries()) {
        if (entry.scratch) continue;
        platform::data::IndexedFile file(context, entry.name);
        if (entry.name == records::ClientesCne::file)
            file.setPath(
                platform::data::StationPaths::make(folder, "COPIA").map(records::ClientesCne::windowsPath).path);
        text += std::string(entry.name) + ":" + std::string(file.open(platform::data::OpenMode::ReadOnly).code()) +
                "\n";
        if (!file.isOpen()) continue;
        for (std::size_t key = 0; key < entry.layout.keys.size(); ++key) {
            text += std::to_string(key) + ":\n";
            if (!file.start(int(key), 0).ok()) continue;
            while (file.readNext().ok()) text += std::string(file.record()) + "\n";
        }
    }
    return text;
}

inline unsigned modeOf(const fs::path& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// Every file and folder under `folder` whose mode is not the stations' (0660,
// folders 0770), as "path mode" lines.
inline std::string openToOthers(const fs::path& folder) {
    std::string found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_symlink()) continue;
        const unsigned wanted = entry.is_directory() ? 0770 : 0660;
        const unsigned mode = modeOf(entry.path());
        if (mode != wanted) {
            char text[16];
            std::snprintf(text, sizeof text, " %04o\n", mode);
            found += entry.path().lexically_relative(folder).generic_string() + text;
        }
    }
    return found;
}

// Sets the process umask while it lives (the programs the test starts inherit it).
class Umask {
public:
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t old_;
};

}  // namespace copytest
