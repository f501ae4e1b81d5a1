#include "forms/access/login_log.h"

#include <string>

#include "platform/data/failure.h"
#include "platform/data/indexed_file.h"
#include "platform/data/unit_of_work.h"
#include "platform/log/log.h"
#include "platform/operation/operation.h"
#include "platform/values/date.h"
#include "records/login.h"
#include "records/record.h"

namespace forms::access {

namespace {

using platform::data::IndexedFile;
using platform::data::OpenMode;
using platform::data::Status;
using records::Login;

// Collisions come from stations writing within the same moment; a second of
// hundredths is more than enough room.
constexpr int kMaxHundredthSteps = 100;

// The sign-in file is kept outside units, so the data layer ends nothing at
// its refusal: the failure it made of the refused make or write is told as
// it is, the stopped station's refusal in the station's words.
std::string refusalOf(const IndexedFile& file, platform::data::FailureKind kind) {
    if (file.last().status == Status::StationStopped) return platform::data::stoppedStationMessage();
    return file.failure(kind).text();
}

LoginWrite writeLine(const platform::data::DataContext& data, platform::values::Clock& clock,
                     std::string_view workingDate, LoginKind kind, std::string_view userName) {
    std::string date(workingDate);
    if (auto today = platform::values::readWorkingDate(clock)) date = *today;
    std::string time = "00000000";
    clock.readTime(time);

    IndexedFile file(data, Login::file);
    // Not business data: a line of the station's sign-ins, written on its own.
    file.keepOutsideUnits();
    // A missing file is made, but never emptied: another station may be making it too.
    auto opened = file.openCreatingMissing();
    if (!opened.ok())
        return {refusalOf(file, platform::data::FailureKind::Read), opened.status != Status::StationStopped};

    records::RecordRef<Login> record(file.area());
    LoginWrite out;
    for (int step = 0; step < kMaxHundredthSteps && !time.empty(); ++step) {
        record.clear();
        record.setDate(Login::date, date);
        record.setText(Login::time, time);
        record.setText(Login::kind, kind == LoginKind::Entry ? Login::entryKind : Login::exitKind);
        record.setText(Login::userName, userName);
        const auto outcome = file.write();
        if (outcome.ok()) break;
        if (outcome.status != Status::DuplicateKey || step + 1 == kMaxHundredthSteps) {
            // The stopped station's refusal is its own, told once; the
            // station goes on reading.
            out = {refusalOf(file, platform::data::FailureKind::Write),
                   outcome.status != Status::DuplicateKey && outcome.status != Status::StationStopped};
            break;
        }
        time = nextHundredth(time);
    }
    (void)file.close();  // the write answered; the close commits nothing
    if (!out.problem.empty()) platform::log::error("LOGIN: " + out.problem);
    return out;
}

}  // namespace

LoginWrite writeLoginRecord(const platform::data::DataContext& data, platform::values::Clock& clock,
                            std::string_view workingDate, LoginKind kind, std::string_view userName) {
    // An operation of its own: a failure of the file ends this write (its
    // words the caller's notice), not the login.
    platform::operation::Scope own(platform::operation::Scope::Reach::Own);
    try {
        return writeLine(data, clock, workingDate, kind, userName);
    } catch (const platform::data::FileFailed& failed) {
        return {failed.what(), true};  // logged by the data layer
    }
}

}  // namespace forms::access
