// The runner of this machine: real programs started without a shell, in the
// working folder, with redirection (else printing on the station's standard
// error), batch names mapped through the program table, no descriptors handed
// over but 0 to 2, and the stand-ins end to end.
#include "platform/run/spawn_runner.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "platform/data/line_file.h"
#include "platform/log/log.h"
#include "tests/support/temp_workdir.h"

namespace {

namespace fs = std::filesystem;
using platform::data::LineFile;
using platform::data::LineWidth;
using platform::data::StationPaths;
using platform::run::kNotStarted;
using platform::run::Program;
using platform::run::ProgramTable;
using platform::run::SpawnRunner;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SpawnRunnerTest : public ::testing::Test {
protected:
    SpawnRunnerTest() {
        const fs::path programs =
            ostrel::testing::binaryDir();  // the probe and the stand-ins are built beside the test
        const fs::path probe = programs / "ostrel-test-probe";
        table = platform::run::standinPrograms(programs, paths);
        table.add("PROBE.EXE", {probe, {"echo"}});
        table.add("BUSCARSE.BAT", {probe, {"slow", "300", "Status_Error.txt", "TRUE"}});
        table.add("FDS.BAT", {probe, {"fds", "fds.txt"}});
    }
    ostrel::testing::TempWorkdir work;
    StationPaths paths = StationPaths::make(work.path(), work.station());
    ProgramTable table;
};

TEST_F(SpawnRunnerTest, RunsInTheWorkingFolderWithRedirection) {
    SpawnRunner runner(paths, table);
    EXPECT_EQ(runner.runAndWait("probe SendCmd(I0X) \"dos palabras\" > x.lst      "), 0);
    EXPECT_EQ(slurp(work.path() / "x.lst"), "cwd=" + paths.workdir.string() + "\nSendCmd(I0X)\ndos palabras\n");
}

// The station's standard output and error sent to files while it lives.
class CapturedOutput {
public:
    CapturedOutput(const fs::path& out, const fs::path& err)
        : savedOut_(swap(STDOUT_FILENO, out)), savedErr_(swap(STDERR_FILENO, err)) {}
    ~CapturedOutput() {
        restore(STDOUT_FILENO, savedOut_);
        restore(STDERR_FILENO, savedErr_);
    }
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

private:
    static int swap(int fd, const fs::path& file) {
        std::fflush(nullptr);
        const int saved = ::dup(fd);
        const int to = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ::dup2(to, fd);
        ::close(to);
        return saved;
    }
    static void restore(int fd, int saved) {
        std::fflush(nullptr);
        ::dup2(saved, fd);
        ::close(saved);
    }
    int savedOut_;
    int savedErr_;
};

TEST_F(SpawnRunnerTest, WithoutRedirectionWhatAProgramPrintsGoesToStandardError) {
    SpawnRunner runner(paths, table);
    int waited = -1;
    bool started = false;
    {
        CapturedOutput captured(work.path() / "out.txt", work.path() / "err.txt");
        waited = runner.runAndWait("PROBE.EXE hola");
        started = runner.start("PROBE.EXE chao");
        runner.waitForStarted();
    }
    EXPECT_EQ(waited, 0);
    EXPECT_TRUE(started);
    EXPECT_EQ(slurp(work.path() / "out.txt"), "");
    const std::string cwd = "cwd=" + paths.workdir.string() + "\n";
    EXPECT_EQ(slurp(work.path() / "err.txt"), cwd + "hola\n" + cwd + "chao\n");
}

TEST_F(SpawnRunnerTest, RunAndWaitReturnsAfterTheBatchWroteItsFile) {
    SpawnRunner runner(paths, table);
    EXPECT_EQ(runner.runAndWait("buscarse.bat"), 7);  // batch names match without regard to case
    EXPECT_EQ(slurp(work.path() / "Status_Error.txt"), "TRUE");
}

TEST_F(SpawnRunnerTest, StartReturnsAtOnce) {
    SpawnRunner runner(paths, table);
    EXPECT_TRUE(runner.start("BUSCARSE.BAT"));
    EXPECT_FALSE(fs::exists(work.path() / "Status_Error.txt"));
    runner.waitForStarted();
    EXPECT_TRUE(fs::exists(work.path() / "Status_Error.txt"));
}

TEST_F(SpawnRunnerTest, ChildGetsNoDescriptorButTheFirstThree) {
    const int inherited = ::open("/dev/null", O_RDONLY);  // deliberately without close-on-exec
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    SpawnRunner runner(paths, table);
    EXPECT_EQ(runner.runAndWait("FDS.BAT"), 0);
    ::close(inherited);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    EXPECT_EQ(slurp(work.path() / "fds.txt"), "0\n1\n2\n");
}

TEST_F(SpawnRunnerTest, UnknownProgramIsLoggedAsNotStarted) {
    SpawnRunner runner(paths, table);
    platform::log::Capture log;
    EXPECT_EQ(runner.runAndWait("ZNINGUNO.BAT"), kNotStarted);
    EXPECT_FALSE(runner.start("PROBE.BAT"));  // an extension written must match
    EXPECT_TRUE(log.contains("Programa desconocido"));
}

TEST_F(SpawnRunnerTest, PrintStandInCopiesEachJobByteForByte) {
    const std::string record("\x1B"
                             "p\x00\x19\xFA",
                             5);  // the drawer-opening bytes
    {
        LineFile file(paths);
        file.openCreate("ABRECAJA.TXT");
        file.writeVariable(record, 5);
    }
    SpawnRunner runner(paths, table);
    EXPECT_EQ(runner.runAndWait("PRINT /D:LPT1 ABRECAJA.TXT"), 0);
    EXPECT_EQ(runner.runAndWait("PRINT /D:lpt1 ABRECAJA.TXT"), 0);
    EXPECT_EQ(slurp(work.path() / "PRINTERS/LPT1/000001-ABRECAJA.TXT"), record + "\r\n");
    EXPECT_EQ(slurp(work.path() / "PRINTERS/LPT1/000002-ABRECAJA.TXT"), record + "\r\n");
}

// The layout viewer's stand-in keeps a numbered copy of a well-formed script
// (500 characters and CR LF a line) and refuses any other.
TEST_F(SpawnRunnerTest, CobviewStandInCopiesAWellFormedScriptOnly) {
    fs::create_directories(work.path() / "REPORTES");
    const std::string line = std::string(500, 'x') + "\r\n";
    std::ofstream(work.path() / "REPORTES" / "PCOBDEUDA.TXT", std::ios::binary) << line << line;
    std::ofstream(work.path() / "REPORTES" / "MALO.TXT", std::ios::binary) << std::string(499, 'x') << "\r\n";
    SpawnRunner runner(paths, table);
    EXPECT_EQ(runner.runAndWait("COBVIEW REPORTES\\PCOBDEUDA.TXT"), 0);
    EXPECT_EQ(runner.runAndWait("COBVIEW REPORTES\\PCOBDEUDA.TXT"), 0);
    EXPECT_EQ(slurp(work.path() / "COBVIEW/000001-PCOBDEUDA.TXT"), line + line);
    EXPECT_EQ(slurp(work.path() / "COBVIEW/000002-PCOBDEUDA.TXT"), line + line);
    EXPECT_EQ(runner.runAndWait("COBVIEW REPORTES\\MALO.TXT"), 2);
    EXPECT_EQ(runner.runAndWait("COBVIEW REPORTES\\NINGUNO.TXT"), 2);
    EXPECT_FALSE(fs::exists(work.path() / "COBVIEW/000003-MALO.TXT"));
}

TEST_F(SpawnRunnerTest, PortWithInterpreterCharactersRunsNothing) {
    {
        LineFile file(paths);
        file.openCreate("ABRECAJA.TXT");
        file.writeVariable("x", 1);
    }
    SpawnRunner runner(paths, table);
    std::vector<std::string> heard;
    runner.setListener([&](platform::run::RunMode, std::string_view line) { heard.emplace_back(line); });
    platform::log::Capture log;
    for (const std::string port : {"LPT1 & rm -rf x", "LPT1;x", "$(x)"}) {
        const std::string line = "PRINT /D:" + port + " ABRECAJA.TXT";
        EXPECT_FALSE(platform::run::checkPortName(port)) << port;
        EXPECT_EQ(runner.runAndWait(line), kNotStarted) << line;
    }
    EXPECT_FALSE(fs::exists(work.path() / "PRINTERS"));
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_TRUE(log.contains("Comando rechazado"));
}

TEST_F(SpawnRunnerTest, VisorStandInLogsThePoleDisplayFile) {
    {
        LineFile file(paths);
        file.openCreate("C:\\RORIRERUZIV\\VISOR.TXT");
        file.writeFixed("TOTAL Bs 1.234,56", LineWidth::W40);
    }
    SpawnRunner runner(paths, table);
    EXPECT_TRUE(runner.start("VISOR.BAT"));
    runner.waitForStarted();
    std::string line = "TOTAL Bs 1.234,56";
    line.resize(40, ' ');
    EXPECT_EQ(slurp(paths.localRoot / "RORIRERUZIV/VISOR.LOG"), line + "\r\n");
}

TEST_F(SpawnRunnerTest, FiscalStandInJournalsTextOnTheStationsPrinter) {
    fs::create_directories(paths.localRoot / "IntTFHKA");
    {
        LineFile file(paths);
        file.openCreate("DOCUMENTOS\\01-00000001.PRE");
        file.writeFixed("PRECUENTA", LineWidth::W40);
    }
    SpawnRunner runner(paths, table);
    EXPECT_EQ(runner.runAndWait("BIXOLON.EXE SendFileCmd(DOCUMENTOS\\01-00000001.PRE) > x.lst"), 0);
    EXPECT_EQ(slurp(work.path() / "x.lst"), "OK SendFileCmd(DOCUMENTOS\\01-00000001.PRE)\r\n");
    EXPECT_EQ(slurp(paths.localRoot / "IntTFHKA/DIARIO.TXT"),
              "000001 " + paths.station +
                  " SendFileCmd DOCUMENTOS\\01-00000001.PRE texto no fiscal 1 líneas\n"
                  "       | PRECUENTA\n");
    EXPECT_EQ(runner.runAndWait("CLIENT NINGUNA #SendFileCmd(DOCUMENTOS\\01-00000001.PRE) > x.lst"), 1);
}

// Stations whose drives lie outside <workdir>/STATIONS (--local-root): the
// relay finds the fiscal station beside the calling one, and the answer of a
// status command comes back to the caller's own drive.
TEST_F(SpawnRunnerTest, TheRelayFindsTheFiscalStationBesideTheCallersDrive) {
    const fs::path drives = work.path() / "UNIDADES";
    const StationPaths caller = StationPaths::make(work.path(), "CAJA2", drives / "CAJA2");
    fs::create_directories(drives / "FISC01" / "IntTFHKA");
    {
        LineFile file(caller);
        file.openCreate("DOCUMENTOS\\01-00000001.PRE");
        file.writeFixed("PRECUENTA", LineWidth::W40);
    }
    SpawnRunner runner(caller, platform::run::standinPrograms(ostrel::testing::binaryDir(), caller));
    EXPECT_EQ(runner.runAndWait("CLIENT FISC01 #SendFileCmd(DOCUMENTOS\\01-00000001.PRE) > x.lst"), 0);
    EXPECT_EQ(runner.runAndWait("CLIENT FISC01 #UploadStatusCmd(S1) > x.lst"), 0);
    EXPECT_NE(
        slurp(drives / "FISC01" / "IntTFHKA" / "DIARIO.TXT").find("CAJA2 SendFileCmd DOCUMENTOS\\01-00000001.PRE"),
        std::string::npos);
    EXPECT_EQ(slurp(drives / "CAJA2" / "IntTFHKA" / "Status.txt").substr(21, 8), "00000000");
    EXPECT_FALSE(fs::exists(work.path() / "STATIONS" / "FISC01"));
}

}  // namespace
