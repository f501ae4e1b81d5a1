// Line files: the text files the system writes for printers, interface
// programs and displays, and reads for configuration, templates and answers.
//
// A line file is written whole, opened in create mode (never appended), with
// CR LF line ends and its bytes exactly as given (print output carries raw
// control bytes, code 0 included). Reading takes lines ended by CR LF or LF
// into a blank-padded record area, cutting lines longer than the area.
//
// A file opened whole (openCreateWhole) is written under a temporary name in
// its folder and renamed over the final name when it is closed with every
// write done: a reader never sees half a file, two stations writing the same
// name each put a complete file in place, and on any failure the temporary
// file is removed and an earlier file of that name stays as it was.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "platform/data/status.h"
#include "platform/paths/paths.h"

namespace platform::data {

// Widths of fixed lines: reports and the BMC command file 42, fiscal command
// files 56, 200 or 250, payment command files 15, the pole display 40, layout
// scripts 500.
enum class LineWidth : int { W15 = 15, W40 = 40, W42 = 42, W56 = 56, W200 = 200, W250 = 250, W500 = 500 };

// Report spacing: a line is placed that many line ends after the previous
// one, so spacing 2 leaves one empty line before it. The first line of a file
// follows the same rule, counting from the start of the file.
enum class Spacing : int { One = 1, Two = 2, Three = 3, Five = 5, Ten = 10 };

inline constexpr int kMaxVariableLine = 250;

class LineFile {
public:
    explicit LineFile(StationPaths paths);
    ~LineFile();  // closes (writing out what is pending)
    LineFile(const LineFile&) = delete;
    LineFile& operator=(const LineFile&) = delete;

    // Every operation returns its status and leaves it in status(), with the
    // codes of the indexed files: "00"; "10" at end; "35" a missing file (or
    // folder) opened to read; "47"/"48" a read or write the open mode does
    // not allow; "92" a refused path or a failed read or write. Each failure
    // is logged as an error, as an indexed file's are.
    Status openRead(std::string_view windowsPath);
    // Create: empties the file, creating it (and missing folders) when absent.
    Status openCreate(std::string_view windowsPath);
    // Create, whole-file: see the header comment. close() answers "92" when
    // the file could not be put in place.
    Status openCreateWhole(std::string_view windowsPath);
    Status close();
    // Drops what a whole-file open wrote so far: the temporary file is removed
    // and nothing replaces the final name.
    void abandon();

    // One line of exactly `width` bytes: `record` blank-padded or cut.
    Status writeFixed(std::string_view record, LineWidth width);
    // A report line of `width` bytes after spacing-1 empty lines.
    Status writeReport(std::string_view record, LineWidth width, Spacing spacing);
    // One line of `length` bytes (1 to 250) taken from `record`, blank-padded
    // when the record is shorter. A length outside 1..250 is brought inside.
    Status writeVariable(std::string_view record, int length);
    // One line exactly as given, of any length.
    Status writeLine(std::string_view line);

    // The next line into `area` (80, 200, 40 or 20 bytes on the system's
    // files), blank-padded, cut when longer. At the end "10" and `area`
    // is left unchanged.
    Status readLine(std::span<char> area);
    // The length of the line readLine took last, before it was padded or cut.
    std::size_t lastLineLength() const { return lastLength_; }

    Status status() const { return status_; }
    bool isOpen() const { return mode_ != Mode::Closed; }

private:
    enum class Mode { Closed, Read, Create };
    Status fail(Status status, const std::string& why);
    // Closes, names and maps a file to create, making its folder.
    MappedPath mapForCreate(std::string_view windowsPath);
    Status writeBytes(std::string_view line);
    bool flush();

    StationPaths paths_;
    Mode mode_ = Mode::Closed;
    int fd_ = -1;                      // create mode only; a read takes the whole file at open
    std::string name_;                 // the Windows path, for log lines
    std::filesystem::path final_;      // whole-file mode: the name put in place at close
    std::filesystem::path temporary_;  // whole-file mode: the name written meanwhile
    bool failed_ = false;              // whole-file mode: a write failed
    std::size_t lastLength_ = 0;
    std::string buffer_;  // pending output, or the whole file read
    size_t readPos_ = 0;
    Status status_ = Status::Ok;
};

}  // namespace platform::data
