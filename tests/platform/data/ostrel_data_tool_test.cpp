// ostrel-data as a fixture and support tool: load, dump, read and their
// exit statuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "platform/data/folder_use.h"
#include "platform/text/fit.h"
#include "tests/platform/data/data_test_support.h"
#include "tests/support/case_name.h"

using namespace datatest;
using ostrel::testing::TempWorkdir;

namespace {

using platform::text::fit;

TEST(OstrelData, LoadThenDumpGivesRecordsWholeInTheOrderOfTheKeyAsked) {
    TempWorkdir dir;
    ASSERT_EQ(runTool(dir, {"load", "MESONEROS"}, " 002PEDRO\r\n 001\xC1NGEL\n 003ANA").exit, 0);
    ToolRun byCode = runTool(dir, {"dump", "MESONEROS"});
    EXPECT_EQ(byCode.exit, 0);
    EXPECT_EQ(byCode.out, fit(" 001\xC1NGEL", 534) + "\n" + fit(" 002PEDRO", 534) + "\n" + fit(" 003ANA", 534) + "\n");
    ToolRun byName = runTool(dir, {"dump", "MESONEROS", "--key", "1"});
    EXPECT_EQ(byName.out.substr(0, 7), " 003ANA");
    EXPECT_EQ(runTool(dir, {"dump", "MESONEROS", "--key", "2"}).exit, 2);
    EXPECT_EQ(runTool(dir, {"dump", "CAJAS"}).exit, 1);

    ToolRun read = runTool(dir, {"read", "MESONEROS", "002"});
    EXPECT_EQ(read.exit, 0);
    EXPECT_EQ(read.out, "00\n" + fit(" 002PEDRO", 534) + "\n");
    EXPECT_EQ(runTool(dir, {"read", "MESONEROS", "009"}).out.substr(0, 3), "23\n");
    EXPECT_EQ(runTool(dir, {"read", "MESONEROS", "0001"}).exit, 2);  // longer than the key
    ToolRun missing = runTool(dir, {"read", "CAJAS", "01"});
    EXPECT_EQ(missing.exit, 1);
    EXPECT_EQ(missing.out.substr(0, 3), "35\n");
}

struct RefusedLoadCase {
    const char* what;
    std::string input;
    std::string said = {};  // what the refusal says, when the case asks
};

void PrintTo(const RefusedLoadCase& c, std::ostream* os) { *os << c.what; }

class RefusedLoad : public ::testing::TestWithParam<RefusedLoadCase> {};

TEST_P(RefusedLoad, LeavesTheFileAsItWas) {
    TempWorkdir dir;
    ASSERT_EQ(runTool(dir, {"load", "MESONEROS"}, " 001ANA\n").exit, 0);
    const ToolRun refused = runTool(dir, {"load", "MESONEROS"}, GetParam().input, true);
    EXPECT_EQ(refused.exit, 1);
    EXPECT_NE(refused.out.find(GetParam().said), std::string::npos) << refused.out;
    EXPECT_EQ(runTool(dir, {"dump", "MESONEROS"}).out, fit(" 001ANA", 534) + "\n");
}

INSTANTIATE_TEST_SUITE_P(OstrelData, RefusedLoad,
                         ::testing::Values(RefusedLoadCase{"a primary key twice", " 002\n 002\n"},
                                           RefusedLoadCase{"longer than the record",
                                                           " 002\n" + std::string(535, 'x') + "\n"},
                                           RefusedLoadCase{"a CR inside a line", " 002A\rB\n"},
                                           RefusedLoadCase{"a backslash starting no escape", " 002A\\qB\n"},
                                           RefusedLoadCase{"a backslash ending the line", " 002A\\\n"},
                                           // A blank line is never a record dump wrote, nor one typed.
                                           RefusedLoadCase{"a blank line at the end", " 002\n 003\n\n",
                                                           "ostrel-data: línea 3: vacía\n"},
                                           RefusedLoadCase{"a blank CR LF line at the end", " 002\r\n\r\n",
                                                           "ostrel-data: línea 2: vacía\n"},
                                           RefusedLoadCase{"a blank line inside", " 002\n\n 003\n",
                                                           "ostrel-data: línea 2: vacía\n"},
                                           RefusedLoadCase{"a blank line alone", "\n", "ostrel-data: línea 1: vacía\n"}),
                         ostrel::testing::CaseNamer());

TEST(OstrelData, AnEmptyLoadEmptiesTheFile) {
    TempWorkdir dir;
    ASSERT_EQ(runTool(dir, {"load", "MESONEROS"}, " 001ANA\n").exit, 0);
    ASSERT_EQ(runTool(dir, {"load", "MESONEROS"}, "").exit, 0);
    ToolRun empty = runTool(dir, {"dump", "MESONEROS"});
    EXPECT_EQ(empty.exit, 0);
    EXPECT_EQ(empty.out, "");
}

// A record keeps to its line whatever it holds: CR, LF and the backslash
// are escaped (a kitchen ticket in print holds CR LF line ends); a stored
// record the layer refuses fails the dump even when it is the first one.
TEST(OstrelData, DumpEscapesLineBreaksAndFailsOnADamagedFile) {
    TempWorkdir dir;
    {
        IndexedFile waiters(contextFor(dir), "MESONEROS");
        ASSERT_TRUE(waiters.open(OpenMode::Create).ok());
        for (std::string_view record : {" 001ANA", " 002LINEA\r\nDOS C:\\X\\n", " 003LUIS"}) {
            waiters.setRecord(record);
            ASSERT_TRUE(waiters.write().ok());
        }
    }
    drainStorePool();
    ToolRun dump = runTool(dir, {"dump", "MESONEROS"});
    EXPECT_EQ(dump.exit, 0);
    EXPECT_EQ(dump.out, fit(" 001ANA", 534) + "\n" + " 002LINEA\\r\\nDOS C:\\\\X\\\\n" + std::string(534 - 21, ' ') +
                            "\n" + fit(" 003LUIS", 534) + "\n");
    EXPECT_NE(runTool(dir, {"dump", "--help"}).out.find("un CR \\r y un LF \\n"), std::string::npos);

    ASSERT_TRUE(rawSql(dir, "MESONEROS", "UPDATE rec SET data=x'2030' WHERE k0=x'303031'"));
    for (const char* key : {"0", "1"}) {
        ToolRun damaged = runTool(dir, {"dump", "MESONEROS", "--key", key});
        EXPECT_EQ(damaged.exit, 1) << "key " << key;
        EXPECT_EQ(damaged.out.find(" 003LUIS"), std::string::npos) << "key " << key;
    }
}

// What dump writes, load reads: every file of the demo restaurant dumped,
// loaded into a fresh folder and dumped again gives the same lines.
TEST(OstrelData, EveryDemoFileRoundTripsThroughDumpAndLoad) {
    TempWorkdir demo, fresh;
    ASSERT_EQ(runTool(demo, {"demo"}).exit, 0);
    int files = 0;
    bool escapes = false;
    for (const CatalogueEntry& entry : contextFor(demo).catalogue->entries()) {
        if (entry.scratch) continue;
        const ToolRun dumped = runTool(demo, {"dump", entry.name});
        if (dumped.exit != 0) continue;  // a file the demo does not make
        ++files;
        escapes = escapes || dumped.out.find('\\') != std::string::npos;
        ASSERT_EQ(runTool(fresh, {"load", entry.name}, dumped.out).exit, 0) << entry.name;
        EXPECT_EQ(runTool(fresh, {"dump", entry.name}).out, dumped.out) << entry.name;
    }
    EXPECT_GT(files, 30);
    EXPECT_TRUE(escapes);  // some record holds a backslash, a CR or an LF
}

// A refused connection is told in Spanish, password masked; the server's own
// words only when asked for, the copy's as well as the check's at start.
TEST(OstrelData, AServerThatRefusesIsToldInSpanish) {
    TempWorkdir dir;
    const std::string at = "postgresql://caja:s3cr3t@127.0.0.1:1/rest";
    const auto run = [&](const std::vector<std::string>& args) { return runTool(dir, args, "", true); };
    const std::string spanish = "no se pudo conectar con postgresql://caja:***@127.0.0.1:1/rest: el servidor de datos "
                                "no acepta conexiones";
    for (const auto& args : {std::vector<std::string>{"--data", at, "dump", "MESAS"},
                             std::vector<std::string>{"copy", dir.path().string(), at}}) {
        const ToolRun plain = run(args);
        EXPECT_EQ(plain.exit, 1) << plain.out;
        EXPECT_NE(plain.out.find(spanish), std::string::npos) << plain.out;
        EXPECT_EQ(plain.out.find("Connection refused"), std::string::npos) << plain.out;
        EXPECT_EQ(plain.out.find("s3cr3t"), std::string::npos) << plain.out;
    }
    const ToolRun detailed = run({"--server-detail", "--data", at, "dump", "MESAS"});
    EXPECT_NE(detailed.out.find(spanish), std::string::npos) << detailed.out;
    EXPECT_NE(detailed.out.find("Connection refused"), std::string::npos) << detailed.out;
}

TEST(OstrelData, HoldPrintsTheStatusItGotAndFailsWhenItCannotHold) {
    TempWorkdir dir;
    ASSERT_EQ(runTool(dir, {"load", "BLOQUEO"}, " MESA01\n").exit, 0);
    IndexedFile here(contextFor(dir), "BLOQUEO");
    ASSERT_TRUE(here.open(OpenMode::Update).ok());
    put(here, 1, "MESA01");
    ASSERT_EQ(here.read(0, LockMode::With).code(), "00");

    ToolRun locked = runTool(dir, {"hold", "BLOQUEO", "MESA01", "--seconds", "5"});
    EXPECT_EQ(locked.exit, 1);
    EXPECT_EQ(locked.out, "99\n");
    ToolRun absent = runTool(dir, {"hold", "BLOQUEO", "MESA09", "--seconds", "5"});
    EXPECT_EQ(absent.exit, 1);
    EXPECT_EQ(absent.out, "23\n");
    ToolRun missing = runTool(dir, {"hold", "CAJAS", "01", "--seconds", "5"});
    EXPECT_EQ(missing.exit, 1);
    EXPECT_EQ(missing.out, "35\n");
}

// The demo on a working folder without DATA (what the run script starts
// from) has no use of the folder to hold yet: it makes the folder and says
// nothing. A DATA folder whose use mark cannot be opened is a failure: told
// with the mark's name, and nothing written.
struct DemoFolder {
    const char* name;
    void (*arrange)(const std::filesystem::path& folder);
    bool refused;
};

void PrintTo(const DemoFolder& c, std::ostream* os) { *os << c.name; }

const DemoFolder kDemoFolders[] = {
    {"NotThereYet", [](const std::filesystem::path&) {}, false},
    {"Empty", [](const std::filesystem::path& folder) { std::filesystem::create_directories(folder); }, false},
    {"UseMarkThatCannotOpen",
     [](const std::filesystem::path& folder) {
         std::filesystem::create_directories(folder / "DATA");
         std::filesystem::create_symlink(folder / "nowhere" / "mark",
                                         folder / "DATA" / std::string(platform::data::kFolderUseLock));
     },
     true},
};

class DemoFolderUse : public ::testing::TestWithParam<DemoFolder> {};

TEST_P(DemoFolderUse, AFreshFolderIsMadeSilentlyAndAMarkThatCannotOpenIsTold) {
    const DemoFolder& c = GetParam();
    TempWorkdir dir;
    const std::filesystem::path folder = dir.path() / "restaurante";
    c.arrange(folder);
    ostrel::testing::ChildProcess child(
        {"/bin/sh", "-c", "exec \"$@\" 2>&1", "sh", tool(), "--workdir", folder.string(), "--data", "", "demo"});
    const std::string said = child.readAll();
    const int exit = child.wait();
    const bool made = std::filesystem::exists(folder / "DATA" / "OSTREL.DB");
    if (!c.refused) {
        EXPECT_EQ(exit, 0) << said;
        EXPECT_EQ(said, "");
        EXPECT_TRUE(made);
        return;
    }
    EXPECT_EQ(exit, 1) << said;
    EXPECT_NE(said.find("no se pudo saber si hay estaciones trabajando en ella"), std::string::npos) << said;
    EXPECT_NE(said.find(std::string(platform::data::kFolderUseLock)), std::string::npos) << said;
    EXPECT_FALSE(made);
}

INSTANTIATE_TEST_SUITE_P(OstrelData, DemoFolderUse, ::testing::ValuesIn(kDemoFolders), ostrel::testing::CaseNamer());

}  // namespace
