// The local configuration file read into CONFIGURACIONLOCAL, line by line.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "forms/access/station_config.h"
#include "tests/support/temp_workdir.h"

namespace {

using forms::access::applyConfigurationLine;
using forms::access::setStationOptionDefaults;

// CONFIGURACIONLOCAL: pole display, desk (2), printing locked, user (30), shared fiscal.
std::string options(std::string_view pole, std::string_view desk, std::string_view locked, std::string_view user,
                    std::string_view fiscal) {
    std::string u(user);
    // Pads a short name with blanks and cuts a long one, so the last option stays in its place: 1
    // + 2 + 1 + 30 + 1 makes the 35 characters of the item.
    u.resize(30, ' ');
    return std::string(pole) + std::string(desk) + std::string(locked) + u + std::string(fiscal);
}

struct ConfigCase {
    const char* name;
    // Applied in this order to one item, so a later line can overwrite what an earlier one set.
    std::vector<std::string> lines;
    std::string expected;
};

// Lets gtest print a failing case by its name.
std::ostream& operator<<(std::ostream& os, const ConfigCase& c) { return os << c.name; }

class ConfigurationLines : public ::testing::TestWithParam<ConfigCase> {};

TEST_P(ConfigurationLines, FillTheStationOptions) {
    // Filled with a character that no expected value contains, so any position the defaults failed
    // to set would show up as '?'.
    std::string item(35, '?');
    setStationOptionDefaults(item);
    for (const auto& line : GetParam().lines) applyConfigurationLine(item, line);
    EXPECT_EQ(item, GetParam().expected);
}

// One blank after the colon is a separator and may be missing: "CAJA POR DEFECTO:03" and "CAJA POR
// DEFECTO: 03" both give 03. A second blank belongs to the value, so "USUARIO:  LUIS  DIAZ" gives
// a name that begins with a blank. For the desk, a single digit after two blanks still reads as
// 03.
const ConfigCase kCases[] = {
    {"no_lines_keep_the_defaults", {}, options("N", "00", "N", "", "N")},
    {"every_key",
     {"UTILIZA VISOR DE PRECIOS: S", "CAJA POR DEFECTO: 03", "BLOQUEADO IMPRIMIR: S", "USUARIO: MARIA PEREZ",
      "COMPARTIR FISCAL: S"},
     options("S", "03", "S", "MARIA PEREZ", "S")},
    {"desk_of_one_digit_is_that_desk", {"CAJA POR DEFECTO: 3"}, options("N", "03", "N", "", "N")},
    {"desk_with_no_separator", {"CAJA POR DEFECTO:03"}, options("N", "03", "N", "", "N")},
    {"desk_after_two_blanks", {"CAJA POR DEFECTO:  3"}, options("N", "03", "N", "", "N")},
    {"blank_desk_value_reads_zero_in_its_second_place", {"CAJA POR DEFECTO:"}, options("N", " 0", "N", "", "N")},
    {"small_s_is_kept_and_means_no", {"UTILIZA VISOR DE PRECIOS: s"}, options("s", "00", "N", "", "N")},
    {"yes_no_value_with_no_separator", {"COMPARTIR FISCAL:S"}, options("N", "00", "N", "", "S")},
    {"key_in_small_letters_is_ignored", {"caja por defecto: 05", "usuario: ANA"}, options("N", "00", "N", "", "N")},
    {"key_not_at_the_start_is_ignored", {" CAJA POR DEFECTO: 05"}, options("N", "00", "N", "", "N")},
    {"later_line_wins", {"USUARIO: ANA", "USUARIO: PEDRO"}, options("N", "00", "N", "PEDRO", "N")},
    {"user_name_keeps_inner_and_leading_blanks", {"USUARIO:  LUIS  DIAZ"}, options("N", "00", "N", " LUIS  DIAZ", "N")},
    {"user_name_cut_at_thirty",
     {"USUARIO: " + std::string(40, 'X')},
     options("N", "00", "N", std::string(30, 'X'), "N")},
    {"line_cut_at_eighty_characters",
     {std::string("USUARIO: ") + std::string(70, ' ') + "ZZZ"},
     options("N", "00", "N", "", "N")},
    {"unknown_lines_change_nothing", {"# comentario", "", "IMPRESORA: 01"}, options("N", "00", "N", "", "N")},
};

// The case names become part of the test names, so gtest needs them to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(StationConfiguration, ConfigurationLines, ::testing::ValuesIn(kCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST(StationConfigurationFile, IsReadFromTheStationsOwnDrive) {
    ostrel::testing::TempWorkdir work;
    // The third path plays the station's own drive, here a directory C inside the temporary one,
    // so no real drive is read.
    const auto paths = platform::data::StationPaths::make(work.path(), work.station(), work.path() / "C");
    // Must come first, because opening an output file does not create its directories.
    std::filesystem::create_directories(work.path() / "C" / "RORIRERUZIV");
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before it is read. Binary mode writes the \r\n endings exactly as given, and the expected
    // values hold no '\r', so the reader has to drop it.
    std::ofstream(work.path() / "C" / "RORIRERUZIV" / "DEDIVUDA.CFG", std::ios::binary)
        << "CAJA POR DEFECTO: 02\r\nUSUARIO: CAJERA BARRA\r\nUTILIZA VISOR DE PRECIOS: S\r\n";

    std::string item(35, ' ');
    setStationOptionDefaults(item);
    EXPECT_TRUE(forms::access::readStationConfiguration(paths, item));
    // The file has no line for locked printing or the shared fiscal option, so both stay at their
    // default N.
    EXPECT_EQ(item, options("S", "02", "N", "CAJERA BARRA", "N"));
}

TEST(StationConfigurationFile, MissingFileLeavesTheDefaults) {
    ostrel::testing::TempWorkdir work;
    const auto paths = platform::data::StationPaths::make(work.path(), work.station(), work.path() / "C");
    std::string item(35, ' ');
    // The caller sets the defaults before reading. Without a file the reader returns false and
    // leaves the item alone, so these values are the ones the station runs with.
    setStationOptionDefaults(item);
    EXPECT_FALSE(forms::access::readStationConfiguration(paths, item));
    EXPECT_EQ(item, options("N", "00", "N", "", "N"));
}

}  // namespace
