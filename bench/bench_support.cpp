/*
 * Prepares the data files a benchmark runs over and keeps several worker processes in step while
 * they are timed. The folder is emptied first, a data context is built over it, and the file
 * writers then work through that context, throwing on the first failed open or write. Stepping
 * uses two sides of one pipe protocol: runInStep in the parent wires the descriptors that
 * stepTogether uses in each worker.
 */
#include "bench/bench_support.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "records/data_catalogue.h"

namespace bench {

using platform::data::IndexedFile;
using platform::data::OpenMode;

std::filesystem::path freshFolder(std::string_view name) {
    // When the variable is set, name is not appended to it, so benchmarks sharing the setting also
    // share, and clear, the same folder.
    const char* given = std::getenv("OSTREL_BENCH_DIR");
    const std::filesystem::path dir = given ? std::filesystem::path(given)
                                            : std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

platform::data::DataContext dataAt(const std::filesystem::path& folder) {
    platform::data::DataContext data;
    data.catalogue = records::dataCatalogue();
    data.workdir = folder;
    return data;
}

double p99(std::vector<double> samples) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    // With 200 sorted samples the index is 198, the second largest; with 100 or fewer it is the
    // last, so the result is the maximum.
    return samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
}

void createEmptyFiles(const platform::data::DataContext& data) {
    for (const auto& entry : data.catalogue->entries()) {
        if (entry.scratch) continue;
        IndexedFile file(data, entry.name);
        bench::must(file.open(OpenMode::Create));
        (void)file.close();
    }
}

void writeAll(const platform::data::DataContext& data, std::string_view name,
              const std::function<std::string(int)>& make, int count) {
    IndexedFile file(data, name);
    bench::must(file.open(OpenMode::Create));
    {
        platform::data::BulkScope bulk(file);
        for (int i = 0; i < count; ++i) {
            file.setRecord(make(i));
            bench::must(file.write());
        }
        // Finished explicitly while the file is still open, so that a failure here throws as a
        // failed write does.
        bench::must(bulk.finish());
    }
    (void)file.close();
}

void writeAll(const platform::data::DataContext& data, std::string_view name, const std::vector<std::string>& rows) {
    writeAll(
        data, name, [&](int i) { return rows[static_cast<std::size_t>(i)]; }, static_cast<int>(rows.size()));
}

namespace {

constexpr int kReadyFd = 3, kGoFd = 4;
bool gInGroup = false;

}  // namespace

void joinStepGroup() { gInGroup = true; }
bool inStepGroup() { return gInGroup; }

void stepTogether() {
    if (!gInGroup) return;
    char c = 'r';
    // A closed go pipe reads as 0 bytes and ends the worker with status 3, which runInStep reports
    // as failure.
    if (::write(kReadyFd, &c, 1) != 1 || ::read(kGoFd, &c, 1) != 1) std::_Exit(3);
}

int runInStep(const std::vector<std::vector<std::string>>& workers) {
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) return 1;
    std::vector<int> go;
    std::vector<pid_t> pids;
    for (const auto& worker : workers) {
        int goPipe[2];
        if (::pipe2(goPipe, O_CLOEXEC) != 0) return 1;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The order matters: if ready[1] is itself 4, it must be copied to 3 before the next
        // action replaces 4. The copies lose close-on-exec, so only they survive into the worker.
        posix_spawn_file_actions_adddup2(&actions, ready[1], kReadyFd);
        posix_spawn_file_actions_adddup2(&actions, goPipe[0], kGoFd);
        std::vector<char*> args;
        for (const std::string& a : worker) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        pid_t pid;
        if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) pids.push_back(pid);
        posix_spawn_file_actions_destroy(&actions);
        ::close(goPipe[0]);
        go.push_back(goPipe[1]);
    }
    ::close(ready[1]);  // the read below ends once every worker has gone
    int waiting = 0;
    char c;
    while (::read(ready[0], &c, 1) == 1) {
        // With three workers started, the third byte releases the round, so workers must all take
        // the same number of steps.
        if (++waiting < static_cast<int>(pids.size())) continue;
        waiting = 0;
        for (int fd : go)
            if (::write(fd, "g", 1) != 1) break;
    }
    for (int fd : go) ::close(fd);
    ::close(ready[0]);
    bool allEnded = true;
    for (pid_t pid : pids) {
        int status = 0;
        waitpid(pid, &status, 0);
        allEnded = allEnded && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return pids.size() == workers.size() && allEnded ? 0 : 1;
}

}  // namespace bench
