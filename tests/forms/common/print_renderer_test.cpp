// The template renderer as tables of cases: a row per marker rule (values,
// headings, offset, template line, expected rendered text), then the copy
// writer, the page and the template files over a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "forms/common/printing/print_bolivares.h"
#include "forms/common/printing/print_command.h"
#include "forms/common/printing/print_conversions.h"
#include "forms/common/printing/print_copy.h"
#include "forms/common/printing/print_renderer.h"
#include "forms/common/printing/print_script.h"
#include "forms/common/printing/print_templates.h"
#include "platform/paths/paths.h"
#include "platform/values/mask.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_workdir.h"

namespace {

using namespace forms::common;
using platform::values::Decimal;

struct Value {
    std::string text;
    bool literal = false;
};

struct RenderCase {
    const char* name;
    std::map<int, Value> values;
    std::string line;
    std::string expected;  // the rendered line up to its last non-blank
    int offset = 0;
    std::map<int, std::string> headings = {};
    const ControlCodes* codes = &documentCodes();
};

std::string rendered(const RenderCase& c, int entries = 1200) {
    ValueTable values(entries, 50);
    for (const auto& [n, v] : c.values) v.literal ? values.setLiteral(n, v.text) : values.set(n, v.text);
    PrinterHeadings headings = blankHeadings();
    for (const auto& [n, text] : c.headings) headings[static_cast<std::size_t>(n - 1)] = text;
    const RenderContext context{values, *c.codes, headings};
    const std::string work = renderLine(c.line, context, c.offset);
    const auto last = work.find_last_not_of(' ');
    return last == std::string::npos ? "" : work.substr(0, last + 1);
}

const std::string k14 = "      1,234.50";  // an amount edited into its entry's first 14

const RenderCase kMarkerCases[] = {
    {"A pads to its width", {{1, {"CAJA 01"}}}, "@001A10|", "CAJA 01   |"},
    {"A cuts to its width", {{1, {"HAMBURGUESA"}}}, "X@001A05Y", "XHAMBUY"},
    {"N takes the last W of 14", {{2, {k14}}}, "@002N06", "234.50"},
    {"N leaves out the sign position", {{2, {k14 + "-"}}}, "@002N14|", k14 + "|"},
    {"N above 14 pads on the left", {{2, {k14}}}, "@002N16.", "  " + k14 + "."},
    {"free form to the last non-blank", {{3, {"ABC"}}}, "@003X", "ABCX"},
    {"free form reads on into the next entries",
     {{1, {"CAFE"}}, {2, {"TE"}}},
     "@001!",
     "CAFE" + std::string(46, ' ') + "TE!"},
    {"free form of a blank value is one blank", {}, "<@003>", "< >"},
    {"offset picks the item's entry", {{25, {"XY"}}}, "@005A05", "XY", 20},
    {"items past field 999 print their own", {{1015, {"ITEM 92"}}}, "@105A07", "ITEM 92", 910},
    {"past the table prints blanks", {}, "<@105A03>", "<   >", 1200},
    {"field 000 prints blanks", {}, "<@000A02>", "<  >"},
    {"not three digits stays text", {}, "@12B and @A01A10", "@12B and @A01A10"},
    {"a bad width stays text", {{1, {"X"}}}, "@001A1x", "@001A1x"},
    {"a blank width counts 0", {{1, {"ABC"}}}, "[@001A 2]", "[AB]"},
    {"width 0 removes the marker", {{1, {"ABC"}}}, "[@001A00]", "[]"},
    {"B and O never print: the line is cut", {{1, {"ABC"}}}, "KEEP@001B03 LOST", "KEEP"},
    {"O is cut too", {{2, {k14}}}, "KEEP@002O06 LOST", "KEEP"},
    {"a rescanned value expands again", {{1, {"REF @010A05"}}, {10, {"12345678"}}}, "@001A12", "REF 12345"},
    {"a value's first character is not a marker", {{1, {"@010A05"}}, {10, {"12345"}}}, "@001A07", "@010A05"},
    {"a literal value is not scanned",
     {{1, {"NAME @010A05 |001", true}}, {10, {"12345678"}}},
     "@001A17",
     "NAME @010A05 |001",
     0,
     {{1, "027 033 016"}}},
    {"a literal value prints control bytes as blanks", {{1, {std::string("A\r\nB\x1b"), true}}}, "@001A05|", "A  B |"},
    {"heading codes replace the marker", {}, "|003TEXT", "\x1b!\x10TEXT", 0, {{3, "027 033 016"}}},
    {"a code outside the list is byte 0", {}, "|002X", std::string("\x1b\0X", 3), 0, {{2, "027 065"}}},
    {"the order screen has no 29", {}, "|001X", std::string("\0X", 2), 0, {{1, "029"}}, &orderScreenCodes()},
    {"the document form has 29", {}, "|001X", "\x1dX", 0, {{1, "029"}}},
    {"heading 013 stays", {}, "|013|000", "|013|000", 0, {{1, "027"}}},
    {"a blank heading stays", {}, "|002X", "|002X", 0, {{1, "027"}}},
    {"groups stop at a blank group", {}, "|001X", "\x1bX", 0, {{1, "027     033"}}},
    {"a group that is not digits is skipped", {}, "|001X", "\x1b!X", 0, {{1, "027 ABC 033"}}},
};

void PrintTo(const RenderCase& c, std::ostream* os) { *os << c.name; }

class RendererMarkers : public ::testing::TestWithParam<RenderCase> {};

TEST_P(RendererMarkers, AsTheTemplatesUseThem) {
    const RenderCase& c = GetParam();
    EXPECT_EQ(rendered(c), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Renderer, RendererMarkers, ::testing::ValuesIn(kMarkerCases), ostrel::testing::CaseNamer());

TEST(Renderer, LinesStopAtTheirLengthAndHeadingsMayPushPastIt) {
    // A field marker cuts what would pass position 200.
    const std::string tail = std::string(180, '.') + "@001A10" + "ZZZZZZZZZZ";
    const RenderCase cut{"cut", {{1, {"0123456789"}}}, tail, std::string(180, '.') + "0123456789ZZZZZZZZZZ"};
    EXPECT_EQ(rendered(cut).size(), 200u);
    // A heading of ten codes makes the line six longer.
    const RenderCase push{"push", {}, "|001" + std::string(196, 'x'),
                          "",     0,  {{1, "027 027 027 027 027 027 027 027 027 027"}}};
    const std::string pushed = rendered(push);
    EXPECT_EQ(pushed.size(), 206u);
    EXPECT_EQ(pushed.substr(0, 10), std::string(10, '\x1b'));
}

TEST(LineWriters, TrimmedOrFixed) {
    EXPECT_EQ(outputLine("AB  " + std::string(300, ' '), LineForm::Trimmed), "AB");
    EXPECT_EQ(outputLine(std::string(320, ' '), LineForm::Trimmed), " ");
    EXPECT_EQ(outputLine(std::string(249, ' ') + "X" + std::string(70, 'Y'), LineForm::Trimmed).size(), 250u);
    EXPECT_EQ(outputLine("AB" + std::string(318, ' '), LineForm::Fixed250), "AB" + std::string(248, ' '));
}

// A page of three items, two pattern lines each, one blank.
TEST(CopyWriter, ItemsAdvanceOnEveryLineBannerAndFooterDrop) {
    ValueTable values(600, 50);
    values.set(1, "HEAD");
    values.set(101, "A");
    values.set(111, "B");
    values.set(121, "C");
    values.set(90, "NOSEIMPRIME");
    values.set(91, "EFECTIVO");
    const PrinterHeadings headings = blankHeadings();
    const RenderContext context{values, documentCodes(), headings};
    Templates t{{"@001A04"}, {"@101A01", "@999A01"}, {"@090A11 X", "@091A08", "NOSEIMPRIME FIXED"}};
    const Page page = assemblePage(t, {1, 3, 2, 3});
    ASSERT_EQ(page.body.size(), 6u);

    std::vector<std::string> plain;
    writeCopy(page, context, {LineForm::Trimmed, false, false}, plain);
    EXPECT_EQ(plain, (std::vector<std::string>{"HEAD", "A", " ", "B", " ", "C", " ", "NOSEIMPRIME X", "EFECTIVO",
                                               "NOSEIMPRIME FIXED"}));

    std::vector<std::string> document;
    writeCopy(page, context, {LineForm::Trimmed, true, true}, document);
    EXPECT_EQ(document.front(), returnBanner(documentCodes()));
    EXPECT_EQ(document.back(), "EFECTIVO");
    EXPECT_EQ(document.size(), plain.size() - 2);
}

struct SizesCase {
    PageSizes sizes;
    bool document, order;  // whether they fit the document job's and the order screen's tables
};

const SizesCase kSizesCases[] = {
    {{10, 3, 2, 10}, true, true},   {{0, 3, 2, 10}, false, false},    {{10, 0, 2, 10}, false, false},
    {{10, 3, 2, 0}, false, false},  {{16, 3, 2, 10}, true, false},    {{21, 3, 2, 10}, false, false},
    {{10, 3, 2, 21}, false, false}, {{10, 3, 3, 10}, false, false},   {{10, 26, 2, 10}, true, false},
    {{10, 99, 2, 10}, true, false}, {{10, 100, 1, 10}, false, false}, {{10, 50, 1, 20}, true, true},
};

void PrintTo(const SizesCase& c, std::ostream* os) {
    *os << "header " << c.sizes.headerLines << " items " << c.sizes.items << " of " << c.sizes.linesPerItem
        << " footer " << c.sizes.footerLines;
}

class PageSizesFit : public ::testing::TestWithParam<SizesCase> {};

TEST_P(PageSizesFit, TheJobsTables) {
    const PageCapacity documentJob{20, 20, 2, 99, 200};
    const PageCapacity orderScreen{15, 20, 2, 99, 50};
    const SizesCase& c = GetParam();
    EXPECT_EQ(sizesFit(c.sizes, documentJob), c.document) << c.sizes.headerLines << "/" << c.sizes.items;
    EXPECT_EQ(sizesFit(c.sizes, orderScreen), c.order) << c.sizes.headerLines << "/" << c.sizes.items;
}

INSTANTIATE_TEST_SUITE_P(Page, PageSizesFit, ::testing::ValuesIn(kSizesCases), ostrel::testing::CaseNamer());

TEST(TemplateFiles, SectionsKeepTheirLimitsAndAMissingFileIsNamed) {
    ostrel::testing::TempWorkdir work;
    const auto paths = platform::data::StationPaths::make(work.path(), work.station());
    std::filesystem::create_directories(work.path() / "DATA");
    auto write = [&](const char* name, int lines, std::size_t width = 10) {
        std::ofstream out(work.path() / "DATA" / name, std::ios::binary);
        for (int i = 1; i <= lines; ++i) out << std::string(width, static_cast<char>('A' + i % 26)) << "\r\n";
    };
    write("ENCABEZAD03.TXT", 25, 90);
    write("RENGLONES03.TXT", 3);
    write("PIEPAGINA03.TXT", 1);
    const auto load = loadTemplates(paths, "03");
    ASSERT_TRUE(load);
    EXPECT_EQ(load.templates.header.size(), 20u);
    EXPECT_EQ(load.templates.header[0], std::string(80, 'B'));
    EXPECT_EQ(load.templates.item.size(), 2u);
    EXPECT_EQ(loadTemplates(paths, "03", {21, 2, 20}).templates.header.size(), 21u);
    // A footer of one line asked for three prints two blank lines.
    const Page page = assemblePage(load.templates, {2, 1, 2, 3});
    EXPECT_EQ(page.footer[2], std::string(80, ' '));

    std::filesystem::remove(work.path() / "DATA" / "RENGLONES03.TXT");
    const auto missing = loadTemplates(paths, "03");
    EXPECT_FALSE(missing);
    EXPECT_EQ(templateMessage(missing), "Formato DATA\\RENGLONES03.TXT no existe o está dañado!");
}

struct PatternCase {
    const char* value;
    const char* pattern;
    std::string expected;
};

const PatternCase kPatternCases[] = {
    {"1234567.5", "ZZZ,ZZZ,ZZ9.99-", "  1,234,567.50 "},
    {"-0.5", "ZZZ,ZZZ,ZZ9.99-", "          0.50-"},
    {"1234567890.12", "ZZZ,ZZZ,ZZ9.99-", "234,567,890.12 "},
    {"16", "ZZZ,ZZZ,ZZ9.99-", "         16.00 "},
    {"10", "ZZ,ZZZ,ZZZ,ZZZ-", "            10 "},
    {"1.5", "ZZ,ZZZ,ZZ9.999-", "         1.500 "},
    {"1234.5", "ZZ,ZZZ,ZZ9.99-", "     1,234.50 "},
    {"0.5", "ZZZ,ZZZ,ZZZ.99", "           .50"},
    {"1500", "ZZZ,ZZZ,ZZZ.99", "      1,500.00"},
    {"123", "ZZZZZZZZ", "     123"},
    {"0", "ZZZ,ZZZ,ZZ9.99-", "          0.00 "},
    {"0", "ZZ,ZZZ,ZZZ,ZZZ-", std::string(15, ' ')},
    {"-0.00", "ZZZ,ZZZ,ZZ9.99-", "          0.00 "},
    {"-5", "ZZZ,ZZZ,ZZZ.99", "          5.00"},
    {"2.999", "ZZ,ZZZ,ZZ9.99-", "         2.99 "},
    {"2.999", "ZZ,ZZZ,ZZZ,ZZZ-", "             2 "},
};

void PrintTo(const PatternCase& c, std::ostream* os) {
    *os << ostrel::testing::signsSaid(c.value) << " as " << ostrel::testing::signsSaid(c.pattern);
}

class EditPatterns : public ::testing::TestWithParam<PatternCase> {};

TEST_P(EditPatterns, TheDocumentPatternsWorkedExamples) {
    const PatternCase& c = GetParam();
    EXPECT_EQ(platform::values::editPrint(*platform::values::parseDecimal(c.value), c.pattern), c.expected)
        << c.value << " " << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(Documents, EditPatterns, ::testing::ValuesIn(kPatternCases), ostrel::testing::CaseNamer());

struct BolivarCase {
    const char* amount;
    int bsAt;  // 1-based position of "Bs", 0: nothing written
    std::string figure;
};

const BolivarCase kBolivarCases[] = {{"0", 40, "0,00"},
                                     {"1234567.89", 34, "1234567,89"},
                                     {"999999999.99", 32, "999999999,99"},
                                     {"1000000000", 0, ""},
                                     {"-5", 40, "5,00"}};

void PrintTo(const BolivarCase& c, std::ostream* os) { *os << "amount " << ostrel::testing::signsSaid(c.amount); }

class BolivarText : public ::testing::TestWithParam<BolivarCase> {};

TEST_P(BolivarText, RightAlignedAtPosition46) {
    const BolivarCase& c = GetParam();
    std::string line(46, ' ');
    EDITARBOLIVARES(*platform::values::parseDecimal(c.amount), line);
    if (c.bsAt == 0) {
        EXPECT_EQ(line, std::string(46, ' '));
    } else {
        EXPECT_EQ(line.substr(static_cast<std::size_t>(c.bsAt - 1)), "Bs " + c.figure) << c.amount;
    }
}

INSTANTIATE_TEST_SUITE_P(Amounts, BolivarText, ::testing::ValuesIn(kBolivarCases), ostrel::testing::CaseNamer());

TEST(BolivarTextExempt, NineDigitsKeepTheClosingMark) {
    // The blank after "Bs" is not written: nine digits keep the ")" of "(E)".
    std::string exempt = std::string(31, 'D') + "(E)" + std::string(12, ' ');
    EDITARBOLIVARES(*platform::values::parseDecimal("123456789"), exempt);
    EXPECT_EQ(exempt.substr(31), "Bs)123456789,00");
}

TEST(Conversions, FromTheDocumentsFactors) {
    auto d = [](const char* t) { return *platform::values::parseDecimal(t); };
    EXPECT_EQ(totalInCurrency1(d("1160.00"), d("40.00"), d("0")), d("29.00"));
    EXPECT_EQ(totalInCurrency1(d("1160.00"), d("40.00"), d("0.50")), d("29.50"));
    EXPECT_EQ(totalInCurrency2(d("100.00"), d("3.00"), d("1.50")), d("50.00"));
    EXPECT_EQ(totalInCurrency1(d("1000.00"), d("36.50"), d("0")), d("27.40"));
    EXPECT_EQ(totalInCurrency1(d("10.00"), d("40.00"), d("-1.00")), d("-0.75"));
    EXPECT_EQ(totalInCurrency1(d("10.00"), d("0"), d("1.00")), d("0"));
    EXPECT_EQ(totalInReference(d("10.00"), d("0"), d("1.00")), d("0"));
}

const std::string kCommandFile = "DOCUMENTOS\\01-00001234.TXT";

struct CommandCase {
    const char* what;
    std::string before, after;
    int width;
    std::string line;
    bool fits;
};

const CommandCase kCommandCases[] = {
    {"a command before the file", "PRINT /D:LPT1", "", 240, "PRINT /D:LPT1 " + kCommandFile, true},
    {"a command around the file", "COPY  /B", "LPT1:", 240, "COPY  /B " + kCommandFile + " LPT1:", true},
    {"nothing before the file", "", "LPT1:", 240, " " + kCommandFile + " LPT1:", false},
    {"longer than the line", std::string(120, 'A'), std::string(120, 'B'), 240, "", false},
    {"one past a narrow line", std::string(10, 'A'), std::string(83, 'B'), 120, "", false},
    {"exactly a narrow line", std::string(10, 'A'), std::string(82, 'B'), 120,
     std::string(10, 'A') + " " + kCommandFile + " " + std::string(82, 'B'), true},
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.what; }

class PrinterCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(PrinterCommand, MeasuredToTheLastNonBlankAndRefusedWhenItCannotRun) {
    const CommandCase& c = GetParam();
    const auto command = composePrinterCommand(c.before, kCommandFile, c.after, c.width);
    EXPECT_EQ(command.fits, c.fits) << c.before;
    if (c.fits) {
        EXPECT_EQ(command.line, c.line);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, PrinterCommand, ::testing::ValuesIn(kCommandCases), ostrel::testing::CaseNamer());

TEST(PrinterCommandText, MeasuredToTheLastNonBlank) {
    EXPECT_EQ(commandTextLength("COPY  /B" + std::string(112, ' ')), 8);
    EXPECT_EQ(commandTextLength(std::string(120, ' ')), 0);
}

TEST(LayoutScript, FixedPositionsQuotesKeptAndNoLineForged) {
    LayoutScript script;
    script.variable("IVA", scriptAmount(*platform::values::parseDecimal("160.00")));
    script.variable(std::string(30, 'N'), "O'HIGGINS\r\n<PRINT 'DETALLE'>");
    script.include("DocumentoNoFiscal.def");
    ASSERT_EQ(script.lines().size(), 3u);
    for (const auto& line : script.lines()) EXPECT_EQ(line.size(), 500u);
    const std::string iva = "<VAR IVA" + std::string(27, ' ') + "='" + std::string(12, ' ') + "160.00" +
                            std::string(232, ' ') + "'>" + std::string(211, ' ');
    EXPECT_EQ(script.lines()[0], iva);
    EXPECT_EQ(script.lines()[1].substr(0, 60), "<VAR " + std::string(30, 'N') + "='O'HIGGINS  <PRINT 'DETA");
    EXPECT_EQ(script.lines()[1].substr(287, 2), "'>");
    EXPECT_EQ(scriptAmount(*platform::values::parseDecimal("-99999999999.99")), " 99,999,999,999.99");
    EXPECT_EQ(scriptNumber(*platform::values::parseDecimal("10")), std::string(9, ' ') + "10.00");
    EXPECT_EQ(scriptDate("20250316"), "16-03-2025");
}

}  // namespace
