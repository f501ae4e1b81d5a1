// Several stations on one data folder, one test body run twice: with the
// other station in the test process (SameProcess) and in a child process
// (ChildProcess). Station A is the test's own (a StationFixture, or a
// DataStation for data-layer tests); station B acts through OtherStation.
//
//   class TableLocks : public ostrel::testing::TwoStations<ostrel::testing::DataStation> {};
//   TEST_P(TableLocks, ...) {
//       EXPECT_EQ(stationB().lock("BLOQUEO", " MESA01"), "00");
//       ... station A reads through stationA.data() and gets "99" ...
//       stationB().end();  // a child dies (SIGKILL); one in this process drops its connections
//   }
//   INSTANTIATE_TEST_SUITE_P(Stations, TableLocks, ostrel::testing::bothProcesses(), ostrel::testing::processName);
//
// Cases that only make sense across processes (a started program inheriting
// a descriptor, a station executable running forms) are instantiated with
// childProcessOnly(): the station log, and with it the transcript of a
// scripted run, belongs to the process.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/data/data_context.h"
#include "tests/support/child_process.h"
#include "tests/support/station_actions.h"
#include "tests/support/temp_workdir.h"

namespace ostrel::testing {

enum class StationProcess { SameProcess, ChildProcess };

inline auto bothProcesses() { return ::testing::Values(StationProcess::SameProcess, StationProcess::ChildProcess); }
inline auto childProcessOnly() { return ::testing::Values(StationProcess::ChildProcess); }
std::string processName(const ::testing::TestParamInfo<StationProcess>& info);
// "SameProcess_Name": a test over the process and a case that has a `name`.
template <class Case>
std::string processCaseName(const ::testing::TestParamInfo<std::tuple<StationProcess, Case>>& info) {
    return std::string(nameOf(std::get<StationProcess>(info.param))) + "_" + std::get<Case>(info.param).name;
}
std::string_view nameOf(StationProcess process);
inline void PrintTo(StationProcess process, std::ostream* out) { *out << nameOf(process); }

// Another station over `workdir`, named `station`.
class OtherStation {
public:
    OtherStation(StationProcess process, std::filesystem::path workdir, std::string station);
    ~OtherStation();
    OtherStation(const OtherStation&) = delete;
    OtherStation& operator=(const OtherStation&) = delete;

    StationProcess process() const { return process_; }

    // StationActions::lock and release, where the station lives.
    std::string lock(std::string_view file, std::string_view key);
    // StationActions::writeInScope, where the station lives.
    std::string writeInScope(std::string_view file, std::string_view key);
    void release();
    // StationActions::draw, started now (at once with other stations) and
    // collected by drawn(); `inUnits`: StationActions::drawInUnits.
    void startDrawing(int count, bool inUnits = false);
    std::vector<long> drawn();

    // ChildProcess only: the station executable runs `script` (UTF-8) over
    // the folder; its transcript is polled by waitFor().
    void startScript(std::string_view script);
    // The transcript holds `text`; false after 20 s.
    bool waitFor(std::string_view text) const;
    // The file `name` of the station's folder is there (a script's
    // `snapshot` once the form on top waits for input, a file it wrote);
    // false after 60 s.
    bool waitForFile(std::string_view name) const;
    // The script's exit status once it ends.
    int waitForEnd();

    // The station ends as a station dies: a child is killed (SIGKILL), one
    // in this process closes its connections.
    void end();

private:
    ChildProcess& child();
    std::string ask(const std::string& request);

    StationProcess process_;
    std::filesystem::path workdir_;
    std::string station_;
    // SameProcess
    std::unique_ptr<StationActions> here_;
    std::thread drawing_;
    std::vector<long> numbers_;
    // ChildProcess
    std::optional<ChildProcess> child_;
    std::optional<ChildProcess> script_;
    std::filesystem::path transcript_;
};

// A connection of this process waits in line for a record of the data file
// `file` of `data` (record_locks.h: RecordLocks::waiting): true once one
// does, false when none has within 20 s. How a test sees a station's wait
// for a record begin, never by waiting for time.
bool someoneWaitsFor(const platform::data::DataContext& data, std::string_view file);

// Station A for data-layer tests: a temporary folder and a context over it.
class DataStation {
public:
    const TempWorkdir& workdir() const { return folder_; }
    platform::data::DataContext data() const;

private:
    TempWorkdir folder_;
};

// The fixture: stationA, and stationB (or more) over stationA's folder. The
// test parameter is a StationProcess, or a tuple holding one beside the
// test's own cases.
template <class StationA, class Param = StationProcess>
class TwoStations : public ::testing::TestWithParam<Param> {
protected:
    StationProcess process() const {
        if constexpr (std::is_same_v<Param, StationProcess>) return this->GetParam();
        else return std::get<StationProcess>(this->GetParam());
    }
    OtherStation& stationB() { return station("ESTACIONB"); }
    // Another station by name (stations C, D … drawing numbers at once).
    OtherStation& station(const std::string& name) {
        auto& other = others_[name];
        if (!other) other = std::make_unique<OtherStation>(process(), stationA.workdir().path(), name);
        return *other;
    }

    StationA stationA;

private:
    std::map<std::string, std::unique_ptr<OtherStation>> others_;
};

}  // namespace ostrel::testing
