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

struct ParseCase {
    const char* line;
    const char* program;
    std::vector<std::string> args;
    const char* redirect;
};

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

void PrintTo(const ParseCase& c, std::ostream* os) { *os << ostrel::testing::blanksSaid(c.line); }

class CommandLines : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CommandLines, SplitsProgramArgumentsAndRedirection) {
    const ParseCase& c = GetParam();
    const auto parsed = parseCommandLine(c.line);
    ASSERT_TRUE(parsed.command) << c.line << ": " << parsed.error;
    EXPECT_EQ(parsed.command->program, c.program) << c.line;
    EXPECT_EQ(parsed.command->args, c.args) << c.line;
    EXPECT_EQ(parsed.command->redirect, c.redirect) << c.line;
}

INSTANTIATE_TEST_SUITE_P(CommandLineParse, CommandLines, ::testing::ValuesIn(kCommandLinesCases),
                         ostrel::testing::CaseNamer());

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

TEST(CommandLineChecks, PortNames) {
    for (const char* good : {"LPT1", "COM3", "LPT2    ", "\\\\CAJA1\\EPSON", "IMPRESORA_COCINA-2"})
        EXPECT_TRUE(checkPortName(good)) << good;
    platform::log::Capture log;
    for (const char* bad : {"LPT1 & rm -rf x", "LPT1;x", "$(x)", "LPT1 x", "", "    ", "LPT1>x", "A.TXT", "C:"})
        EXPECT_FALSE(checkPortName(bad)) << bad;
    EXPECT_TRUE(log.contains("Puerto rechazado"));
}

// A refused port arrives as the data held it, NUL and ESC included: the log
// file and every listener get those bytes escaped, never as they are.
TEST(CommandLineChecks, ARefusedPortIsLoggedWithItsControlBytesEscaped) {
    const auto folder = std::filesystem::temp_directory_path() / ("ostrel-log-" + std::to_string(::getpid()));
    platform::log::openStationLog((folder / "station.log").string());
    std::string heard;
    {
        platform::log::Capture log;
        EXPECT_FALSE(checkPortName(std::string("LPT1\0\x1B[2JX\x7F", 11)));
        heard = log.text();
    }
    platform::log::closeStationLog();
    std::ifstream file(folder / "station.log", std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::filesystem::remove_all(folder);
    for (const std::string& line : {heard, written}) {
        EXPECT_NE(line.find("LPT1\\x00\\x1B[2JX\\x7F"), std::string::npos) << line;
        const std::string body = line.substr(0, line.rfind('\n'));
        EXPECT_TRUE(std::none_of(body.begin(), body.end(), [](char c) {
            return static_cast<unsigned char>(c) < 32 || c == 127;
        })) << line;
    }
}

TEST(CommandLineChecks, FileNames) {
    for (const char* good : {"ABRECAJA.TXT", "DOCUMENTOS\\01-00000012.TXT", "COMANDAS\\01-02-00000003.TXT  ",
                             "DOCUMENTOS\\M\xD1"
                             "A-12345678.PRE"})
        EXPECT_TRUE(checkFileName(good)) << good;
    platform::log::Capture log;
    for (const char* bad : {"..\\x.TXT", "DOCUMENTOS\\..\\..\\x", "\\x.TXT", "C:\\x.TXT", "A B.TXT", "A&B.TXT", "A;B",
                            "$(x).TXT", "A/B.TXT", ""})
        EXPECT_FALSE(checkFileName(bad)) << bad;
    EXPECT_TRUE(log.contains("Archivo rechazado"));
}

}  // namespace
