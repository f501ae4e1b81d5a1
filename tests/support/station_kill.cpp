/*
 * Runs one script over separate fixture folders, once to the end and once with a kill armed, and
 * compares text dumps of the chosen files with those of a folder no script touched. The station
 * and the dump tool run as child processes on the fixture's folder.
 */
#include "tests/support/station_kill.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/child_process.h"
#include "tests/support/temp_workdir.h"

namespace ostrel::testing {

std::string dumpFiles(StationFixture& station, const std::vector<std::string>& files) {
    std::string all;
    for (const std::string& file : files) {
        ChildProcess dump(
            {(binaryDir() / "ostrel-data").string(), "--workdir", station.workdir().path().string(), "dump", file},
            {.quiet = true});
        all += file + ":\n" + dump.readAll();
        dump.wait();
    }
    return all;
}

int runStationScript(StationFixture& station, std::string_view script, const std::string& environment) {
    const auto file = station.workdir().path() / "matar.script";
    std::ofstream(file) << script;
    // Noted before the child starts, so that sessions the test itself holds are not waited for
    // below.
    const std::vector<int> sessionsBefore = serverSessions();
    ChildProcess child({(binaryDir() / "ostrel").string(), "--workdir", station.workdir().path().string(), "--station",
                        "CAJA1", "--script", file.string()},
                       {.quiet = true, .environment = {environment, "QT_QPA_PLATFORM=offscreen"}});
    child.readAll();
    const int status = child.wait();
    waitForOtherSessionsToEnd(sessionsBefore);  // a killed station's hold on the server
    return status;
}

void expectWholeOrNothing(std::string_view script, const std::vector<std::string>& files, const std::string& setting,
                          bool wholeExpected) {
    // Each fixture is dumped before the next is built: on a test server, a new folder's
    // constructor points OSTREL_DATA at its own database.
    StationFixture before;
    const std::string untouched = dumpFiles(before, files);
    StationFixture whole;
    ASSERT_EQ(runStationScript(whole, script, "OSTREL_TEST_NOTHING=1"), 0);
    const std::string done = dumpFiles(whole, files);
    // If the script changed nothing, the dumps could not tell an undone operation from a finished
    // one.
    ASSERT_NE(done, untouched);

    StationFixture killed;
    EXPECT_EQ(runStationScript(killed, script, setting), -1) << "the station was not killed";
    const std::string after = dumpFiles(killed, files);
    EXPECT_TRUE(after == untouched || after == done) << after;
    EXPECT_EQ(after == done, wholeExpected);
}

// OSTREL_KILL_AT_UNIT_WRITE=2 has KILL_ at 7, so the name starts at 12; a setting without KILL_ is
// kept whole.
std::string killSettingName(const std::string& setting) {
    const auto at = setting.find("KILL_");
    std::string name = at == std::string::npos ? setting : setting.substr(at + 5);
    for (char& c : name)
        if (c == '=') c = '_';
    return name;
}

}  // namespace ostrel::testing
