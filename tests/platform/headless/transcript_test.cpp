// Transcript lines as outside checks read them: escapes, trailing blanks,
// Windows-1252 back to UTF-8, and password boxes shown as stars.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/headless/transcript.h"

namespace platform::script {
namespace {

// The event calls write nothing but to the stream given to the constructor, so one exact string
// checks wording, order and line ends together. Trailing blanks go from title, text and command.
TEST(Transcript, WritesOneLinePerEvent) {
    std::ostringstream out;
    Transcript t(out);
    t.formOpened("FRMACCESO");
    // The text's first byte stands in a literal of its own, since a hex escape would also take in
    // the D and e of "Desea". The CR LF pair comes out as one \n escape and the backslash doubled.
    t.message(292, "QV - frmAcceso   ",
              "\xBF"
              "Desea salir?\r\nC:\\OSTREL   ",
              7);
    t.command(false, "PRINT /D:LPT1 ABRECAJA.TXT      ");
    t.command(true, "VISOR.BAT");
    t.logLine("frmAcceso.btnAceptar_Click: imagen no encontrada");
    t.formClosed("FRMACCESO");
    EXPECT_EQ(out.str(), "open FRMACCESO\n"
                         "message style=292 title=\"QV - frmAcceso\" text=\"¿Desea salir?\\nC:\\\\OSTREL\" answer=7\n"
                         "command start \"PRINT /D:LPT1 ABRECAJA.TXT\"\n"
                         "command wait \"VISOR.BAT\"\n"
                         "log frmAcceso.btnAceptar_Click: imagen no encontrada\n"
                         "close FRMACCESO\n");
}

TEST(Transcript, ControlBytesAreWrittenEscaped) {
    std::ostringstream out;
    Transcript t(out);
    // The length is given because the text holds a zero byte: 13 characters and 3 control bytes
    // make 16.
    t.command(false, std::string("ABRECAJA.BAT \x1B\0\x07", 16));
    // A CR without LF is written \x0D.
    t.message(0, "QV", "A\rB\tC", 1);
    EXPECT_EQ(out.str(), "command start \"ABRECAJA.BAT \\x1B\\x00\\x07\"\n"
                         "message style=0 title=\"QV\" text=\"A\\x0DB\\x09C\" answer=1\n");
}

TEST(Transcript, PasswordBoxesShowStarsOnly) {
    // Six characters give four stars: trailing blanks are not counted.
    EXPECT_EQ(quoteShown("1234  ", true), "\"****\"");
    EXPECT_EQ(quoteShown("", true), "\"\"");
    EXPECT_EQ(quoteShown("Ma\xF1\x61na", false), "\"Mañana\"");
}

}  // namespace
}  // namespace platform::script
