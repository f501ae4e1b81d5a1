#include "platform/files/file_modes.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace platform::files {

bool keepForStations(const std::filesystem::path& path, std::error_code& why) {
    why.clear();
#ifndef _WIN32
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        why = std::error_code(errno, std::generic_category());
        return false;
    }
    if (st.st_uid != ::geteuid()) return true;
    const mode_t wanted = S_ISDIR(st.st_mode) ? kStationFolderMode : kStationFileMode;
    if ((st.st_mode & 07777) == wanted) return true;
    if (::chmod(path.c_str(), wanted) != 0) {
        why = std::error_code(errno, std::generic_category());
        return false;
    }
#else
    (void)path;
#endif
    return true;
}

bool keepForStations(const std::filesystem::path& path) {
    std::error_code ignored;
    return keepForStations(path, ignored);
}

bool makeStationFolders(const std::filesystem::path& folder, std::error_code& why) {
    why.clear();
    if (folder.empty()) return true;
    if (std::filesystem::is_directory(folder, why)) return true;
    if (!makeStationFolders(folder.parent_path(), why)) return false;
    if (!std::filesystem::create_directory(folder, why)) return !why && std::filesystem::is_directory(folder, why);
    return keepForStations(folder, why);
}

}  // namespace platform::files
