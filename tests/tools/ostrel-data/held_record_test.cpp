// A record another process holds (ostrel-data hold, as a station holds it):
// read --lock is told the data layer's failure, never status 00, whether the
// record is refused at once (an order's header) or after the wait a counter
// record gets; load is refused as a station refuses it, and the folder's
// files stay as they were. Once the hold ends, both go.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/tools/ostrel-data/copy_support.h"

namespace {

using namespace copytest;
using ostrel::testing::ChildProcess;
using ostrel::testing::TempWorkdir;

struct Held {
    const char* name;
    const char* file;
    const char* key;
    const char* loaded;  // the one record the load puts in the file (its status byte first)
    // A read without --lock beside the hold: it goes on, unless every read
    // for update locks the record (a counter, so no number is drawn twice).
    const char* plainRead;
};

void PrintTo(const Held& c, std::ostream* os) { *os << c.name; }

const Held kHeldCases[] = {
    {"OrderHeader", "PEDIDOS-T", "0002", " 0002", "00"},
    {"CounterAfterItsWait", "CONSECUTIVOS", "01", " 01", "99"},
};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool hasLine(const std::string& text, const std::string& line) {
    const auto lines = linesOf(text);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class HeldRecord : public ::testing::TestWithParam<Held> {};

TEST_P(HeldRecord, ReadWithLockAndLoadAreRefusedUntilTheHoldEnds) {
    const Held& c = GetParam();
    TempWorkdir dir;
    const fs::path folder = dir.path() / "restaurante";
    const std::vector<std::string> at{"--workdir", folder.string(), "--data", ""};
    const auto run = [&](std::vector<std::string> args, const std::string& input = "") {
        args.insert(args.begin(), at.begin(), at.end());
        return tool(args, input);
    };
    ASSERT_EQ(run({"demo"}).exit, 0);
    const std::string before = contents(folder, "");

    std::vector<std::string> holding{(ostrel::testing::binaryDir() / "ostrel-data").string()};
    holding.insert(holding.end(), at.begin(), at.end());
    holding.insert(holding.end(), {"hold", c.file, c.key, "--seconds", "600"});
    ChildProcess other(holding);
    ASSERT_EQ(other.readLine(), "held");

    const ToolRun refused = run({"read", c.file, c.key, "--lock"});
    EXPECT_EQ(refused.exit, 1) << refused.out;
    EXPECT_TRUE(hasLine(refused.out, "99")) << refused.out;
    EXPECT_FALSE(hasLine(refused.out, "00")) << refused.out;
    // The layer's one text: read or write by the purpose of the open, the
    // file and the record named.
    const std::string told = std::string(c.file) + ": registro " + c.key + " bloqueado";
    EXPECT_TRUE(refused.out.find("ostrel-data: Problemas al leer " + told) != std::string::npos ||
                refused.out.find("ostrel-data: Problemas al grabar " + told) != std::string::npos)
        << refused.out;
    EXPECT_NE(refused.out.find(" bloqueado por otra estación (99)!\n"), std::string::npos) << refused.out;

    const ToolRun plain = run({"read", c.file, c.key});
    EXPECT_TRUE(hasLine(plain.out, c.plainRead)) << plain.out;

    const ToolRun loadRefused = run({"load", c.file}, std::string(c.loaded) + "\n");
    EXPECT_EQ(loadRefused.exit, 1) << loadRefused.out;
    EXPECT_NE(loadRefused.out.find("la carpeta de trabajo \"" + folder.string() + "\" está en uso: una estación"),
              std::string::npos)
        << loadRefused.out;
    EXPECT_TRUE(contents(folder, "") == before) << "the folder's data changed under the hold";

    other.kill();
    const ToolRun read = run({"read", c.file, c.key, "--lock"});
    EXPECT_EQ(read.exit, 0) << read.out;
    EXPECT_EQ(read.out.substr(0, 4 + std::string(c.key).size()), "00\n " + std::string(c.key)) << read.out;
    ASSERT_EQ(run({"load", c.file}, std::string(c.loaded) + "\n").exit, 0);
    const std::vector<std::string> dumped = linesOf(run({"dump", c.file}).out);
    ASSERT_EQ(dumped.size(), 1u);
    EXPECT_EQ(dumped[0].substr(0, std::string(c.loaded).size()), c.loaded);
    EXPECT_EQ(dumped[0].find_first_not_of(' ', std::string(c.loaded).size()), std::string::npos) << dumped[0];
}

INSTANTIATE_TEST_SUITE_P(HeldRecord, HeldRecord, ::testing::ValuesIn(kHeldCases), ostrel::testing::CaseNamer());

}  // namespace
