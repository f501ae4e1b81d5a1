// Command lines: the interpreter grammar as the system writes it, and the
// refusal of anything that would make an interpreter run something else.
#include "platform/run/command_line.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"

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

TEST(CommandLineParse, SplitsProgramArgumentsAndRedirection) {
    const ParseCase cases[] = {
        {"PRINT /D:LPT1 ABRECAJA.TXT          ", "PRINT", {"/D:LPT1", "ABRECAJA.TXT"}, ""},
        {"BIXOLON.EXE SendCmd(I0X) > x.lst", "BIXOLON.EXE", {"SendCmd(I0X)"}, "x.lst"},
        {"BIXOLON.EXE    SendFileCmd(DOCUMENTOS\\01-00000012.FAC)>x.lst",
         "BIXOLON.EXE", {"SendFileCmd(DOCUMENTOS\\01-00000012.FAC)"}, "x.lst"},
        {"BIXOLON.EXE ReadFpStatus() >x.lst   ", "BIXOLON.EXE", {"ReadFpStatus()"}, "x.lst"},
        {"VISOR.BAT", "VISOR.BAT", {}, ""},
        {"\"C:\\Program Files\\Visor\\visor.exe\" REPORTES\\OPERACIONES.TXT",
         "C:\\Program Files\\Visor\\visor.exe", {"REPORTES\\OPERACIONES.TXT"}, ""},
        {"FISCAL.EXE CAJA01 DOCUMENTOS\\01-00000012.FAC", "FISCAL.EXE", {"CAJA01", "DOCUMENTOS\\01-00000012.FAC"}, ""},
    };
    for (const auto& c : cases) {
        const auto parsed = parseCommandLine(c.line);
        ASSERT_TRUE(parsed.command) << c.line << ": " << parsed.error;
        EXPECT_EQ(parsed.command->program, c.program) << c.line;
        EXPECT_EQ(parsed.command->args, c.args) << c.line;
        EXPECT_EQ(parsed.command->redirect, c.redirect) << c.line;
    }
}

TEST(CommandLineParse, RefusesWhatWouldRunSomethingElse) {
    for (const char* line : {"PRINT /D:LPT1 & rm -rf x ABRECAJA.TXT", "PRINT /D:LPT1;x ABRECAJA.TXT",
                             "PRINT /D:$(x) ABRECAJA.TXT", "PRINT /D:`x` A.TXT", "TYPE A.TXT | MORE",
                             "PROG < ENTRADA.TXT", "PROG %PATH%", "PROG ^& x", "PROG a\r\nDEL x",
                             "PROG a\nx", "PROG > x.lst > y.lst", "PROG >> x.lst", "PROG >",
                             "PROG > ..\\x.lst", "PROG > C:\\x.lst", "PROG > \\x.lst", "PROG \"abierta",
                             "", "      "}) {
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

TEST(CommandLineChecks, FileNames) {
    for (const char* good : {"ABRECAJA.TXT", "DOCUMENTOS\\01-00000012.TXT", "COMANDAS\\01-02-00000003.TXT  ",
                             "DOCUMENTOS\\M\xD1" "A-12345678.PRE"})
        EXPECT_TRUE(checkFileName(good)) << good;
    platform::log::Capture log;
    for (const char* bad : {"..\\x.TXT", "DOCUMENTOS\\..\\..\\x", "\\x.TXT", "C:\\x.TXT", "A B.TXT",
                            "A&B.TXT", "A;B", "$(x).TXT", "A/B.TXT", ""})
        EXPECT_FALSE(checkFileName(bad)) << bad;
    EXPECT_TRUE(log.contains("Archivo rechazado"));
}

}  // namespace
