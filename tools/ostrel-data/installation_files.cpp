// The installation files of a working folder and their staged copy (see
// installation_files.h).
#include "tools/ostrel-data/installation_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>

#include "platform/data/closed_folder.h"
#include "platform/files/file_modes.h"

namespace tools::data {

namespace fs = std::filesystem;

namespace {

// Picks out the installation files of a working folder and copies them to a target in two steps.
// stage() compares each listed file with what the target holds and writes only the new or
// differing ones into a staging folder; place() then renames those into position. The two share
// target_, staging_ and files_, so place() is to be called only after a stage() that returned
// true. A file refused in stage(), a failed place(), a finished one and the destructor all end in
// discard(), which removes the staging folder.
constexpr std::string_view kStagingPrefix = ".ostrel-instalacion-";
// The length is given because the sixteenth byte is a zero: built from the literal alone, the view
// would stop at 15 characters and never equal the 16 bytes isDataFile() reads.
constexpr std::string_view kSqliteHeader{"SQLite format 3\0", 16};

std::string upper(std::string text) {
    // Taken as unsigned char because std::toupper is undefined for negative values, which bytes of
    // accented names can be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

bool endsWith(const std::string& name, std::string_view end) { return name.ends_with(end); }

// A data file of the engine or what it keeps beside one (journal, lock file,
// a load's file in the making, the mark of a folder whose data moved, even
// half written), whatever its name.
bool isDataFile(const fs::path& path) {
    const std::string name = upper(path.filename().string());
    if (endsWith(name, ".DAT") || endsWith(name, "-WAL") || endsWith(name, "-SHM") || endsWith(name, "-JOURNAL") ||
        endsWith(name, ".LCK") || name.find(".CARGA-") != std::string::npos ||
        name.starts_with(platform::data::kClosedFolderMarker))
        return true;
    // The name did not settle it, so the first 16 bytes do. A file that is shorter or cannot be
    // opened counts as no data file; an unreadable one thus stays in the list, and readWhole()
    // makes stage() refuse it by name.
    std::ifstream in(path, std::ios::binary);
    std::array<char, 16> head{};
    in.read(head.data(), head.size());
    return in.gcount() == static_cast<std::streamsize>(head.size()) &&
           std::string_view(head.data(), head.size()) == kSqliteHeader;
}

// The batch and text files the installation keeps at the top of the folder.
bool isTopLevelInstallationFile(const fs::path& path) {
    const std::string extension = upper(path.extension().string());
    return extension == ".BAT" || extension == ".CMD" || extension == ".TXT";
}

// The folder of `root` named `name` whatever its letter case (Windows names).
std::optional<fs::path> childFolder(const fs::path& root, std::string_view name, std::error_code& ec) {
    // Only the entry's side is put in capitals, so `name` must come in capitals already. A root
    // that cannot be read also ends in nullopt, and only `ec` tells it from a missing folder.
    for (const auto& entry : fs::directory_iterator(root, ec))
        if (upper(entry.path().filename().string()) == name && entry.is_directory()) return entry.path();
    return std::nullopt;
}

// Appends paths relative to `root`, not to `folder`, so that they keep their "DATA/" or
// "IMAGENES/" part. After an error `files` may be half filled; installationFiles() then drops it.
void collect(const fs::path& root, const fs::path& folder, bool skipDataFiles, std::vector<fs::path>& files,
             std::error_code& ec) {
    // Advanced with increment(ec) rather than ++, so a subfolder that cannot be read ends the walk
    // with `ec` set instead of throwing.
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_directory() && it->path().filename().string().starts_with(kStagingPrefix)) {
            // Takes effect at the next increment, which `continue` still reaches: the walk steps
            // over the staging folder without entering it.
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_directory() || !it->is_regular_file()) continue;
        if (skipDataFiles && isDataFile(it->path())) continue;
        files.push_back(it->path().lexically_relative(root));
    }
}

std::string systemError(int code) { return std::strerror(code); }

// The whole of a file; nullopt with `why` when it cannot be read.
std::optional<std::string> readWhole(const fs::path& path, std::string& why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Turned into text at once; a later call may overwrite errno.
        why = systemError(errno);
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, 65536> buffer;
    for (;;) {
        // A read may bring fewer bytes than asked for, so only 0 means the end of the file, and
        // one interrupted by a signal is tried again.
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            why = systemError(errno);
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

bool writeWhole(const fs::path& path, const std::string& bytes, std::string& why) {
    std::error_code ec;
    if (platform::files::writeStationFile(path, bytes, ec)) return true;
    why = ec.message();
    return false;
}

}  // namespace

std::vector<fs::path> installationFiles(const fs::path& folder, std::string& error) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && isTopLevelInstallationFile(entry.path()) && !isDataFile(entry.path()))
            files.push_back(entry.path().filename());
    for (auto [name, skipData] : {std::pair{"DATA", true}, std::pair{"IMAGENES", false}}) {
        // Stops here because opening the next folder would clear `ec` and the first error would be
        // lost.
        if (ec) break;
        if (auto found = childFolder(folder, name, ec)) collect(folder, *found, skipData, files, ec);
    }
    if (ec) {
        error = "no se pudo leer la carpeta " + folder.string() + ": " + ec.message();
        return {};
    }
    // Directory order is unspecified; sorted, the files are staged and placed in the same order on
    // every run.
    std::sort(files.begin(), files.end());
    return files;
}

StagedInstallation::~StagedInstallation() { discard(); }

void StagedInstallation::discard() {
    // Makes a second call harmless: the destructor calls this again after place() or a refusal has
    // already cleaned up. files_ is left alone, so files() still gives its count after place().
    if (staging_.empty()) return;
    std::error_code ignored;
    fs::remove_all(staging_, ignored);
    staging_.clear();
}

bool StagedInstallation::stage(const fs::path& from, const fs::path& to, bool replace) {
    target_ = to;
    const auto sources = installationFiles(from, error_);
    if (!error_.empty()) return false;
    // The process number keeps two copies running at once apart. Lying inside the target, the
    // folder is normally on its file system, which a rename needs.
    staging_ = to / (std::string(kStagingPrefix) + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(staging_, ec);
    if (!platform::files::makeStationFolders(staging_, ec)) {
        error_ = "no se pudo crear la carpeta " + staging_.string() + ": " + ec.message();
        staging_.clear();
        return false;
    }
    const auto refuse = [&](const fs::path& name, const std::string& why) {
        error_ = "archivo de instalación " + name.generic_string() + ": " + why;
        discard();
        return false;
    };
    for (const fs::path& name : sources) {
        std::string why;
        const auto bytes = readWhole(from / name, why);
        if (!bytes) return refuse(name, "no se pudo leer: " + why);
        const fs::path destination = to / name;
        // Looks at the name itself without following links, so a symbolic link in the target is
        // refused even when it leads to a regular file.
        const auto status = fs::symlink_status(destination, ec);
        if (fs::exists(status) && !fs::is_regular_file(status))
            return refuse(name, "en el destino hay una carpeta u otra cosa en su lugar");
        if (fs::exists(status)) {
            const auto present = readWhole(destination, why);
            if (!present) return refuse(name, "no se pudo leer el del destino: " + why);
            // The same bytes need no writing, with or without `replace`; the file is counted as
            // unchanged and never reaches files_.
            if (*present == *bytes) {
                ++unchanged_;
                continue;
            }
            if (!replace) return refuse(name, "el destino ya tiene otro distinto (use --replace para reemplazarlo)");
        }
        const fs::path staged = staging_ / name;
        if (!platform::files::makeStationFolders(staged.parent_path(), ec))
            return refuse(name, "no se pudo crear su carpeta: " + ec.message());
        if (!writeWhole(staged, *bytes, why)) return refuse(name, "no se pudo escribir: " + why);
        // Noted only once its bytes are written, so place() finds each name it goes through in the
        // staging folder.
        files_.push_back(name);
    }
    return true;
}

bool StagedInstallation::place() {
    std::error_code ec;
    for (const fs::path& name : files_) {
        const fs::path destination = target_ / name;
        // rename() with `ec` returns nothing, so the comma makes `ec` itself the condition after
        // it. The rename takes the place of a file already there.
        if (!platform::files::makeStationFolders(destination.parent_path(), ec) ||
            (fs::rename(staging_ / name, destination, ec), ec)) {
            error_ = "archivo de instalación " + name.generic_string() +
                     ": no se pudo poner en su lugar: " + ec.message();
            discard();
            return false;
        }
    }
    discard();
    return true;
}

}  // namespace tools::data
