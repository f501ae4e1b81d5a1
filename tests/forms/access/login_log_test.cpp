// The login log: records keyed by date, time and kind, written by stations
// that share one file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/access/login_log.h"
#include "platform/data/indexed_file.h"
#include "records/login.h"
#include "records/record.h"
#include "tests/support/data_context.h"

namespace {

using forms::access::LoginKind;
using forms::access::nextHundredth;
using forms::access::writeLoginRecord;
using platform::data::IndexedFile;
using platform::data::OpenMode;
using records::Login;

// Writes login records into a log file in a temporary directory and reads them back as strings to
// compare. SetUp ties data to that directory before each test, and the fixed clock supplies the
// moment until a test sets it anew or makes it fail. Tests call createFile() first, except the one
// that checks that a missing file gets created. records() opens the file afresh after the writes,
// so it sees what was stored.
class LoginLog : public ::testing::Test {
protected:
    void SetUp() override { data = ostrel::testing::dataContext(work); }
    void createFile() {
        IndexedFile file(data, Login::file);
        // A failed ASSERT leaves this helper but not the test that called it, which then goes on
        // to its own checks.
        ASSERT_TRUE(file.open(OpenMode::Create).ok());
        EXPECT_TRUE(file.close().ok());
    }
    // Every record as "date time kind|name".
    std::vector<std::string> records() {
        std::vector<std::string> out;
        IndexedFile file(data, Login::file);
        EXPECT_TRUE(file.open(OpenMode::ReadOnly).ok());
        while (file.readNext().ok()) {
            records::ConstRecordRef<Login> r(file.record());
            std::string name(r.text(Login::userName));
            // For an all-blank name find_last_not_of gives npos, and npos + 1 wraps to 0, so the
            // whole text is erased and the entry ends at the bar, as in "SALIDA|".
            name.erase(name.find_last_not_of(' ') + 1);
            std::string kind(r.text(Login::kind));
            kind.erase(kind.find_last_not_of(' ') + 1);
            out.push_back(std::string(r.date(Login::date)) + " " + std::string(r.text(Login::time)) + " " + kind + "|" +
                          name);
        }
        return out;
    }

    // Declared before data, so it is destroyed after it.
    ostrel::testing::TempWorkdir work;
    platform::data::DataContext data;
    // Date as YYYYMMDD and time as HHMMSScc, here 09:30:00 and no hundredths.
    platform::values::FixedClock clock{"20261214", "09300000"};
};

TEST_F(LoginLog, EntryAndExitCarryTheClocksMoment) {
    createFile();
    EXPECT_EQ(writeLoginRecord(data, clock, "20261214", LoginKind::Entry, "ANA SUPERVISORA").problem, "");
    clock.set("20261215", "00051200");
    // After midnight the exit carries its own day, not the working date of the start.
    EXPECT_EQ(writeLoginRecord(data, clock, "20261214", LoginKind::Exit, "ANA SUPERVISORA").problem, "");
    EXPECT_EQ(records(), (std::vector<std::string>{"20261214 09300000 ENTRADA|ANA SUPERVISORA",
                                                   "20261215 00051200 SALIDA|ANA SUPERVISORA"}));
}

TEST_F(LoginLog, SameMomentTakesTheNextHundredthAndLosesNothing) {
    createFile();
    EXPECT_EQ(writeLoginRecord(data, clock, "20261214", LoginKind::Entry, "ANA").problem, "");
    EXPECT_EQ(writeLoginRecord(data, clock, "20261214", LoginKind::Entry, "LUIS").problem, "");
    EXPECT_EQ(writeLoginRecord(data, clock, "20261214", LoginKind::Exit, "ANA").problem, "");
    // LUIS's entry has the same date, time and kind as ANA's, so it moves to 09300001. ANA's exit
    // differs in kind and keeps 09300000. Reading follows the key, so LUIS comes last though he
    // was written second.
    EXPECT_EQ(records(), (std::vector<std::string>{"20261214 09300000 ENTRADA|ANA", "20261214 09300000 SALIDA|ANA",
                                                   "20261214 09300001 ENTRADA|LUIS"}));
}

TEST_F(LoginLog, MissingFileIsCreated) {
    EXPECT_EQ(writeLoginRecord(data, clock, "20261214", LoginKind::Exit, "").problem, "");
    EXPECT_EQ(records(), (std::vector<std::string>{"20261214 09300000 SALIDA|"}));
}

TEST_F(LoginLog, FailingClockFallsBackToTheWorkingDate) {
    createFile();
    // With no clock the record is still written: the working date passed in becomes its date and
    // the time is all zeros.
    clock.fail();
    EXPECT_EQ(writeLoginRecord(data, clock, "20261214", LoginKind::Entry, "ANA").problem, "");
    EXPECT_EQ(records(), (std::vector<std::string>{"20261214 00000000 ENTRADA|ANA"}));
}

TEST(LoginLogTime, NextHundredthCarries) {
    EXPECT_EQ(nextHundredth("09300000"), "09300001");
    // 09:30:59.99 plus one hundredth carries through the seconds into the minute, giving
    // 09:31:00.00; the next line carries on into the hour.
    EXPECT_EQ(nextHundredth("09305999"), "09310000");
    EXPECT_EQ(nextHundredth("09595999"), "10000000");
    // The last hundredth of a day has no successor within that day, so the result is empty instead
    // of wrapping to midnight. A time that is not eight digits long gives the same empty result.
    EXPECT_EQ(nextHundredth("23595999"), "");
    EXPECT_EQ(nextHundredth("0930"), "");
}

}  // namespace
