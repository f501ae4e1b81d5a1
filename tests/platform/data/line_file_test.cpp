// Line files: exact bytes written in create mode (fixed widths, variable
// lengths, report spacing, CR LF), and reading into blank-padded areas.
#include "platform/data/line_file.h"

#include <array>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/text/fit.h"
#include "tests/support/temp_workdir.h"

namespace {

namespace fs = std::filesystem;
using platform::data::LineFile;
using platform::data::LineWidth;
using platform::data::Spacing;
using platform::data::StationPaths;
using platform::data::Status;

// Binary mode keeps CR LF as two bytes, so comparisons see exactly what was written. A file that
// cannot be opened gives an empty string, which then fails against any expected text.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Makes the parent folders first, since an output stream does not create them. The temporary
// stream is closed at the end of its statement, so the bytes are in the file before a test opens
// it.
void writeFile(const fs::path& p, std::string_view bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string blanks(size_t n) { return std::string(n, ' '); }

class LineFileTest : public ::testing::Test {
protected:
    // Members are built in the order declared: paths takes its folders from work, and file is
    // built from paths. Reordering them would use a member before it exists. Each test gets its
    // own set.
    ostrel::testing::TempWorkdir work;
    StationPaths paths = StationPaths::make(work.path(), work.station());
    LineFile file{paths};
};

class FixedLines : public LineFileTest, public ::testing::WithParamInterface<int> {};

// The record of 600 is longer than the widest line, 500, so every width shows both padding and
// cutting. At width 15, "AB" gets 13 blanks and the long record keeps 15 characters, each line
// followed by CR LF.
TEST_P(FixedLines, HaveTheirWidthExactly) {
    const std::string longRecord(600, 'x');
    // The enumerator's numeric value is the column count, which lets the expected text be computed
    // from it.
    const auto width = static_cast<LineWidth>(GetParam());
    const size_t w = static_cast<size_t>(width);
    ASSERT_EQ(file.openCreate("REPORTES\\FIJO.TXT"), Status::Ok);
    EXPECT_EQ(file.writeFixed("AB", width), Status::Ok);
    EXPECT_EQ(file.writeFixed(longRecord, width), Status::Ok);
    EXPECT_EQ(file.close(), Status::Ok);
    EXPECT_EQ(slurp(work.path() / "REPORTES/FIJO.TXT"), "AB" + blanks(w - 2) + "\r\n" + std::string(w, 'x') + "\r\n")
        << "width " << w;
}

INSTANTIATE_TEST_SUITE_P(LineFileTest, FixedLines, ::testing::Values(15, 40, 42, 56, 200, 250, 500),
                         [](const ::testing::TestParamInfo<int>& named) {
                             // Names each case by its width, such as Width15, so a failure shows
                             // the width instead of an index. Test names may hold only letters,
                             // digits and underscores.
                             return "Width" + std::to_string(named.param);
                         });

TEST_F(LineFileTest, ControlAndHighBytesPassUntouched) {
    // The literal is split after \x1B because E is a hex digit and would otherwise join the
    // escape. The explicit length 8 is needed because the third byte is NUL, where a plain C
    // string would end.
    const std::string record("\x1B"
                             "E\x00\x01\xE9\xD1\x0D\x80",
                             8);
    ASSERT_EQ(file.openCreate("DOCUMENTOS\\01-00000001.TXT"), Status::Ok);
    file.writeVariable(record, 8);
    // Eight bytes in a width of 15 leave 7 blanks; the NUL and the lone CR inside the record count
    // as ordinary characters.
    file.writeFixed(record, LineWidth::W15);
    file.close();
    EXPECT_EQ(slurp(work.path() / "DOCUMENTOS/01-00000001.TXT"), record + "\r\n" + record + blanks(7) + "\r\n");
}

TEST_F(LineFileTest, VariableLinesTakeTheLengthGiven) {
    ASSERT_EQ(file.openCreate("COMANDAS\\01-01-00000001.TXT"), Status::Ok);
    file.writeVariable("HAMBURGUESA   ", 11);        // trailing blanks left out by the writer
    file.writeVariable("X", 3);                      // shorter record: blank-padded
    file.writeVariable("Y", 0);                      // below 1: one character
    file.writeVariable(std::string(300, 'z'), 300);  // above 250: cut at 250
    file.close();
    EXPECT_EQ(slurp(work.path() / "COMANDAS/01-01-00000001.TXT"),
              "HAMBURGUESA\r\nX  \r\nY\r\n" + std::string(250, 'z') + "\r\n");
}

TEST_F(LineFileTest, ReportSpacingPlacesEmptyLinesBefore) {
    ASSERT_EQ(file.openCreate("REPORTES\\OPERACIONES.TXT"), Status::Ok);
    file.writeReport("TITULO", LineWidth::W42, Spacing::One);
    file.writeReport("LINEA", LineWidth::W42, Spacing::Two);
    // Spacing counts the line itself: Ten gives nine empty lines and then the record. The empty
    // lines are bare CR LF, while the empty record is still padded to 42 blanks.
    file.writeReport("", LineWidth::W42, Spacing::Ten);
    file.writeReport("FIN", LineWidth::W42, Spacing::Three);
    file.close();
    const std::string crlf = "\r\n";
    // The first CR LF ends TITULO and the second is the one empty line that Spacing::Two puts
    // before LINEA.
    std::string expected = "TITULO" + blanks(36) + crlf + crlf + "LINEA" + blanks(37) + crlf;
    for (int i = 0; i < 9; ++i) expected += crlf;
    expected += blanks(42) + crlf + crlf + crlf + "FIN" + blanks(39) + crlf;
    EXPECT_EQ(slurp(work.path() / "REPORTES/OPERACIONES.TXT"), expected);

    // The first line of a file counts its spacing from the start of the file.
    file.openCreate("REPORTES\\OTRO.TXT");
    file.writeReport("A", LineWidth::W42, Spacing::Three);
    file.close();
    EXPECT_EQ(slurp(work.path() / "REPORTES/OTRO.TXT"), crlf + crlf + "A" + blanks(41) + crlf);
}

TEST_F(LineFileTest, CreateEmptiesAnEarlierFileAndMakesMissingFolders) {
    writeFile(work.path() / "REPORTES/VIEJO.TXT", "contenido de una corrida anterior\r\n");
    ASSERT_EQ(file.openCreate("reportes\\viejo.txt"), Status::Ok);  // found whatever its case
    file.close();
    // Looked up under the original upper-case name: had a second, lower-case file been made
    // instead, the old text would still be here.
    EXPECT_EQ(fs::file_size(work.path() / "REPORTES/VIEJO.TXT"), 0u);

    ASSERT_EQ(file.openCreate("C:\\RORIRERUZIV\\VISOR.TXT"), Status::Ok);
    file.writeFixed("TOTAL", LineWidth::W40);
    file.close();
    EXPECT_EQ(fs::file_size(paths.localRoot / "RORIRERUZIV/VISOR.TXT"), 42u);
}

TEST_F(LineFileTest, ReadsLinesBlankPaddedAndCut) {
    // Ten characters longer than the area. The read after it must give the empty line, which shows
    // that the cut tail is dropped and not returned as a line of its own.
    const std::string longLine(90, 'L');
    writeFile(paths.localRoot / "rorireruziv/dedivuda.cfg",
              "CAJA POR DEFECTO: 03\r\nUSUARIO: ANA\n" + longLine + "\r\n\r\nULTIMA");
    ASSERT_EQ(file.openRead("C:\\RORIRERUZIV\\DEDIVUDA.CFG"), Status::Ok);

    std::array<char, 80> area{};
    const auto text = [&] { return std::string(area.begin(), area.end()); };
    const auto padded = [](std::string_view s) { return platform::text::fit(s, 80); };
    ASSERT_EQ(file.readLine(area), Status::Ok);
    EXPECT_EQ(text(), padded("CAJA POR DEFECTO: 03"));
    ASSERT_EQ(file.readLine(area), Status::Ok);
    EXPECT_EQ(text(), padded("USUARIO: ANA"));  // LF alone ends a line too
    ASSERT_EQ(file.readLine(area), Status::Ok);
    EXPECT_EQ(text(), std::string(80, 'L'));
    ASSERT_EQ(file.readLine(area), Status::Ok);
    // An empty line is a record of blanks with status Ok, distinct from the end of the file.
    EXPECT_EQ(text(), blanks(80));
    ASSERT_EQ(file.readLine(area), Status::Ok);
    EXPECT_EQ(text(), padded("ULTIMA"));  // last line without a line end
    EXPECT_EQ(file.readLine(area), Status::AtEnd);
    EXPECT_EQ(text(), padded("ULTIMA"));  // unchanged at the end
    EXPECT_EQ(file.status(), Status::AtEnd);
    file.close();
}

TEST_F(LineFileTest, SmallAreasCutLongLines) {
    writeFile(work.path() / "BALANZA01/PESO.TXT", "01250" + std::string(30, '9') + "\r\n");
    ASSERT_EQ(file.openRead("BALANZA01\\PESO.TXT"), Status::Ok);
    std::array<char, 20> area{};
    ASSERT_EQ(file.readLine(area), Status::Ok);
    // The 35 characters are cut to 20: the five digits and 15 nines. The area has no terminating
    // NUL, so the string is built from its bounds.
    EXPECT_EQ(std::string(area.begin(), area.end()), "01250" + std::string(15, '9'));
    // The line end closing the last line does not count as one more empty line.
    EXPECT_EQ(file.readLine(area), Status::AtEnd);
}

TEST_F(LineFileTest, FailuresGiveTheirStatus) {
    std::array<char, 40> area{};
    // Must exist before the failing open, so that the message is captured.
    platform::log::Capture log;
    EXPECT_EQ(file.openRead("C:\\IntTFHKA\\Status_Error.txt"), Status::NotPresent);
    EXPECT_EQ(statusCode(file.status()), "35");
    EXPECT_TRUE(log.contains("Status_Error.txt"));  // a failed open is logged
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(file.readLine(area), Status::ReadNotAllowed);

    EXPECT_EQ(file.openCreate("..\\FUERA.TXT"), Status::IoError);
    // Goes down one folder and up two, ending beside the work folder: a path is judged by where it
    // leads, not by how it begins.
    EXPECT_EQ(file.openRead("DATA\\..\\..\\FUERA.TXT"), Status::IoError);
    EXPECT_TRUE(log.contains("Ruta fuera de su carpeta"));
    EXPECT_FALSE(fs::exists(work.path().parent_path() / "FUERA.TXT"));

    writeFile(work.path() / "PLANTILLA.TXT", "x\r\n");
    ASSERT_EQ(file.openRead("PLANTILLA.TXT"), Status::Ok);
    EXPECT_EQ(file.writeFixed("no", LineWidth::W42), Status::WriteNotAllowed);  // read-only
    EXPECT_EQ(statusCode(file.status()), "48");
    file.close();
    // Compared after the close, so a refused write that was only buffered would show too.
    EXPECT_EQ(slurp(work.path() / "PLANTILLA.TXT"), "x\r\n");
}

}  // namespace
