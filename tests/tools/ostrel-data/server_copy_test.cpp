// A restaurant moved to the test server and back with ostrel-data copy:
// every data file, the national registry at the drive root included, dumps
// byte for byte by each of its keys, and the installation files go through
// the folder --installation-files names. Needs the test server
// (OSTREL_TEST_PG).
#include <gtest/gtest.h>

#include "platform/data/indexed_file.h"
#include "platform/paths/paths.h"
#include "records/clientescne.h"
#include "tests/support/data_context.h"
#include "tests/tools/ostrel-data/copy_support.h"

namespace {

using namespace copytest;
using namespace platform::data;
using ostrel::testing::TempWorkdir;

// Every data file of `folder` or of the server `place` ("" = the folder),
// read whole in the order of each of its keys; the registry where the
// stations find it.
std::string contents(const fs::path& folder, const std::string& place) {
    DataContext context = ostrel::testing::dataContext(folder, "COPIA");
    context.location = place;
    std::string text;
    for (const CatalogueEntry& entry : context.catalogue->entries()) {
        if (entry.scratch) continue;
        IndexedFile file(context, entry.name);
        if (entry.name == records::ClientesCne::file)
            file.setPath(StationPaths::make(folder, "COPIA").map(records::ClientesCne::windowsPath).path);
        text += std::string(entry.name) + ":" + std::string(file.open(OpenMode::ReadOnly).code()) + "\n";
        if (!file.isOpen()) continue;
        for (std::size_t key = 0; key < entry.layout.keys.size(); ++key) {
            text += std::to_string(key) + ":\n";
            if (!file.start(int(key), 0).ok()) continue;
            while (file.readNext().ok()) text += std::string(file.record()) + "\n";
        }
    }
    return text;
}

TEST(ServerCopy, EveryFileAndTheInstallationFilesComeBackByteForByte) {
    if (ostrel::testing::testServer().empty()) GTEST_SKIP() << "sin servidor de pruebas (OSTREL_TEST_PG)";
    TempWorkdir dir;
    const fs::path before = dir.path() / "antes", after = dir.path() / "despues", shared = dir.path() / "instalacion";
    const std::string server = dir.dataLocation();
    ASSERT_EQ(tool({"--workdir", before.string(), "--data", "", "demo"}).exit, 0);
    fs::create_directories(after);

    const ToolRun there = tool(
        {"--workdir", before.string(), "copy", before.string(), server, "--installation-files", shared.string()});
    ASSERT_EQ(there.exit, 0) << there.out;
    EXPECT_NE(there.out.find("CLIENTESCNE: "), std::string::npos) << there.out;
    const ToolRun back = tool(
        {"--workdir", after.string(), "copy", server, after.string(), "--installation-files", shared.string()});
    ASSERT_EQ(back.exit, 0) << back.out;

    const std::string original = contents(before, "");
    EXPECT_NE(original.find("CLIENTESCNE:00"), std::string::npos);
    EXPECT_EQ(contents(before, server), original);
    EXPECT_EQ(contents(after, ""), original);
    const auto files = installationFiles(before);
    EXPECT_FALSE(files.empty());
    EXPECT_EQ(installationFiles(shared), files);
    EXPECT_EQ(installationFiles(after), files);

    const ToolRun again = tool({"--workdir", before.string(), "copy", before.string(), server});
    EXPECT_EQ(again.exit, 1) << "a target with records was overwritten";
    const ToolRun alone = tool({"--workdir", after.string(), "copy", server, after.string(), "--installation-only"});
    EXPECT_EQ(alone.exit, 2) << "the server's installation files were taken from nowhere";
}

}  // namespace
