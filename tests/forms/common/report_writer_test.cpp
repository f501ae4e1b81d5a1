// The report writer: the five printing masks over every worked value of the
// reports, and the bytes of a report file (42 + CR LF, advances, nothing
// before the first record, an empty report of 0 bytes, no file left by a
// report that stopped).
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "forms/common/reports/report_file.h"
#include "forms/common/reports/report_masks.h"
#include "platform/data/line_file.h"
#include "tests/support/temp_workdir.h"

namespace {

namespace fs = std::filesystem;
using forms::common::ReportFile;
using forms::common::ReportLine;
using platform::data::Spacing;
using platform::data::StationPaths;
using platform::values::Decimal;
namespace cm = forms::common;

std::string blanks(std::size_t n) { return std::string(n, ' '); }

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct MaskCase {
    const char* name;
    Decimal value;
    std::string_view mask;
    std::string expected;
};

void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }

class ReportMask : public ::testing::TestWithParam<MaskCase> {};

TEST_P(ReportMask, PrintsTheWorkedValue) {
    const auto& c = GetParam();
    EXPECT_EQ(cm::printed(c.value, c.mask), c.expected) << c.mask;
}

const std::array kMaskCases = {
    // 14: expenses and the money count.
    MaskCase{"a14_zero", {0, 2}, cm::kMaskAmount14, blanks(10) + "0.00"},
    MaskCase{"a14_half", {50, 2}, cm::kMaskAmount14, blanks(10) + "0.50"},
    MaskCase{"a14_negative_magnitude", {-3000, 2}, cm::kMaskAmount14, blanks(9) + "30.00"},
    MaskCase{"a14_thousands", {123450, 2}, cm::kMaskAmount14, blanks(6) + "1,234.50"},
    MaskCase{"a14_full", {99999999999, 2}, cm::kMaskAmount14, "999,999,999.99"},
    MaskCase{"a14_count_twelve", {1200, 2}, cm::kMaskAmount14, blanks(9) + "12.00"},
    MaskCase{"a14_millions", {123456789, 2}, cm::kMaskAmount14, blanks(2) + "1,234,567.89"},
    MaskCase{"a14_nine_digits", {12345678912, 2}, cm::kMaskAmount14, "123,456,789.12"},
    MaskCase{"a14_billion_loses_high_digit", {100000000000, 2}, cm::kMaskAmount14, blanks(10) + "0.00"},
    MaskCase{"a14_currency_truncated", {37033, 2}, cm::kMaskAmount14, blanks(8) + "370.33"},
    // 12: audit amounts.
    MaskCase{"a12_half", {50, 2}, cm::kMaskAmount12, blanks(9) + ".50"},
    MaskCase{"a12_thousands", {123450, 2}, cm::kMaskAmount12, blanks(4) + "1,234.50"},
    MaskCase{"a12_total", {123500, 2}, cm::kMaskAmount12, blanks(4) + "1,235.00"},
    MaskCase{"a12_hundred_thousands", {12345678, 2}, cm::kMaskAmount12, blanks(2) + "123,456.78"},
    MaskCase{"a12_ninth_digit_lost", {10000000000, 2}, cm::kMaskAmount12, blanks(12)},
    MaskCase{"a12_zero_all_blank", {0, 2}, cm::kMaskAmount12, blanks(12)},
    // 8: audit quantities.
    MaskCase{"q8_one", {100, 2}, cm::kMaskQuantity8, blanks(3) + "1.000"},
    MaskCase{"q8_half", {50, 2}, cm::kMaskQuantity8, blanks(4) + ".500"},
    MaskCase{"q8_full", {123450, 2}, cm::kMaskQuantity8, "1234.500"},
    MaskCase{"q8_exact_total", {200, 2}, cm::kMaskQuantity8, blanks(3) + "2.000"},
    MaskCase{"q8_fifth_digit_lost", {1000000, 2}, cm::kMaskQuantity8, blanks(8)},
    // 9: waiter-report quantities.
    MaskCase{"q9_two", {2000, 3}, cm::kMaskQuantity9, blanks(4) + "2.000"},
    MaskCase{"q9_half", {500, 3}, cm::kMaskQuantity9, blanks(5) + ".500"},
    MaskCase{"q9_full", {12345250, 3}, cm::kMaskQuantity9, "12345.250"},
    MaskCase{"q9_twelve_and_a_half", {12500, 3}, cm::kMaskQuantity9, blanks(3) + "12.500"},
    MaskCase{"q9_zero_all_blank", {0, 3}, cm::kMaskQuantity9, blanks(9)},
    MaskCase{"q9_sixth_digit_lost", {100000000, 3}, cm::kMaskQuantity9, blanks(9)},
    MaskCase{"q9_negative_magnitude", {-3500, 3}, cm::kMaskQuantity9, blanks(4) + "3.500"},
    // 17: waiter-report amounts.
    MaskCase{"a17_zero", {0, 2}, cm::kMaskAmount17, blanks(13) + "0.00"},
    MaskCase{"a17_thousands", {123456, 2}, cm::kMaskAmount17, blanks(9) + "1,234.56"},
    MaskCase{"a17_full", {9999999999999, 2}, cm::kMaskAmount17, "99,999,999,999.99"},
};

INSTANTIATE_TEST_SUITE_P(Masks, ReportMask, ::testing::ValuesIn(kMaskCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

class ReportFileTest : public ::testing::Test {
protected:
    ostrel::testing::TempWorkdir work;
    StationPaths paths = StationPaths::make(work.path(), work.station());
    fs::path file(const char* name) { return work.path() / "REPORTES" / name; }
};

TEST_F(ReportFileTest, FirstRecordOpensTheFileAndAdvancesLeaveEmptyLines) {
    ReportFile report(paths, "PRUEBA");
    ASSERT_TRUE(report.ok());
    EXPECT_EQ(report.path(), "REPORTES\\PRUEBA.TXT");
    report.write(ReportLine().put(3, "UNO"), Spacing::Two);  // the first: no empty line before it
    report.write(ReportLine().put(40, "CORTADO"), Spacing::Two);
    report.write(ReportLine().put(1, 3, "ABCDEF").put(5, 6, "x"), Spacing::Five);
    report.feed(Spacing::Ten);
    ASSERT_TRUE(report.finish());

    const std::string crlf = "\r\n";
    auto empty = [&](int n) {
        std::string lines;
        for (int i = 0; i < n; ++i) lines += crlf;
        return lines;
    };
    const std::string expected = "  UNO" + blanks(37) + crlf +                      //
                                 empty(1) + blanks(39) + "COR" + crlf +             //
                                 empty(4) + "ABC x" + blanks(37) + crlf +          //
                                 empty(9) + blanks(42) + crlf;
    EXPECT_EQ(slurp(file("PRUEBA.TXT")), expected);
}

TEST_F(ReportFileTest, AReportWithoutRecordsIsEmptyAndReplacesAnEarlierOne) {
    fs::create_directories(work.path() / "REPORTES");
    std::ofstream(file("VACIO.TXT")) << "de una corrida anterior\r\n";
    ReportFile report(paths, "VACIO");
    ASSERT_TRUE(report.finish());
    EXPECT_EQ(fs::file_size(file("VACIO.TXT")), 0u);
}

TEST_F(ReportFileTest, AReportThatStopsLeavesNoFileNotEvenAnEarlierOne) {
    fs::create_directories(work.path() / "REPORTES");
    std::ofstream(file("GASTOS.TXT")) << "de una corrida anterior\r\n";
    {
        ReportFile report(paths, "GASTOS");
        report.write("A MEDIAS", Spacing::One);
        report.abandon("GASTOS no se pudo leer");
    }
    {
        ReportFile unfinished(paths, "GASTOS");
        unfinished.write("SIN TERMINAR", Spacing::One);
    }
    EXPECT_FALSE(fs::exists(file("GASTOS.TXT")));
    EXPECT_TRUE(fs::is_empty(work.path() / "REPORTES"));  // no temporary file left either
}

}  // namespace
