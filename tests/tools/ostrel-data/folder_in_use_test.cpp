// A working folder a station works on (its use held in common, as every
// station holds it for its life) is written by no command of ostrel-data:
// load, demo, convert, a copy into it and reopen are refused with the copy's
// words and change nothing, while dump and read go on; once the station let
// go, the same load goes.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/data/folder_use.h"
#include "tests/support/case_name.h"
#include "tests/tools/ostrel-data/copy_support.h"

namespace {

using namespace copytest;
using ostrel::testing::TempWorkdir;

struct Writing {
    const char* name;
    std::vector<std::string> args;  // after "--workdir F --data ''"; F and O stand for the folders
    bool closed = false;            // the folder closed by a move first
};

void PrintTo(const Writing& c, std::ostream* os) { *os << c.name; }

const Writing kWritingCases[] = {
    {"Load", {"load", "MESAS"}},
    {"Demo", {"demo"}},
    {"Convert", {"convert"}},
    {"CopyInto", {"copy", "O", "F", "--replace"}},
    {"Reopen", {"reopen", "F", "--yes"}, true},
};

class FolderInUse : public ::testing::TestWithParam<Writing> {};

TEST_P(FolderInUse, RefusesEveryWriteAndChangesNothing) {
    TempWorkdir dir;
    const fs::path folder = dir.path() / "restaurante", other = dir.path() / "otra";
    ASSERT_EQ(tool({"--workdir", folder.string(), "--data", "", "demo"}).exit, 0);
    ASSERT_EQ(tool({"--workdir", other.string(), "--data", "", "load", "MESAS"}, "0099\n").exit, 0);
    if (GetParam().closed) {
        ASSERT_EQ(platform::data::closeFolder(folder, "postgresql://srv/rest"), "");
    }
    const std::string before = contents(folder, "");
    std::vector<std::string> args{"--workdir", folder.string(), "--data", ""};
    for (const std::string& arg : GetParam().args)
        args.push_back(arg == "F" ? folder.string() : arg == "O" ? other.string() : arg);

    std::string inUse;
    auto station = platform::data::holdFolderInCommon(folder, inUse);
    ASSERT_TRUE(station) << inUse;
    const ToolRun refused = tool(args, "0099\n");
    EXPECT_EQ(refused.exit, 1) << refused.out;
    EXPECT_NE(refused.out.find("la carpeta de trabajo \"" + folder.string() + "\" está en uso: una estación"),
              std::string::npos)
        << refused.out;
    EXPECT_TRUE(contents(folder, "") == before) << "the folder's data changed";
    EXPECT_EQ(fs::exists(platform::data::closedFolderMarker(folder)), GetParam().closed);

    // Reads go on under the station.
    const ToolRun dumped = tool({"--workdir", folder.string(), "--data", "", "dump", "MESAS"});
    EXPECT_EQ(dumped.exit, 0) << dumped.out;
    EXPECT_NE(dumped.out.find("0002"), std::string::npos) << dumped.out;
    const ToolRun read = tool({"--workdir", folder.string(), "--data", "", "read", "MESAS", "0002"});
    EXPECT_EQ(read.exit, 0) << read.out;
    EXPECT_EQ(read.out.substr(0, 3), "00\n") << read.out;

    station.reset();
    const ToolRun done = tool(args, "0099\n");
    EXPECT_EQ(done.exit, 0) << done.out;
}

INSTANTIATE_TEST_SUITE_P(FolderInUse, FolderInUse, ::testing::ValuesIn(kWritingCases), ostrel::testing::CaseNamer());

}  // namespace
