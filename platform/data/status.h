// The outcome of a file operation: the two-character status the programs
// keep in their status item, and the conditions they branch on.
//
// "00"/"02" succeed; "10" raises at end; "22"/"23" raise invalid key; every
// other status raises the exception condition (and, on read next, at end too,
// so that no browse loop runs for ever).
#pragma once

#include <string_view>
#include <system_error>

namespace platform::data {

enum class Status {
    Ok,                 // "00"
    OkDuplicateKey,     // "02": an alternate key value is shared with another record
    AtEnd,              // "10"
    DuplicateKey,       // "22": the primary key exists already
    NotFound,           // "23"
    NotPresent,         // "35": the file is missing (read-only or update open)
    AlreadyOpen,        // "41"
    NotOpen,            // "42": close of a connection that is not open
    ReadNotAllowed,     // "47": read or start on a closed connection
    WriteNotAllowed,    // "48": write on a closed or read-only connection
    RewriteNotAllowed,  // "49": rewrite or delete on a closed or read-only connection
    BusyTimeout,        // "91": another station kept the file busy past the wait
    IoError,            // "92": the operating system failed a read or write
    DamagedFile,        // "93": not a valid data file, wrong layout or bad record
    PermissionDenied,   // "94": the operating system refused access to the file or its folder
    DiskFull,           // "95": no room left on the disk for the write
    Unsure,             // "96": a commit could not be made sure on disk: what the
                        // disk holds is unknown, and the station writes no more
    StationStopped,     // "97": a write refused because the station stopped
                        // writing after such a commit, until it is restarted
    Locked,             // "99": the record is locked by another station
};

// The status of an operating-system failure: "94" for a refused access,
// "95" for a full disk, "92" for any other.
Status statusOfSystemError(const std::error_code& error);

// The two characters of the status.
std::string_view statusCode(Status status);
// A short Spanish description for log lines.
std::string_view statusText(Status status);

// A failure of the file, the disk or the connection (not of one record): a
// read that answers one is never "not found" or the end of the file.
bool isFailure(Status status);

// A file operation's status with the conditions it raises; ok() when it succeeded.
struct FileOutcome {
    Status status = Status::Ok;
    bool exception = false;
    bool invalidKey = false;
    bool atEnd = false;

    std::string_view code() const { return statusCode(status); }
    bool ok() const { return status == Status::Ok || status == Status::OkDuplicateKey; }
};

// The outcome with its conditions set; `readNext` adds at end to every
// exception so that a browse always ends.
FileOutcome outcomeOf(Status status, bool readNext = false);

}  // namespace platform::data
