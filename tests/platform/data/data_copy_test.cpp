// The check a move reads back before it closes the folder: a whole copy
// passes; a record that differs in the copy, one the source gained after the
// copy (a station still writing there) or one the copy lacks is named by its
// file, and a file left out is not looked at.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/data/data_copy.h"
#include "tests/platform/data/data_test_support.h"
#include "tests/support/case_name.h"

namespace {

using namespace datatest;
using ostrel::testing::TempWorkdir;

// MESAS opened for update with its first record read.
void firstTable(IndexedFile& mesas) {
    ASSERT_TRUE(mesas.open(OpenMode::Update).ok());
    ASSERT_TRUE(mesas.start(0, 0).ok());
    ASSERT_TRUE(mesas.readNext().ok());
}

struct Change {
    const char* name;
    bool inSource;  // the change is made to the source (else to the copy)
    std::function<void(IndexedFile&)> make;
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

const Change kChanges[] = {
    {"ARecordDiffersInTheCopy", false,
     [](IndexedFile& mesas) {
         firstTable(mesas);
         put(mesas, 21, "OTRO");
         ASSERT_TRUE(mesas.rewrite().ok());
     }},
    {"TheSourceGainedARecord", true,
     [](IndexedFile& mesas) {
         ASSERT_TRUE(mesas.open(OpenMode::Update).ok());
         mesas.setRecord("");
         put(mesas, 1, "X1");
         ASSERT_TRUE(mesas.write().ok());
     }},
    {"TheCopyLacksARecord", false,
     [](IndexedFile& mesas) {
         firstTable(mesas);
         ASSERT_TRUE(mesas.remove().ok());
     }},
};

class DataCopyCheck : public ::testing::TestWithParam<Change> {};

TEST_P(DataCopyCheck, NamesTheFileThatDiffers) {
    if (onServer()) GTEST_SKIP() << "two folders of the embedded engine";
    TempWorkdir from, to;
    ASSERT_EQ(runTool(from, {"--data", "", "demo"}).exit, 0);
    DataContext source = contextFor(from), copy = contextFor(to);
    source.location = copy.location = "";
    ASSERT_TRUE(copyDataFiles(source, copy, false).ok);
    ASSERT_EQ(checkDataFiles(source, copy), "");

    {
        IndexedFile mesas(GetParam().inSource ? source : copy, "MESAS");
        GetParam().make(mesas);
        EXPECT_TRUE(mesas.close().ok());
    }
    const std::string why = checkDataFiles(source, copy);
    EXPECT_TRUE(why.starts_with("MESAS: la copia no es igual al origen")) << why;
    EXPECT_EQ(checkDataFiles(source, copy, [](std::string_view name) { return name == "MESAS"; }), "");
}

INSTANTIATE_TEST_SUITE_P(DataCopy, DataCopyCheck, ::testing::ValuesIn(kChanges), ostrel::testing::CaseNamer());

}  // namespace
