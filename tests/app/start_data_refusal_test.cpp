// A station that cannot start on its data, as its user meets it: the
// station executable over a demo restaurant made unusable one way at a time,
// in windows (the offscreen platform, where the refusal box is built and
// logged but not waited for) and running a script. Each way is one box (in
// windows), the reason naming the folder or file on standard error, exit
// status 2, and nothing written: no data folder made, no login record.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/data/closed_folder.h"
#include "platform/data/folder_use.h"
#include "platform/data/store.h"
#include "tests/support/case_name.h"
#include "tests/support/data_files.h"
#include "tests/tools/ostrel-data/copy_support.h"

namespace {

using namespace copytest;
using ostrel::testing::TempWorkdir;

constexpr const char* kStationName = "CAJA1";

// The station with `args`, never on a real display.
ToolRun station(const std::vector<std::string>& args) {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return program("ostrel", args);
}

// The first bytes of the root page of data file `name`'s table overwritten,
// as a failing disk would leave them; false when the page was not found.
bool scribbleOverTable(const fs::path& workdir, const std::string& name) {
    const fs::path database = ostrel::testing::sharedDatabase(workdir);
    platform::data::drainStorePool();
    sqlite3* db = nullptr;
    sqlite3_int64 root = 0, pageSize = 0;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        sqlite3_stmt* q = nullptr;
        const std::string sql = "SELECT rootpage,(SELECT page_size FROM pragma_page_size) FROM sqlite_master WHERE name='" +
                                name + "'";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW) {
            root = sqlite3_column_int64(q, 0);
            pageSize = sqlite3_column_int64(q, 1);
        }
        sqlite3_finalize(q);
    }
    sqlite3_close(db);
    if (root < 2 || pageSize == 0) return false;
    std::fstream file(database, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp((root - 1) * pageSize);
    file << std::string(64, '\xff');
    return bool(file);
}

// The shared database's first bytes overwritten: the engine no longer knows
// it for one of its own ("file is not a database").
bool scribbleOverHeader(const fs::path& workdir) {
    const fs::path database = ostrel::testing::sharedDatabase(workdir);
    platform::data::drainStorePool();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::fstream file(database, std::ios::in | std::ios::out | std::ios::binary);
    file << std::string(16, '\xff');
    return bool(file);
}

struct StartCase {
    const char* name;
    bool demo;          // the demo restaurant first
    const char* file;   // the data file damaged ("rec" its table); nullptr: none
    const char* sql;    // how; nullptr: its table's first bytes overwritten
    bool closed;        // the folder closed by a move to a server
    const char* said;   // on standard error, in the box and the log
    // A copy to a server, or another tool's write, holds the folder meanwhile.
    std::optional<platform::data::AloneFor> heldAlone = std::nullopt;
    bool header = false;   // the shared database's header overwritten
    const char* engine = nullptr;  // the engine's own words: in the log, never in the box
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

const StartCase kStartCases[] = {
    {"NoDataFolder", false, nullptr, nullptr, false, "no tiene su carpeta de datos"},
    {"TableOfAnotherRecordLength", true, "MESAS", "UPDATE meta SET value='99' WHERE name='MESAS/record_length'", false,
     "tabla MESAS: registros de 99 bytes"},
    {"DamagedCompanyRecord", true, "EMPRESAS", "UPDATE rec SET data=x'4142'", false, "Problemas al leer EMPRESAS"},
    {"DamagedCompanyFile", true, "EMPRESAS", nullptr, false, "Problemas al leer EMPRESAS: archivo dañado (93)!"},
    {"ClosedFolder", true, nullptr, nullptr, true,
     "está cerrada: sus datos se mudaron a postgresql://caja:***@srv/rest"},
    {"FolderBeingCopiedToAServer", true, nullptr, nullptr, false,
     "se está copiando a un servidor (ostrel-data copy): vuelva a intentarlo cuando la copia termine",
     platform::data::AloneFor::Moving},
    {"FolderChangedByATool", true, nullptr, nullptr, false,
     "está ocupada: ostrel-data cambia sus archivos de datos (load, demo, convert o reopen). Vuelva a intentarlo "
     "cuando termine",
     platform::data::AloneFor::Changing},
    {"DamagedStoreHeader", true, nullptr, nullptr, false, "tabla AMBIENTES: no es un archivo de datos válido",
     std::nullopt, true, "file is not a database"},
};

class StartRefusal : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartRefusal, OneBoxStatusTwoAndNothingWritten) {
    const StartCase& c = GetParam();
    TempWorkdir dir;
    const fs::path folder = dir.path() / "restaurante";
    fs::create_directories(folder);
    if (c.demo) {
        ASSERT_EQ(tool({"--workdir", folder.string(), "demo"}).exit, 0);
    }
    if (c.file && c.sql) {
        ASSERT_TRUE(ostrel::testing::sharedSql(folder, c.file, c.sql));
    }
    if (c.file && !c.sql) {
        ASSERT_TRUE(scribbleOverTable(folder, c.file));
    }
    if (c.header) {
        ASSERT_TRUE(scribbleOverHeader(folder));
    }
    if (c.closed) {
        ASSERT_EQ(platform::data::closeFolder(folder, "postgresql://caja:s3cr3t@srv/rest"), "");
    }
    std::unique_ptr<platform::data::FolderHold> copy;
    if (c.heldAlone) {
        std::string inUse;
        copy = platform::data::holdFolderAlone(folder, inUse, *c.heldAlone);
        ASSERT_TRUE(copy) << inUse;
    }
    const auto logins = [&] { return tool({"--workdir", folder.string(), "dump", "LOGIN"}).out; };
    const std::string loginsBefore = c.demo ? logins() : std::string();
    const fs::path script = dir.file("entrar.script");
    std::ofstream(script) << "expect-form frmAcceso\n";

    for (const bool windows : {true, false}) {
        SCOPED_TRACE(windows ? "in windows" : "running a script");
        std::vector<std::string> args{"--workdir", folder.string(), "--station", kStationName};
        if (!windows) args.insert(args.end(), {"--script", script.string()});
        const ToolRun run = station(args);
        EXPECT_EQ(run.exit, 2) << run.out;
        EXPECT_NE(run.out.find(c.said), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("s3cr3t"), std::string::npos) << run.out;

        const std::string log = bytesOf(folder / "STATIONS" / kStationName / (std::string(kStationName) + ".log"));
        const std::size_t boxes = [&] {
            std::size_t n = 0;
            for (std::size_t at = log.find("aviso en pantalla"); at != std::string::npos;
                 at = log.find("aviso en pantalla", at + 1))
                ++n;
            return n;
        }();
        EXPECT_EQ(boxes, 1u) << log;  // the windows run's; the script's shows none
        EXPECT_NE(log.find(std::string(c.said).substr(1)), std::string::npos) << log;
        if (c.engine) {
            // The box and standard error in Spanish; the engine's words only in the log.
            const std::size_t box = log.find("aviso en pantalla");
            const std::string boxLine = log.substr(box, log.find('\n', box) - box);
            EXPECT_EQ(boxLine.find(c.engine), std::string::npos) << boxLine;
            EXPECT_EQ(run.out.find(c.engine), std::string::npos) << run.out;
            EXPECT_NE(log.find(c.engine), std::string::npos) << log;
        }
    }
    // Nothing written: no data folder made, no login record.
    if (!c.demo) {
        EXPECT_FALSE(fs::exists(folder / "DATA"));
    }
    if (c.demo) {
        EXPECT_EQ(logins(), loginsBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Station, StartRefusal, ::testing::ValuesIn(kStartCases), ostrel::testing::CaseNamer());

}  // namespace
