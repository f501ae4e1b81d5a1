/*
 * Creates folders and files and brings their permission bits to the stations' modes, passing
 * system errors back through an error code. Writing a file makes its missing parent folders first,
 * then the content, and settles the mode last. Without POSIX the mode step changes nothing and
 * succeeds. Syncing a folder is a separate call, which writing does not make.
 */
#include "platform/files/file_modes.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#else
#include <fstream>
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
    // Special bits count too, so a folder at 02770 differs from 0770 and is changed. A file
    // created under umask 027 arrives as 0640 and becomes 0660 here.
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
    // Ends the recursion for relative paths: a/b goes up to a, then to the empty path.
    if (folder.empty()) return true;
    if (std::filesystem::is_directory(folder, why)) return true;
    if (!makeStationFolders(folder.parent_path(), why)) return false;
    // False without an error means the folder appeared after the check above; that is success, and
    // its mode is left to its maker.
    if (!std::filesystem::create_directory(folder, why)) return !why && std::filesystem::is_directory(folder, why);
    return keepForStations(folder, why);
}

bool writeStationFile(const std::filesystem::path& path, std::string_view bytes, std::error_code& why) {
    if (path.has_parent_path() && !makeStationFolders(path.parent_path(), why)) return false;
#ifndef _WIN32
    // Made with the stations' mode, so no other user can open it even for a
    // moment, whatever the umask; an existing file keeps its mode until below.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kStationFileMode);
    if (fd < 0) {
        why = std::error_code(errno, std::generic_category());
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal that arrives before any byte is written only means trying again; a short write
        // continues from done.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::error_code(errno, std::generic_category());
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // Some file systems report a failed write only at close.
    if (::close(fd) != 0) {
        why = std::error_code(errno, std::generic_category());
        return false;
    }
#else
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
        why = std::make_error_code(std::errc::io_error);
        return false;
    }
#endif
    return keepForStations(path, why);
}

bool syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    return synced;
}

}  // namespace platform::files
