// Command lines: the interpreter grammar as the system writes it, and the
// refusal of anything that would make an interpreter run something else.
#include "platform/run/command_line.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <ostream>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/log/log.h"
#include "tests/support/case_name.h"

namespace {

using platform::run::checkFileName;
using platform::run::checkPortName;
using platform::run::parseCommandLine;

// The expected values are what remains after splitting: a quoted program is given without its
// quotes, and an empty redirect means that the line has no redirection.
struct ParseCase {
    const char* line;
    const char* program;
    std::vector<std::string> args;
    const char* redirect;
};

// Blanks at the end vanish and a run of blanks separates like one. The > ends a word even with no
// blank around it, so SendFileCmd(DOCUMENTOS\01-00000012.FAC)>x.lst gives one argument and the
// redirect x.lst. Parentheses are ordinary characters of a word, and quotes keep the blank of
// Program Files inside the program name.
const ParseCase kCommandLinesCases[] = {
    {"PRINT /D:LPT1 ABRECAJA.TXT          ", "PRINT", {"/D:LPT1", "ABRECAJA.TXT"}, ""},
    {"BIXOLON.EXE SendCmd(I0X) > x.lst", "BIXOLON.EXE", {"SendCmd(I0X)"}, "x.lst"},
    {"BIXOLON.EXE    SendFileCmd(DOCUMENTOS\\01-00000012.FAC)>x.lst",
     "BIXOLON.EXE",
     {"SendFileCmd(DOCUMENTOS\\01-00000012.FAC)"},
     "x.lst"},
    {"BIXOLON.EXE ReadFpStatus() >x.lst   ", "BIXOLON.EXE", {"ReadFpStatus()"}, "x.lst"},
    {"VISOR.BAT", "VISOR.BAT", {}, ""},
    {"\"C:\\Program Files\\Visor\\visor.exe\" REPORTES\\OPERACIONES.TXT",
     "C:\\Program Files\\Visor\\visor.exe",
     {"REPORTES\\OPERACIONES.TXT"},
     ""},
    {"FISCAL.EXE CAJA01 DOCUMENTOS\\01-00000012.FAC", "FISCAL.EXE", {"CAJA01", "DOCUMENTOS\\01-00000012.FAC"}, ""},
};

// GoogleTest finds this through the argument's namespace, so it must stay beside ParseCase;
// otherwise a failing case would be shown as raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << ostrel::testing::blanksSaid(c.line); }

class CommandLines : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CommandLines, SplitsProgramArgumentsAndRedirection) {
    const ParseCase& c = GetParam();
    const auto parsed = parseCommandLine(c.line);
    // This has to be an ASSERT, because the lines below dereference the command and a refused line
    // has none.
    ASSERT_TRUE(parsed.command) << c.line << ": " << parsed.error;
    EXPECT_EQ(parsed.command->program, c.program) << c.line;
    EXPECT_EQ(parsed.command->args, c.args) << c.line;
    EXPECT_EQ(parsed.command->redirect, c.redirect) << c.line;
}

INSTANTIATE_TEST_SUITE_P(CommandLineParse, CommandLines, ::testing::ValuesIn(kCommandLinesCases),
                         ostrel::testing::CaseNamer());

// Beyond the interpreter's operators, the list covers line breaks, an unclosed quote, blank lines,
// and redirections that are doubled, appending, without a target or aimed outside the working
// folder. Each refusal must also carry an error text, so a caller is never left with neither a
// command nor a reason.
TEST(CommandLineParse, RefusesWhatWouldRunSomethingElse) {
    for (const char* line :
         {"PRINT /D:LPT1 & rm -rf x ABRECAJA.TXT", "PRINT /D:LPT1;x ABRECAJA.TXT", "PRINT /D:$(x) ABRECAJA.TXT",
          "PRINT /D:`x` A.TXT", "TYPE A.TXT | MORE", "PROG < ENTRADA.TXT", "PROG %PATH%", "PROG ^& x",
          "PROG a\r\nDEL x", "PROG a\nx", "PROG > x.lst > y.lst", "PROG >> x.lst", "PROG >", "PROG > ..\\x.lst",
          "PROG > C:\\x.lst", "PROG > \\x.lst", "PROG \"abierta", "", "      "}) {
        const auto parsed = parseCommandLine(line);
        EXPECT_FALSE(parsed.command) << line;
        EXPECT_FALSE(parsed.error.empty()) << line;
    }
}

// A name checked for a command line, and what the case shows.
struct NameCase {
    const char* what;
    const char* name;
};

// The description identifies a case even where the name itself is empty or only blanks.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.what; }

class GoodPortName : public ::testing::TestWithParam<NameCase> {};

TEST_P(GoodPortName, IsAccepted) { EXPECT_TRUE(checkPortName(GetParam().name)) << GetParam().name; }

// Blanks after the name are tolerated, as in a fixed-width field, while the list of bad names
// shows that a blank inside it is not. With the C++ escapes undone, the shared printer reads
// \\CAJA1\EPSON.
INSTANTIATE_TEST_SUITE_P(CommandLineChecks, GoodPortName,
                         ::testing::Values(NameCase{"a parallel port", "LPT1"}, NameCase{"a serial port", "COM3"},
                                           NameCase{"trailing blanks", "LPT2    "},
                                           NameCase{"a shared printer", "\\\\CAJA1\\EPSON"},
                                           NameCase{"a name with a dash", "IMPRESORA_COCINA-2"}),
                         ostrel::testing::CaseNamer());

class BadPortName : public ::testing::TestWithParam<NameCase> {};

TEST_P(BadPortName, IsRefusedAndLogged) {
    // The capture must exist before the check runs, or the refusal would be logged with nobody
    // listening.
    platform::log::Capture log;
    EXPECT_FALSE(checkPortName(GetParam().name)) << GetParam().name;
    EXPECT_TRUE(log.contains("Puerto rechazado"));
}

// Tolerating blanks at the end does not make a blank name good: four blanks are refused just like
// the empty string. A dot or a colon is enough for refusal, so neither a file nor a drive can
// stand in for a port.
INSTANTIATE_TEST_SUITE_P(CommandLineChecks, BadPortName,
                         ::testing::Values(NameCase{"a second command", "LPT1 & rm -rf x"},
                                           NameCase{"a command separator", "LPT1;x"},
                                           NameCase{"a substitution", "$(x)"}, NameCase{"a blank inside", "LPT1 x"},
                                           NameCase{"nothing", ""}, NameCase{"only blanks", "    "},
                                           NameCase{"a redirection", "LPT1>x"}, NameCase{"a file name", "A.TXT"},
                                           NameCase{"a drive", "C:"}),
                         ostrel::testing::CaseNamer());

// A refused port arrives as the data held it, NUL and ESC included: the log
// file and every listener get those bytes escaped, never as they are.
TEST(CommandLineChecks, ARefusedPortIsLoggedWithItsControlBytesEscaped) {
    // The process id keeps test processes running at the same time out of each other's folder.
    // Nothing here creates the folder, so the test relies on opening the log to do it.
    const auto folder = std::filesystem::temp_directory_path() / ("ostrel-log-" + std::to_string(::getpid()));
    platform::log::openStationLog((folder / "station.log").string());
    std::string heard;
    {
        platform::log::Capture log;
        // The length 11 is essential: 4 letters, NUL, ESC, the 4 characters [2JX and DEL. Built
        // from the literal alone, the string would end at the NUL and become LPT1, which is a good
        // port name.
        EXPECT_FALSE(checkPortName(std::string("LPT1\0\x1B[2JX\x7F", 11)));
        // The text is copied out because the capture ends with this block.
        heard = log.text();
    }
    // The log is closed before the file is read, so that nothing written is still waiting in a
    // buffer.
    platform::log::closeStationLog();
    std::ifstream file(folder / "station.log", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::filesystem::remove_all(folder);
    for (const std::string& line : {heard, written}) {
        // Each control byte becomes four visible characters: the byte 1B is written as a
        // backslash, an x and the two upper-case digits 1B.
        EXPECT_NE(line.find("LPT1\\x00\\x1B[2JX\\x7F"), std::string::npos) << line;
        // Only the last newline is cut off, since it would itself count as a control byte. Any
        // earlier newline fails the check below, so the refusal must take up a single line.
        const std::string body = line.substr(0, line.rfind('\n'));
        EXPECT_TRUE(std::none_of(body.begin(), body.end(), [](char c) {
            // Where char is signed, bytes from 0x80 up are negative and would pass for control
            // bytes without the cast; accented letters in the log text would then fail the test.
            return static_cast<unsigned char>(c) < 32 || c == 127;
        })) << line;
    }
}

class GoodFileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(GoodFileName, IsAccepted) { EXPECT_TRUE(checkFileName(GetParam().name)) << GetParam().name; }

// The literal is split after \xD1 because a hex escape takes in every hex digit that follows, and
// the A of the name would become part of it.
INSTANTIATE_TEST_SUITE_P(CommandLineChecks, GoodFileName,
                         ::testing::Values(NameCase{"in the working folder", "ABRECAJA.TXT"},
                                           NameCase{"in a folder", "DOCUMENTOS\\01-00000012.TXT"},
                                           NameCase{"trailing blanks", "COMANDAS\\01-02-00000003.TXT  "},
                                           NameCase{"a byte beyond ascii", "DOCUMENTOS\\M\xD1"
                                                                           "A-12345678.PRE"}),
                         ostrel::testing::CaseNamer());

class BadFileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(BadFileName, IsRefusedAndLogged) {
    platform::log::Capture log;
    EXPECT_FALSE(checkFileName(GetParam().name)) << GetParam().name;
    EXPECT_TRUE(log.contains("Archivo rechazado"));
}

// Climbing is refused in the middle of a name as well as at its start: DOCUMENTOS\..\..\x goes
// down one folder and up two, ending above the working folder. Only the backslash separates
// folders, so A/B.TXT is refused although DOCUMENTOS\01-00000012.TXT is accepted.
INSTANTIATE_TEST_SUITE_P(CommandLineChecks, BadFileName,
                         ::testing::Values(NameCase{"climbing out", "..\\x.TXT"},
                                           NameCase{"climbing out of a folder", "DOCUMENTOS\\..\\..\\x"},
                                           NameCase{"a rooted name", "\\x.TXT"}, NameCase{"a drive", "C:\\x.TXT"},
                                           NameCase{"a blank inside", "A B.TXT"},
                                           NameCase{"a second command", "A&B.TXT"},
                                           NameCase{"a command separator", "A;B"},
                                           NameCase{"a substitution", "$(x).TXT"}, NameCase{"a slash", "A/B.TXT"},
                                           NameCase{"nothing", ""}),
                         ostrel::testing::CaseNamer());

}  // namespace
