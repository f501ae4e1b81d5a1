// The runner of a station on this machine: posix_spawn without a shell.
#include "platform/run/spawn_runner.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/log/log.h"
#include "platform/run/installed_programs.h"
#include "platform/text/ascii.h"
#include "platform/text/cp1252.h"

extern char** environ;

namespace platform::run {
namespace {

// Folds a wait status into one number: a normal exit gives its own value, death by a signal gives
// 128 plus the signal, so SIGKILL (9) gives 137.
int exitValue(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return kNotStarted;
}

// Owns the spawn attributes and file actions for one start.
class SpawnSetup {
public:
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attr);
    }
    ~SpawnSetup() {
        posix_spawnattr_destroy(&attr);
        posix_spawn_file_actions_destroy(&actions);
    }
    // A copy would destroy the same attributes and actions twice.
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
};

}  // namespace

SpawnRunner::SpawnRunner(platform::data::StationPaths paths, ProgramTable programs)
    : paths_(std::move(paths)), programs_(std::move(programs)) {}

// Commands still running keep running; they are not the station's to stop.
SpawnRunner::~SpawnRunner() { reapEnded(); }

int SpawnRunner::launch(std::string_view line, const CommandLine& command, RunMode mode) {
    // Collects ended commands first, so that children begun with RunMode::Start do not pile up as
    // zombies between launches.
    reapEnded();
    const std::string shown = "\"" + platform::text::cp1252ToUtf8(line) + "\"";
    const Program* program = programs_.find(command.program, command.args);
    if (program == nullptr) {
        platform::log::warning("Programa desconocido: " + shown);
        return kNotStarted;
    }
    const std::string name = platform::text::cp1252ToUtf8(platform::text::upperAscii(command.program));
    if (!program->installed() && standinsTold_.insert(name).second)
        platform::log::info("Programa " + name + " sin línea en la tabla de programas: lo atiende su sustituto (" +
                            shown + ")");

    std::vector<std::string> words;
    words.push_back(program->executable.string());
    if (program->installed()) {
        std::string error;
        const auto args = expandArguments(program->pattern, command.args, paths_, error);
        if (!args) {
            platform::log::warning("Comando rechazado (" + program->origin + ": " + error + "): " + shown);
            return kNotStarted;
        }
        words.insert(words.end(), args->begin(), args->end());
    } else {
        words.insert(words.end(), program->leadingArgs.begin(), program->leadingArgs.end());
        words.insert(words.end(), command.args.begin(), command.args.end());
    }
    std::vector<char*> argv;
    // argv points into the strings of words, so words must not change from here until posix_spawn
    // returns. The null ends the vector.
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    SpawnSetup setup;
    std::string output;
    if (!command.redirect.empty()) {
        const auto mapped = paths_.map(command.redirect);
        if (!mapped) {
            platform::log::warning("Comando rechazado (" + mapped.error + "): " + shown);
            return kNotStarted;
        }
        output = mapped.path.string();
        // The child carries out file actions in the order they are added: the output is opened
        // before the change of folder, so a relative path would count from the station's current
        // folder.
        posix_spawn_file_actions_addopen(&setup.actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0666);
    } else {
        // The station's standard output may be a transcript: what a program
        // prints goes where the station's diagnostics go.
        posix_spawn_file_actions_adddup2(&setup.actions, STDERR_FILENO, STDOUT_FILENO);
    }
    posix_spawn_file_actions_addchdir_np(&setup.actions, paths_.workdir.c_str());
    // Comes after descriptor 1 is set, and closes 3 and up.
    posix_spawn_file_actions_addclosefrom_np(&setup.actions, STDERR_FILENO + 1);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&setup.attr, &none);
    // Without this flag the empty mask is ignored and the child inherits the signals blocked in
    // the calling thread.
    posix_spawnattr_setflags(&setup.attr, POSIX_SPAWN_SETSIGMASK);

    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, argv[0], &setup.actions, &setup.attr, argv.data(), environ);
    // posix_spawn returns the error number itself, so rc and not errno goes to strerror.
    if (rc != 0) {
        platform::log::warning("No se pudo iniciar " + shown + ": " + std::strerror(rc));
        return kNotStarted;
    }
    const Started started{pid, program->installed() ? name + " (" + program->origin + ")" : std::string(), shown};
    if (mode == RunMode::Start) {
        // Kept so that reapEnded or waitForStarted can collect the child later; the 0 says only
        // that it started.
        started_.push_back(started);
        return 0;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        // A signal handler may interrupt the wait; only then is it tried again.
        if (errno != EINTR) return kNotStarted;
    }
    tellFailure(started, status);
    return exitValue(status);
}

// A program of the installation that ends with an error (a print queue that
// refuses the job) is logged with its name and table line; the file it was
// given stays where the station wrote it.
void SpawnRunner::tellFailure(const Started& started, int status) {
    if (started.installed.empty() || exitValue(status) == 0) return;
    platform::log::warning("El programa " + started.installed + " terminó con valor de salida " +
                           std::to_string(exitValue(status)) + ": " + started.shown);
}

void SpawnRunner::reapEnded() {
    // The test runs once per entry, which matters because an ended child can be collected only
    // once. waitpid gives 0 while the child runs, and the entry stays; ECHILD means there is no
    // such child left to collect, so the entry goes.
    std::erase_if(started_, [this](const Started& started) {
        int status = 0;
        const pid_t r = ::waitpid(started.pid, &status, WNOHANG);
        if (r == started.pid) tellFailure(started, status);
        return r == started.pid || (r < 0 && errno == ECHILD);
    });
}

void SpawnRunner::waitForStarted() {
    // Waits in start order, so a long command holds back the messages of later ones that ended
    // before it.
    for (const Started& started : started_) {
        int status = 0;
        pid_t r = 0;
        while ((r = ::waitpid(started.pid, &status, 0)) < 0 && errno == EINTR) {
        }
        if (r == started.pid) tellFailure(started, status);
    }
    started_.clear();
}

}  // namespace platform::run
