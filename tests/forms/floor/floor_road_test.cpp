// The floor plan on the demo restaurant from the login on: leaving it ends
// the run with the logout record, and a table open on the order screen of a
// second station process is refused here until that station closes it or
// dies.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/data/indexed_file.h"
#include "records/login.h"
#include "records/record.h"
#include "tests/support/station_fixture.h"

extern char** environ;

namespace {

using ostrel::testing::StationFixture;
using ::testing::HasSubstr;

constexpr const char* kLogin = "clock 20261214 12000000\ntype txtClave 1234\nclick btnAceptar\nexpect-form frmEscogerMesa\n";
constexpr const char* kLeave = "click btnSalir\nexpect-message Desea Salir del Sistema?\nanswer yes\n";

// Table 0001 through the waiter picker to the order screen.
constexpr const char* kOpenTable1 = "click mesa(1)\nexpect-form frmEscogerMesonero\ntype txtMesonero 5\nkey Enter\n";

std::vector<std::string> loginKinds(const platform::data::DataContext& data) {
    using records::Login;
    std::vector<std::string> kinds;
    platform::data::IndexedFile file(data, Login::file);
    file.open(platform::data::OpenMode::ReadOnly);
    records::RecordRef<Login> r(file.area());
    r.clear();
    if (file.start(0, 0).ok())
        while (file.readNext().ok()) kinds.emplace_back(r.text(Login::kind).substr(0, 7));
    return kinds;
}

TEST(FloorRoad, LeavingTheFloorPlanEndsTheRunWithTheLogout) {
    StationFixture station;
    const auto run = station.run(std::string(kLogin) + kLeave);
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_THAT(run.transcript, HasSubstr("close FRMESCOGERMESA\nclose FRMACCESO"));
    EXPECT_THAT(loginKinds(station.data()), ::testing::ElementsAre("ENTRADA", "SALIDA "));
}

// A second station: the real executable running a script over the same folder.
class OtherStation {
public:
    OtherStation(const std::filesystem::path& workdir, const std::string& script) : out_(workdir / "otra.out") {
        const auto scriptFile = workdir / "otra.script";
        std::ofstream(scriptFile) << script;
        const std::string exe = (ostrel::testing::binaryDir() / "ostrel").string();
        const std::string dir = workdir.string();
        const std::string file = scriptFile.string();
        const std::string out = out_.string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> args = {exe, "--workdir", dir, "--station", "OTRA", "--script", file};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~OtherStation() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    // Waits until the transcript holds `text`; false after 20 s.
    bool waitFor(const std::string& text) const {
        for (int i = 0; i < 400; ++i) {
            std::ifstream in(out_);
            std::stringstream all;
            all << in.rdbuf();
            if (all.str().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    void killNow() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
    int waitForEnd() {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    std::filesystem::path out_;
    pid_t pid_ = 0;
};

class TwoStations : public ::testing::Test {
protected:
    // This station tries table 0001 while the other has it open.
    ostrel::testing::StationRun tryTable(bool refused) {
        std::string script = std::string(kLogin) + kOpenTable1;
        if (refused)
            script += "expect-message Mesa bloqueada por otra estación!\nanswer ok\n";
        else
            script += "expect-form frmPedidos\nexpect-caption lblMesa 0001\nclick BtnMesas\n";
        return station.run(script + "expect-form frmEscogerMesa\n" + kLeave);
    }

    StationFixture station;
};

TEST_F(TwoStations, TableOpenElsewhereIsRefusedUntilThatStationDies) {
    OtherStation other(station.workdir().path(),
                       std::string(kLogin) + kOpenTable1 + "expect-form frmPedidos\nsleep 60000\n");
    ASSERT_TRUE(other.waitFor("open FRMPEDIDOS"));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // its opening takes the lock

    auto run = tryTable(true);
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;

    other.killNow();
    run = tryTable(false);
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
}

TEST_F(TwoStations, TableIsFreeOnceTheOtherStationClosesIt) {
    OtherStation other(station.workdir().path(), std::string(kLogin) + kOpenTable1 +
                                                     "expect-form frmPedidos\nsleep 3000\nclick BtnMesas\n" + kLeave);
    ASSERT_TRUE(other.waitFor("open FRMPEDIDOS"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    auto run = tryTable(true);
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;

    EXPECT_EQ(other.waitForEnd(), 0);
    run = tryTable(false);
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
}

}  // namespace
