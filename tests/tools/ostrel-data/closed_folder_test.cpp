// A working folder whose data moved to a server is closed: every station and
// tool that would write its own data files is refused with the server named
// (password masked) and the files stay as they were, reads and installation
// files still go, and "ostrel-data reopen" opens it again. On the test
// server (OSTREL_TEST_PG): the copy closes the folder only once it has
// finished and been read back, a copy that fails part-way leaves it open,
// and a station naming the server still starts on it.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/data_location.h"
#include "platform/data/file_location.h"
#include "platform/data/folder_use.h"
#include "platform/data/pg_connection.h"
#include "platform/data/sqlite_closed_mark.h"
#include "tests/support/case_name.h"
#include "tests/tools/ostrel-data/copy_support.h"

namespace {

using namespace copytest;
using ostrel::testing::TempWorkdir;

const fs::path kSource = OSTREL_SOURCE_DIR;
constexpr const char* kMovedTo = "postgresql://caja:s3cr3t@srv/rest";
constexpr const char* kShown = "postgresql://caja:***@srv/rest";

// The station executable with `args`.
ToolRun station(const std::vector<std::string>& args) { return program("ostrel", args); }

// A login and a leave: the station reached its data.
fs::path loginScript(const TempWorkdir& dir) {
    const fs::path script = dir.file("entrar.script");
    std::ofstream(script) << "clock 20261214 12000000\ntype txtClave 1234\nclick btnAceptar\n"
                             "expect-form frmEscogerMesa\nclick btnSalir\n"
                             "expect-message Desea Salir del Sistema?\nanswer yes\n";
    return script;
}

struct Refused {
    const char* name;
    std::vector<std::string> args;  // after "--workdir F --data ''"; F and O stand for the folders
};

void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }

const Refused kRefusedCases[] = {
    {"Load", {"load", "MESAS"}},      {"Demo", {"demo"}}, {"Convert", {"convert"}}, {"CopyFrom", {"copy", "F", "O"}},
    {"CopyInto", {"copy", "O", "F"}},
};

class ClosedFolderRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(ClosedFolderRefuses, NamesTheServerMaskedAndChangesNothing) {
    TempWorkdir dir;
    const fs::path folder = dir.path() / "restaurante", other = dir.path() / "otra";
    ASSERT_EQ(tool({"--workdir", folder.string(), "--data", "", "demo"}).exit, 0);
    fs::create_directories(other);
    ASSERT_EQ(platform::data::closeFolder(folder, kMovedTo), "");
    const std::string before = contents(folder, "");

    std::vector<std::string> args{"--workdir", folder.string(), "--data", ""};
    for (const std::string& arg : GetParam().args)
        args.push_back(arg == "F" ? folder.string() : arg == "O" ? other.string() : arg);
    const ToolRun run = tool(args);
    EXPECT_EQ(run.exit, 1) << run.out;
    EXPECT_NE(run.out.find("está cerrada: sus datos se mudaron a " + std::string(kShown)), std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("s3cr3t"), std::string::npos) << run.out;
    EXPECT_EQ(contents(folder, ""), before);
}

INSTANTIATE_TEST_SUITE_P(ClosedFolder, ClosedFolderRefuses, ::testing::ValuesIn(kRefusedCases),
                         ostrel::testing::CaseNamer());

TEST(ClosedFolder, StationsAreRefusedReadsGoOnAndReopenOpensIt) {
    TempWorkdir dir;
    const fs::path folder = dir.path() / "restaurante", other = dir.path() / "otra";
    ASSERT_EQ(tool({"--workdir", folder.string(), "--data", "", "demo"}).exit, 0);
    fs::create_directories(other);
    ASSERT_EQ(platform::data::closeFolder(folder, kMovedTo), "");
    const fs::path script = loginScript(dir);

    const ToolRun refused = station(
        {"--workdir", folder.string(), "--data", "", "--station", "CAJA1", "--script", script.string()});
    EXPECT_EQ(refused.exit, 2) << refused.out;
    EXPECT_NE(refused.out.find("está cerrada: sus datos se mudaron a " + std::string(kShown)), std::string::npos)
        << refused.out;
    EXPECT_EQ(refused.out.find("s3cr3t"), std::string::npos) << refused.out;

    // Reads and the installation files go on; the mark stays behind.
    EXPECT_EQ(tool({"--workdir", folder.string(), "--data", "", "dump", "MESAS"}).exit, 0);
    const ToolRun installation = tool(
        {"--workdir", folder.string(), "--data", "", "copy", folder.string(), other.string(), "--installation-only"});
    EXPECT_EQ(installation.exit, 0) << installation.out;
    EXPECT_TRUE(fs::exists(other / "DATA" / "ENCABEZAD01.TXT"));
    EXPECT_FALSE(fs::exists(platform::data::closedFolderMarker(other)));

    const ToolRun reopened = tool({"--workdir", folder.string(), "reopen", folder.string(), "--yes"});
    EXPECT_EQ(reopened.exit, 0) << reopened.out;
    EXPECT_NE(reopened.out.find("queda abierta"), std::string::npos) << reopened.out;
    EXPECT_NE(reopened.out.find(kShown), std::string::npos) << reopened.out;
    EXPECT_FALSE(fs::exists(platform::data::closedFolderMarker(folder)));
    const ToolRun started = station(
        {"--workdir", folder.string(), "--data", "", "--station", "CAJA1", "--script", script.string()});
    EXPECT_EQ(started.exit, 0) << started.out;
    const ToolRun again = tool({"--workdir", folder.string(), "reopen", folder.string()});
    EXPECT_EQ(again.exit, 0);
    EXPECT_NE(again.out.find("no estaba cerrada"), std::string::npos) << again.out;
}

// Reopened, the folder's numbers go on from those of the move, not from the
// server's: reopen says so and asks first on a terminal ("n" keeps the
// folder closed, "s" opens it), or takes --yes; without either it refuses
// and the folder stays closed, its marker and its database's mark.
TEST(ClosedFolder, ReopenSaysTheNumbersGoOnFromTheMoveAndAsksFirst) {
    TempWorkdir dir;
    const fs::path folder = dir.path() / "restaurante";
    ASSERT_EQ(tool({"--workdir", folder.string(), "--data", "", "load", "MESAS"}, "0002\n").exit, 0);
    const auto close = [&] { ASSERT_EQ(platform::data::closeFolder(folder, kMovedTo), ""); };
    const auto closed = [&] {
        return fs::exists(platform::data::closedFolderMarker(folder)) &&
               platform::data::databaseClosedMark(platform::data::sharedDatabasePath(folder)).has_value();
    };
    const std::string numbers = "sus consecutivos (documentos, comandas) siguen desde los del momento de la mudanza, "
                                "no desde los de " + std::string(kShown);
    const std::vector<std::string> reopen{"--workdir", folder.string(), "reopen", folder.string()};
    close();

    const ToolRun unasked = tool(reopen, "s\n");  // an answer on a pipe is no terminal's
    EXPECT_EQ(unasked.exit, 1) << unasked.out;
    EXPECT_NE(unasked.out.find(numbers), std::string::npos) << unasked.out;
    EXPECT_NE(unasked.out.find("sin una terminal donde preguntar, reopen la reabre solo con --yes"), std::string::npos)
        << unasked.out;
    EXPECT_TRUE(closed());

    // `script` gives the tool a terminal, the answer typed on it.
    if (!fs::exists("/usr/bin/script")) GTEST_SKIP() << "sin /usr/bin/script para darle una terminal";
    std::string line = "'" + (ostrel::testing::binaryDir() / "ostrel-data").string() + "'";
    for (const std::string& arg : reopen) line += " '" + arg + "'";
    const auto onTerminal = [&](const std::string& answer) {
        ostrel::testing::ChildProcess run({"/usr/bin/script", "-qec", line, "/dev/null"}, {.input = answer});
        ToolRun result;
        result.out = run.readAll();
        result.exit = run.wait();
        return result;
    };
    const ToolRun declined = onTerminal("n\n");
    EXPECT_EQ(declined.exit, 1) << declined.out;
    EXPECT_NE(declined.out.find(numbers), std::string::npos) << declined.out;
    EXPECT_NE(declined.out.find("¿Reabrir la carpeta? (s/N)"), std::string::npos) << declined.out;
    EXPECT_TRUE(closed());
    const ToolRun accepted = onTerminal("s\n");
    EXPECT_EQ(accepted.exit, 0) << accepted.out;
    EXPECT_NE(accepted.out.find("queda abierta"), std::string::npos) << accepted.out;
    EXPECT_FALSE(closed());
    close();

    const ToolRun yes = tool({"--workdir", folder.string(), "reopen", folder.string(), "--yes"});
    EXPECT_EQ(yes.exit, 0) << yes.out;
    EXPECT_NE(yes.out.find(numbers), std::string::npos) << yes.out;
    EXPECT_NE(yes.out.find("queda abierta"), std::string::npos) << yes.out;
    EXPECT_FALSE(fs::exists(platform::data::closedFolderMarker(folder)));
    EXPECT_EQ(platform::data::checkFolderOpen(folder, ""), std::nullopt);
}

// Runs `sql` on the server location `server`; false when it fails.
bool onDatabase(const std::string& server, const std::string& sql) {
    std::string error;
    auto conn = platform::data::PgConnection::connect(server, error);
    return conn && conn->command(sql).ok();
}

TEST(ServerCopy, ClosesTheFolderItMovesOnlyOnceTheCopyIsWhole) {
    if (ostrel::testing::testServer().empty()) GTEST_SKIP() << "sin servidor de pruebas (OSTREL_TEST_PG)";
    TempWorkdir dir;
    const fs::path folder = dir.path() / "restaurante";
    const std::string server = dir.dataLocation();
    ASSERT_EQ(tool({"--workdir", folder.string(), "--data", "", "demo"}).exit, 0);
    const fs::path script = loginScript(dir);

    // A table of the server that is no data file stops the copy at USUARIOS,
    // after the files before it went: the folder stays open.
    ASSERT_TRUE(onDatabase(server, "CREATE TABLE \"USUARIOS\"(otra integer)"));
    const ToolRun stopped = tool({"--workdir", folder.string(), "copy", folder.string(), server, "--replace"});
    EXPECT_EQ(stopped.exit, 1) << stopped.out;
    EXPECT_NE(stopped.out.find("MESAS: "), std::string::npos) << stopped.out;
    EXPECT_EQ(stopped.out.find("queda cerrada"), std::string::npos) << stopped.out;
    EXPECT_FALSE(fs::exists(platform::data::closedFolderMarker(folder)));
    EXPECT_EQ(tool({"--workdir", folder.string(), "--data", "", "convert"}).exit, 0);

    ASSERT_TRUE(onDatabase(server, "DROP TABLE \"USUARIOS\""));
    const ToolRun moved = tool({"--workdir", folder.string(), "copy", folder.string(), server, "--replace"});
    ASSERT_EQ(moved.exit, 0) << moved.out;
    EXPECT_NE(moved.out.find("copia comprobada"), std::string::npos) << moved.out;
    EXPECT_TRUE(fs::exists(platform::data::closedFolderMarker(folder)));
    EXPECT_EQ(contents(folder, server), contents(folder, ""));

    const auto run = [&](const std::string& data) {
        return station(
            {"--workdir", folder.string(), "--data", data, "--station", "CAJA1", "--script", script.string()});
    };
    const ToolRun onFolder = run("");
    EXPECT_EQ(onFolder.exit, 2) << onFolder.out;
    EXPECT_NE(onFolder.out.find("sus datos se mudaron a " + platform::data::shownLocation(server)), std::string::npos)
        << onFolder.out;
    const ToolRun onServer = run(server);
    EXPECT_EQ(onServer.exit, 0) << onServer.out;
}

// Whether a station holds `folder`'s use, as a copy would find it.
bool stationOn(const fs::path& folder) {
    std::string inUse;
    return platform::data::holdFolderAlone(folder, inUse) == nullptr && inUse.find("está en uso") != std::string::npos;
}

// A station started before the move: the copy refuses the folder while it
// runs (nothing reaches the server, the folder stays open), and goes once it
// has ended; then no station starts on the old files.
TEST(ServerCopy, RefusesAFolderAStationWorksOnAndMovesItOnceTheStationEnded) {
    if (ostrel::testing::testServer().empty()) GTEST_SKIP() << "sin servidor de pruebas (OSTREL_TEST_PG)";
    TempWorkdir dir;
    const fs::path folder = dir.path() / "restaurante";
    const std::string server = dir.dataLocation();
    ASSERT_EQ(tool({"--workdir", folder.string(), "--data", "", "demo"}).exit, 0);
    const fs::path script = dir.file("espera.script"), go = dir.file("seguir");
    std::ofstream(script) << "clock 20261214 12000000\ntype txtClave 1234\nclick btnAceptar\n"
                             "expect-form frmEscogerMesa\nwait-file " << go.string() << " 60000\nclick btnSalir\n"
                             "expect-message Desea Salir del Sistema?\nanswer yes\n";
    ostrel::testing::ChildProcess running({(ostrel::testing::binaryDir() / "ostrel").string(), "--workdir",
                                           folder.string(), "--data", "", "--station", "CAJA1", "--script",
                                           script.string()},
                                          {.quiet = true});
    for (int i = 0; i < 500 && !stationOn(folder); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(stationOn(folder));

    const ToolRun refused = tool({"--workdir", folder.string(), "copy", folder.string(), server});
    EXPECT_EQ(refused.exit, 1) << refused.out;
    EXPECT_NE(refused.out.find("la carpeta de trabajo \"" + folder.string() + "\" está en uso"), std::string::npos)
        << refused.out;
    EXPECT_FALSE(fs::exists(platform::data::closedFolderMarker(folder)));
    EXPECT_EQ(contents(folder, server).find(":00\n"), std::string::npos) << "no file reached the server";

    std::ofstream(go) << "";
    EXPECT_EQ(running.wait(), 0);
    const ToolRun moved = tool({"--workdir", folder.string(), "copy", folder.string(), server});
    ASSERT_EQ(moved.exit, 0) << moved.out;
    EXPECT_NE(moved.out.find("queda cerrada"), std::string::npos) << moved.out;
    EXPECT_FALSE(stationOn(folder)) << "the copy let go of the folder";
    const ToolRun after = station({"--workdir", folder.string(), "--data", "", "--station", "CAJA1", "--script",
                                   loginScript(dir).string()});
    EXPECT_EQ(after.exit, 2) << after.out;
    EXPECT_NE(after.out.find("sus datos se mudaron a " + platform::data::shownLocation(server)), std::string::npos)
        << after.out;
}

}  // namespace
