// The text file of a report: "REPORTES\" + the report's name + ".TXT" under
// the working folder, rewritten whole on every run, made of 42-character
// records, one per line (CR LF). Each record is placed after an advance of
// n lines, which leaves n - 1 empty lines before it; the first record opens
// the file whatever its advance, so no report starts with empty lines. A
// report with no record is a file of 0 bytes.
//
// The file is written under a temporary name and put in place by finish():
// a reader never meets half a report. A report that cannot be finished
// (abandon(), or the writer going away unfinished) leaves no file of its
// name at all, not even an earlier run's, so that nobody prints a stale one.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "forms/common/record_access.h"
#include "platform/data/line_file.h"
#include "platform/data/owner_hold.h"
#include "platform/forms/context.h"
#include "platform/paths/paths.h"

namespace forms::common {

inline constexpr std::size_t kReportWidth = 42;

// "REPORTES\NAME.TXT".
std::string reportPath(std::string_view name);

// The owner a report file is held by (platform/data/owner_hold.h): its
// Windows path in upper case. A closing holds its papers' names for itself
// from before it writes them until it is done, so that no other station's
// report or X writes one of them over it before it prints.
std::string paperOwner(std::string_view windowsPath);
// What a station is told when it would write a report a closing on another
// station holds (UTF-8).
std::string paperHeldMessage(std::string_view windowsPath);

// One record of a report, built by 1-based column: blanks where nothing is put.
class ReportLine {
public:
    ReportLine() : text_(kReportWidth, ' ') {}
    // Writes `bytes` from `column` on, cut at the end of the record.
    ReportLine& put(std::size_t column, std::string_view bytes);
    // Writes `bytes` over columns `first`..`last`, cut or blank-padded to them.
    ReportLine& put(std::size_t first, std::size_t last, std::string_view bytes);
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Whether a data file can be taken as read: open with its last operation
// ended normally (read, end of file, or nothing found), or missing, which
// reads as empty.
bool readFine(OpenFile& file);
// The file a report could not take as read, for the station log: its name
// and the status of its last operation ("FACTURAS-T (92)"). Only outside an
// operation: inside one, a failed open or read ended it in the data layer.
std::string unreadFile(OpenFile& file);

class ReportFile {
public:
    ReportFile(const platform::data::StationPaths& paths, std::string_view name);
    // Under the station's working folder, the report's name shared until the
    // report is done: one a closing on another station holds ends the
    // action here, told in one box (paperHeldMessage), nothing written.
    ReportFile(platform::forms::Context& context, std::string_view name);
    ~ReportFile();  // abandons a report not finished
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    // False when the file could not be created (logged by the line-file layer).
    bool ok() const { return open_; }
    const std::string& path() const { return path_; }

    void write(std::string_view record, platform::data::Spacing advance);
    void write(const ReportLine& line, platform::data::Spacing advance) { write(line.text(), advance); }
    // A record of blanks.
    void feed(platform::data::Spacing advance) { write(std::string_view(), advance); }

    // Whether a data file the report reads can be taken as it stands: open
    // with its last read ended normally (end of file, or nothing found), or
    // missing, which reads as empty. A file that cannot be opened or read
    // stops the report (abandon(), naming the file) and answers false, so
    // that no report leaves out records it could not read.
    bool readable(OpenFile& file);

    // Puts the whole file in place; false (logged) when it could not.
    bool finish();
    // Stops the report: the file written so far goes, and so does any earlier
    // file of the name. `why` names the cause in the station log.
    void abandon(std::string_view why);

private:
    ReportFile(const platform::data::StationPaths& paths, std::string_view name,
               std::unique_ptr<platform::data::OwnerShare> share);

    std::unique_ptr<platform::data::OwnerShare> share_;
    const platform::data::StationPaths& paths_;
    platform::data::LineFile file_;
    std::string path_;
    bool open_ = false;
    bool first_ = true;
    bool writeFailed_ = false;
};

}  // namespace forms::common
