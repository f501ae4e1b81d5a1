// The closed-folder marker of a working folder whose data moved to a server
// (see closed_folder.h).
#include "platform/data/closed_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/data/data_location.h"
#include "platform/data/file_location.h"
#include "platform/data/sqlite_closed_mark.h"
#include "platform/files/file_modes.h"

namespace platform::data {

namespace fs = std::filesystem;

namespace {

std::string systemError() { return std::strerror(errno); }

// `bytes` as the whole of a new file at `path`, on disk when true.
bool writeSynced(const fs::path& path, std::string_view bytes, std::string& why) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, files::kStationFileMode);
    if (fd < 0) {
        why = systemError();
        return false;
    }
    bool ok = true;
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        ok = wrote > 0;
        if (ok) done += static_cast<std::size_t>(wrote);
    }
    ok = ok && ::fsync(fd) == 0;
    if (!ok) why = systemError();
    ::close(fd);
    return ok;
}

// The server the marker names: its first line.
std::string namedServer(const fs::path& marker) {
    std::ifstream in(marker, std::ios::binary);
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line.empty() ? std::string("un servidor") : shownLocation(line);
}

}  // namespace

fs::path closedFolderMarker(const fs::path& workdir) { return workdir / "DATA" / std::string(kClosedFolderMarker); }

std::string closedFolderMessage(const fs::path& workdir, std::string_view shownServer) {
    return "la carpeta de trabajo \"" + workdir.string() + "\" está cerrada: sus datos se mudaron a " +
           std::string(shownServer) + ". Trabaje con --data y esa ubicación, o reabra la carpeta con \"ostrel-data "
           "--workdir " + workdir.string() + " reopen " + workdir.string() + "\"";
}

std::optional<std::string> closedFolderRefusal(const fs::path& workdir) {
    const fs::path marker = closedFolderMarker(workdir);
    std::error_code ec;
    const bool closed = fs::exists(fs::symlink_status(marker, ec));
    if (ec && ec != std::errc::no_such_file_or_directory)
        return "la carpeta de trabajo \"" + workdir.string() + "\": no se pudo saber si está cerrada (" +
               marker.string() + ": " + ec.message() + ")";
    if (closed) return closedFolderMessage(workdir, namedServer(marker));
    // The database keeps its own mark: a marker file lost leaves it closed.
    if (auto server = databaseClosedMark(sharedDatabasePath(workdir))) return closedFolderMessage(workdir, *server);
    return std::nullopt;
}

std::optional<std::string> checkFolderOpen(const fs::path& workdir, std::string_view location) {
    if (!location.empty()) return std::nullopt;
    return closedFolderRefusal(workdir);
}

std::string closeFolder(const fs::path& workdir, std::string_view server) {
    const fs::path marker = closedFolderMarker(workdir);
    // The database first: from its mark on, a station still on the folder
    // writes nothing there, whatever becomes of the marker file.
    const fs::path database = sharedDatabasePath(workdir);
    if (std::string why = markDatabaseClosed(database, shownLocation(server)); !why.empty())
        return "no se pudo cerrar la carpeta (" + why + ")";
    const auto leftOpen = [&](std::string reason) {
        unmarkDatabaseClosed(database);
        return reason;
    };
    // Written whole under a name of its own, then renamed: a folder is never
    // closed by half a marker.
    fs::path building = marker;
    building += "." + std::to_string(::getpid());
    std::string why;
    const std::string text = shownLocation(server) + "\r\n";
    if (!writeSynced(building, text, why)) {
        std::error_code ec;
        fs::remove(building, ec);
        return leftOpen("no se pudo cerrar la carpeta (" + building.string() + "): " + why);
    }
    files::keepForStations(building);
    if (::rename(building.c_str(), marker.c_str()) != 0) {
        why = systemError();
        std::error_code ec;
        fs::remove(building, ec);
        return leftOpen("no se pudo cerrar la carpeta (" + marker.string() + "): " + why);
    }
    if (!platform::files::syncFolder(marker.parent_path())) {
        // A marker that may not outlast a power cut closes nothing for sure.
        why = systemError();
        ::unlink(marker.c_str());
        return leftOpen("no se pudo cerrar la carpeta (" + marker.string() + "): " + why);
    }
    return {};
}

std::optional<std::string> closedFolderServer(const fs::path& workdir) {
    const fs::path marker = closedFolderMarker(workdir);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(marker, ec))) return namedServer(marker);
    return databaseClosedMark(sharedDatabasePath(workdir));
}

Reopening reopenFolder(const fs::path& workdir) {
    Reopening result;
    const fs::path marker = closedFolderMarker(workdir);
    const fs::path database = sharedDatabasePath(workdir);
    const auto server = closedFolderServer(workdir);
    result.wasClosed = server.has_value();
    if (!result.wasClosed) return result;
    result.server = *server;
    std::error_code ec;
    const bool marked = fs::exists(fs::symlink_status(marker, ec));
    if (marked && (::unlink(marker.c_str()) != 0 || !platform::files::syncFolder(marker.parent_path()))) {
        result.error = "no se pudo reabrir la carpeta (" + marker.string() + "): " + systemError();
        return result;
    }
    if (std::string why = unmarkDatabaseClosed(database); !why.empty())
        result.error = "no se pudo reabrir la carpeta (" + why + ")";
    return result;
}

}  // namespace platform::data
