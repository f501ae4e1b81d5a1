// Two stations on one table: another process holds the table's lock record
// (ostrel-data hold, as a second station would), the order screen and the
// payment form opened from the floor refuse the table with "Mesa bloqueada
// por otra estación!"; once that process is killed the table opens here.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <cstdio>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "tests/forms/order/order_fixture.h"
#include "tests/support/temp_workdir.h"

extern char** environ;

namespace {

using ordertest::OrderStation;
namespace items = records::items;

// `ostrel-data hold BLOQUEO <table>` in a process of its own, until killed.
class OtherStation {
public:
    OtherStation(const std::filesystem::path& workdir, const std::string& table) {
        int out[2];
        if (::pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string tool = (ostrel::testing::binaryDir() / "ostrel-data").string();
        std::vector<std::string> args{tool, "--workdir", workdir.string(), "hold", "BLOQUEO", table, "--seconds", "60"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, tool.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        output_ = ::fdopen(out[0], "r");
    }
    ~OtherStation() {
        kill();
        if (output_) std::fclose(output_);
    }
    // The first line the tool writes ("held" once it holds the record).
    std::string firstLine() {
        char line[256] = {};
        if (!output_ || !std::fgets(line, sizeof line, output_)) return {};
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        return text;
    }
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        // A server ends the killed station's session (and its locks) once it
        // reads the closed connection: a moment after the process is gone.
        if (!ostrel::testing::testServer().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }

private:
    pid_t pid_ = -1;
    std::FILE* output_ = nullptr;
};

struct Screen {
    const char* name;
    const char* form;
    const char* leave;  // the script line that leaves it once it holds the table
};

class TableOpenOnAnotherStation : public ::testing::TestWithParam<Screen> {};

TEST_P(TableOpenOnAnotherStation, IsRefusedUntilThatStationIsGone) {
    const Screen& screen = GetParam();
    OrderStation station;
    station.item(items::kOrigenCancelacion).set(items::OrigenCancelacion::fromFloor);
    OtherStation other(station.workdir().path(), "0012");
    ASSERT_EQ(other.firstLine(), "held");

    const auto refused = station.run("expect-message Mesa bloqueada por otra estación!\nanswer ok\n", screen.form);
    EXPECT_EQ(refused.exitStatus, 0) << refused.transcript << refused.diagnostics;

    other.kill();
    const auto opened = station.run(std::string("expect-form ") + screen.form + "\n" + screen.leave + "\n", screen.form);
    EXPECT_EQ(opened.exitStatus, 0) << opened.transcript << opened.diagnostics;
    EXPECT_EQ(opened.transcript.find("message"), std::string::npos) << opened.transcript;
}

INSTANTIATE_TEST_SUITE_P(Screens, TableOpenOnAnotherStation,
                         ::testing::Values(Screen{"OrderScreen", "frmPedidos", "click BtnMesas"},
                                           Screen{"PaymentFromTheFloor", "frmCancelacion", "click btnSalir"}),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
