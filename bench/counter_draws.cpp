// Counter draws at once: 1, 8 and 16 processes each drawing numbers from the
// one counters record of CONSECUTIVOS as a station does (open for update,
// read, which waits in line for the record's lock, rewrite, close). Reports
// per draw p50, p99 and max, the draws refused (the wait ran out, or the
// rewrite found a newer number), duplicates, and the throughput of 8
// processes against one.
#include "counter_draws.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/data/indexed_file.h"
#include "records/data_catalogue.h"

namespace {

using namespace platform::data;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kRecordKey = "01";

struct Draw {
    std::int64_t nanoseconds = 0;
    std::int64_t number = -1;  // -1: refused
};

DataContext contextAt(const std::string& dir, const std::string& station) {
    DataContext context;
    context.catalogue = records::dataCatalogue();
    context.workdir = dir;
    context.station = station;
    return context;
}

bool makeCounters(const std::string& dir) {
    IndexedFile file(contextAt(dir, "BENCH"), "CONSECUTIVOS");
    if (!file.open(OpenMode::Create).ok()) return false;
    std::string record(static_cast<std::size_t>(file.layout().recordLength), ' ');
    record.replace(1, 2, kRecordKey);
    record.replace(3, 8, "00000000");
    file.setRecord(record);
    const bool written = file.write().ok();
    file.close();
    drainStorePool();
    return written;
}

Draw drawOne(const DataContext& context) {
    const auto started = Clock::now();
    Draw draw;
    IndexedFile counters(context, "CONSECUTIVOS");
    if (counters.open(OpenMode::Update).ok()) {
        std::copy(kRecordKey.begin(), kRecordKey.end(), counters.area().begin() + 1);
        if (counters.read().ok() && counters.holdsLock()) {
            const long number = std::stol(std::string(counters.record().substr(3, 8))) + 1;
            char digits[24];
            std::snprintf(digits, sizeof digits, "%08ld", number);
            std::copy(digits, digits + 8, counters.area().begin() + 3);
            if (counters.rewrite().ok()) draw.number = number;
        }
        counters.close();
    }
    draw.nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - started).count();
    return draw;
}

// One process of a round: waits for the start, draws, writes its draws to `out`.
[[noreturn]] void drawer(const std::string& dir, int index, int draws, int go, int out) {
    char c;
    if (::read(go, &c, 1) != 1) ::_exit(1);
    const DataContext context = contextAt(dir, "CAJA" + std::to_string(index));
    std::vector<Draw> done;
    done.reserve(static_cast<std::size_t>(draws));
    for (int i = 0; i < draws; ++i) done.push_back(drawOne(context));
    const auto* bytes = reinterpret_cast<const char*>(done.data());
    std::size_t left = done.size() * sizeof(Draw);
    while (left > 0) {
        const ssize_t n = ::write(out, bytes, left);
        if (n <= 0) ::_exit(1);
        bytes += n;
        left -= static_cast<std::size_t>(n);
    }
    ::_exit(0);
}

struct Round {
    int processes = 0;
    std::vector<double> milliseconds;  // every draw, sorted
    int refused = 0;
    int duplicates = 0;
    double seconds = 0;
    double perSecond() const { return seconds > 0 ? static_cast<double>(milliseconds.size() - refused) / seconds : 0; }
    double at(double fraction) const {
        if (milliseconds.empty()) return 0;
        const auto i = static_cast<std::size_t>(fraction * static_cast<double>(milliseconds.size() - 1));
        return milliseconds[i];
    }
};

Round runRound(const std::string& dir, int processes, int draws) {
    int go[2], out[2];
    Round round;
    round.processes = processes;
    if (::pipe(go) != 0 || ::pipe(out) != 0) return round;
    std::vector<pid_t> children;
    for (int p = 0; p < processes; ++p) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(go[1]);
            ::close(out[0]);
            drawer(dir, p, draws, go[0], out[1]);
        }
        if (pid > 0) children.push_back(pid);
    }
    ::close(go[0]);
    ::close(out[1]);
    const auto started = Clock::now();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (::write(go[1], "g", 1) != 1) break;
    ::close(go[1]);
    std::vector<Draw> all;
    Draw draw;
    std::size_t have = 0;
    char* into = reinterpret_cast<char*>(&draw);
    for (;;) {
        const ssize_t n = ::read(out[0], into + have, sizeof draw - have);
        if (n <= 0) break;
        have += static_cast<std::size_t>(n);
        if (have < sizeof draw) continue;
        all.push_back(draw);
        have = 0;
    }
    ::close(out[0]);
    for (pid_t pid : children) ::waitpid(pid, nullptr, 0);
    round.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::set<std::int64_t> numbers;
    for (const Draw& d : all) {
        round.milliseconds.push_back(static_cast<double>(d.nanoseconds) / 1e6);
        if (d.number < 0) ++round.refused;
        else if (!numbers.insert(d.number).second) ++round.duplicates;
    }
    std::sort(round.milliseconds.begin(), round.milliseconds.end());
    return round;
}

}  // namespace

int runCounterDraws(const std::string& dir, int draws) {
    if (!makeCounters(dir)) {
        std::fprintf(stderr, "no se pudo crear CONSECUTIVOS en %s\n", dir.c_str());
        return 1;
    }
    std::printf("counter draws, %d per process\n", draws);
    std::printf("%9s | %8s | %8s | %8s | %8s | %7s | %10s | %8s\n", "processes", "draws", "p50 ms", "p99 ms", "max ms",
                "refused", "duplicates", "draws/s");
    double onePerSecond = 0, eightPerSecond = 0;
    for (const int processes : {1, 8, 16}) {
        const Round round = runRound(dir, processes, draws);
        std::printf("%9d | %8zu | %8.3f | %8.3f | %8.3f | %7d | %10d | %8.0f\n", processes, round.milliseconds.size(),
                    round.at(0.5), round.at(0.99), round.at(1.0), round.refused, round.duplicates, round.perSecond());
        std::fflush(stdout);
        if (processes == 1) onePerSecond = round.perSecond();
        if (processes == 8) eightPerSecond = round.perSecond();
    }
    if (onePerSecond > 0) std::printf("throughput, 8 processes against 1: %.2f\n", eightPerSecond / onePerSecond);
    return 0;
}
