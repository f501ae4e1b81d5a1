// The runner of a station on this machine: each command line's program is
// looked up in the program table and started with posix_spawn, no shell in
// between. The child runs in the station's working folder, gets descriptors
// 0 to 2 and nothing else (so a printer program cannot keep a record lock or
// a data file open), and has its standard output in the redirection's file
// when the line has one, else on the station's standard error (the station's
// standard output may be its transcript). An unknown program is logged and
// not started. A program of the installation's table (installed_programs.h)
// gets its table line's arguments; one left to its stand-in is logged once
// per name.
#pragma once

#include <sys/types.h>

#include <set>
#include <string>
#include <vector>

#include "platform/paths/paths.h"
#include "platform/run/command_runner.h"
#include "platform/run/program_table.h"

namespace platform::run {

class SpawnRunner : public CommandRunner {
public:
    SpawnRunner(platform::data::StationPaths paths, ProgramTable programs);
    ~SpawnRunner() override;
    SpawnRunner(const SpawnRunner&) = delete;
    SpawnRunner& operator=(const SpawnRunner&) = delete;

    // Waits for every started command that has not ended yet.
    void waitForStarted();

protected:
    int launch(std::string_view line, const CommandLine& command, RunMode mode) override;

private:
    struct Started {
        pid_t pid;
        std::string installed;  // "PRINT (its table line)" for a program of the installation's table
        std::string shown;      // the command line, quoted
    };
    void reapEnded();
    static void tellFailure(const Started& started, int status);

    platform::data::StationPaths paths_;
    ProgramTable programs_;
    std::vector<Started> started_;
    std::set<std::string> standinsTold_;  // names already logged as left to their stand-in
};

}  // namespace platform::run
