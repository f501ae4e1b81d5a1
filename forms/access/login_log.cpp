#include "forms/access/login_log.h"

#include <string>

#include "platform/data/indexed_file.h"
#include "platform/log/log.h"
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

}  // namespace

bool writeLoginRecord(const platform::data::DataContext& data, platform::values::Clock& clock,
                      std::string_view workingDate, LoginKind kind, std::string_view userName) {
    std::string date(workingDate);
    if (auto today = platform::values::readWorkingDate(clock)) date = *today;
    std::string time = "00000000";
    clock.readTime(time);

    IndexedFile file(data, Login::file);
    // A missing file is made, but never emptied: another station may be making it too.
    auto opened = file.openCreatingMissing();
    if (!opened.ok()) return false;

    records::RecordRef<Login> record(file.area());
    bool written = false;
    for (int step = 0; step < kMaxHundredthSteps && !time.empty(); ++step) {
        record.clear();
        record.setDate(Login::date, date);
        record.setText(Login::time, time);
        record.setText(Login::kind, kind == LoginKind::Entry ? Login::entryKind : Login::exitKind);
        record.setText(Login::userName, userName);
        const auto outcome = file.write();
        if (outcome.ok()) {
            written = true;
            break;
        }
        if (outcome.status != Status::DuplicateKey) break;
        time = nextHundredth(time);
    }
    (void)file.close();  // the write answered; the close commits nothing
    return written;
}

}  // namespace forms::access
