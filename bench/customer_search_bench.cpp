// The customer look-up's search under load: 100,000 customers, the look-up
// open in the headless runtime, each iteration timed from the click on
// btnBuscar to the filled list. Two texts: "MORALES", in about 1 % of the
// names, and the empty box (every name with a blank). The p99 of the
// iterations (wall clock, and the thread's processor time, which the rest of
// the machine's load does not change) stands beside the 200 ms target. Run by
// hand, never by ctest:
//
//   build/bin/bench_customer_search [FOLDER] [--benchmark_... options]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/station_services.h"
#include "bench/bench_run.h"
#include "bench/bench_support.h"
#include "formdefs/system_catalog.h"
#include "forms/all_programs.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/catalog.h"
#include "platform/forms/driver.h"
#include "platform/forms/runtime.h"
#include "platform/run/recording_runner.h"
#include "platform/values/clock.h"
#include "records/cajas.h"
#include "records/clientes.h"
#include "records/items/startup.h"
#include "records/record.h"

namespace {

using namespace records;

constexpr int kCustomers = 100000;
constexpr double kTargetMs = 200.0;
platform::forms::Runtime* gRuntime = nullptr;

// Names of 20 first names and 100 surnames; "MORALES" is one surname in a
// hundred, and one customer in a hundred is left out of the search.
std::string nameOf(int n) {
    static const char* first[] = {"JOSE",   "MARIA", "LUIS",   "ANA",   "CARLOS", "ROSA",   "PEDRO",
                                  "LUISA",  "JUAN",  "CARMEN", "JORGE", "ELENA",  "MIGUEL", "SOFIA",
                                  "RAFAEL", "LAURA", "DIEGO",  "PAULA", "ANDRES", "TERESA"};
    const int surname = (n / 20) % 100;
    char text[64];
    if (surname == 7) std::snprintf(text, sizeof text, "%s MORALES %05d", first[n % 20], n);
    else std::snprintf(text, sizeof text, "%s APELLIDO%02d %05d", first[n % 20], surname, n);
    return text;
}

void makeData(const platform::data::DataContext& data) {
    bench::createEmptyFiles(data);
    platform::data::IndexedFile file(data, Clientes::file);
    bench::must(file.open(platform::data::OpenMode::Update));
    {
        platform::data::BulkScope bulk(file);
        for (int n = 0; n < kCustomers; ++n) {
            Record<Clientes> c;
            if (n % 100 == 50) c.mutableBytes()[0] = Clientes::leftOutOfSearch;
            char code[16];
            std::snprintf(code, sizeof code, "V%08d", (n * 7919) % kCustomers);  // not in name order
            c.setText(Clientes::customerCode, code);
            c.setText(Clientes::customerName, nameOf(n));
            c.setText(Clientes::fiscalId, code);
            c.setText(Clientes::address, "AV. PRINCIPAL, CARACAS");
            c.setText(Clientes::telephone, "0212-5550000");
            file.setRecord(c.bytes());
            bench::must(file.write());
        }
        bench::must(bulk.finish());
    }
    (void)file.close();
}

// The processor time of this thread: what the search costs whatever else the machine runs.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double percentile(std::vector<double> values, int p) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * static_cast<std::size_t>(p) / 100)];
}

void Search(benchmark::State& state, const char* text) {
    platform::forms::Driver driver(*gRuntime);
    driver.clear("txtBusqueda");
    driver.type("txtBusqueda", text);
    // The first search after the look-up opens maps the file's pages: timed
    // on its own, outside the percentiles of the searches that follow.
    const auto firstStart = std::chrono::steady_clock::now();
    driver.click("btnBuscar");
    const double firstMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - firstStart).count();
    std::vector<double> times, cpuTimes;
    int rows = 0;
    for (auto _ : state) {
        const double cpuStart = threadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        driver.click("btnBuscar");
        const auto end = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(end - start).count();
        state.SetIterationTime(ms / 1000.0);
        times.push_back(ms);
        cpuTimes.push_back(threadCpuMs() - cpuStart);
        rows = gRuntime->topmost()->control("ListViewConsultaClientes").rowCount();
    }
    state.counters["rows"] = rows;
    state.counters["first_ms"] = firstMs;
    state.counters["p50_ms"] = percentile(times, 50);
    state.counters["p99_ms"] = percentile(times, 99);
    state.counters["cpu_p99_ms"] = percentile(cpuTimes, 99);
    state.counters["target_ms"] = kTargetMs;
}

BENCHMARK_CAPTURE(Search, one_percent_MORALES, "MORALES")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);
BENCHMARK_CAPTURE(Search, empty_box, "")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// Runs the benchmarks while the look-up is open, then leaves it.
class Benchmarks final : public platform::forms::InputSource {
public:
    bool waitForInput(platform::forms::Runtime& runtime) override {
        gRuntime = &runtime;
        bench::runSpecified();
        platform::forms::Driver(runtime).click("btnSalir");
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::filesystem::path folder = argc > 1 ? argv[1]
                                                  : std::filesystem::temp_directory_path() / "bench_customer_search";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);

    auto paths = platform::data::StationPaths::make(folder, "BENCH");
    platform::run::RecordingRunner runner(paths);
    platform::values::FixedClock clock("20261214", "12000000");
    app::StationServices services(paths, runner, clock);
    makeData(services.data());
    Record<Cajas> desk;
    desk.move(Cajas::customerLookupSetting, platform::values::Decimal{10, 0});
    services.items().bind(items::kReg07Par).set(desk.bytes());

    const auto& catalog = formdefs::systemCatalog();
    platform::forms::ProgramRegistry programs;
    forms::registerAllPrograms(programs);
    platform::forms::Runtime runtime(services.context(), catalog, programs);

    Benchmarks input;
    runtime.run(input, "frmConsultaClientes");
    benchmark::Shutdown();
    return bench::exitStatus();
}
