// The script reader: TEXT rules, comments, every verb's arguments, and the
// lines it refuses (with the line number in the message).
#include <gtest/gtest.h>

#include <ostream>

#include "platform/headless/parser.h"
#include "tests/support/case_name.h"

namespace platform::script {
namespace {

// Parses a source that must hold exactly one script line. A function that returns a value cannot
// use ASSERT_EQ, so the check is not fatal and an empty result falls back to a default Line
// instead of calling front() on an empty vector.
Line only(std::string_view source) {
    Script s = parseScript(source);
    EXPECT_EQ(s.lines.size(), 1u) << source;
    return s.lines.empty() ? Line{} : s.lines.front();
}

TEST(ScriptParser, SkipsCommentsAndBlankLinesAndNumbersTheRest) {
    Script s = parseScript(
        "# a user logs in\n\n   # indented comment\r\nclick btnAceptar\r\n  \t\nexpect-message Mesa # 4\n");
    ASSERT_EQ(s.lines.size(), 2u);
    EXPECT_EQ(s.lines[0].number, 4);
    EXPECT_EQ(s.lines[0].control.name, "btnAceptar");
    EXPECT_EQ(s.lines[1].number, 6);
    EXPECT_EQ(s.lines[1].text, "Mesa # 4");
    // The final newline does not start a seventh line.
    EXPECT_EQ(s.lastLine, 6);
}

TEST(ScriptParser, ExpectFormTakesOneNameOnly) {
    // A # after the arguments opens no comment, so the words behind the form name are refused as
    // extra.
    EXPECT_THROW(parseScript("expect-form frmVr # trailing words"), ParseError);
}

// The script line is UTF-8, while the expected text holds the Windows-1252 bytes the parser should
// produce. It is a std::string so that comparison goes by content, not by pointer.
struct TextCase {
    const char* name;
    const char* line;
    std::string text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class TextRules : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextRules, TakesTheRestOfTheLine) { EXPECT_EQ(only(GetParam().line).text, GetParam().text); }

// C++ escapes come off first, so "\\n" here is a backslash and an n in the script, which the
// parser turns into CR LF. A doubled backslash becomes one, and one before any other letter, as in
// C:\DATA, stays. Bare text loses its outer blanks but keeps inner ones, and a quote without a
// partner is plain text. Letters outside ASCII shrink to one byte: á becomes E1 and € becomes 80.
INSTANTIATE_TEST_SUITE_P(
    ScriptParser, TextRules,
    ::testing::Values(TextCase{"BareIsTrimmed", "type txtCant    10   ", "10"},
                      TextCase{"QuotedIsExact", "type txtCant \"  10 \"", "  10 "},
                      TextCase{"InnerBlanksKept", "expect-message Clave   inválida", "Clave   inv\xE1lida"},
                      TextCase{"NewlineIsCrLf", "expect-caption lblTotal Total\\nBs.", "Total\r\nBs."},
                      TextCase{"BackslashEscape", "expect-text txtRuta \"C:\\\\DATA\\\\\"", "C:\\DATA\\"},
                      TextCase{"OtherBackslashStays", "expect-text txtRuta C:\\DATA", "C:\\DATA"},
                      TextCase{"LoneQuoteIsBare", "type txtNota \"", "\""},
                      TextCase{"EmptyQuoted", "expect-text txtCant \"\"", ""},
                      TextCase{"EmptyBare", "expect-text txtCant", ""},
                      TextCase{"CellTextAfterRowAndColumn", "expect-cell lvwPedido 2 3  1.250,00 ", "1.250,00"},
                      TextCase{"EuroSign", "pick cboMoneda €", "\x80"}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(ScriptParser, ReadsEveryVerbsArguments) {
    // The index in parentheses is split from the name, and display() must join them again in the
    // same form.
    Line l = only("click cmdTecla(10)");
    EXPECT_EQ(l.control.name, "cmdTecla");
    EXPECT_EQ(l.control.index, 10);
    EXPECT_EQ(l.control.display(), "cmdTecla(10)");

    l = only("dblclick lvwMesas 3");
    EXPECT_EQ(l.verb, Verb::DblClick);
    EXPECT_EQ(l.row, 3);

    l = only("sort lvwMesas 2");
    EXPECT_EQ(l.column, 2);

    // Row comes before column, and the rest of the line is the text, so the final 1 belongs to
    // "Mesa 1".
    l = only("expect-cell lvwMesas 4 2 Mesa 1");
    EXPECT_EQ(l.row, 4);
    EXPECT_EQ(l.column, 2);
    EXPECT_EQ(l.text, "Mesa 1");

    l = only("expect-enabled btnAceptar no");
    EXPECT_FALSE(l.yes);
    l = only("expect-visible btnAceptar yes");
    EXPECT_TRUE(l.yes);

    l = only("expect-color lblEstado #FF8000");
    EXPECT_EQ(l.rgb, 0xFF8000u);

    // Zero is valid as a count of rows, although a row number has to start at 1.
    l = only("expect-rows lvwMesas 0");
    EXPECT_EQ(l.count, 0);

    l = only("answer yes");
    EXPECT_EQ(l.answer, Answer::Yes);

    // Without a number the wait defaults to 5000 milliseconds. A path containing a blank needs
    // quotes, or its second word would be read as the limit.
    l = only("wait-file DOCUMENTOS/01-1.FAC");
    EXPECT_EQ(l.name, "DOCUMENTOS/01-1.FAC");
    EXPECT_EQ(l.count, 5000);
    l = only("wait-file \"spool/LPT 1\" 250");
    EXPECT_EQ(l.name, "spool/LPT 1");
    EXPECT_EQ(l.count, 250);

    l = only("sleep 1500");
    EXPECT_EQ(l.count, 1500);

    l = only("snapshot shots/acceso.png");
    EXPECT_EQ(l.name, "shots/acceso.png");

    l = only("close-window");
    EXPECT_EQ(l.verb, Verb::CloseWindow);
}

TEST(ScriptParser, ReadsClockSettings) {
    // 2024 is a leap year, so 29 February is accepted here; BadDate below has the same day in 2023
    // refused. The last two digits of the time are hundredths of a second.
    Line l = only("clock 20240229 23595999");
    EXPECT_FALSE(l.clock.fail);
    EXPECT_EQ(l.clock.year, 2024);
    EXPECT_EQ(l.clock.month, 2);
    EXPECT_EQ(l.clock.day, 29);
    EXPECT_EQ(l.clock.hour, 23);
    EXPECT_EQ(l.clock.minute, 59);
    EXPECT_EQ(l.clock.second, 59);
    EXPECT_EQ(l.clock.hundredths, 99);
    // The word fail stands in place of the date and needs no time after it.
    EXPECT_TRUE(only("clock fail").clock.fail);
}

using Code = forms::Key::Code;

// Fields that do not apply to a key are expected to be 0: fn outside function keys, ch outside
// characters. The character is a Windows-1252 byte, so ñ is 0xF1.
struct KeyCase {
    const char* written;
    Code code;
    int fn;
    unsigned char ch;
    bool shift, ctrl, alt;
};

// A plus sign alone is a character, not a separator between modifier and key. The blank has to be
// quoted, because outer blanks are trimmed from a bare argument.
const KeyCase kKeyNamesCases[] = {
    {"Enter", Code::Enter, 0, 0, false, false, false},
    {"Esc", Code::Esc, 0, 0, false, false, false},
    {"Tab", Code::Tab, 0, 0, false, false, false},
    {"Shift+Tab", Code::Tab, 0, 0, true, false, false},
    {"Backspace", Code::Backspace, 0, 0, false, false, false},
    {"Up", Code::Up, 0, 0, false, false, false},
    {"Down", Code::Down, 0, 0, false, false, false},
    {"F1", Code::Function, 1, 0, false, false, false},
    {"F12", Code::Function, 12, 0, false, false, false},
    {"Ctrl+F7", Code::Function, 7, 0, false, true, false},
    {"Ctrl+Shift+F11", Code::Function, 11, 0, true, true, false},
    {"Alt+S", Code::Character, 0, 'S', false, false, true},
    {"+", Code::Character, 0, '+', false, false, false},
    {"9", Code::Character, 0, '9', false, false, false},
    {"\" \"", Code::Character, 0, ' ', false, false, false},
    {"ñ", Code::Character, 0, 0xF1, false, false, false},
};

// The three spellings that would be hard to read in a test listing are printed as words; the rest
// appear as written.
void PrintTo(const KeyCase& c, std::ostream* os) {
    const std::string_view written = c.written;
    *os << (written == "+" ? "plus" : written == "\" \"" ? "quoted blank" : written == "ñ" ? "n tilde" : written);
}

class KeyNames : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyNames, AreReadAndWrittenBack) {
    const KeyCase& c = GetParam();
    Line l = only(std::string("key ") + c.written);
    EXPECT_EQ(l.key.code, c.code);
    EXPECT_EQ(l.key.function, c.fn);
    EXPECT_EQ(l.key.character, c.ch);
    EXPECT_EQ(l.key.shift, c.shift);
    EXPECT_EQ(l.key.ctrl, c.ctrl);
    EXPECT_EQ(l.key.alt, c.alt);
    // Named keys and Alt combinations must come back from keyName() exactly as they were written.
    // Plain characters are checked for reading only.
    if (c.code != Code::Character || c.alt) {
        EXPECT_EQ(forms::keyName(l.key), c.written);
    }
}

INSTANTIATE_TEST_SUITE_P(ScriptParser, KeyNames, ::testing::ValuesIn(kKeyNamesCases), ostrel::testing::CaseNamer());

// The line number is stored apart from the message because ParseError offers it through line() as
// well as inside what().
struct BadCase {
    const char* name;
    const char* source;
    int line;
    const char* message;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class RefusedLines : public ::testing::TestWithParam<BadCase> {};

TEST_P(RefusedLines, FailWithTheLineAndWhatWasExpected) {
    try {
        parseScript(GetParam().source);
        // Reached only when parsing succeeds, so an accepted line fails the test instead of
        // passing without any check.
        FAIL() << "parsed";
    } catch (const ParseError& e) {
        EXPECT_EQ(e.line(), GetParam().line);
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

// Messages separate a wrong shape from a wrong value: "1000" is too short for HHMMSScc, while
// "24000000" has eight digits but no valid hour. The 20 digits given to sleep exceed 64 bits and
// must be refused, not wrapped. An unclosed quote is an error in a path, unlike in a text.
// Shift+F3 is refused although Ctrl+Shift+F11 is read.
INSTANTIATE_TEST_SUITE_P(
    ScriptParser, RefusedLines,
    ::testing::Values(
        BadCase{"UnknownVerb", "click a\nclik btnAceptar", 2, "line 2: expected a verb, found \"clik\""},
        BadCase{"OutsideWindows1252", "\nexpect-message 日本", 2,
                "line 2: expected text in Windows-1252, found a character outside it"},
        BadCase{"MissingControl", "click", 1, "line 1: expected a control name, found nothing"},
        BadCase{"BadControlName", "click 9btn", 1, "line 1: expected a control name, found \"9btn\""},
        BadCase{"ZeroIndex", "click cmdTecla(0)", 1,
                "line 1: expected an element index of 1 or more, found \"cmdTecla(0)\""},
        BadCase{"UnclosedIndex", "click cmdTecla(3", 1,
                "line 1: expected a control name with an index in parentheses, found \"cmdTecla(3\""},
        BadCase{"ExtraWords", "click btnAceptar now", 1, "line 1: expected the end of the line, found \"now\""},
        BadCase{"RowZero", "choose lvwMesas 0", 1, "line 1: expected a row number of 1 or more, found \"0\""},
        BadCase{"RowNotNumber", "dblclick lvwMesas x", 1, "line 1: expected a row number of 1 or more, found \"x\""},
        BadCase{"TypeNothing", "type txtClave   ", 1, "line 1: expected a text to type, found nothing"},
        BadCase{"UnknownKey", "key Shift+F3", 1,
                "line 1: expected a key (Enter, Esc, Tab, Shift+Tab, Backspace, Up, Down, F1..F12, Ctrl+Fn, "
                "Ctrl+Shift+Fn, Alt+letter or one character), found \"Shift+F3\""},
        BadCase{"F13", "key F13", 1,
                "line 1: expected a key (Enter, Esc, Tab, Shift+Tab, Backspace, Up, Down, F1..F12, Ctrl+Fn, "
                "Ctrl+Shift+Fn, Alt+letter or one character), found \"F13\""},
        BadCase{"BadAnswer", "answer cancel", 1, "line 1: expected ok, yes or no, found \"cancel\""},
        BadCase{"BadYesNo", "expect-enabled btnA true", 1, "line 1: expected yes or no, found \"true\""},
        BadCase{"BadColour", "expect-color lblA #12345G", 1, "line 1: expected a colour #RRGGBB, found \"#12345G\""},
        BadCase{"BadDate", "clock 20230229 10000000", 1, "line 1: expected a valid date YYYYMMDD, found \"20230229\""},
        BadCase{"BadTime", "clock 20230228 24000000", 1, "line 1: expected a valid time HHMMSScc, found \"24000000\""},
        BadCase{"ShortTime", "clock 20230228 1000", 1, "line 1: expected a time HHMMSScc, found \"1000\""},
        BadCase{"ClockNothing", "clock", 1, "line 1: expected a date YYYYMMDD or fail, found nothing"},
        BadCase{"SnapshotNotPng", "snapshot acceso.bmp", 1,
                "line 1: expected a picture file FILE.png, found \"acceso.bmp\""},
        BadCase{"SleepTooLong", "sleep 99999999999999999999", 1,
                "line 1: expected milliseconds, found \"99999999999999999999\""},
        BadCase{"UnclosedPath", "expect-file \"a b", 1,
                "line 1: expected a file path with its closing quote, found \"\"a b\""},
        BadCase{"CloseWindowArgs", "close-window frmVr", 1, "line 1: expected the end of the line, found \"frmVr\""}),
    [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace platform::script
