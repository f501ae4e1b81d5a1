// Who works on a working folder's own data files (the embedded engine).
//
// Every station on the folder's data holds the folder's use in common for as
// long as it runs, taken before it looks whether the folder is closed; a copy
// of the folder's data into a server holds it alone, without waiting, from
// before its first read until the folder is closed (or left open). So a copy
// never starts while a station works on the old files, and a station never
// starts while they are being copied: once the copy lets go, the folder is
// closed and the station refuses it (closed_folder.h).
//
// Every other tool's write of the folder's data files (a load, the demo)
// holds it alone as well; a station refused meanwhile is told which of the
// two holds it.
//
// ostrel-data's read and hold take it in common, as a station does: a record
// they hold keeps a load out of the folder until they end.
//
// The hold is an operating-system lock on "DATA\OSTREL.DB.uso.lck" (an
// open-file-description lock on Linux, LockFileEx on Windows), on a
// close-on-exec descriptor: it vanishes with the process that holds it and
// no started program inherits it. Its first byte is the folder's use; a
// copy to a server holds the second one alone too, by which it is told.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform::data {

inline constexpr std::string_view kFolderUseLock = "OSTREL.DB.uso.lck";

// A hold on a folder's use; let go when destroyed.
class FolderHold {
public:
    virtual ~FolderHold() = default;
};

// The folder's use in common with every other station. nullptr with
// `refusal` set (Spanish, naming the folder and what holds it) while a copy
// or another tool holds it alone;
// nullptr with `refusal` empty when there is nothing to hold (no DATA folder,
// or one where the lock file cannot be made: the reason is logged), and the
// station goes on to its other start-up checks.
std::unique_ptr<FolderHold> holdFolderInCommon(const std::filesystem::path& workdir, std::string& refusal);

// What the folder is held alone for.
enum class AloneFor {
    Moving,    // a copy of its data into a server
    Changing,  // any other write of its data files by a tool
};

// The folder's use alone: nullptr with `refusal` set (Spanish, naming the
// folder) while a station (or another tool) works on it, or when the lock
// file cannot be made. A folder without its DATA folder has nothing to
// hold: a hold that holds nothing.
std::unique_ptr<FolderHold> holdFolderAlone(const std::filesystem::path& workdir, std::string& refusal,
                                            AloneFor what = AloneFor::Moving);

}  // namespace platform::data
