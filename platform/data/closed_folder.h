// A working folder whose data files moved to a server is closed, so that no
// station goes on numbering documents on the old files beside the server.
//
// "ostrel-data copy" closes the folder once the copy of its data into a
// server has finished and been checked: it marks the folder's shared
// database (sqlite_closed_mark.h), then writes "DATA\CARPETA-CERRADA.TXT",
// whose first line is the server's location with its password masked. A
// station or tool that would work on the folder's own data files (the
// embedded engine) is refused with a Spanish message naming that server;
// reads of the files stay allowed, and nothing in them changes. A station
// still running on the folder as it closes (one the copy could not see:
// folder_use.h) writes nothing more there: every write transaction of the
// database looks for its mark first. Stations that name the server (--data)
// keep using the folder's other files (templates, pictures, documents).
// "ostrel-data reopen" removes the marker and the database's mark.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::data {

// The marker's name inside DATA.
inline constexpr std::string_view kClosedFolderMarker = "CARPETA-CERRADA.TXT";

std::filesystem::path closedFolderMarker(const std::filesystem::path& workdir);

// The Spanish refusal of work on the closed folder `workdir`, naming the
// server (`shownServer`, masked) its data moved to.
std::string closedFolderMessage(const std::filesystem::path& workdir, std::string_view shownServer);

// nullopt while the folder's data files are its own; the Spanish refusal
// (naming the server) once it is closed, or when whether it is cannot be
// told (the marker cannot be looked at).
std::optional<std::string> closedFolderRefusal(const std::filesystem::path& workdir);

// The refusal for work over `workdir` with data location `location`: only
// the embedded engine ("") works on the folder's own data files.
std::optional<std::string> checkFolderOpen(const std::filesystem::path& workdir, std::string_view location);

// Closes the folder, naming `server` (masked here). The marker is in place
// and on disk when this returns ""; otherwise the reason, and the folder is
// left open.
std::string closeFolder(const std::filesystem::path& workdir, std::string_view server);

// The server (masked) the folder's data moved to, as its marker or else its
// database's mark names it; nullopt while the folder is open.
std::optional<std::string> closedFolderServer(const std::filesystem::path& workdir);

struct Reopening {
    bool wasClosed = false;
    std::string server;  // as the marker named it (masked)
    std::string error;   // Spanish; the folder stays closed
};

// Removes the marker and the database's mark, durably; a folder already
// open is left as it is.
Reopening reopenFolder(const std::filesystem::path& workdir);

}  // namespace platform::data
