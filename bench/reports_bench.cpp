// The per-waiter reports over a large open day: FACTURAS-R of 100,000 lines
// under 10,000 headers of 3 desks, 30 waiters and 2,000 products; each
// report of desk 02 opened by the test caller and timed from the click to
// the file written (target: median 1 s each). Run by hand, never by ctest:
//
//   build/bin/bench_reports [FOLDER] [--benchmark_... options]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/station_services.h"
#include "bench/bench_run.h"
#include "bench/bench_support.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/driver.h"
#include "platform/forms/runtime.h"
#include "platform/run/recording_runner.h"
#include "platform/values/clock.h"
#include "records/cajas.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/items/startup.h"
#include "records/mesoneros.h"
#include "records/productos.h"
#include "records/record.h"
#include "tests/support/print_caller.h"
#include "tools/demo/demo.h"

namespace {

using namespace records;
using platform::values::Decimal;

constexpr int kHeaders = 10'000;
constexpr int kLinesPerHeader = 10;
constexpr int kWaiters = 30;
constexpr int kProducts = 2'000;
// Not owned: it points at the runtime living in main, set before any benchmark runs, because a
// benchmark function is handed only its State.
platform::forms::Runtime* gRuntime = nullptr;
std::filesystem::path gFolder;

// Sorts its own copy, so the caller's times keep their order. It needs at least one value; for an
// even count it takes the upper of the two middle ones.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string code(const char* format, int n) {
    char text[32];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// Desk and number together are unique per header: header 7 gives desk "02" (7 % 3 + 1) and number
// "00000003" (7 / 3 + 1). Headers and lines both build their keys from this, which is what ties a
// line to its header.
std::string documentId(int header) { return code("%02d", header % 3 + 1) + code("%08d", header / 3 + 1); }
std::string productCode(int n) { return code("P%04d", n); }

// Writes the four files so that their keys agree: lines name products P0000 to P1999 and headers
// name waiters 001 to 030, all written here. Changing a count or a code format in one generator
// means checking the others.
void addLargeDay(const platform::data::DataContext& data) {
    bench::writeAll(
        data, Mesoneros::file,
        [](int i) {
            Record<Mesoneros> w;
            w.setDigit(Mesoneros::status, 0);
            w.setCode(Mesoneros::waiterCode, code("%03d", i + 1));
            w.setText(Mesoneros::waiterName, "MESONERO " + std::to_string(i + 1));
            return std::string(w.bytes());
        },
        kWaiters);
    bench::writeAll(
        data, Productos::file,
        [](int i) {
            Record<Productos> p;
            p.setText(Productos::productCode, productCode(i));
            p.setText(Productos::productName, "PRODUCTO " + std::to_string(i));
            return std::string(p.bytes());
        },
        kProducts);
    bench::writeAll(
        data, FacturasT::file,
        [](int i) {
            Record<FacturasT> h;
            h.setText(FacturasT::status, i % 50 == 0 ? "A" : "C");
            h.setCode(FacturasT::issuingDesk, documentId(i).substr(0, 2));
            h.setCode(FacturasT::documentNumber, documentId(i).substr(2));
            // Since 3 divides 30, a waiter's headers all fall on one desk: desk 02 gets headers 1,
            // 4, 7 and so on, hence the ten waiters 002, 005, up to 029.
            h.setCode(FacturasT::waiterCode, code("%03d", i % kWaiters + 1));
            h.setDate(FacturasT::waiterDate, "20261214");
            // 100.00 is the sum of the header's ten lines of 10.00; with 10.00 and 16.00 added it
            // gives the total of 126.00.
            h.move(FacturasT::subtotal, Decimal{10000, 2});
            h.move(FacturasT::service, Decimal{1000, 2});
            h.move(FacturasT::tax, Decimal{1600, 2});
            h.move(FacturasT::total, Decimal{12600, 2});
            return std::string(h.bytes());
        },
        kHeaders);
    bench::writeAll(
        data, FacturasR::file,
        [](int i) {
            const int header = i / kLinesPerHeader;
            Record<FacturasR> l;
            l.setCode(FacturasR::issuingDesk, documentId(header).substr(0, 2));
            l.setCode(FacturasR::documentNumber, documentId(header).substr(2));
            l.setCode(FacturasR::lineNumber, code("%03d", i % kLinesPerHeader + 1));
            l.setText(FacturasR::productCode, productCode((i * 7919) % kProducts));
            l.move(FacturasR::quantity, Decimal{1500, 3});
            l.move(FacturasR::lineAmount, Decimal{1000, 2});
            return std::string(l.bytes());
        },
        kHeaders * kLinesPerHeader);
}

// One report, from the caller's click to the report file written.
void Report(benchmark::State& state, const char* form, const char* file) {
    platform::forms::Driver driver(*gRuntime);
    // The form outlives each benchmark, so the field may still hold the name the previous report
    // typed.
    driver.clear("txtForma");
    driver.type("txtForma", form);
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        driver.click("btnReporte");
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // Google Benchmark takes manual times in seconds, while the median is kept in
        // milliseconds.
        state.SetIterationTime(ms / 1000.0);
        times.push_back(ms);
    }
    // Throws if the report is not there, so a click that wrote nothing cannot pass for a fast one.
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(gFolder / "REPORTES" / file));
    state.counters["median_ms"] = median(times);
    state.counters["target_ms"] = 1000.0;
}
void ProductsPerWaiter(benchmark::State& state) { Report(state, "frmRepVentasProdsMesons", "VPRODSMESONS.TXT"); }
void SingleProductPerWaiter(benchmark::State& state) { Report(state, "frmRepVentasProdMeson", "VPRODMESON.TXT"); }

BENCHMARK(ProductsPerWaiter)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(11);
BENCHMARK(SingleProductPerWaiter)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(11);

// Runs the benchmarks from inside the runtime's own wait for input, when the form is open and can
// be driven. The desk is typed once and serves both reports; after them the form is closed through
// its button.
class Benchmarks final : public platform::forms::InputSource {
public:
    bool waitForInput(platform::forms::Runtime& runtime) override {
        gRuntime = &runtime;
        platform::forms::Driver driver(runtime);
        driver.type("txtCajaGlobal", "02");
        bench::runSpecified();
        driver.click("btnSalir");
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Takes the benchmark options out of argv, so that what is left in argv[1] is the folder.
    benchmark::Initialize(&argc, argv);
    gFolder = argc > 1 ? argv[1] : std::filesystem::temp_directory_path() / "bench_reports";
    // Whatever the folder held is erased here, and the folder itself goes at the end, so it must
    // hold nothing worth keeping.
    std::filesystem::remove_all(gFolder);
    tools::demo::buildDemo({gFolder, "20261214", "BENCH", std::nullopt});

    auto paths = platform::data::StationPaths::make(gFolder, "BENCH");
    platform::run::RecordingRunner runner(paths);
    // The clock, the headers' waiter date and the system date item all carry the same day; move
    // them together.
    platform::values::FixedClock clock("20261214", "12000000");
    app::StationServices services(paths, runner, clock);
    addLargeDay(services.data());
    auto desk = services.items().bind(items::kReg07Par);
    Record<Cajas> station;
    station.setCode(Cajas::deskCode, "01");
    station.setText(Cajas::singleProduct, productCode(7));
    // The record is set whole, with P0007 as its single product, before the runtime starts.
    desk.set(station.bytes());
    services.items().bind(items::kFechaSistema).set("20261214");

    const ostrel::testing::PrintCallerModule caller;
    platform::forms::Runtime runtime(services.context(), caller.catalog, caller.programs);
    Benchmarks input;
    runtime.run(input, "frmPruebaImpresion");
    benchmark::Shutdown();
    std::filesystem::remove_all(gFolder);
    return bench::exitStatus();
}
