// ostrel-data convert: a folder of the older layout (one database per shared
// file) becomes the shared database whole or not at all, and a station works
// on the result.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include "platform/data/data_copy.h"
#include "platform/data/file_location.h"
#include "platform/data/store.h"
#include "records/data_catalogue.h"
#include "tests/platform/data/data_test_support.h"
#include "tests/support/data_files.h"

namespace {

using namespace datatest;
using ostrel::testing::ChildProcess;
using ostrel::testing::TempWorkdir;
namespace fs = std::filesystem;

// The folder `from` (the demo, in today's layout) copied into `to` as the
// older layout kept it: each shared file DATA/<NAME>.DAT, a database each,
// beside the same installation files.
void writeFormerLayout(const TempWorkdir& from, const TempWorkdir& to) {
    drainStorePool();
    fs::copy(from.path(), to.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const char* suffix : {"", "-wal", "-shm", ".lck"})
        fs::remove(ostrel::testing::sharedDatabase(to.path()).string() + suffix);
    const auto catalogue = records::dataCatalogue();
    for (const CatalogueEntry& entry : catalogue->entries()) {
        if (entry.scratch) continue;
        auto source = makeStore("");
        const StoreAddress shared{{}, entry.name, sharedDatabasePath(from.path())};
        if (source->open(shared, entry.layout, Durability::Full, StoreOpen::Existing) != StoreCode::Ok) continue;
        auto target = makeStore("");
        const StoreAddress own{to.path() / "DATA" / (entry.name + ".DAT"), entry.name, {}};
        ASSERT_EQ(target->open(own, entry.layout, Durability::Full, StoreOpen::CreateEmpty), StoreCode::Ok);
        ASSERT_EQ(target->beginBulk(std::chrono::hours(1)), StoreCode::Ok);
        long copied = 0;
        ASSERT_EQ(copyRecords(*source, *target, entry.name, copied), "") << entry.name;
        ASSERT_EQ(target->endBulk(), StoreCode::Ok);
    }
    drainStorePool();
}

// What ostrel-data says, standard error included, and its exit status.
ToolRun toolSays(const TempWorkdir& dir, const std::string& arguments) {
    ChildProcess child({"/bin/sh", "-c", tool() + " --workdir '" + dir.path().string() + "' " + arguments + " 2>&1"});
    ToolRun run;
    run.out = child.readAll();
    run.exit = child.wait();
    return run;
}

std::map<std::string, std::string> dumps(const TempWorkdir& dir) {
    std::map<std::string, std::string> all;
    for (const CatalogueEntry& entry : records::dataCatalogue()->entries())
        if (!entry.scratch) all[entry.name] = runTool(dir, {"dump", entry.name}).out;
    return all;
}

class Convert : public ::testing::Test {
protected:
    void SetUp() override {
        if (onServer()) GTEST_SKIP() << "a folder of the embedded engine";
        ASSERT_EQ(runTool(demo, {"demo"}).exit, 0);
        writeFormerLayout(demo, former);
    }
    TempWorkdir demo, former;
};

TEST_F(Convert, ADemoFolderOfTheOlderLayoutConvertsWholeAndAStationWorksOnIt) {
    // Before the conversion a station refuses the folder, naming what to do.
    const ToolRun refused = toolSays(former, "dump MESAS");
    EXPECT_EQ(refused.exit, 1);
    EXPECT_NE(refused.out.find("conviértala con \"ostrel-data convert\""), std::string::npos) << refused.out;
    EXPECT_FALSE(fs::exists(ostrel::testing::sharedDatabase(former.path())));

    const ToolRun converted = runTool(former, {"convert"});
    ASSERT_EQ(converted.exit, 0) << converted.out;
    EXPECT_NE(converted.out.find("registros convertidos"), std::string::npos) << converted.out;
    EXPECT_EQ(dumps(former), dumps(demo));
    EXPECT_TRUE(fs::exists(former.path() / "DATA" / "FORMATO-ANTERIOR" / "MESAS.DAT"));
    EXPECT_FALSE(fs::exists(former.path() / "DATA" / "MESAS.DAT"));
    EXPECT_TRUE(fs::exists(former.path() / "DATA" / "ENCABEZAD10.TXT"));  // installation files stay

    // Run again: nothing left to do.
    const ToolRun again = runTool(former, {"convert"});
    EXPECT_EQ(again.exit, 0);
    EXPECT_NE(again.out.find("ya usa la base compartida"), std::string::npos) << again.out;

    // A cashier logs in and leaves on the converted folder.
    const fs::path script = former.file("entra.script");
    std::ofstream(script) << "clock 20261214 12000000\ntype txtClave 2222\nkey Enter\nexpect-form frmPedidos\n"
                             "click btnSalir\nexpect-message Desea Salir del Sistema?\nanswer yes\n";
    ChildProcess station({(ostrel::testing::binaryDir() / "ostrel").string(), "--workdir", former.path().string(),
                          "--station", "CAJA1", "--script", script.string()},
                         {.environment = {"QT_QPA_PLATFORM=offscreen"}});
    const std::string out = station.readAll();
    EXPECT_EQ(station.wait(), 0) << out;
}

TEST_F(Convert, AConversionThatCannotFinishLeavesTheOlderLayoutUntouched) {
    // A damaged file stops it before anything takes the database's name.
    const fs::path mesas = former.path() / "DATA" / "MESAS.DAT";
    fs::copy_file(mesas, former.file("mesas-sana"));
    std::ofstream(mesas, std::ios::binary | std::ios::trunc) << "no es un archivo de datos";
    const ToolRun refused = toolSays(former, "convert");
    EXPECT_EQ(refused.exit, 1);
    EXPECT_NE(refused.out.find("MESAS"), std::string::npos) << refused.out;
    EXPECT_FALSE(fs::exists(ostrel::testing::sharedDatabase(former.path())));
    EXPECT_TRUE(fs::exists(former.path() / "DATA" / "MESONEROS.DAT"));
    fs::copy_file(former.file("mesas-sana"), mesas, fs::copy_options::overwrite_existing);

    // Killed at any moment: the old layout whole, or the new one whole.
    std::mt19937 random(23);
    std::uniform_int_distribution<int> moment(0, 400);
    const auto expected = dumps(demo);
    for (int trial = 0; trial < 4; ++trial) {
        ChildProcess convert({tool(), "--workdir", former.path().string(), "convert"});
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        convert.kill();
        drainStorePool();
        if (fs::exists(ostrel::testing::sharedDatabase(former.path()))) break;
        EXPECT_TRUE(fs::exists(mesas)) << "trial " << trial;
    }
    ASSERT_EQ(runTool(former, {"convert"}).exit, 0);
    EXPECT_EQ(dumps(former), expected);
}

}  // namespace
