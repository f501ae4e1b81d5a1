// A restaurant moved to the test server and back with ostrel-data copy:
// every data file, the national registry at the drive root included, dumps
// byte for byte by each of its keys, and the installation files go through
// the folder --installation-files names. Needs the test server
// (OSTREL_TEST_PG).
#include <gtest/gtest.h>

#include "tests/tools/ostrel-data/copy_support.h"

namespace {

using namespace copytest;
using ostrel::testing::TempWorkdir;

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

    // The folder copied back holds the same restaurant, and is open.
    const ToolRun again = tool({"--workdir", after.string(), "copy", after.string(), server});
    EXPECT_EQ(again.exit, 1) << "a target with records was overwritten";
    EXPECT_NE(again.out.find("el destino ya tiene registros"), std::string::npos) << again.out;
    const ToolRun alone = tool({"--workdir", after.string(), "copy", server, after.string(), "--installation-only"});
    EXPECT_EQ(alone.exit, 2) << "the server's installation files were taken from nowhere";
}

}  // namespace
