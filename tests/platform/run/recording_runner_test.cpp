// The recording runner: lines recorded in order with their mode, programs
// simulated by writing their answer files, refused lines never recorded.
#include "platform/run/recording_runner.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "tests/support/temp_workdir.h"

namespace {

namespace fs = std::filesystem;
using platform::data::StationPaths;
using platform::run::RecordingRunner;
using platform::run::RunMode;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(RecordingRunner, RecordsLinesAndSimulatesPrograms) {
    ostrel::testing::TempWorkdir work;
    const auto paths = StationPaths::make(work.path(), work.station());
    RecordingRunner runner(paths);
    std::vector<std::pair<RunMode, std::string>> heard;
    runner.setListener([&](RunMode m, std::string_view line) { heard.emplace_back(m, line); });
    runner.writeFileOn("bixolon.exe", "C:\\IntTFHKA\\Status_Error.txt", "TRUE   4   0\r\n");
    int weights = 0;
    runner.onProgram("PESAJE01.BAT", [&](const platform::run::CommandLine&) { return ++weights; });

    EXPECT_TRUE(runner.start("PRINT /D:LPT1 ABRECAJA.TXT      "));
    EXPECT_EQ(runner.runAndWait("BIXOLON.EXE ReadFpStatus() > x.lst"), 0);
    EXPECT_EQ(runner.runAndWait("PESAJE01.BAT"), 1);

    ASSERT_EQ(runner.commands().size(), 3u);
    EXPECT_EQ(runner.commands()[0].mode, RunMode::Start);
    EXPECT_EQ(runner.commands()[1].mode, RunMode::Wait);
    EXPECT_EQ(runner.lines(), (std::vector<std::string>{"PRINT /D:LPT1 ABRECAJA.TXT",
                                                        "BIXOLON.EXE ReadFpStatus() > x.lst", "PESAJE01.BAT"}));
    EXPECT_EQ(runner.commands()[1].command.redirect, "x.lst");
    EXPECT_EQ(slurp(paths.localRoot / "IntTFHKA/Status_Error.txt"), "TRUE   4   0\r\n");
    EXPECT_TRUE(fs::exists(work.path() / "x.lst"));
    EXPECT_EQ(heard.size(), 3u);
}

TEST(RecordingRunner, RefusedLineIsHeardAndLoggedButNotRun) {
    ostrel::testing::TempWorkdir work;
    RecordingRunner runner(StationPaths::make(work.path(), work.station()));
    int heard = 0;
    runner.setListener([&](RunMode, std::string_view) { ++heard; });
    platform::log::Capture log;
    EXPECT_FALSE(runner.start("PRINT /D:LPT1 & DEL *.DAT ABRECAJA.TXT"));
    EXPECT_EQ(runner.runAndWait("PRINT /D:$(x) ABRECAJA.TXT"), platform::run::kNotStarted);
    EXPECT_TRUE(runner.commands().empty());
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(log.contains("Comando rechazado"));
}

}  // namespace
