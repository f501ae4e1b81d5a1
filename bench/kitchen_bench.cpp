// Kitchen orders' speed figures, on Google Benchmark, over the kitchen job as
// the order screen's send runs it (templates loaded, lines read, values
// filled, number drawn, ticket written whole, command run through a
// recording runner that answers 0, lines marked):
//   1. A 30-line order sent to 3 kitchen printers, 8 stations (tables T1-T8)
//      sending at once. Target: p99 < 50 ms per send. The same with the
//      PRINT stand-in run for every ticket (a process each) beside it.
//      A first round, untimed, warms the stations (first_max_ms).
//   2. 8 stations x SENDS sends of one line to printer 003 each: no ticket
//      number drawn twice ("duplicates" 0) and counter 3 advanced by
//      exactly the tickets ("advance" = "tickets").
//
//   3. The kitchen-order test forms, open to close (kitchen_test_forms_bench.cpp).
//
//   build/bin/bench_kitchen [--sends=N] [--other-lines=N] [--runs=N] [--benchmark_filter=...]
//   (OSTREL_BENCH_DIR: data folder)
// The short forms (--sends=25; --other-lines=2000 --runs=5 for the test
// forms) run in CI as tests.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_run.h"
#include "bench/bench_support.h"
#include "bench/kitchen_hooks.h"
#include "bench/kitchen_test_forms_bench.h"
#include "bench/raw_reference.h"
#include "bench/sales_records.h"
#include "bench/write_capture.h"
#include "forms/common/counters.h"
#include "forms/common/kitchen/kitchen_job.h"
#include "forms/common/kitchen/kitchen_print.h"
#include "forms/common/printing/print_reads.h"
#include "platform/data/file_location.h"
#include "platform/data/indexed_file.h"
#include "platform/data/unit_of_work.h"
#include "platform/paths/paths.h"
#include "platform/run/program_table.h"
#include "platform/run/spawn_runner.h"
#include "records/cajas.h"
#include "records/comandas_impresion.h"
#include "records/consecutivos.h"
#include "records/impresoras.h"
#include "records/mesas.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/record.h"

namespace {

using namespace records;
using platform::values::Decimal;
namespace common = forms::common;

constexpr int kStations = 8;
int gSends = 200;
std::filesystem::path gBinDir;

std::string code(const char* format, int n) {
    char text[32];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

std::string table(int s) { return "T" + std::to_string(s + 1); }

std::string line(int s, int n, int printer) {
    Record<PedidosR> r;
    r.setText(PedidosR::tableCode, table(s));
    r.setText(PedidosR::entryTime, code("%08d", n));
    r.setText(PedidosR::lineTableCode, table(s));
    r.setCode(PedidosR::lineNumber, code("%03d", n % 1000));
    r.setText(PedidosR::productCode, "HAMB01");
    r.setText(PedidosR::productText, "HAMBURGUESA CLASICA");
    r.move(PedidosR::quantity, Decimal{1000, 3});
    r.move(PedidosR::listPrice, Decimal{3480, 2});
    r.setDigit(PedidosR::kitchenOrderFlag, 1);
    r.setDigit(PedidosR::sentFlag1, 0);
    r.setCode(PedidosR::printer1, code("%03d", printer));
    for (const auto& p : {PedidosR::printer2, PedidosR::printer3, PedidosR::printer4}) r.setCode(p, "000");
    return std::string(r.bytes());
}

struct Bench {
    std::filesystem::path folder;
    platform::data::DataContext data;
    Record<Cajas> desk;
};

Bench& bench() {
    static Bench b = [] {
        Bench made;
        made.folder = bench::freshFolder("ostrel-bench-kitchen");
        made.data = bench::dataAt(made.folder);
        bench::createEmptyFiles(made.data);
        made.desk = bench::kitchenDesk();
        bench::writeAll(made.data, Cajas::file, {std::string(made.desk.bytes())});
        std::vector<std::string> printers, tables, headers;
        for (int p = 3; p <= 5; ++p) printers.push_back(bench::kitchenPrinter(p));
        for (int s = 0; s < kStations; ++s) {
            Record<Mesas> t;
            t.setText(Mesas::tableCode, table(s));
            t.setDigit(Mesas::kitchenTicketSwitch, 1);
            tables.push_back(std::string(t.bytes()));
            Record<PedidosT> h;
            h.setText(PedidosT::tableCode, table(s));
            headers.push_back(std::string(h.bytes()));
        }
        bench::writeAll(made.data, Impresoras::file, printers);
        bench::writeAll(made.data, Mesas::file, tables);
        bench::writeAll(made.data, PedidosT::file, headers);
        Record<Consecutivos> counters;
        counters.setKey(0, Consecutivos::recordKey);
        for (int i = 1; i <= Consecutivos::kitchenPrinters; ++i)
            counters.move(Consecutivos::kitchenCounter(i), Decimal{1, 0});
        counters.move(Consecutivos::monitorCounter, Decimal{1, 0});
        bench::writeAll(made.data, Consecutivos::file, {std::string(counters.bytes())});
        for (const char* section : {"ENCABEZADCOM01", "RENGLONESCOM01", "PIEPAGINACOM01"}) {
            std::ofstream out(made.folder / "DATA" / (std::string(section) + ".TXT"), std::ios::binary);
            out << "|001COMANDA @048A02 @080A20\r\nMESA: @005A06 @006A20\r\n@104N06 @103A40\r\n";
        }
        return made;
    }();
    return b;
}

using Hooks = bench::KitchenHooks;

double send(const platform::data::DataContext& data, int s, Hooks& hooks) {
    const auto templates = common::loadKitchenTemplates(
        platform::data::StationPaths::make(bench().folder, data.station), "01");
    common::KitchenJobSetup setup;
    setup.owner = setup.tableCode = table(s);
    setup.desk = "01";
    setup.deskRecord = bench().desk;
    setup.templates = templates.templates;
    hooks.data = &data;
    hooks.tableCode = setup.tableCode;
    platform::data::IndexedFile printers(data, Impresoras::file);
    const auto start = std::chrono::steady_clock::now();
    common::KitchenJob(data, platform::data::StationPaths::make(bench().folder, data.station), printers, setup, hooks)
        .run({1, 2});
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

platform::data::DataContext stationData(int s) {
    auto data = bench().data;
    data.station = "CAJA" + std::to_string(s + 1);
    return data;
}

int nextTime = 1;

// 30 new lines on each station's table, in place of the last round's (sent
// by then): each send reads a table of 30 lines, not every round's so far.
void writeRoundLines() {
    static std::vector<std::string> lastRound;
    platform::data::IndexedFile lines(bench().data, PedidosR::file);
    bench::must(lines.open(platform::data::OpenMode::Update));
    for (const std::string& bytes : lastRound) {
        lines.setRecord(bytes);
        bench::mustUnlessMissing(lines.remove());
    }
    lastRound.clear();
    for (int s = 0; s < kStations; ++s)
        for (int n = 0; n < 30; ++n) {
            lastRound.push_back(line(s, nextTime++, 3 + n % 3));
            lines.setRecord(lastRound.back());
            bench::must(lines.write());
        }
}

// One send from each of the 8 stations at once; the sends' times in ms go
// to `samples`. With `captures`, each station keeps its writes in
// capture-<station>.txt there.
void sendRound(bool standIn, std::vector<double>& samples, const std::filesystem::path& captures = {}) {
    std::mutex mutex;
    std::vector<std::thread> stations;
    for (int s = 0; s < kStations; ++s)
        stations.emplace_back([&, s] {
            if (!captures.empty())
                bench::captureThreadWritesTo(captures / ("capture-" + std::to_string(s + 1) + ".txt"));
            Hooks hooks;
            const auto data = stationData(s);
            const auto paths = platform::data::StationPaths::make(bench().folder, data.station);
            platform::run::SpawnRunner runner(paths, platform::run::standinPrograms(gBinDir, paths));
            if (standIn) hooks.runner = &runner;
            const double ms = send(data, s, hooks);
            if (!captures.empty()) bench::captureThreadWritesTo({});
            std::lock_guard lock(mutex);
            samples.push_back(ms);
        });
    for (auto& t : stations) t.join();
}

// The raw engine making again the very writes of 25 untimed rounds of sends
// (bench/raw_reference.h, rawSameInLine): the shared database settled and
// copied, each round's lines written (kept as the round's setup) and sent
// with each station's writes kept, then the raw processes, 8 in line, on a
// copy of the database as it stood before.
double sameWritesP99() {
    const auto folder = bench().folder / "raw-same";
    return bench::p99(bench::replayCapturedRounds(bench().folder, folder, kStations, 25, [&] {
        std::vector<double> untimed;
        for (int r = 1; r <= 25; ++r) {
            bench::captureThreadWritesTo(folder / ("setup-" + std::to_string(r) + ".txt"));
            writeRoundLines();
            bench::captureThreadWritesTo({});
            sendRound(false, untimed, folder);
        }
    }));
}

void sendRounds(benchmark::State& state, bool standIn) {
    // A first round, untimed: the stations' files open, statements compiled
    // and pages read, as at stations that have been working (and as the raw
    // reference's processes have their database open and statements prepared
    // before their rounds). Its slowest send is shown as first_max_ms.
    std::vector<double> first;
    writeRoundLines();
    sendRound(standIn, first);
    std::vector<double> samples;
    const auto commits = platform::data::unitCommitsSoFar();
    for (auto _ : state) {
        state.PauseTiming();
        writeRoundLines();
        state.ResumeTiming();
        sendRound(standIn, samples);
    }
    state.counters["first_max_ms"] = first.empty() ? 0 : *std::max_element(first.begin(), first.end());
    state.counters["p99_ms"] = bench::p99(samples);
    state.counters["target_ms"] = 50;
    if (!samples.empty())
        state.counters["commits_per_send"] = static_cast<double>(platform::data::unitCommitsSoFar() - commits) /
                                             static_cast<double>(samples.size());
    // The raw engine doing a send's writes (three tickets: the draws and the
    // tickets in print; then 30 marks and the tickets out of print) as two
    // transactions a process, 8 processes in line: in the shape of the send's
    // files with records of the length they are stored at (the reference the
    // ratio is taken to) and of their whole length, and on one table of one
    // key; beside them the latter queued by the engine's busy wait.
    auto shaped = [](const std::filesystem::path& storedIn) {
        using bench::rawWritesOf;
        return bench::p99(bench::rawShapedInLine(bench().folder / "raw",
                                                 {{rawWritesOf(Consecutivos::file, 0, 3, 0, storedIn),
                                                   rawWritesOf(records::ComandasImpresion::file, 3, 0, 0, storedIn)},
                                                  {rawWritesOf(PedidosR::file, 0, 30, 0, storedIn),
                                                   rawWritesOf(records::ComandasImpresion::file, 0, 0, 3, storedIn)}},
                                                 kStations, 25));
    };
    static const double raw = shaped(platform::data::sharedDatabasePath(bench().folder));
    static const double whole = shaped({});
    static const double oneKey = bench::p99(
        bench::rawInLine(bench().folder / "raw", {{3, 3, 0}, {0, 30, 3}}, kStations, 25));
    static const double busy = bench::p99(
        bench::rawInLine(bench().folder / "raw", {{3, 3, 0}, {0, 30, 3}}, kStations, 25, 1200, bench::RawQueue::Busy));
    static const double same = sameWritesP99();
    if (!bench::rawMeasured(state, {raw, whole, oneKey, busy, same})) return;
    state.counters["raw_same_p99_ms"] = same;
    state.counters["ratio_same"] = same > 0 ? bench::p99(samples) / same : 0;
    state.counters["raw_p99_ms"] = raw;
    state.counters["raw_whole_p99_ms"] = whole;
    state.counters["raw_onekey_p99_ms"] = oneKey;
    state.counters["raw_busy_p99_ms"] = busy;
    state.counters["ratio"] = bench::p99(samples) / raw;
    state.counters["ratio_onekey"] = bench::p99(samples) / oneKey;
}

void BM_Send30Lines3Printers_8Stations(benchmark::State& state) { sendRounds(state, false); }
BENCHMARK(BM_Send30Lines3Printers_8Stations)->Unit(benchmark::kMillisecond)->Iterations(25);
void BM_Send30Lines3Printers_8Stations_PrintStandIn(benchmark::State& state) { sendRounds(state, true); }
BENCHMARK(BM_Send30Lines3Printers_8Stations_PrintStandIn)->Unit(benchmark::kMillisecond)->Iterations(25);

std::int64_t counter3() {
    const std::string value = common::peekCounter(bench().data, common::CounterKind::Kitchen, 3);
    return value.empty() ? -1 : std::stoll(value);
}

void BM_OnePrinter_8StationsXSends(benchmark::State& state) {
    for (auto _ : state) {
        const std::int64_t before = counter3();
        std::vector<std::string> tickets;
        std::mutex mutex;
        std::vector<std::thread> stations;
        for (int s = 0; s < kStations; ++s)
            stations.emplace_back([&, s] {
                const auto data = stationData(s);
                for (int n = 0; n < gSends; ++n) {
                    {
                        platform::data::IndexedFile lines(data, PedidosR::file);
                        bench::must(lines.open(platform::data::OpenMode::Update));
                        lines.setRecord(line(s, 1'000'000 * (s + 1) + n, 3));
                        bench::must(lines.write());
                    }
                    Hooks hooks;
                    send(data, s, hooks);
                    std::lock_guard lock(mutex);
                    tickets.insert(tickets.end(), hooks.commands.begin(), hooks.commands.end());
                }
            });
        for (auto& t : stations) t.join();
        const std::set<std::string> distinct(tickets.begin(), tickets.end());
        state.counters["tickets"] = static_cast<double>(tickets.size());
        state.counters["duplicates"] = static_cast<double>(tickets.size() - distinct.size());
        state.counters["advance"] = static_cast<double>(counter3() - before);
        if (tickets.size() != static_cast<std::size_t>(kStations * gSends) || distinct.size() != tickets.size() ||
            counter3() - before != static_cast<std::int64_t>(tickets.size()))
            state.SkipWithError("tickets lost, numbered twice, or the counter advanced otherwise");
    }
}
BENCHMARK(BM_OnePrinter_8StationsXSends)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    gBinDir = std::filesystem::absolute(argv[0]).parent_path();
    int otherLines = 100'000, runs = 50;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--sends=", 8) == 0) gSends = std::atoi(argv[i] + 8);
        else if (std::strncmp(argv[i], "--other-lines=", 14) == 0) otherLines = std::atoi(argv[i] + 14);
        else if (std::strncmp(argv[i], "--runs=", 7) == 0) runs = std::atoi(argv[i] + 7);
    registerTestFormBenchmarks(otherLines, runs);
    benchmark::Initialize(&argc, argv);
    bench::runSpecified();
    benchmark::Shutdown();
    return bench::exitStatus();
}
