// Who may touch what a station makes: data files, lock files, logs and
// output files are for the owner and the stations' group only (0660, folders
// 0770), whatever the process umask, so that no other local user reads the
// access codes or holds a table's lock. The stations of one computer run
// under one user or one group.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform::files {

constexpr unsigned kStationFileMode = 0660;
constexpr unsigned kStationFolderMode = 0770;

// Gives a file this process has just made the stations' mode (a folder the
// folder mode). A file made by another user is left as it is: only its owner
// may change it. Answers false, with `why`, when the change failed.
bool keepForStations(const std::filesystem::path& path, std::error_code& why);
bool keepForStations(const std::filesystem::path& path);

// Makes every missing folder of `folder` with the stations' folder mode.
bool makeStationFolders(const std::filesystem::path& folder, std::error_code& why);

// Writes `bytes` as the whole of file `path` (made, or emptied when there),
// its missing folders made, in the stations' mode from its first byte on.
// Answers false, with `why`, when any of it failed.
bool writeStationFile(const std::filesystem::path& path, std::string_view bytes, std::error_code& why);

// Makes a change of the folder's entries (a file made, renamed or removed)
// durable; false when the folder could not be opened or synced.
bool syncFolder(const std::filesystem::path& folder);

}  // namespace platform::files
