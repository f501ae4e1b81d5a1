// The installation's program table: its lines read and refused, the station's
// own lines over the working folder's, the started line's words put where the
// placeholders say (never through a shell), a command line no line answers
// left to its stand-in (logged once per name), and a program that ends with
// an error logged with its name.
#include "platform/run/installed_programs.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include <ostream>

#include "platform/log/log.h"
#include "platform/run/spawn_runner.h"
#include "tests/support/temp_workdir.h"

namespace {

namespace fs = std::filesystem;
using platform::data::StationPaths;
using platform::run::addInstalledPrograms;
using platform::run::ProgramTable;
using platform::run::readProgramTable;
using platform::run::SpawnRunner;

// A file that cannot be opened reads as an empty string, so a missing output shows up as a failed
// comparison and not as an exception.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An existing file is replaced. The stream is a temporary that closes at the end of the statement,
// so the text is in the file before the next step reads it.
void write(const fs::path& p, std::string_view text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// As the tests use it, the probe's "echo" prints its working folder and then each argument on its
// own line, and "slow" writes its last argument into the file named before it and ends with 7.
std::string probe() { return (ostrel::testing::binaryDir() / "ostrel-test-probe").string(); }

// The name becomes part of the test's name, so it may hold only letters and digits; says is a
// fragment the error must contain.
struct BadLine {
    const char* name;
    std::string line;
    const char* says;
};

void PrintTo(const BadLine& c, std::ostream* os) { *os << c.name; }

class RefusedLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(RefusedLine, NamesItsFileAndLine) {
    // The comment and the empty line put the bad line third, which shows that skipped lines still
    // count in the reported number.
    const auto read = readProgramTable("# la cocina\n\n" + GetParam().line + "\n", "PROGRAMAS.TXT");
    EXPECT_TRUE(read.entries.empty());
    ASSERT_EQ(read.errors.size(), 1u);
    EXPECT_NE(read.errors[0].find("Tabla de programas PROGRAMAS.TXT, línea 3"), std::string::npos) << read.errors[0];
    EXPECT_NE(read.errors[0].find(GetParam().says), std::string::npos) << read.errors[0];
}

// The marker for all arguments must be a word of its own, so -o%* is refused although -o%1 is
// valid. Existing is not enough for a program: /tmp exists but is a folder. A relative path such
// as bin/lp is refused too.
INSTANTIATE_TEST_SUITE_P(
    ProgramTable, RefusedLine,
    ::testing::Values(BadLine{"NoEquals", "PRINT /usr/bin/lp", "se espera NOMBRE"},
                      BadLine{"NoName", "= /usr/bin/lp", "se espera NOMBRE"},
                      BadLine{"NoProgram", "PRINT =   ", "falta el programa"},
                      BadLine{"OpenQuote", "PRINT = /usr/bin/lp \"-d", "comillas sin cerrar"},
                      BadLine{"UnknownPlaceholder", "PRINT = /usr/bin/lp %x", "marcador % inválido"},
                      BadLine{"AllArgumentsInsideAWord", "PRINT = /usr/bin/lp -o%*", "marcador % inválido"},
                      BadLine{"ProgramMissing", "PRINT = /no/hay/lp -d X", "el programa /no/hay/lp no existe"},
                      BadLine{"RelativePath", "PRINT = bin/lp", "no existe o no se puede ejecutar"},
                      BadLine{"NotOnPath", "PRINT = ostrel-no-hay-tal-programa", "no existe o no se puede ejecutar"},
                      BadLine{"AFolder", "PRINT = /tmp", "no se puede ejecutar"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

class InstalledPrograms : public ::testing::Test {
protected:
    // The order of these members matters: paths is built from work, and table from paths.
    ostrel::testing::TempWorkdir work;
    StationPaths paths = StationPaths::make(work.path(), work.station());
    ProgramTable table = platform::run::standinPrograms(ostrel::testing::binaryDir(), paths);

    // Runs `line` with the table and returns what the probe printed.
    std::string echo(std::string_view line) {
        // The runner is made on each call, so it works with the table as the test has filled it by
        // then. The output file is the same every time, and a run must replace what the previous
        // one left there.
        SpawnRunner runner(paths, table);
        EXPECT_EQ(runner.runAndWait(std::string(line) + " > eco.txt"), 0) << line;
        return slurp(work.path() / "eco.txt");
    }
    // The expected first line of every echo, which also checks that programs are started in the
    // working folder.
    std::string cwd() const { return "cwd=" + paths.workdir.string() + "\n"; }
};

TEST_F(InstalledPrograms, PlaceholdersTakeTheStartedLinesWordsAsArguments) {
    // For PRINT /D:LPT1 COMANDAS\01-03.TXT, -o%1 becomes -o/D:LPT1, %~f2 the full path of the
    // second argument, 100%% becomes 100%, and %2 the second argument as typed. The quoted pair of
    // words arrives as one argument.
    write(work.path() / "PROGRAMAS.TXT", "PRINT = " + probe() +
                                             " echo \"dos palabras\" -o%1 %~f2 100%% %2\r\n"
                                             "COPY * LPT2 = " +
                                             probe() +
                                             " echo %~f1\n"
                                             "PESAJE01.BAT = " +
                                             probe() + " echo\n");
    ASSERT_TRUE(addInstalledPrograms(paths, table).empty());
    // The folder is lower case on disk and upper case in the command, so the full path must take
    // the spelling found on disk.
    write(work.path() / "comandas" / "01-03.TXT", "x");
    EXPECT_EQ(echo("PRINT /D:LPT1 COMANDAS\\01-03.TXT"), cwd() + "dos palabras\n-o/D:LPT1\n" +
                                                             (work.path() / "comandas" / "01-03.TXT").string() +
                                                             "\n100%\nCOMANDAS\\01-03.TXT\n");
    // The * matches any word and lpt2 matches LPT2 regardless of case. This file does not exist,
    // yet %~f1 still gives a full path, with the backslash turned into a slash.
    EXPECT_EQ(echo("COPY DOCUMENTOS\\02.TXT lpt2"), cwd() + (work.path() / "DOCUMENTOS/02.TXT").string() + "\n");
    // A line without placeholders gets the started line's words after its own.
    EXPECT_EQ(echo("PESAJE01.BAT a b"), cwd() + "a\nb\n");
}

TEST_F(InstalledPrograms, TheStationsOwnLineWinsAndAnUnansweredLineKeepsItsStandIn) {
    write(work.path() / "PROGRAMAS.TXT", "PRINT /D:LPT1 = " + probe() +
                                             " echo sala\n"
                                             "VISOR = " +
                                             probe() + " echo visor\n");
    // The key matches in either case and overrides the working folder's line. The words it matched
    // are not used up: /D:LPT1 still reaches the program as an argument.
    write(paths.localRoot / "PROGRAMAS.TXT", "print /d:lpt1 = " + probe() + " echo estacion\n");
    ASSERT_TRUE(addInstalledPrograms(paths, table).empty());
    EXPECT_EQ(echo("PRINT /D:LPT1 X.TXT"), cwd() + "estacion\n/D:LPT1\nX.TXT\n");
    EXPECT_EQ(echo("VISOR.BAT"), cwd() + "visor\n");

    // LPT3 has no line: the PRINT stand-in files the job, and says so once.
    write(work.path() / "X.TXT", "hola");
    platform::log::Capture log;
    // Both runs go through this one runner, so the second has the chance to repeat the message
    // that must appear once.
    SpawnRunner runner(paths, table);
    EXPECT_EQ(runner.runAndWait("PRINT /D:LPT3 X.TXT"), 0);
    EXPECT_EQ(runner.runAndWait("PRINT /D:LPT3 X.TXT"), 0);
    // The number in front counts the jobs, so the second run leaves its own file and does not
    // overwrite the first.
    EXPECT_EQ(slurp(work.path() / "PRINTERS" / "LPT3" / "000002-X.TXT"), "hola");
    const std::string told = "Programa PRINT sin línea en la tabla de programas: lo atiende su sustituto";
    const auto first = log.text().find(told);
    ASSERT_NE(first, std::string::npos) << log.text();
    // Searching again from just past the first match proves that there is no second one.
    EXPECT_EQ(log.text().find(told, first + 1), std::string::npos) << log.text();
}

TEST_F(InstalledPrograms, ARefusedLineAnywhereAddsNothing) {
    // This line is valid by itself; it must be dropped because the station's table holds a bad
    // one.
    write(work.path() / "PROGRAMAS.TXT", "PRINT = " + probe() + " echo\n");
    write(paths.localRoot / "PROGRAMAS.TXT", "\n\nCOPY = /no/hay/cp\n");
    const auto errors = addInstalledPrograms(paths, table);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find((paths.localRoot / "PROGRAMAS.TXT").string() + ", línea 3"), std::string::npos)
        << errors[0];
    EXPECT_EQ(table.find("PRINT")->origin, "");  // still the stand-in
    // Having no table at all is not an error.
    EXPECT_TRUE(addInstalledPrograms(StationPaths::make(work.path() / "vacia", work.station()), table).empty());
}

TEST_F(InstalledPrograms, DataNeverReachesAShellAndAFailingProgramIsLoggedByName) {
    // The probe's "slow" ends with 7: a queue that refuses the job.
    write(work.path() / "PROGRAMAS.TXT", "PRINT = " + probe() + " slow 0 %~f2 $(touch%%20x);rm\n");
    ASSERT_TRUE(addInstalledPrograms(paths, table).empty());
    platform::log::Capture log;
    {
        SpawnRunner runner(paths, table);
        EXPECT_EQ(runner.runAndWait("PRINT /D:LPT1 SALIDA.TXT"), 7);
        // A started program reports only that it began; its exit value 7 becomes known later and
        // reaches only the log.
        EXPECT_TRUE(runner.start("PRINT /D:LPT1 OTRA.TXT"));
        // Without this wait the log could be searched before the started program has ended.
        runner.waitForStarted();
    }
    // The word arrives as a single argument with its $( ) and semicolon intact; only the doubled
    // percent sign has become one.
    EXPECT_EQ(slurp(work.path() / "SALIDA.TXT"), "$(touch%20x);rm");
    EXPECT_FALSE(fs::exists(work.path() / "x"));
    const std::string failed = "El programa PRINT (Tabla de programas " + (work.path() / "PROGRAMAS.TXT").string() +
                               ", línea 1) terminó con valor de salida 7";
    EXPECT_NE(log.text().find(failed + ": \"PRINT /D:LPT1 SALIDA.TXT\""), std::string::npos) << log.text();
    EXPECT_NE(log.text().find(failed + ": \"PRINT /D:LPT1 OTRA.TXT\""), std::string::npos) << log.text();

    // A placeholder for an argument the line does not have refuses the line.
    SpawnRunner runner(paths, table);
    // The command has one argument and the table line asks for a second, so the result is
    // kNotStarted and not an exit value. The capture from above is still listening and hears the
    // reason.
    EXPECT_EQ(runner.runAndWait("PRINT /D:LPT1"), platform::run::kNotStarted);
    EXPECT_NE(log.text().find("falta el argumento 2"), std::string::npos) << log.text();
}

}  // namespace
