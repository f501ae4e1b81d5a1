// A second computer set up by the README's own lines ("The first computer",
// "Each other computer"), word for word, on an empty folder and a fresh
// database of the test server: its station prints the kitchen tickets, the
// pre-bill and a document byte for byte as the first computer's station does
// over the same restaurant, and its log says that it runs on the default
// settings. Needs the test server (OSTREL_TEST_PG).
#include <gtest/gtest.h>

#include <sstream>

#include "tests/tools/ostrel-data/copy_support.h"

namespace {

using namespace copytest;
using ostrel::testing::TempWorkdir;

const fs::path kSource = OSTREL_SOURCE_DIR;

// The lines of the first "```sh" block after `heading` in the README.
std::vector<std::string> readmeBlock(const std::string& heading) {
    const std::string readme = bytesOf(kSource / "README.md");
    const auto at = readme.find(heading);
    if (at == std::string::npos) return {};
    const auto open = readme.find("```sh\n", at);
    const auto close = readme.find("```", open + 6);
    std::istringstream block(readme.substr(open + 6, close - open - 6));
    std::vector<std::string> lines;
    for (std::string line; std::getline(block, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

struct Machine {
    fs::path first, second, shared;
    std::string server;

    // A README word as it stands on this test's machine.
    std::string word(const std::string& w) const {
        if (w == "DIR") return first.string();
        if (w == "DIR2") return second.string();
        if (w == "postgresql://ostrel@servidor/restaurante") return server;
        if (w == "/srv/ostrel/instalacion") return shared.string();
        if (w.starts_with("build/bin/")) return (ostrel::testing::binaryDir() / w.substr(10)).string();
        return w;
    }
    std::vector<std::string> words(const std::string& line) const {
        std::istringstream in(line);
        std::vector<std::string> all;
        for (std::string w; in >> w;) all.push_back(word(w));
        return all;
    }
};

int runProgram(const std::vector<std::string>& args, std::string& out) {
    std::vector<std::string> shell{"/bin/sh", "-c", "exec \"$@\" 2>&1", "sh"};
    shell.insert(shell.end(), args.begin(), args.end());
    ostrel::testing::ChildProcess child(shell);
    out = child.readAll();
    return child.wait();
}

// What a station printed: every file under PRINTERS, COMANDAS and DOCUMENTOS.
std::map<std::string, std::string> printed(const fs::path& workdir) {
    std::map<std::string, std::string> files;
    for (const char* folder : {"PRINTERS", "COMANDAS", "DOCUMENTOS"}) {
        if (!fs::is_directory(workdir / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(workdir / folder))
            if (entry.is_regular_file())
                files[entry.path().lexically_relative(workdir).generic_string()] = bytesOf(entry.path());
    }
    return files;
}

TEST(SecondComputer, SetUpAsTheReadmeSaysPrintsWhatTheFirstPrints) {
    if (ostrel::testing::testServer().empty()) GTEST_SKIP() << "sin servidor de pruebas (OSTREL_TEST_PG)";
    TempWorkdir dir;
    const Machine m{dir.path() / "primera", dir.path() / "segunda", dir.path() / "instalacion", dir.dataLocation()};
    ASSERT_EQ(tool({"--workdir", m.first.string(), "--data", "", "demo", "--date", "20261214"}).exit, 0);
    // New lines on table 0002 for the kitchen (the kitchen test's orders).
    {
        ostrel::testing::ChildProcess load(
            {(ostrel::testing::binaryDir() / "ostrel-data").string(), "--workdir", m.first.string(), "--data", "",
             "load", "PEDIDOS-R"},
            {.input = bytesOf(kSource / "tests/e2e/system/kitchen/comanda_PEDIDOS-R.txt")});
        load.readAll();
        ASSERT_EQ(load.wait(), 0);
    }
    const std::string script = (kSource / "tests/tools/ostrel-data/estacion_imprime.script").string();

    const auto firstLines = readmeBlock("The first computer");
    const auto otherLines = readmeBlock("Each other computer");
    ASSERT_FALSE(firstLines.empty());
    ASSERT_FALSE(otherLines.empty());
    bool stationStarted = false;
    for (const auto* block : {&firstLines, &otherLines}) {
        for (const std::string& line : *block) {
            auto args = m.words(line);
            std::string out;
            if (args[0] == "mkdir") {
                ASSERT_TRUE(fs::create_directories(args.at(1))) << line;
                continue;
            }
            const bool station = fs::path(args[0]).filename() == "ostrel";
            // The first computer's station runs below on the restaurant as it
            // was before the move, its own files, so that both start alike.
            if (station && block == &firstLines) continue;
            if (station) {
                args.insert(args.end(), {"--script", script});
                stationStarted = true;
            }
            ASSERT_EQ(runProgram(args, out), 0) << line << "\n" << out;
        }
    }
    ASSERT_TRUE(stationStarted) << "the README starts no station on the second computer";

    // The move closed the first folder to stations on its own files; it is
    // opened again for its station to run on the restaurant as it was.
    std::string out;
    ASSERT_EQ(runProgram({(ostrel::testing::binaryDir() / "ostrel").string(), "--workdir", m.first.string(), "--data",
                          "", "--station", "CAJA1", "--script", script},
                         out),
              2)
        << out;
    EXPECT_NE(out.find("está cerrada"), std::string::npos) << out;
    ASSERT_EQ(tool({"--workdir", m.first.string(), "reopen", m.first.string(), "--yes"}).exit, 0);
    ASSERT_EQ(runProgram({(ostrel::testing::binaryDir() / "ostrel").string(), "--workdir", m.first.string(), "--data",
                          "", "--station", "CAJA1", "--script", script},
                         out),
              0)
        << out;
    const auto first = printed(m.first), second = printed(m.second);
    const auto has = [&](std::string_view part) {
        for (const auto& [name, bytes] : first)
            if (name.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has(".PRE")) << "no pre-bill printed";
    EXPECT_TRUE(has("COMANDAS/")) << "no kitchen ticket printed";
    EXPECT_TRUE(has("DOCUMENTOS/02-")) << "no document printed";
    EXPECT_EQ(second, first);

    const std::string log = bytesOf(m.second / "STATIONS" / "CAJA2" / "CAJA2.log");
    EXPECT_NE(log.find("no existe C:\\RORIRERUZIV\\DEDIVUDA.CFG"), std::string::npos) << log;
}

}  // namespace
