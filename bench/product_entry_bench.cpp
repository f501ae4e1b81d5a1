// Adding a product line on the order screen (run by hand, never by ctest):
// Enter on a code in the product box, timed to the end of the redisplay,
// over PRODUCTOS and PEDIDOS-R of 100,000 records each, the order growing by
// one line per iteration. Eight station processes (CAJA1 to CAJA8, each on
// the headless runtime with its own table 0001 to 0008) add their lines in
// step: every Enter starts in all of them at once. Each station prints its
// own figures; the parent then pools every station's times.
// Target: p99 < 50 ms.
//
//   build/bin/bench_product_entry [folder] [--stations N] [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/station_services.h"
#include "bench/bench_run.h"
#include "bench/bench_support.h"
#include "formdefs/system_catalog.h"
#include "forms/all_programs.h"
#include "platform/forms/catalog.h"
#include "platform/forms/driver.h"
#include "platform/forms/runtime.h"
#include "platform/run/recording_runner.h"
#include "platform/values/clock.h"
#include "platform/values/field.h"
#include "records/bloqueo.h"
#include "records/cajas.h"
#include "records/consecutivos.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/mesas.h"
#include "records/pedidos_r.h"
#include "records/productos.h"
#include "records/record.h"
#include "records/tasasiva.h"

namespace {

using namespace records;
using platform::values::Decimal;

// The seeding and the typed codes both use this bound, so a code typed by a station stays within
// the range the seeding was sized for.
constexpr int kRecords = 100000;
constexpr double kTargetMs = 50.0;
// Set by Benchmarks::waitForInput before the benchmark runs, because a registered benchmark
// function receives only its State and has no other way to reach the open screen.
platform::forms::Runtime* gRuntime = nullptr;
benchmark::BenchmarkReporter* gReporter = nullptr;  // a station's own line
// Appended to after each run of AddProductLine, so repetitions asked for by a flag accumulate
// here; runStation writes the whole list out once the screen is left.
std::vector<double> gTimes;                         // this station's, in milliseconds

// Station 3 gives "0003". The Mesas and Bloqueo rows, the table item set in runStation and the
// name of the times file all come from here, so a change of format reaches them together.
std::string tableCode(int station) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", station);
    return text;
}

// Station 3 writes tiempos_0003.txt and the parent reads it back by the same name, which is why
// both must be given the same folder.
std::filesystem::path timesFile(const std::filesystem::path& folder, int station) {
    return folder / ("tiempos_" + tableCode(station) + ".txt");
}

// Shared by the seeding and the typing, so both spell a code alike: 7919 becomes P007919.
std::string productCode(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "P%06d", n);
    return text;
}

// Runs in the parent alone, before a station starts. Each station gets its own Mesas and Bloqueo
// row, so a larger station count needs no other change here.
void makeData(const platform::data::DataContext& data, int stations) {
    bench::createEmptyFiles(data);
    bench::writeAll(
        data, Productos::file,
        [](int n) {
            Record<Productos> p;
            p.setText(Productos::productCode, productCode(n));
            p.setText(Productos::productName, "PRODUCTO " + productCode(n));
            p.setText(Productos::groupCode, "G1");
            p.setDigit(Productos::taxCode, 1);
            // The second number is the count of decimals. Record 7 gets 10.07 and, with tax,
            // 11.67; the gap stays at 1.60 for all records, so only multiples of 500 show an exact
            // 16 percent.
            p.move(Productos::price1, Decimal{1000 + n % 500, 2});
            p.move(Productos::price1WithTax, Decimal{1160 + n % 500, 2});
            return std::string(p.bytes());
        },
        kRecords);
    bench::writeAll(
        data, PedidosR::file,
        [](int n) {
            Record<PedidosR> line;
            char table[16], time[16], number[8];
            // Twenty lines go to each table: record 45 is on M00002 with time 00000005 and line
            // number 006. The M keeps these tables apart from the stations' 0001, 0002 and so on,
            // so the seeded lines add bulk to the file without belonging to a measured order.
            std::snprintf(table, sizeof table, "M%05d", n / 20);
            std::snprintf(time, sizeof time, "%08d", n % 20);
            std::snprintf(number, sizeof number, "%03d", n % 20 + 1);
            line.setText(PedidosR::tableCode, table);
            line.setText(PedidosR::entryTime, time);
            line.setText(PedidosR::lineTableCode, table);
            line.setCode(PedidosR::lineNumber, number);
            line.setText(PedidosR::productCode, productCode(n));
            line.move(PedidosR::quantity, Decimal{1000, 3});
            line.move(PedidosR::unitPrice, Decimal{1000, 2});
            line.move(PedidosR::lineAmount, Decimal{1000, 2});
            line.setText(PedidosR::comboLinkTime, "00000000");
            return std::string(line.bytes());
        },
        kRecords);
    std::vector<std::string> tables, locks;
    for (int s = 1; s <= stations; ++s) {
        Record<Mesas> table;
        table.setText(Mesas::tableCode, tableCode(s));
        table.setDigit(Mesas::taxSwitch, 1);
        tables.emplace_back(table.bytes());
        Record<Bloqueo> lock;
        lock.setText(Bloqueo::tableCode, tableCode(s));
        locks.emplace_back(lock.bytes());
    }
    bench::writeAll(data, Mesas::file, tables);
    Record<Consecutivos> counters;
    counters.setKey(0, Consecutivos::recordKey);
    // Every field that is not text starts at 1, written straight into its bytes by offset and
    // length, so a numeric field added to the record is filled without touching this loop.
    for (const auto& f : Consecutivos::fields)
        if (f.kind != FieldKind::Text)
            platform::values::moveNumeric(Decimal{1, 0}, counters.mutableBytes().subspan(f.offset, f.length),
                                          {0, false});
    bench::writeAll(data, Consecutivos::file, {std::string(counters.bytes())});
    bench::writeAll(data, Bloqueo::file, locks);
}

// Takes a copy because it sorts, leaving the caller's order alone. The list must not be empty.
// With 200 values, 50 picks index 100 and 99 picks index 198; the cap at the last index matters
// for a p of 100, which would otherwise land one past the end.
double percentile(std::vector<double> values, int p) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * static_cast<std::size_t>(p) / 100)];
}

void AddProductLine(benchmark::State& state) {
    platform::forms::Driver driver(*gRuntime);
    std::vector<double> times;
    int n = 0;
    for (auto _ : state) {
        // 7919 shares no factor with 100,000, so codes jump about the file and none repeats within
        // 100,000 iterations: P000000, P007919, and at the fourteenth P002947 after wrapping
        // round. Typing and the wait for the other stations come before the clock starts and are
        // not counted.
        driver.type("txtProducto", productCode((n++ * 7919) % kRecords));
        bench::stepTogether();
        const auto start = std::chrono::steady_clock::now();
        driver.key("Enter");
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(ms / 1000.0);
        times.push_back(ms);
    }
    // StationLine looks up lines, p50_ms and p99_ms by these exact names, so a rename must be made
    // in both places.
    state.counters["lines"] = gRuntime->topmost()->control("ListViewPedido").rowCount();
    state.counters["p50_ms"] = percentile(times, 50);
    state.counters["p99_ms"] = percentile(times, 99);
    state.counters["target_ms"] = kTargetMs;
    gTimes.insert(gTimes.end(), times.begin(), times.end());
}

// Manual time makes the library report the value given to SetIterationTime instead of the whole
// loop body. The fixed count gives each station the same number of stepTogether calls; a count
// chosen by the library could differ from one station to the next.
BENCHMARK(AddProductLine)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

// Runs the benchmark while the order screen is open, then leaves it.
class Benchmarks final : public platform::forms::InputSource {
public:
    bool waitForInput(platform::forms::Runtime& runtime) override {
        gRuntime = &runtime;
        // A screen that did not open cleanly would time nothing.
        if (const auto* m = runtime.message()) std::fprintf(stderr, "mensaje: %s\n", m->text.c_str());
        bench::runSpecified(gReporter);
        return false;
    }
};

// One station: its runtime on its own table, the benchmark run while its
// order screen is open; its times go to its file for the parent.
int runStation(const std::filesystem::path& folder, int station) {
    auto paths = platform::data::StationPaths::make(folder, "CAJA" + std::to_string(station));
    platform::run::RecordingRunner runner(paths);
    platform::values::SystemClock clock;
    app::StationServices services(paths, runner, clock);
    Record<Cajas> desk;
    desk.setCode(Cajas::deskCode, "01");
    desk.setDigit(Cajas::vatSwitch, 1);
    // These items are filled before the runtime opens frmPedidos, standing in for what would
    // otherwise have been set earlier in a session. The Mesas record repeats the code and tax
    // switch that makeData stored for this table.
    services.items().bind(items::kReg07Par).set(desk.bytes());
    Record<Tasasiva> rates;
    rates.move(Tasasiva::rate1, Decimal{1600, 2});
    services.items().bind(items::kRegIvaPar).set(rates.bytes());
    Record<Mesas> table;
    table.setText(Mesas::tableCode, tableCode(station));
    table.setDigit(Mesas::taxSwitch, 1);
    services.items().bind(items::kReg08Par).set(table.bytes());
    services.items().bind(items::kMesaLectura).set(tableCode(station));

    const auto& catalog = formdefs::systemCatalog();
    platform::forms::ProgramRegistry programs;
    forms::registerAllPrograms(programs);
    platform::forms::Runtime runtime(services.context(), catalog, programs);

    Benchmarks input;
    runtime.run(input, "frmPedidos");
    std::ofstream out(timesFile(folder, station));
    // The stream's default of six significant digits applies, so 12.345678 is stored as 12.3457;
    // the pooled percentiles are computed from these rounded values.
    for (double ms : gTimes) out << ms << "\n";
    // No times at all counts as a failure, which also covers a filter that matches no benchmark.
    return gTimes.empty() ? 1 : 0;
}

// Stations other than the first print only their own line.
class StationLine : public benchmark::BenchmarkReporter {
public:
    explicit StationLine(int station) : station_(station) {}
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;  // told by the runner, and no figures to show
            char line[160];
            // The lookups by name throw when a counter is missing, so a further benchmark in this
            // program must set the same three or be skipped above.
            std::snprintf(line, sizeof line, "CAJA%d | %s | lines %.0f | p50 %.2f ms | p99 %.2f ms\n", station_,
                          run.benchmark_name().c_str(), run.counters.at("lines").value, run.counters.at("p50_ms").value,
                          run.counters.at("p99_ms").value);
            std::fputs(line, stdout);
            std::fflush(stdout);
        }
    }

private:
    int station_;
};

}  // namespace

int main(int argc, char** argv) {
    // Copied before Initialize, which removes the flags it recognises from argv; afterwards they
    // could no longer be passed to the stations.
    std::vector<std::string> flags;  // handed on to the stations
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--benchmark_", 0) == 0) flags.emplace_back(argv[i]);
    benchmark::Initialize(&argc, argv);
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "bench_product_entry";
    int stations = 8, station = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--stations" && i + 1 < argc) stations = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--station" && i + 1 < argc) station = std::atoi(argv[++i]);
        else folder = arg;
    }
    // Station 0, the default, means the parent. A station never reaches the code below, so it
    // neither wipes the folder nor seeds data. The reporter is a local object and stays alive for
    // the whole of runStation, which is where gReporter is used.
    if (station > 0) {  // one station of a group started below
        bench::joinStepGroup();
        StationLine line(station);
        gReporter = &line;
        const int rc = runStation(folder, station);
        benchmark::Shutdown();
        return rc != 0 ? rc : bench::exitStatus();
    }

    // Everything in the folder is deleted, including one named on the command line. This also
    // keeps times files of an earlier run out of the pool.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    makeData(bench::dataAt(folder), stations);
    std::vector<std::vector<std::string>> workers;
    for (int s = 1; s <= stations; ++s) {
        // The program starts itself again; the folder and --station arguments are read by the loop
        // above, and the copied flags by Initialize.
        std::vector<std::string> args{argv[0], folder.string(), "--station", std::to_string(s)};
        args.insert(args.end(), flags.begin(), flags.end());
        workers.push_back(std::move(args));
    }
    const int rc = bench::runInStep(workers);
    std::vector<double> all;
    for (int s = 1; s <= stations; ++s) {
        std::ifstream in(timesFile(folder, s));
        // A station that left no file adds nothing here, and the pooled count printed below is
        // then smaller; the exit code comes from runInStep, not from the times.
        for (double ms; in >> ms;) all.push_back(ms);
    }
    if (!all.empty())
        std::printf("%d stations at once, %zu lines: p50 %.2f ms, p99 %.2f ms (target %.0f ms)\n", stations, all.size(),
                    percentile(all, 50), percentile(all, 99), kTargetMs);
    benchmark::Shutdown();
    return rc;
}
