// What a station's files survive and whom they let in: a load that is
// killed, refused or meets a full disk leaves the file as it was; a
// read-only data folder is still read, and a refused write says
// "permission"; what a station makes is for the stations only.
//
// The killed loads run on both engines (on the server, a table it makes
// too); the rest are properties of files on this machine.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <thread>

#include "platform/log/log.h"
#include "tests/platform/data/data_test_support.h"
#include "tests/support/data_files.h"
#include "tests/support/child_process.h"

using namespace datatest;
using ostrel::testing::ChildProcess;
using ostrel::testing::TempWorkdir;

namespace {

// MESONEROS lines for `count` waiters: a three-character code of letters and
// digits (up to 238,328 of them), then a name tagged by `tag`.
std::string waiters(int count, char tag) {
    static constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += ' ';
        text += kDigits[i / (62 * 62) % 62];
        text += kDigits[i / 62 % 62];
        text += kDigits[i % 62];
        text += std::string("MESONERO ") + tag + "\n";
    }
    return text;
}

// Runs `args` as a user who owns nothing in the folder: as themselves
// when the tests do not run as root, as "nobody" when they do (root reads
// and writes every file whatever its mode).
std::vector<std::string> asOtherUser(std::vector<std::string> args) {
    if (::geteuid() == 0)
        args.insert(args.begin(), {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    return args;
}

mode_t modeOf(const std::filesystem::path& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

class FileSafety : public ::testing::Test {
protected:
    void SetUp() override {
        if (onServer()) GTEST_SKIP() << "files on this machine only";
    }
};

// The kill tests' size: 6 kills of a 60,000-record load (15,000 on a
// server, where each record is a round trip); with OSTREL_LONG_RUNS=1, the
// long run of 20 kills of 200,000 records.
struct KillRun {
    int trials = 6;
    int records = 60000;
};

KillRun killRun() {
    const char* longRuns = std::getenv("OSTREL_LONG_RUNS");
    if (longRuns && std::string(longRuns) == "1") return {20, 200000};
    if (onServer()) return {6, 15000};
    return {};
}

// A whole load of `records` timed, so that kills fall anywhere from its start
// to a little past its end on a machine of any speed.
std::chrono::milliseconds timedLoad(const TempWorkdir& dir, const std::string& records) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(runTool(dir, {"load", "MESONEROS"}, records).exit, 0);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
}

void killedLoad(const TempWorkdir& dir, const std::string& records, std::chrono::milliseconds after) {
    ChildProcess load({tool(), "--workdir", dir.path().string(), "load", "MESONEROS"}, {.input = records});
    std::this_thread::sleep_for(after);
    load.kill();
    platform::data::drainStorePool();
}

TEST(KilledLoad, LeavesTheOldFileOrTheNewOneNeverAMixture) {
    const KillRun size = killRun();
    TempWorkdir dir;
    const std::string oldRecords = waiters(3000, 'A');
    const std::string newRecords = waiters(size.records, 'B');
    const auto whole = timedLoad(dir, newRecords);
    ASSERT_EQ(runTool(dir, {"load", "MESONEROS"}, oldRecords).exit, 0);
    const std::string oldDump = runTool(dir, {"dump", "MESONEROS"}).out;
    std::mt19937 random(17);
    std::uniform_int_distribution<long> moment(0, whole.count() * 11 / 10);
    bool sawOld = false;
    for (int trial = 0; trial < size.trials; ++trial) {
        killedLoad(dir, newRecords, std::chrono::milliseconds(moment(random)));
        const ToolRun dump = runTool(dir, {"dump", "MESONEROS"});
        ASSERT_EQ(dump.exit, 0);
        const bool isOld = dump.out == oldDump;
        const bool isNew = dump.out.size() == std::size_t(size.records) * 535u &&
                           dump.out.find("MESONERO A") == std::string::npos;
        EXPECT_TRUE(isOld || isNew) << "trial " << trial << ": " << dump.out.size() << " bytes";
        sawOld = sawOld || isOld;
        if (isNew) {
            ASSERT_EQ(runTool(dir, {"load", "MESONEROS"}, oldRecords).exit, 0);
        }
    }
    EXPECT_TRUE(sawOld);  // at least one kill came before the end
}

// Into a file that is not there: afterwards no file at all, or the whole new
// one; never an empty or half-made file under the file's name (on a server,
// never an empty or half-filled table). What the killed loads left under
// their own names goes at the next load.
TEST(KilledLoad, IntoAMissingFileLeavesNoFileOrTheWholeOne) {
    const KillRun size = killRun();
    TempWorkdir dir;
    const std::filesystem::path data = dir.path() / "DATA";
    const auto removeFile = [&] {
        platform::data::drainStorePool();
        if (onServer()) {
            ASSERT_TRUE(rawSql(dir, "MESONEROS", "DROP TABLE IF EXISTS rec"));
            return;
        }
        if (std::filesystem::exists(ostrel::testing::sharedDatabase(dir.path()))) {
            ASSERT_TRUE(ostrel::testing::removeDataFile(dir.path(), "MESONEROS"));
        }
    };
    const std::string newRecords = waiters(size.records, 'B');
    const auto whole = timedLoad(dir, newRecords);
    std::mt19937 random(19);
    std::uniform_int_distribution<long> moment(0, whole.count() * 11 / 10);
    bool sawNone = false;
    for (int trial = 0; trial < size.trials; ++trial) {
        removeFile();
        killedLoad(dir, newRecords, std::chrono::milliseconds(moment(random)));
        const ToolRun dump = runTool(dir, {"dump", "MESONEROS"});
        const bool none = dump.exit == 1 && (onServer() || !ostrel::testing::dataFileExists(dir.path(), "MESONEROS"));
        const bool isNew = dump.exit == 0 && dump.out.size() == std::size_t(size.records) * 535u;
        EXPECT_TRUE(none || isNew) << "trial " << trial << ": exit " << dump.exit << ", " << dump.out.size()
                                   << " bytes";
        sawNone = sawNone || none;
    }
    EXPECT_TRUE(sawNone);  // at least one kill came before the end

    ASSERT_EQ(runTool(dir, {"load", "MESONEROS"}, " 001ANA\n").exit, 0);
    EXPECT_EQ(runTool(dir, {"dump", "MESONEROS"}).out.substr(0, 7), " 001ANA");
    if (onServer()) return;
    for (const auto& entry : std::filesystem::directory_iterator(data))
        EXPECT_EQ(entry.path().filename().string().find(".carga-"), std::string::npos) << entry.path();
}

TEST_F(FileSafety, ALoadIntoAFullDiskLeavesTheOldFileOrNoneAndSaysTheDiskIsFull) {
    // A small file system of its own, in a mount namespace of the test's own.
    if (std::system("unshare -Urm true 2>/dev/null") != 0) GTEST_SKIP() << "no mount namespace here";
    TempWorkdir dir;
    const std::filesystem::path input = dir.file("input.txt");
    {
        std::FILE* out = std::fopen(input.c_str(), "wb");
        const std::string text = waiters(20000, 'B');
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }
    const std::string work = (dir.path() / "work").string();
    const std::string run = tool() + " --workdir " + work;
    // First into a file that is not there yet: the failed load leaves none.
    const std::string script = "mkdir -p " + work + " && mount -t tmpfs -o size=2m tmpfs " + work + " && " + run +
                               " load MESONEROS < " + input.string() + " 2>&1; echo \"first=$?\"; ls " + work +
                               "/DATA | grep -v '[.]lck$'; echo listed; printf ' 001ANA\\n' | " + run + " load MESONEROS && " + run +
                               " load MESONEROS < " + input.string() + " 2>&1; echo \"exit=$?\"; " + run +
                               " dump MESONEROS";
    ChildProcess child({"/usr/bin/unshare", "-Urm", "sh", "-c", script});
    const std::string out = child.readAll();
    child.wait();
    EXPECT_NE(out.find("(95)"), std::string::npos) << out;
    EXPECT_NE(out.find("first=1"), std::string::npos) << out;
    const std::size_t listing = out.find("first=1");
    EXPECT_EQ(out.substr(listing, out.find("listed") - listing).find("MESONEROS"), std::string::npos) << out;
    EXPECT_NE(out.find("exit=1"), std::string::npos) << out;
    EXPECT_NE(out.find(" 001ANA"), std::string::npos) << out;
    EXPECT_EQ(out.find("MESONERO B"), std::string::npos) << out.substr(0, 400);
}

// A file system mounted read-only (as a disk can be remounted after an
// error): the files are read, and a write answers "94", never a plain I/O error.
TEST_F(FileSafety, AReadOnlyFileSystemIsReadAndARefusedWriteSaysPermission) {
    if (onServer()) GTEST_SKIP() << "the embedded engine's folder";
    if (std::system("unshare -Urm true 2>/dev/null") != 0) GTEST_SKIP() << "no mount namespace here";
    TempWorkdir dir;
    ASSERT_EQ(runTool(dir, {"load", "MESONEROS"}, " 001ANA\n").exit, 0);
    platform::data::drainStorePool();
    const std::string work = dir.path().string();
    const std::string run = tool() + " --workdir " + work;
    const std::string script = "mount --bind " + work + " " + work + " && mount -o remount,ro,bind " + work + " " +
                               work + " && " + run + " dump MESONEROS; printf ' 002PEDRO\\n' | " + run +
                               " load MESONEROS 2>&1; echo \"exit=$?\"";
    ChildProcess child({"/usr/bin/unshare", "-Urm", "sh", "-c", script});
    const std::string out = child.readAll();
    child.wait();
    EXPECT_EQ(out.substr(0, 7), " 001ANA") << out;
    EXPECT_NE(out.find("(94)"), std::string::npos) << out;
    EXPECT_EQ(out.find("(92)"), std::string::npos) << out;
    EXPECT_NE(out.find("exit=1"), std::string::npos) << out;
}

TEST_F(FileSafety, AReadOnlyDataFolderIsReadAndARefusedWriteSaysPermission) {
    TempWorkdir dir;
    ASSERT_EQ(runTool(dir, {"load", "MESONEROS"}, " 001ANA\n").exit, 0);
    platform::data::drainStorePool();
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
    for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "DATA"))
        std::filesystem::permissions(entry.path(), std::filesystem::perms(0444));
    std::filesystem::permissions(dir.path() / "DATA", std::filesystem::perms(0555));

    ChildProcess dump(asOtherUser({tool(), "--workdir", dir.path().string(), "dump", "MESONEROS"}));
    const std::string dumped = dump.readAll();
    EXPECT_EQ(dump.wait(), 0);
    EXPECT_EQ(dumped.substr(0, 7), " 001ANA");

    ChildProcess write(asOtherUser({tool(), "--workdir", dir.path().string(), "load", "MESONEROS"}),
                       {.input = " 002PEDRO\n"});
    write.readAll();
    EXPECT_EQ(write.wait(), 1);
    ChildProcess read(asOtherUser({tool(), "--workdir", dir.path().string(), "read", "MESONEROS", "001"}));
    const std::string answer = read.readAll();
    read.wait();
    EXPECT_EQ(answer.substr(0, 3), "94\n");  // the update open meets a lock file it may not make

    std::filesystem::permissions(dir.path() / "DATA", std::filesystem::perms(0755));
    EXPECT_EQ(runTool(dir, {"dump", "MESONEROS"}).out.substr(0, 7), " 001ANA");
}

TEST_F(FileSafety, WhatAStationMakesIsForTheStationsOnlyWhateverTheUmask) {
    const mode_t was = ::umask(0);
    TempWorkdir dir;
    {
        IndexedFile file(contextFor(dir), "MESONEROS");
        file.setPath(dir.path() / "NUEVA" / "MESONEROS.DAT");
        ASSERT_TRUE(file.open(OpenMode::Create).ok());
        EXPECT_TRUE(file.close().ok());
    }
    platform::log::openStationLog((dir.path() / "REGISTRO" / "estacion.log").string());
    platform::log::warning("una línea");
    platform::log::closeStationLog();
    ::umask(was);
    EXPECT_EQ(modeOf(dir.path() / "REGISTRO"), 0770u);
    EXPECT_EQ(modeOf(dir.path() / "REGISTRO" / "estacion.log"), 0660u);
    EXPECT_EQ(modeOf(dir.path() / "NUEVA"), 0770u);
    EXPECT_EQ(modeOf(dir.path() / "NUEVA" / "MESONEROS.DAT"), 0660u);
    EXPECT_EQ(modeOf(dir.path() / "NUEVA" / "MESONEROS.DAT.lck"), 0660u);
}

}  // namespace
