// Indexed file outcomes on real files: statuses and conditions, key orders,
// duplicates, start, record area kept on failure, bad files, bulk scope.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/data/fault_seams.h"
#include "platform/data/sqlite_vfs.h"
#include "platform/log/log.h"
#include "platform/operation/operation.h"
#include "platform/text/fit.h"
#include "tests/platform/data/data_test_support.h"
#include "tests/support/case_name.h"
#include "tests/support/data_files.h"

using namespace datatest;
using ostrel::testing::TempWorkdir;

namespace {

// MESAS: 575 bytes, primary key 1+20, alternate 21+30 with duplicates.
void writeTable(IndexedFile& mesas, std::string_view code, std::string_view area, std::string_view tail = "") {
    mesas.setRecord("");
    put(mesas, 1, code);
    put(mesas, 21, area);
    put(mesas, 100, tail);
    ASSERT_TRUE(mesas.write().ok()) << code << " " << mesas.statusCode();
}

std::string codeOf(const IndexedFile& file) { return std::string(file.record().substr(1, 3)); }

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string modeName(OpenMode mode) {
    switch (mode) {
        case OpenMode::ReadOnly: return "ReadOnly";
        case OpenMode::Update: return "Update";
        case OpenMode::Create: return "Create";
    }
    return "Other";
}

// An open mode as a case names itself.
struct Mode {
    OpenMode mode;
};

void PrintTo(const Mode& m, std::ostream* os) { *os << modeName(m.mode); }

class MissingFile : public ::testing::TestWithParam<Mode> {};

TEST_P(MissingFile, Answers35AndIsLogged) {
    TempWorkdir dir;
    IndexedFile cajas(contextFor(dir), "CAJAS");
    platform::log::Capture log;
    FileOutcome o = cajas.open(GetParam().mode);
    EXPECT_EQ(o.code(), "35");
    EXPECT_TRUE(o.exception);
    EXPECT_FALSE(cajas.isOpen());
    EXPECT_TRUE(log.contains("tabla CAJAS")) << log.text();
    if (!onServer()) {
        EXPECT_FALSE(ostrel::testing::dataFileExists(dir.path(), "CAJAS"));
    }
}

INSTANTIATE_TEST_SUITE_P(IndexedFile, MissingFile, ::testing::Values(Mode{OpenMode::ReadOnly}, Mode{OpenMode::Update}),
                         ostrel::testing::CaseNamer());

TEST(IndexedFile, ErrorProcedureRunsAfterAnExceptionAndCanCreateTheFile) {
    // The table-lock file's pattern: "35" at open creates it empty.
    TempWorkdir dir;
    IndexedFile bloqueo(contextFor(dir), "BLOQUEO");
    int runs = 0;
    bloqueo.setErrorProcedure([&] {
        ++runs;
        EXPECT_EQ(bloqueo.statusCode(), "35");
        EXPECT_TRUE(bloqueo.open(OpenMode::Create).ok());
        EXPECT_TRUE(bloqueo.close().ok());
    });
    EXPECT_EQ(bloqueo.open(OpenMode::Update).code(), "35");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(bloqueo.open(OpenMode::Update).code(), "00");
    put(bloqueo, 1, "MESA01");
    EXPECT_EQ(bloqueo.read().code(), "23");  // invalid key is no exception
    EXPECT_EQ(runs, 1);
}

TEST(IndexedFile, KeyedOperationsAnswerEveryOutcomeAndFailuresChangeNothing) {
    TempWorkdir dir;
    IndexedFile mesas(contextFor(dir), "MESAS");
    ASSERT_EQ(mesas.open(OpenMode::Create).code(), "00");
    EXPECT_EQ(mesas.record(), std::string(575, ' '));  // the area starts as blanks
    writeTable(mesas, "001", "TERRAZA", "primera");

    // Writing an existing key: invalid key, stored record and area unchanged.
    mesas.setRecord("");
    put(mesas, 1, "001");
    put(mesas, 100, "segunda");
    std::string area(mesas.record());
    FileOutcome dup = mesas.write();
    EXPECT_EQ(dup.code(), "22");
    EXPECT_TRUE(dup.invalidKey);
    EXPECT_FALSE(dup.exception);
    EXPECT_EQ(mesas.record(), area);
    ASSERT_EQ(mesas.read().code(), "00");
    EXPECT_EQ(mesas.record().substr(100, 7), "primera");
    EXPECT_EQ(mesas.record().substr(107), std::string(575 - 107, ' '));  // unfilled bytes are blanks

    // Not found: read, rewrite and delete raise invalid key and bring nothing in.
    mesas.setRecord("");
    put(mesas, 1, "999");
    area = mesas.record();
    for (auto op : {&IndexedFile::rewrite, &IndexedFile::remove}) {
        FileOutcome o = (mesas.*op)();
        EXPECT_EQ(o.code(), "23");
        EXPECT_TRUE(o.invalidKey);
    }
    FileOutcome missing = mesas.read();
    EXPECT_EQ(missing.code(), "23");
    EXPECT_EQ(mesas.record(), area);

    // Rewrite and delete by the primary key in the area.
    mesas.setRecord("");
    put(mesas, 1, "001");
    put(mesas, 21, "SALON");
    EXPECT_EQ(mesas.rewrite().code(), "00");
    mesas.setRecord("");
    put(mesas, 1, "001");
    ASSERT_EQ(mesas.read().code(), "00");
    EXPECT_EQ(mesas.record().substr(21, 5), "SALON");
    EXPECT_EQ(mesas.remove().code(), "00");
    EXPECT_EQ(mesas.read().code(), "23");
    EXPECT_EQ(mesas.close().code(), "00");
}

TEST(IndexedFile, BrowseFromTwentyZerosReadsEveryTableInCodeOrderAndEnds) {
    TempWorkdir dir;
    IndexedFile mesas(contextFor(dir), "MESAS");
    ASSERT_EQ(mesas.open(OpenMode::Create).code(), "00");
    for (std::string_view code : {"010", "002", "B01", " 07",
                                  "\xC1"
                                  "01",
                                  "001"})
        writeTable(mesas, code, "A");
    mesas.setRecord("");
    put(mesas, 1, std::string(20, '0'));
    // " 07" sorts before every digit, so it lies before twenty zeros.
    ASSERT_EQ(mesas.start().code(), "00");
    std::vector<std::string> seen;
    FileOutcome o;
    while (!(o = mesas.readNext()).atEnd) seen.push_back(codeOf(mesas));
    EXPECT_EQ(o.code(), "10");
    EXPECT_FALSE(o.exception);
    EXPECT_EQ(seen, (std::vector<std::string>{"001", "002", "010", "B01",
                                              "\xC1"
                                              "01"}));
    std::string area(mesas.record());
    EXPECT_EQ(mesas.readNext().code(), "10");  // at end stays at end
    EXPECT_EQ(mesas.record(), area);

    // Nothing at or after the key: invalid key, and the browse ends at once.
    put(mesas, 1, std::string(20, '\xFF'));
    EXPECT_EQ(mesas.start().code(), "23");
    EXPECT_EQ(mesas.readNext().code(), "10");
}

// The bulk reads give the rows a start and read-next browse gives, in the same
// order (bytes above 0x7F after the letters), and leave the record area alone.
TEST(IndexedFile, BulkReadsGiveTheBrowsesRowsInPrimaryKeyOrder) {
    TempWorkdir dir;
    IndexedFile mesas(contextFor(dir), "MESAS");
    ASSERT_EQ(mesas.open(OpenMode::Create).code(), "00");
    for (std::string_view code : {"010", "002", "B01", " 07",
                                  "\xC1"
                                  "01",
                                  "001"})
        writeTable(mesas, code, "A");
    mesas.setRecord("");
    put(mesas, 1, std::string(20, '0'));
    const std::string area(mesas.record());

    std::vector<std::string> scanned;
    EXPECT_EQ(mesas
                  .scan([&](std::string_view r) {
                      scanned.push_back(std::string(r.substr(1, 3)));
                      return scanned.size() < 4;
                  })
                  .code(),
              "00");
    EXPECT_EQ(scanned, (std::vector<std::string>{"001", "002", "010", "B01"}));

    std::vector<std::string> kept;
    EXPECT_EQ(mesas.select([](std::string_view r) { return r[2] != '1'; }, kept).code(), "00");
    std::vector<std::string> codes;
    for (const auto& r : kept) codes.push_back(r.substr(1, 3));
    EXPECT_EQ(codes, (std::vector<std::string>{" 07", "001", "002", "B01",
                                               "\xC1"
                                               "01"}));
    EXPECT_EQ(mesas.record(), area);
    EXPECT_TRUE(mesas.close().ok());
    EXPECT_EQ(mesas.select([](std::string_view) { return true; }, kept).code(), "47");
    EXPECT_TRUE(kept.empty());
}

// A record read before its file was closed is not taken as the one on file
// after it opens again: the file may have been made anew meanwhile, with the
// same key at the same row and version in another area.
TEST(IndexedFile, ARewriteAfterTheFileOpensAgainGoesByTheRecordOnFile) {
    TempWorkdir dir;
    IndexedFile mesas(contextFor(dir), "MESAS");
    ASSERT_EQ(mesas.open(OpenMode::Create).code(), "00");
    writeTable(mesas, "001", "TERRAZA");
    mesas.setRecord("");
    put(mesas, 1, "001");
    ASSERT_TRUE(mesas.read().ok());
    EXPECT_TRUE(mesas.close().ok());
    {
        IndexedFile again(contextFor(dir), "MESAS");
        ASSERT_EQ(again.open(OpenMode::Create).code(), "00");
        writeTable(again, "001", "BARRA  ");
    }
    ASSERT_EQ(mesas.open(OpenMode::Update).code(), "00");
    mesas.setRecord("");
    put(mesas, 1, "001");
    put(mesas, 21, "TERRAZA");
    ASSERT_EQ(mesas.rewrite().code(), "00");
    mesas.setRecord("");
    put(mesas, 21, "TERRAZA");
    ASSERT_EQ(mesas.read(1).code(), "00");
    EXPECT_EQ(codeOf(mesas), "001");
}

TEST(IndexedFile, DuplicatesComeBackInWriteOrderAndARewrittenKeyJoinsTheEnd) {
    TempWorkdir dir;
    IndexedFile mesas(contextFor(dir), "MESAS");
    ASSERT_EQ(mesas.open(OpenMode::Create).code(), "00");
    writeTable(mesas, "003", "BARRA");
    writeTable(mesas, "001", "TERRAZA");
    writeTable(mesas, "002", "TERRAZA");
    mesas.setRecord("");
    put(mesas, 1, "004");
    put(mesas, 21, "TERRAZA");
    EXPECT_EQ(mesas.write().code(), "02");  // the alternate value is shared now
    writeTable(mesas, "000", "TERRAZA");

    auto terraceOrder = [&] {
        std::vector<std::string> codes;
        mesas.setRecord("");
        put(mesas, 21, "TERRAZA");
        FileOutcome o = mesas.read(1);
        while (o.ok() && mesas.record().substr(21, 7) == "TERRAZA") {
            codes.push_back(codeOf(mesas) + (o.code() == "02" ? "+" : ""));
            o = mesas.readNext();
        }
        return codes;
    };
    EXPECT_EQ(terraceOrder(), (std::vector<std::string>{"001+", "002+", "004+", "000"}));

    // Rewriting with the same value keeps the place; a new value goes to the
    // end; "02" whenever another record shares the value written.
    mesas.setRecord("");
    put(mesas, 1, "001");
    ASSERT_TRUE(mesas.read().ok());
    put(mesas, 200, "x");
    EXPECT_EQ(mesas.rewrite().code(), "02");
    put(mesas, 21, "BARRA  ");
    EXPECT_EQ(mesas.rewrite().code(), "02");
    put(mesas, 1, "003");
    ASSERT_TRUE(mesas.read().ok());
    put(mesas, 21, "TERRAZA");
    EXPECT_EQ(mesas.rewrite().code(), "02");
    EXPECT_EQ(terraceOrder(), (std::vector<std::string>{"002+", "004+", "000+", "003"}));
    mesas.setRecord("");
    put(mesas, 1, "001");  // alone on BARRA now
    ASSERT_TRUE(mesas.read().ok());
    EXPECT_EQ(mesas.rewrite().code(), "00");
    put(mesas, 21, "PATIO  ");
    EXPECT_EQ(mesas.rewrite().code(), "00");

    // Start on a leading part of the alternate key, then browse in its order.
    mesas.setRecord("");
    put(mesas, 21, "TERxxx");
    ASSERT_EQ(mesas.start(1, 3).code(), "00");
    ASSERT_TRUE(mesas.readNext().ok());
    EXPECT_EQ(codeOf(mesas), "002");
    put(mesas, 21, "TERxxx");
    EXPECT_EQ(mesas.start(1).code(), "23");  // the whole key: nothing at or after it
}

TEST(IndexedFile, ReadNextSeesRecordsWrittenAheadOfThePositionMeanwhile) {
    TempWorkdir dir;
    IndexedFile reader(contextFor(dir), "MESAS");
    IndexedFile writer(contextFor(dir), "MESAS");
    ASSERT_TRUE(writer.open(OpenMode::Create).ok());
    writeTable(writer, "001", "A");
    writeTable(writer, "005", "A");
    ASSERT_TRUE(reader.open(OpenMode::ReadOnly).ok());
    ASSERT_TRUE(reader.readNext().ok());
    EXPECT_EQ(codeOf(reader), "001");
    writeTable(writer, "003", "A");
    writer.setRecord("");
    put(writer, 1, "005");
    ASSERT_TRUE(writer.remove().ok());
    ASSERT_TRUE(reader.readNext().ok());
    EXPECT_EQ(codeOf(reader), "003");
    EXPECT_EQ(reader.readNext().code(), "10");
}

// Forms take a typed view over the record area once and read through the file
// afterwards: every read (keyed, browsing, locking) copies into the area's own
// bytes, so a view taken before the read sees the record read.
TEST(IndexedFile, AViewOverTheAreaTakenBeforeAReadSeesTheRecordRead) {
    TempWorkdir dir;
    IndexedFile mesas(contextFor(dir), "MESAS");
    ASSERT_TRUE(mesas.open(OpenMode::Create).ok());
    writeTable(mesas, "001", "TERRAZA DEL FONDO");
    writeTable(mesas, "002", "SALON");
    ASSERT_TRUE(mesas.close().ok());
    ASSERT_TRUE(mesas.open(OpenMode::Update).ok());

    const std::span<char> view = mesas.area();
    const std::string_view name(view.data() + 21, 30);
    const auto padded = [](std::string_view text) { return platform::text::fit(text, 30); };

    mesas.setRecord("");
    put(mesas, 1, "002");
    ASSERT_TRUE(mesas.read().ok());
    EXPECT_EQ(name, padded("SALON"));

    mesas.setRecord("");
    put(mesas, 1, std::string(20, '0'));
    ASSERT_TRUE(mesas.start().ok());
    ASSERT_TRUE(mesas.readNext().ok());
    EXPECT_EQ(name, padded("TERRAZA DEL FONDO"));

    mesas.setRecord("");
    put(mesas, 1, "002");
    ASSERT_TRUE(mesas.read(0, LockMode::With).ok());
    EXPECT_EQ(name, padded("SALON"));
    EXPECT_EQ(mesas.area().data(), view.data());
}

// A CAJAS file made on disk, one handle left closed, one open read-only.
class IndexedFileHandles : public ::testing::Test {
protected:
    void SetUp() override {
        {
            IndexedFile make(contextFor(dir), "CAJAS");
            ASSERT_TRUE(make.open(OpenMode::Create).ok());
        }
        ASSERT_TRUE(readOnly.open(OpenMode::ReadOnly).ok());
    }

    TempWorkdir dir;
    IndexedFile closed{contextFor(dir), "CAJAS"};
    IndexedFile readOnly{contextFor(dir), "CAJAS"};
};

struct RefusedCase {
    const char* name;
    bool onClosed;  // else on the read-only handle
    FileOutcome (IndexedFile::*op)();
    std::string_view code;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedOperation : public IndexedFileHandles, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedOperation, IsAnException) {
    const RefusedCase& c = GetParam();
    IndexedFile& file = c.onClosed ? closed : readOnly;
    FileOutcome o = (file.*c.op)();
    EXPECT_EQ(o.code(), c.code) << c.name;
    EXPECT_TRUE(o.exception) << c.name;
}

INSTANTIATE_TEST_SUITE_P(IndexedFile, RefusedOperation,
                         ::testing::Values(RefusedCase{"write read-only", false, &IndexedFile::write, "48"},
                                           RefusedCase{"rewrite read-only", false, &IndexedFile::rewrite, "49"},
                                           RefusedCase{"delete read-only", false, &IndexedFile::remove, "49"},
                                           RefusedCase{"write closed", true, &IndexedFile::write, "48"},
                                           RefusedCase{"close closed", true, &IndexedFile::close, "42"}),
                         ostrel::testing::CaseNamer());

TEST_F(IndexedFileHandles, AClosedFileEndsABrowseAndAnOpenFileRefusesAnotherOpen) {
    EXPECT_EQ(closed.read().code(), "47");
    FileOutcome next = closed.readNext();
    EXPECT_TRUE(next.exception && next.atEnd);  // a browse over a closed file ends too
    EXPECT_EQ(readOnly.open(OpenMode::Update).code(), "41");
}

TEST(IndexedFile, CreateModeEmptiesAFileLeftFromAnEarlierRun) {
    TempWorkdir dir;
    for (int run = 0; run < 2; ++run) {
        IndexedFile temporal(contextFor(dir), "TEMPORAL-R");
        ASSERT_TRUE(temporal.open(OpenMode::Create).ok());
        EXPECT_EQ(temporal.readNext().code(), "10") << "run " << run;
        put(temporal, 1, "MESA01");
        ASSERT_TRUE(temporal.write().ok());
        EXPECT_TRUE(temporal.close().ok());
    }
}

// A file that is not a store, or one laid out for other records, is refused
// in every mode, named in the log, and left byte for byte as it was.
struct BadFileCase {
    const char* name;
    OpenMode mode;
};

void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name << " " << modeName(c.mode); }

class BadFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadFile, GivesAClearErrorNamingTheFileAndStaysUntouched) {
    if (onServer()) GTEST_SKIP() << "files of the embedded engine (the server's: ServerEngine)";
    const auto [name, mode] = GetParam();
    TempWorkdir dir;
    {
        IndexedFile mesas(contextFor(dir), "MESAS");
        ASSERT_TRUE(mesas.open(OpenMode::Create).ok());
        writeTable(mesas, "001", "A");
    }
    // AMBIENTES holds a table of MESAS's layout; CAJAS has a file of the
    // older layout (here not even a database) beside the shared database.
    ASSERT_TRUE(
        ostrel::testing::sharedSql(dir.path(), "AMBIENTES",
                                   "CREATE TABLE rec AS SELECT * FROM \"MESAS\"; INSERT INTO meta SELECT "
                                   "replace(name,'MESAS/','AMBIENTES/'),value FROM meta WHERE name LIKE 'MESAS/%'"));
    drainStorePool();
    std::ofstream(dir.path() / "DATA" / "CAJAS.DAT", std::ios::binary) << "esto no es un archivo de datos\r\n";
    const auto database = ostrel::testing::sharedDatabase(dir.path());
    const std::string before = fileBytes(database), formerBefore = fileBytes(dir.path() / "DATA" / "CAJAS.DAT");
    {
        IndexedFile file(contextFor(dir), name);
        platform::log::Capture log;
        EXPECT_EQ(file.open(mode).code(), "93") << name;
        EXPECT_TRUE(log.contains("tabla " + std::string(name))) << log.text();
    }
    drainStorePool();
    EXPECT_EQ(fileBytes(database), before);
    EXPECT_EQ(fileBytes(dir.path() / "DATA" / "CAJAS.DAT"), formerBefore);
}

// CAJAS is not a store at all; AMBIENTES is laid out for MESAS's records.
INSTANTIATE_TEST_SUITE_P(
    IndexedFile, BadFile,
    ::testing::Values(BadFileCase{"CAJAS", OpenMode::ReadOnly}, BadFileCase{"CAJAS", OpenMode::Update},
                      BadFileCase{"CAJAS", OpenMode::Create}, BadFileCase{"AMBIENTES", OpenMode::ReadOnly},
                      BadFileCase{"AMBIENTES", OpenMode::Update}, BadFileCase{"AMBIENTES", OpenMode::Create}),
    ostrel::testing::CaseNamer());

TEST(IndexedFile, AStoredRecordOfTheWrongLengthIsADamagedFileNotACrash) {
    TempWorkdir dir;
    IndexedFile mesas(contextFor(dir), "MESAS");
    ASSERT_TRUE(mesas.open(OpenMode::Create).ok());
    writeTable(mesas, "001", "A");
    writeTable(mesas, "002", "A");
    ASSERT_TRUE(rawSql(dir, "MESAS", "UPDATE rec SET data=x'2030' WHERE id=1"));
    mesas.setRecord("");
    put(mesas, 1, "001");
    std::string area(mesas.record());
    platform::log::Capture log;
    FileOutcome o = mesas.read();
    EXPECT_EQ(o.code(), "93");
    EXPECT_TRUE(o.exception);
    EXPECT_EQ(mesas.record(), area);
    EXPECT_TRUE(log.contains("tabla MESAS"));
    FileOutcome next = mesas.readNext();  // positioned nowhere after the failure: the browse ends
    EXPECT_TRUE(next.atEnd);
}

TEST(IndexedFile, BulkScopeKeepsEveryGoodWriteWhenOneFails) {
    TempWorkdir dir;
    IndexedFile copy(contextFor(dir), "HISTORICO-T");
    ASSERT_TRUE(copy.open(OpenMode::Create).ok());
    {
        BulkScope bulk(copy, std::chrono::milliseconds(0));  // commit before every write
        ASSERT_TRUE(bulk.started().ok());
        for (int i = 0; i < 300; ++i) {
            copy.setRecord("");
            put(copy, 1, std::to_string(1000 + (i == 150 ? 149 : i)));
            FileOutcome o = copy.write();  // blank alternate keys are shared: "02"
            EXPECT_EQ(o.code(), i == 150 ? "22" : i == 0 ? "00" : "02");
        }
        EXPECT_TRUE(bulk.finish().ok());
    }
    IndexedFile reader(contextFor(dir), "HISTORICO-T");
    ASSERT_TRUE(reader.open(OpenMode::ReadOnly).ok());
    int count = 0;
    while (reader.readNext().ok()) ++count;
    EXPECT_EQ(count, 299);
}

// A bulk scope ended without its finish(): by an exception unwinding
// through it, or by a return that skips it. On a file of the folder's
// database (a unit on the embedded engine) and on a file of its own.
struct LeftScope {
    const char* name;
    bool ownFile;
    bool thrown;
};

void PrintTo(const LeftScope& c, std::ostream* os) { *os << c.name; }

class ScopeLeftUnfinished : public ::testing::TestWithParam<LeftScope> {};

TEST_P(ScopeLeftUnfinished, LeavesTheFileAsItWas) {
    const LeftScope& c = GetParam();
    TempWorkdir dir;
    const auto openMesas = [&](IndexedFile& file, OpenMode mode) {
        if (c.ownFile) file.setPath(dir.path() / "MESAS-COPIA.DAT");
        return file.open(mode);
    };
    IndexedFile mesas(contextFor(dir), "MESAS");
    ASSERT_TRUE(openMesas(mesas, OpenMode::Create).ok());
    writeTable(mesas, "M01", "SALON", "antes");
    writeTable(mesas, "M02", "SALON");

    const auto work = [&] {
        BulkScope scope(mesas, BulkScope::kWhole);
        ASSERT_TRUE(scope.started().ok());
        writeTable(mesas, "M03", "TERRAZA");
        mesas.setRecord("");
        put(mesas, 1, "M01");
        ASSERT_TRUE(mesas.read(0, LockMode::With).ok());
        put(mesas, 100, "despues");
        ASSERT_TRUE(mesas.rewrite().ok());
        put(mesas, 1, "M02");
        ASSERT_TRUE(mesas.remove().ok());
        if (c.thrown) throw std::runtime_error("falla en medio de la copia");
    };
    if (c.thrown) EXPECT_THROW(work(), std::runtime_error);
    else work();

    IndexedFile other(contextFor(dir, "OTRA"), "MESAS");
    ASSERT_TRUE(openMesas(other, OpenMode::Update).ok());
    for (IndexedFile* file : {&mesas, &other}) {
        file->setRecord("");
        put(*file, 1, "M01");
        ASSERT_TRUE(file->read().ok());
        EXPECT_EQ(file->record().substr(100, 7), "antes  ");
        put(*file, 1, "M02");
        EXPECT_TRUE(file->read().ok()) << "the delete was undone";
        put(*file, 1, "M03");
        EXPECT_EQ(file->read().code(), "23") << "the write was undone";
    }
    // Nothing of the scope is held: another station changes the records at once.
    other.setRecord("");
    put(other, 1, "M01");
    ASSERT_TRUE(other.read(0, LockMode::With).ok());
    EXPECT_TRUE(other.rewrite().ok());
    writeTable(other, "M04", "SALON");
}

INSTANTIATE_TEST_SUITE_P(IndexedFile, ScopeLeftUnfinished,
                         ::testing::Values(LeftScope{"SharedFileUnwinding", false, true},
                                           LeftScope{"SharedFileReturning", false, false},
                                           LeftScope{"OwnFileUnwinding", true, true},
                                           LeftScope{"OwnFileReturning", true, false}),
                         [](const auto& named) { return std::string(named.param.name); });

// A file closed inside a scope abandons what the scope wrote since its last
// commit, as the scope's own end does, and says so: "48" with its problem.
// The file is closed all the same, and the scope's finish after it commits
// nothing either.
TEST(IndexedFile, ACloseInsideAScopeAbandonsItAndSaysSo) {
    TempWorkdir dir;
    {
        IndexedFile mesas(contextFor(dir), "MESAS");
        ASSERT_TRUE(mesas.open(OpenMode::Create).ok());
        writeTable(mesas, "M01", "SALON");
        BulkScope scope(mesas, BulkScope::kWhole);
        ASSERT_TRUE(scope.started().ok());
        writeTable(mesas, "M02", "SALON");
        platform::log::Capture log;
        const FileOutcome closed = mesas.close();
        EXPECT_EQ(closed.code(), "48");
        EXPECT_TRUE(closed.exception);
        EXPECT_EQ(mesas.problem(), platform::data::kUnfinishedScopeProblem);
        EXPECT_TRUE(log.contains("copia sin terminar")) << log.text();
        EXPECT_FALSE(mesas.isOpen());
        EXPECT_EQ(scope.finish().code(), "48");
    }
    // A scope that commits as it goes keeps what it committed before the close.
    {
        IndexedFile mesas(contextFor(dir), "MESAS");
        ASSERT_TRUE(mesas.open(OpenMode::Update).ok());
        BulkScope scope(mesas, std::chrono::milliseconds(0));  // commit before every write
        writeTable(mesas, "M03", "SALON");
        writeTable(mesas, "M04", "SALON");
        EXPECT_EQ(mesas.close().code(), "48");
    }
    IndexedFile reader(contextFor(dir), "MESAS");
    ASSERT_TRUE(reader.open(OpenMode::ReadOnly).ok());
    for (const auto& [table, status] : {std::pair{"M01", "00"}, {"M02", "23"}, {"M03", "00"}, {"M04", "23"}}) {
        put(reader, 1, table);
        EXPECT_EQ(reader.read().code(), status) << table;
    }
    // A close after a scope that finished answers Ok.
    IndexedFile again(contextFor(dir), "MESAS");
    ASSERT_TRUE(again.open(OpenMode::Update).ok());
    {
        BulkScope scope(again, BulkScope::kWhole);
        writeTable(again, "M05", "SALON");
        ASSERT_TRUE(scope.finish().ok());
    }
    EXPECT_TRUE(again.close().ok());
    put(reader, 1, "M05");
    EXPECT_TRUE(reader.read().ok());
}

// The disk fails one read of the file (EIO), at each read an open and a
// look-up make: the engine answers such a page as a damaged file, the
// station as the I/O error it is. A file really damaged stays "93" (BadFile).
TEST(IndexedFile, ADiskReadThatFailsIsAnIoErrorNotADamagedFile) {
    if (onServer()) GTEST_SKIP() << "the embedded engine's reads of the disk";
    TempWorkdir dir;
    {
        IndexedFile mesas(contextFor(dir), "MESAS");
        ASSERT_TRUE(mesas.open(OpenMode::Create).ok());
        for (int n = 100; n < 400; ++n) writeTable(mesas, std::to_string(n), "SALON", "MESA " + std::to_string(n));
    }
    std::set<std::string> told;
    for (std::uint64_t at = 1; at <= 12; ++at) {
        drainStorePool();  // the next open reads the disk, not a handle's cache
        platform::operation::Scope operation;
        platform::log::Capture log;
        IndexedFile mesas(contextFor(dir), "MESAS");
        armDiskReadFault(at);
        FileOutcome outcome;
        // In an operation a failed read ends it there.
        try {
            outcome = mesas.open(OpenMode::ReadOnly);
            if (outcome.ok()) {
                put(mesas, 1, "377");
                outcome = mesas.read();
            }
        } catch (const platform::data::FileFailed& stopped) {
            outcome = platform::data::outcomeOf(stopped.status());
        }
        armDiskReadFault(0);
        told.insert(std::string(outcome.code()));
        EXPECT_TRUE(outcome.ok() || outcome.code() == "92") << at << ": " << outcome.code() << "\n" << log.text();
    }
    EXPECT_TRUE(told.contains("92")) << "no read of the disk failed";
    drainStorePool();
    IndexedFile mesas(contextFor(dir), "MESAS");
    ASSERT_TRUE(mesas.open(OpenMode::ReadOnly).ok());
    put(mesas, 1, "377");
    EXPECT_TRUE(mesas.read().ok()) << "the fault gone, the file reads";
}

}  // namespace

// Two stations that both find a file missing may both make it: the second
// must not empty what the first has already written.
TEST(IndexedFileCreateMissing, MakesAMissingFileAndKeepsAnExistingOne) {
    ostrel::testing::TempWorkdir dir;
    platform::data::DataContext ctx = contextFor(dir);

    platform::data::IndexedFile first(ctx, "BLOQUEO");
    ASSERT_EQ(first.open(platform::data::OpenMode::Update).status, platform::data::Status::NotPresent);
    ASSERT_TRUE(first.openCreatingMissing().ok());
    std::string record(1041, ' ');
    record.replace(1, 4, "0001");
    first.setRecord(record);
    ASSERT_TRUE(first.write().ok());
    EXPECT_TRUE(first.close().ok());

    platform::data::IndexedFile second(ctx, "BLOQUEO");
    ASSERT_TRUE(second.openCreatingMissing().ok());
    second.setRecord(record);
    EXPECT_TRUE(second.read().ok()) << "the record written before was lost";
    EXPECT_TRUE(second.close().ok());
}
