/*
 * Stores bytes under the next free job number of a folder. The folder scan only proposes a
 * starting number; the exclusive create settles who owns it, so no lock or counter file is needed.
 */
#include "tools/standins/job_copy.h"
#include "platform/files/file_modes.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace ostrel::standins {
namespace {

int nextJobNumber(const fs::path& folder) {
    int highest = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // "000012-a.txt" counts as 12; a prefix that is not a number gives 0 and changes nothing.
        if (name.size() > 7 && name[6] == '-') highest = std::max(highest, std::atoi(name.substr(0, 6).c_str()));
    }
    return highest + 1;
}

}  // namespace

bool writeNumberedCopy(const fs::path& folder, const std::string& name, const std::string& bytes) {
    std::error_code ec;
    platform::files::makeStationFolders(folder, ec);
    // O_EXCL keeps two stations at once from taking the same number.
    for (int n = nextJobNumber(folder);; ++n) {
        char number[16];
        std::snprintf(number, sizeof number, "%06d-", n);
        const fs::path target = folder / (number + name);
        const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                              platform::files::kStationFileMode);
        // Another process took this number after the scan, so try the next; other errors end the
        // search.
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return false;
        const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        return ::close(fd) == 0 && written;
    }
}

}  // namespace ostrel::standins
