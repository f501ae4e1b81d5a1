// Line files: create-mode writing and read-only reading of text lines.
#include "platform/data/line_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/file_modes.h"
#include "platform/log/log.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"

namespace platform::data {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
// Checked after a whole line and its line end are in the buffer, so the buffer can pass this size
// by up to one line before it is written.
constexpr size_t kFlushAt = 64 * 1024;

// One write may take only part of the bytes, so the rest is offered again until none is left.
// Empty input succeeds without a system call. On failure errno is still that of the write, and the
// callers report it.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool readAll(int fd, std::string& out) {
    char chunk[16 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        out.append(chunk, static_cast<size_t>(n));
    }
}

}  // namespace

LineFile::LineFile(StationPaths paths) : paths_(std::move(paths)) {}

// The status of this close is lost and a failure shows only in the log. A whole-file open still
// pending here is put in place, unless abandon() came first.
LineFile::~LineFile() { close(); }

// At the level of an indexed file's failed operations, so that a failed open
// of either kind is reported alike.
Status LineFile::fail(Status status, const std::string& why) {
    // Every failure passes through here, so name_ must already hold the path being worked on.
    platform::log::error("Archivo de líneas \"" + platform::text::cp1252ToUtf8(name_) + "\": " + why);
    status_ = status;
    return status_;
}

Status LineFile::openRead(std::string_view windowsPath) {
    // The earlier file is closed before name_ changes, so a failure while finishing it is logged
    // under its own name.
    close();
    name_ = std::string(windowsPath);
    const MappedPath mapped = paths_.map(windowsPath);
    if (!mapped) return fail(Status::IoError, mapped.error);

    const int fd = ::open(mapped.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Often expected (an answer file not written yet): logged all the same,
        // the caller decides what it means.
        if (errno == ENOENT || errno == ENOTDIR)
            return fail(Status::NotPresent, "no existe (" + mapped.path.string() + ")");
        return fail(Status::IoError, std::strerror(errno));
    }
    // The whole content is loaded now and the descriptor closed, so readLine works from memory and
    // does not see later changes to the file.
    buffer_.clear();
    const bool read = readAll(fd, buffer_);
    // Saved at once because the close that follows may overwrite errno.
    const int readErrno = errno;
    ::close(fd);
    if (!read) {
        buffer_.clear();
        return fail(Status::IoError, std::strerror(readErrno));
    }
    readPos_ = 0;
    mode_ = Mode::Read;
    status_ = Status::Ok;
    return status_;
}

MappedPath LineFile::mapForCreate(std::string_view windowsPath) {
    close();
    name_ = std::string(windowsPath);
    MappedPath mapped = paths_.map(windowsPath);
    if (!mapped) return mapped;
    // The station's own folders (its "C:" tree, DOCUMENTOS\, REPORTES\) are
    // made on first use rather than failing the print; they and the file
    // are for the stations only.
    std::error_code ec;
    // The error code is not looked at here: if the folder could not be made, the open that follows
    // fails and reports it.
    platform::files::makeStationFolders(mapped.path.parent_path(), ec);
    return mapped;
}

// The old content is gone as soon as this open succeeds. temporary_ stays empty, which is how
// close() and abandon() tell this mode from the whole-file one.
Status LineFile::openCreate(std::string_view windowsPath) {
    const MappedPath mapped = mapForCreate(windowsPath);
    if (!mapped) return fail(Status::IoError, mapped.error);
    fd_ = ::open(mapped.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, platform::files::kStationFileMode);
    if (fd_ < 0) {
        const std::error_code why(errno, std::generic_category());
        return fail(statusOfSystemError(why), std::strerror(errno));
    }
    platform::files::keepForStations(mapped.path);
    buffer_.clear();
    mode_ = Mode::Create;
    status_ = Status::Ok;
    return status_;
}

Status LineFile::openCreateWhole(std::string_view windowsPath) {
    const MappedPath mapped = mapForCreate(windowsPath);
    if (!mapped) return fail(Status::IoError, mapped.error);
    // mkostemp replaces the six X in this string with a unique ending, so pattern holds the real
    // name afterwards. Being in the same folder keeps the later rename within one file system.
    std::string pattern = mapped.path.string() + ".~XXXXXX";
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0) {
        const std::error_code why(errno, std::generic_category());
        return fail(statusOfSystemError(why), std::strerror(errno));
    }
    ::fchmod(fd_, platform::files::kStationFileMode);  // the whole file takes this mode when renamed into place
    final_ = mapped.path;
    temporary_ = pattern;
    failed_ = false;
    buffer_.clear();
    mode_ = Mode::Create;
    status_ = Status::Ok;
    return status_;
}

// Setting failed_ makes close() skip the pending bytes and remove the temporary file, and the
// status left is then IoError. In the other modes this is a plain close, and pending output is
// still written.
void LineFile::abandon() {
    if (mode_ == Mode::Create && !temporary_.empty()) failed_ = true;
    close();
}

// On a file already closed this only resets the state and answers Ok, which lets every open call
// it first.
Status LineFile::close() {
    status_ = Status::Ok;
    if (mode_ == Mode::Create) {
        const bool written = failed_ ? false : flush();
        const int writeErrno = errno;
        const bool closed = ::close(fd_) == 0;
        if (!closed && written) fail(Status::IoError, std::strerror(errno));
        if (!written && !failed_) fail(Status::IoError, std::strerror(writeErrno));
        fd_ = -1;
        if (!temporary_.empty()) {
            std::error_code ec;
            if (written && closed && !failed_) {
                std::filesystem::rename(temporary_, final_, ec);
                if (ec) fail(Status::IoError, "no se pudo poner en su lugar: " + ec.message());
            } else if (failed_) {
                status_ = Status::IoError;
            }
            // Also reached when the rename failed, since fail() has changed status_ by then.
            if (status_ != Status::Ok) std::filesystem::remove(temporary_, ec);
            temporary_.clear();
            final_.clear();
        }
        failed_ = false;
    }
    mode_ = Mode::Closed;
    buffer_.clear();
    readPos_ = 0;
    return status_;
}

bool LineFile::flush() {
    const bool ok = writeAll(fd_, buffer_);
    // Cleared on failure too: part of the bytes may already be in the file, and sending them again
    // would repeat them.
    buffer_.clear();
    return ok;
}

Status LineFile::writeBytes(std::string_view line) {
    if (mode_ != Mode::Create) return fail(Status::WriteNotAllowed, "escritura sin abrir en modo creación");
    if (failed_) return fail(Status::IoError, "escritura después de un fallo");
    buffer_.append(line);
    buffer_.append(kLineEnd);
    if (buffer_.size() >= kFlushAt && !flush()) {
        failed_ = !temporary_.empty();
        return fail(Status::IoError, std::strerror(errno));
    }
    status_ = Status::Ok;
    return status_;
}

Status LineFile::writeFixed(std::string_view record, LineWidth width) {
    return writeBytes(platform::text::fit(record, static_cast<size_t>(width)));
}

Status LineFile::writeReport(std::string_view record, LineWidth width, Spacing spacing) {
    // Checked before the loop because in read mode buffer_ holds the file being read, and the line
    // ends would be added to it.
    if (mode_ != Mode::Create) return fail(Status::WriteNotAllowed, "escritura sin abrir en modo creación");
    // Spacing 3 adds two line ends here, and the record's own line follows them.
    for (int i = 1; i < static_cast<int>(spacing); ++i) buffer_.append(kLineEnd);
    return writeFixed(record, width);
}

Status LineFile::writeVariable(std::string_view record, int length) {
    // A length of 0 writes one byte and 300 writes 250.
    const int n = std::clamp(length, 1, kMaxVariableLine);
    return writeBytes(platform::text::fit(record, static_cast<size_t>(n)));
}

Status LineFile::writeLine(std::string_view line) { return writeBytes(line); }

Status LineFile::readLine(std::span<char> area) {
    if (mode_ != Mode::Read) return fail(Status::ReadNotAllowed, "lectura sin abrir en modo lectura");
    // A final line end does not yield an extra empty line: after "A", CR LF, "B", CR LF the
    // position is 6, the size, and the third call answers AtEnd. An empty file answers it at once.
    if (readPos_ >= buffer_.size()) {
        status_ = Status::AtEnd;
        return status_;
    }
    const size_t newline = buffer_.find('\n', readPos_);
    // A last line without a line end is still returned, running to the end of the buffer.
    const size_t end = newline == std::string::npos ? buffer_.size() : newline;
    std::string_view line(buffer_.data() + readPos_, end - readPos_);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    readPos_ = newline == std::string::npos ? buffer_.size() : newline + 1;
    lastLength_ = line.size();

    // A 100-byte line read into 80 bytes gives its first 80. The other 20 are skipped, as readPos_
    // is already at the next line, and lastLength_ stays 100 so the caller can notice the cut.
    const size_t n = std::min(line.size(), area.size());
    std::copy_n(line.begin(), n, area.begin());
    std::fill(area.begin() + static_cast<std::ptrdiff_t>(n), area.end(), ' ');
    status_ = Status::Ok;
    return status_;
}

}  // namespace platform::data
