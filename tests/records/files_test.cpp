// The list of data files: every file once, found by name, keys as declared.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "records/files.h"
#include "tests/support/case_name.h"

namespace {

TEST(RecordFiles, EveryFileOnceAndOnlyByItsExactName) {
    std::set<std::string_view> names;
    // insert gives false in second when the name is already in the set, so a repeated name fails
    // and is printed.
    for (const auto& f : records::allFiles()) EXPECT_TRUE(names.insert(f.name).second) << f.name;
    // Pins the size of the list: a data file added or removed there needs this count changed too.
    EXPECT_EQ(names.size(), 41u);
    // A leading part of a listed name (ESTADO of ESTADO-SISTEMA) finds nothing, and neither does
    // another letter case; no match is a null pointer.
    EXPECT_EQ(records::findFile("ESTADO"), nullptr);
    EXPECT_EQ(records::findFile("mesas"), nullptr);
}

struct FileCase {
    const char* name;
    int length;
    std::size_t keys;
    // Place of the last key alone; for MESAS it is the 30 bytes from 21, right behind the 20-byte
    // table code.
    int lastKeyOffset;
    int lastKeyLength;
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class RecordFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(RecordFile, HasItsLengthAndKeys) {
    const FileCase& c = GetParam();
    const auto* f = records::findFile(c.name);
    ASSERT_NE(f, nullptr) << c.name;
    EXPECT_EQ(f->length, c.length) << c.name;
    // Stops on a wrong count, because front() and back() below need at least one key.
    ASSERT_EQ(f->keys.size(), c.keys) << c.name;
    EXPECT_FALSE(f->keys.front().duplicates) << c.name;
    EXPECT_EQ(f->keys.back().offset, c.lastKeyOffset) << c.name;
    EXPECT_EQ(f->keys.back().length, c.lastKeyLength) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    RecordFiles, RecordFile,
    ::testing::Values(FileCase{"MESAS", 575, 2, 21, 30}, FileCase{"USUARIOS", 643, 1, 1, 12},
                      FileCase{"CUENTASPORCOBRAR", 1671, 6, 107, 18}, FileCase{"HISTORICO-R", 1258, 5, 85, 28},
                      FileCase{"TEMPORAL-R", 1217, 3, 52, 20}, FileCase{"TEMP-MESA", 1197, 3, 52, 20},
                      FileCase{"CLIENTESCNE", 163, 2, 13, 50}, FileCase{"FACTURAS-T", 1688, 7, 96, 8},
                      FileCase{"ESTADO-SISTEMA", 1074, 1, 1, 2}),
    ostrel::testing::CaseNamer());

}  // namespace
