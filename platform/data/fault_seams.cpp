#include "platform/data/fault_seams.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace platform::data {

namespace {

std::uint64_t fromEnvironment(const char* variable) {
    const char* text = std::getenv(variable);
    return text ? std::strtoull(text, nullptr, 10) : 0;
}

// A seam armed at `at` (0: off), counted by `count`.
struct Seam {
    std::atomic<std::uint64_t> count{0};
    std::atomic<std::uint64_t> at{0};

    explicit Seam(const char* variable) : at(fromEnvironment(variable)) {}
    bool due() {
        const std::uint64_t n = count.fetch_add(1, std::memory_order_relaxed) + 1;
        const std::uint64_t armed = at.load(std::memory_order_relaxed);
        return armed != 0 && n == armed;
    }
    void arm(std::uint64_t n) { at = n == 0 ? 0 : count.load() + n; }
};

Seam& reads() {
    static Seam seam("OSTREL_FAIL_AT_READ");
    return seam;
}

Seam& syncs() {
    static Seam seam("OSTREL_FAIL_SYNC");
    return seam;
}

Seam& writes() {
    static Seam seam("OSTREL_FAIL_WRITE");
    return seam;
}

std::atomic<bool> cutArmed{false};
// The file whose change the write seam refused last.
std::mutex refusedFileMutex;
std::string refusedFile;
// The reads made before the write the write seam refused (0: none refused).
std::atomic<std::uint64_t> readsBeforeRefusedWrite{0};

// OSTREL_READS_REPORT=FILE: at its exit the process writes into FILE how many
// reads of shared data files it made, so that a sweep of failed reads over a
// whole run learns where the run's reads lie.
void writeReadsReport() {
    const char* path = std::getenv("OSTREL_READS_REPORT");
    if (!path) return;
    if (std::FILE* out = std::fopen(path, "w")) {
        std::fprintf(out, "%llu\n", static_cast<unsigned long long>(reads().count.load()));
        std::fclose(out);
    }
}

[[maybe_unused]] const bool readsReportArmed = [] {
    if (std::getenv("OSTREL_READS_REPORT")) std::atexit(writeReadsReport);
    return true;
}();

// OSTREL_WRITES_REPORT=FILE: at its exit the process writes into FILE how many
// changes it made to shared data files ("<writes>"), and, when the write
// seam refused one, "refused after read <reads>" and "refused file <NAME>"
// (the catalogue name of the file refused): a sweep of refused writes
// learns where the run's writes lie and which of the books' states (noted
// with their reads, books_report.h) came before the refusal.
void writeWritesReport() {
    const char* path = std::getenv("OSTREL_WRITES_REPORT");
    if (!path) return;
    if (std::FILE* out = std::fopen(path, "w")) {
        std::fprintf(out, "%llu\n", static_cast<unsigned long long>(writes().count.load()));
        if (const std::uint64_t reads = readsBeforeRefusedWrite.load(); reads != 0) {
            std::fprintf(out, "refused after read %llu\n", static_cast<unsigned long long>(reads));
            std::fprintf(out, "refused file %s\n", writeFaultFile().c_str());
        }
        std::fclose(out);
    }
}

[[maybe_unused]] const bool writesReportArmed = [] {
    if (std::getenv("OSTREL_WRITES_REPORT")) std::atexit(writeWritesReport);
    return true;
}();

}  // namespace

void killAfterUnitWrite(std::uint64_t writes) {
    static const std::uint64_t at = fromEnvironment("OSTREL_KILL_AT_UNIT_WRITE");
    if (at != 0 && writes == at) ::kill(::getpid(), SIGKILL);
}

void killAfterUnitCommit(std::uint64_t commits) {
    static const std::uint64_t at = fromEnvironment("OSTREL_KILL_AFTER_UNIT_COMMIT");
    if (at != 0 && commits == at) ::kill(::getpid(), SIGKILL);
}

std::uint64_t readsSoFar() { return reads().count.load(); }
void armReadFault(std::uint64_t n) { reads().arm(n); }
bool readFaultDue() { return reads().due(); }

void armWriteFault(std::uint64_t n) { writes().arm(n); }
bool writeFaultDue(std::string_view file) {
    if (!writes().due()) return false;
    readsBeforeRefusedWrite = reads().count.load();
    std::lock_guard<std::mutex> lock(refusedFileMutex);
    refusedFile.assign(file);
    return true;
}

std::uint64_t writesSoFar() { return writes().count.load(); }

std::string writeFaultFile() {
    std::lock_guard<std::mutex> lock(refusedFileMutex);
    return refusedFile;
}

void armSyncFault(std::uint64_t n) { syncs().arm(n); }
bool syncFaultDue() { return syncs().due(); }
std::uint64_t syncsSoFar() { return syncs().count.load(); }

void cutNextStatement() { cutArmed = true; }
// Looked at before every server statement: a plain load unless a cut is armed.
bool cutDue() { return cutArmed.load(std::memory_order_relaxed) && cutArmed.exchange(false); }

}  // namespace platform::data
