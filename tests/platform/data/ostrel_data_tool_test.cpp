// ostrel-data as a fixture and support tool: load, dump, read and their
// exit statuses.
#include <gtest/gtest.h>

#include "tests/platform/data/data_test_support.h"

using namespace datatest;
using ostrel::testing::TempWorkdir;

namespace {

std::string padded(std::string text, std::size_t length) {
    text.resize(length, ' ');
    return text;
}

TEST(OstrelData, LoadThenDumpGivesRecordsWholeInTheOrderOfTheKeyAsked) {
    TempWorkdir dir;
    ASSERT_EQ(runTool(dir, {"load", "MESONEROS"}, " 002PEDRO\r\n 001\xC1NGEL\n 003ANA").exit, 0);
    ToolRun byCode = runTool(dir, {"dump", "MESONEROS"});
    EXPECT_EQ(byCode.exit, 0);
    EXPECT_EQ(byCode.out, padded(" 001\xC1NGEL", 534) + "\n" + padded(" 002PEDRO", 534) + "\n" +
                              padded(" 003ANA", 534) + "\n");
    ToolRun byName = runTool(dir, {"dump", "MESONEROS", "--key", "1"});
    EXPECT_EQ(byName.out.substr(0, 7), " 003ANA");
    EXPECT_EQ(runTool(dir, {"dump", "MESONEROS", "--key", "2"}).exit, 2);
    EXPECT_EQ(runTool(dir, {"dump", "CAJAS"}).exit, 1);

    ToolRun read = runTool(dir, {"read", "MESONEROS", "002"});
    EXPECT_EQ(read.exit, 0);
    EXPECT_EQ(read.out, "00\n" + padded(" 002PEDRO", 534) + "\n");
    EXPECT_EQ(runTool(dir, {"read", "MESONEROS", "009"}).out.substr(0, 3), "23\n");
    EXPECT_EQ(runTool(dir, {"read", "MESONEROS", "0001"}).exit, 2);  // longer than the key
    ToolRun missing = runTool(dir, {"read", "CAJAS", "01"});
    EXPECT_EQ(missing.exit, 1);
    EXPECT_EQ(missing.out.substr(0, 3), "35\n");
}

TEST(OstrelData, ARefusedLoadLeavesTheFileAsItWas) {
    TempWorkdir dir;
    ASSERT_EQ(runTool(dir, {"load", "MESONEROS"}, " 001ANA\n").exit, 0);
    const std::string refused[] = {
        " 002\n 002\n",                           // duplicate primary key
        " 002\n" + std::string(535, 'x') + "\n",  // longer than the record
        " 002A\rB\n",                             // a CR cannot travel inside a line
    };
    for (const std::string& input : refused) {
        EXPECT_EQ(runTool(dir, {"load", "MESONEROS"}, input).exit, 1);
        EXPECT_EQ(runTool(dir, {"dump", "MESONEROS"}).out, padded(" 001ANA", 534) + "\n");
    }
    ASSERT_EQ(runTool(dir, {"load", "MESONEROS"}, "").exit, 0);
    ToolRun empty = runTool(dir, {"dump", "MESONEROS"});
    EXPECT_EQ(empty.exit, 0);
    EXPECT_EQ(empty.out, "");
}

}  // namespace
