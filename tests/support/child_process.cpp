/*
 * Starts a child with posix_spawn and wires its standard streams to pipes, a file or /dev/null.
 * The constructor does all the setup and leaves the parent's pipe ends in in_ and out_. write,
 * readLine and readAll use those ends until wait closes them and collects the exit status. A value
 * of -1 marks a missing process or descriptor, which is how the methods know there is nothing to
 * act on.
 */
#include "tests/support/child_process.h"

#include <algorithm>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

extern char** environ;

namespace ostrel::testing {
namespace {

void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// Loops because a pipe may take only part of the text in one call. With SIGPIPE ignored by the
// constructor, a child that is gone shows up here as a failed write, hence false.
bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& args) : ChildProcess(args, Options{}) {}

ChildProcess::ChildProcess(const std::vector<std::string>& args, Options options) {
    // A child that is gone must not end the test when it is written to.
    ::signal(SIGPIPE, SIG_IGN);
    if (args.empty()) return;
    // Default options hold an empty input, so the child gets a pipe that is closed at once and
    // reads end of file. Without input or interactive it reads /dev/null. Close-on-exec keeps the
    // parent's pipe ends out of the child; the copies dup2 makes stay open there.
    const bool pipeIn = options.input.has_value() || options.interactive;
    int inPipe[2] = {-1, -1};
    int outPipe[2] = {-1, -1};
    if (pipeIn && ::pipe2(inPipe, O_CLOEXEC) != 0) return;
    if (options.outputFile.empty() && ::pipe2(outPipe, O_CLOEXEC) != 0) {
        closeFd(inPipe[0]);
        closeFd(inPipe[1]);
        return;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (pipeIn) posix_spawn_file_actions_adddup2(&actions, inPipe[0], STDIN_FILENO);
    else posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const std::string outputFile = options.outputFile.string();
    if (outputFile.empty()) posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    if (options.quiet) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> environment = options.environment;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view entry(*e);
        // Compares up to and including the '=', so a given "TZ=UTC" replaces an inherited "TZ=..."
        // but leaves "TZDIR=..." alone.
        const auto sameName = [&](const std::string& given) {
            const std::size_t eq = given.find('=');
            return entry.size() > eq && entry.compare(0, eq + 1, given, 0, eq + 1) == 0;
        };
        if (std::none_of(options.environment.begin(), options.environment.end(), sameName))
            environment.emplace_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);

    // The parent must drop its copy of the child's ends: while it held the output's write end,
    // readAll would never see end of file.
    closeFd(inPipe[0]);
    closeFd(outPipe[1]);
    in_ = inPipe[1];
    out_ = outPipe[0];
    if (options.input) {
        writeAll(in_, *options.input);
        closeFd(in_);
    }
}

// The source is left with -1 everywhere, so its destructor neither kills the child nor closes the
// descriptors.
ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), in_(std::exchange(other.in_, -1)), out_(std::exchange(other.out_, -1)) {}

ChildProcess::~ChildProcess() {
    kill();
    closeFd(in_);
    closeFd(out_);
}

bool ChildProcess::write(std::string_view text) { return in_ >= 0 && writeAll(in_, text); }

// Reads a byte at a time so that nothing after the newline is consumed and a later readLine or
// readAll continues there. A blank line also returns "", the same as end of output.
std::string ChildProcess::readLine() {
    std::string line;
    char c;
    while (out_ >= 0 && ::read(out_, &c, 1) == 1 && c != '\n') line += c;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::string ChildProcess::readAll() {
    std::string text;
    char buffer[4096];
    ssize_t n;
    while (out_ >= 0 && (n = ::read(out_, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

// Closes the input first, so a child that reads to end of file can finish. The output is closed
// too, so read what is needed before calling this. A second call returns -1.
int ChildProcess::wait() {
    if (pid_ <= 0) return -1;
    closeFd(in_);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    closeFd(out_);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ChildProcess::kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    wait();
}

}  // namespace ostrel::testing
