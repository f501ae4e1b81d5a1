// The catalogue: every file opens by name alone; scratch files are per
// station; names built at run time stay inside the working folder; what the
// store cannot keep is refused when the catalogue is made.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <vector>

#include "platform/data/file_location.h"
#include "tests/platform/data/data_test_support.h"
#include "tests/support/case_name.h"

using namespace datatest;
using ostrel::testing::TempWorkdir;

namespace {

TEST(Catalogue, EveryFileIsCreatedAndReopenedByItsNameAlone) {
    TempWorkdir dir;
    const DataContext context = contextFor(dir);
    const Catalogue& catalogue = *context.catalogue;
    // Creating and then reopening for update shows that the name alone leads back to the same
    // file; the ASSERTs stop at the first entry that fails.
    for (const CatalogueEntry& entry : catalogue.entries()) {
        IndexedFile file(context, entry.name);
        ASSERT_EQ(file.open(OpenMode::Create).code(), "00") << entry.name;
        EXPECT_TRUE(file.close().ok());
        ASSERT_EQ(file.open(OpenMode::Update).code(), "00") << entry.name;
        EXPECT_EQ(static_cast<int>(file.record().size()), entry.layout.recordLength);
    }
    EXPECT_EQ(catalogue.find("PRODUCTOS")->layout.recordLength, 5134);
    EXPECT_EQ(catalogue.find("CUENTASPORCOBRAR")->layout.keyAtOffset(107), 5);
    // An unknown name gives null rather than a throw, and the lookup is case-sensitive: `MESAS` is
    // an entry, `mesas` is not.
    EXPECT_EQ(catalogue.find("NOEXISTE"), nullptr);
    EXPECT_EQ(catalogue.find("mesas"), nullptr);
}

struct RefusedEntryCase {
    std::string_view what;
    std::vector<CatalogueEntry> entries;
};

// Keys are offset and length: {1, 20} covers bytes 1 to 20 and {21, 30} bytes 21 to 50, leaving
// byte 0 to the status.
const CatalogueEntry kGood{"MESAS", Layout{575, {{1, 20}, {21, 30}}}};

// Each row breaks one rule. In a 10-byte record the last byte is 9, so {6, 5}, covering 6 to 10,
// ends one byte too far, while {1, 5} fits.
const RefusedEntryCase kCatalogueRefusalsCases[] = {
    {"a name twice", {kGood, kGood}},
    {"no primary key", {CatalogueEntry{"X", Layout{10, {}}}}},
    {"a key past the record", {CatalogueEntry{"X", Layout{10, {{1, 5}, {6, 5}}}}}},
    {"a key on the status byte", {CatalogueEntry{"X", Layout{10, {{0, 2}}}}}},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label instead of the
// struct's raw bytes.
void PrintTo(const RefusedEntryCase& c, std::ostream* os) { *os << c.what; }

class CatalogueRefusals : public ::testing::TestWithParam<RefusedEntryCase> {};

TEST_P(CatalogueRefusals, RefusesWhatTheStoreCannotKeepAndAContextWithoutOne) {
    const RefusedEntryCase& c = GetParam();
    EXPECT_THROW(Catalogue{c.entries}, std::invalid_argument) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueRefusals, ::testing::ValuesIn(kCatalogueRefusalsCases),
                         ostrel::testing::CaseNamer());

TEST(Catalogue, RefusesWhatTheStoreCannotKeepAndAContextWithoutOne) {
    const CatalogueEntry good{"MESAS", Layout{575, {{1, 20}, {21, 30}}}};
    // The same entry that is refused when listed twice is accepted alone, so the duplicate is what
    // the table's first row catches.
    EXPECT_NO_THROW(Catalogue({good}));

    TempWorkdir dir;
    DataContext bare = contextFor(dir);
    bare.catalogue.reset();
    // Both a context without a catalogue and an unknown name are refused by the constructor,
    // before any open.
    EXPECT_THROW(IndexedFile(bare, "MESAS"), std::invalid_argument);
    EXPECT_THROW(IndexedFile(contextFor(dir), "NOEXISTE"), std::invalid_argument);
}

TEST(Catalogue, ScratchFilesOfTwoStationsNeverMeet) {
    TempWorkdir dir;
    IndexedFile a(contextFor(dir, "CAJA1"), "TEMPORAL-FR"), b(contextFor(dir, "CAJA2"), "TEMPORAL-FR");
    ASSERT_TRUE(a.open(OpenMode::Create).ok());
    // The text goes in at offset 1 because byte 0 is the status byte.
    put(a, 1, "0000000001");
    ASSERT_TRUE(a.write().ok());
    ASSERT_TRUE(b.open(OpenMode::Create).ok());
    // Station b's new file is empty, so its first sequential read answers "10", end of file,
    // although a has already written a record.
    EXPECT_EQ(b.readNext().code(), "10");
    // The record area is reset and only the key put back, so the read has to find the record by
    // key. Its "00" also shows that b's Create did not empty a's file.
    a.setRecord("");
    put(a, 1, "0000000001");
    EXPECT_EQ(a.read().code(), "00");
    EXPECT_NE(a.path(), b.path());
}

struct RunTimeNameCase {
    std::string_view what;
    std::string_view name;
    bool accepted;
};

// Names use backslashes as separators. From `DOCUMENTOS`, one `..` returns to the working folder
// and a second leaves it. The `\xD1` literal is split before `01` because a hex escape would
// otherwise take those digits too.
const RunTimeNameCase kRunTimeNameCases[] = {
    {"a documents file", "DOCUMENTOS\\TEMP-MESA.T01", true},
    {"an extension padded with blanks", "DOCUMENTOS\\TEMP-MESA.1  ", true},
    {"an extension with a byte beyond ascii",
     "DOCUMENTOS\\TEMP-MESA.\xD1"
     "01",
     true},
    {"dots Windows drops stay inside", "DOCUMENTOS\\TEMP-MESA...\\x", true},
    {"climbing out of the documents folder", "DOCUMENTOS\\..\\..\\etc", false},
    {"climbing out of the working folder", "..\\TEMP-MESA.T01", false},
    {"a rooted name", "\\TEMP-MESA.T01", false},
    {"a drive letter", "C:\\TEMP-MESA.T01", false},
    {"a slash climbing back", "DOCUMENTOS\\TEMP-MESA.a/..", false},
    {"a wildcard", "DOCUMENTOS\\TEMP-MESA.A*B", false},
    {"no name", "", false},
};

void PrintTo(const RunTimeNameCase& c, std::ostream* os) { *os << c.what; }

class RunTimeNames : public ::testing::TestWithParam<RunTimeNameCase> {};

TEST_P(RunTimeNames, StayInsideTheWorkingFolder) {
    const RunTimeNameCase& c = GetParam();
    TempWorkdir dir;
    DataContext context = contextFor(dir, "CAJA1");
    const CatalogueEntry& tempMesa = *context.catalogue->find("TEMP-MESA");
    std::string error;
    auto path = runtimeFilePath(context, tempMesa, c.name, error);
    // Checked for accepted and refused names alike; `error` only adds the reason to a failure
    // message.
    EXPECT_EQ(path.has_value(), c.accepted) << c.name << " " << error;
    if (path) {
        // The comparison is purely lexical, so the file need not exist. A path outside the folder
        // would start with `..` instead of `DOCUMENTOS`.
        auto relative = path->lexically_relative(dir.path());
        EXPECT_EQ(*relative.begin(), "DOCUMENTOS") << c.name;
        // The station suffix keeps two stations using the same run-time name on separate files.
        EXPECT_TRUE(path->filename().string().ends_with("-CAJA1")) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, RunTimeNames, ::testing::ValuesIn(kRunTimeNameCases), ostrel::testing::CaseNamer());

TEST(Catalogue, ARunTimeNameOutsideTheWorkingFolderDoesNotOpen) {
    TempWorkdir dir;
    DataContext context = contextFor(dir, "CAJA1");
    IndexedFile file(context, "TEMP-MESA");
    file.setRuntimeName("DOCUMENTOS\\..\\..\\T01");
    // A refused name comes back as a status from `open`, not as an exception, and the same object
    // opens normally once given a valid name.
    EXPECT_EQ(file.open(OpenMode::Create).code(), "92");
    file.setRuntimeName("DOCUMENTOS\\TEMP-MESA.T01");
    EXPECT_EQ(file.open(OpenMode::Create).code(), "00");
}

TEST(Catalogue, AFileOutsideTheWorkingFolderOpensAtTheGivenPath) {
    // The second temporary folder stands outside the working folder, so the path set below cannot
    // be reached by catalogue name.
    TempWorkdir dir, driveRoot;
    IndexedFile registry(contextFor(dir), "CLIENTESCNE");
    registry.setPath(driveRoot.path() / "CLIENTES.DAT");
    // Opening read-only comes first, while nothing exists: it must answer "35" and leave creation
    // to the Create open.
    EXPECT_EQ(registry.open(OpenMode::ReadOnly).code(), "35");
    ASSERT_EQ(registry.open(OpenMode::Create).code(), "00");
    // The file appears on disk only with the embedded engine; on the server the same opens succeed
    // without one.
    EXPECT_EQ(std::filesystem::exists(driveRoot.path() / "CLIENTES.DAT"), !onServer());
}

}  // namespace
