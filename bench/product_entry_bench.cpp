// Adding a product line on the order screen (run by hand, never by ctest):
// Enter on a code in the product box, timed to the end of the redisplay,
// over PRODUCTOS and PEDIDOS-R of 100,000 records each, the order growing by
// one line per iteration, on the headless runtime of one station.
// Target: p99 < 50 ms.
//
//   build/bin/bench_product_entry [folder] [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/station_services.h"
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

constexpr int kRecords = 100000;
constexpr double kTargetMs = 50.0;
platform::forms::Runtime* gRuntime = nullptr;

std::string productCode(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "P%06d", n);
    return text;
}

void makeData(const platform::data::DataContext& data) {
    bench::createEmptyFiles(data);
    bench::writeAll(
        data, Productos::file,
        [](int n) {
            Record<Productos> p;
            p.setText(Productos::productCode, productCode(n));
            p.setText(Productos::productName, "PRODUCTO " + productCode(n));
            p.setText(Productos::groupCode, "G1");
            p.setDigit(Productos::taxCode, 1);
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
    Record<Mesas> table;
    table.setText(Mesas::tableCode, "0012");
    table.setDigit(Mesas::taxSwitch, 1);
    bench::writeAll(data, Mesas::file, {std::string(table.bytes())});
    Record<Consecutivos> counters;
    counters.setKey(0, Consecutivos::recordKey);
    for (const auto& f : Consecutivos::fields)
        if (f.kind != FieldKind::Text)
            platform::values::moveNumeric(Decimal{1, 0}, counters.mutableBytes().subspan(f.offset, f.length),
                                          {0, false});
    bench::writeAll(data, Consecutivos::file, {std::string(counters.bytes())});
    Record<Bloqueo> lock;
    lock.setText(Bloqueo::tableCode, "0012");
    bench::writeAll(data, Bloqueo::file, {std::string(lock.bytes())});
}

double percentile(std::vector<double> values, int p) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * static_cast<std::size_t>(p) / 100)];
}

void AddProductLine(benchmark::State& state) {
    platform::forms::Driver driver(*gRuntime);
    std::vector<double> times;
    int n = 0;
    for (auto _ : state) {
        driver.type("txtProducto", productCode((n++ * 7919) % kRecords));
        const auto start = std::chrono::steady_clock::now();
        driver.key("Enter");
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(ms / 1000.0);
        times.push_back(ms);
    }
    state.counters["lines"] = gRuntime->topmost()->control("ListViewPedido").rowCount();
    state.counters["p50_ms"] = percentile(times, 50);
    state.counters["p99_ms"] = percentile(times, 99);
    state.counters["target_ms"] = kTargetMs;
}

BENCHMARK(AddProductLine)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

// Runs the benchmark while the order screen is open, then leaves it.
class Benchmarks final : public platform::forms::InputSource {
public:
    bool waitForInput(platform::forms::Runtime& runtime) override {
        gRuntime = &runtime;
        // A screen that did not open cleanly would time nothing.
        if (const auto* m = runtime.message()) std::fprintf(stderr, "mensaje: %s\n", m->text.c_str());
        benchmark::RunSpecifiedBenchmarks();
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::filesystem::path folder = argc > 1 ? argv[1]
                                                  : std::filesystem::temp_directory_path() / "bench_product_entry";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);

    auto paths = platform::data::StationPaths::make(folder, "BENCH");
    platform::run::RecordingRunner runner(paths);
    platform::values::SystemClock clock;
    app::StationServices services(paths, runner, clock);
    makeData(services.data());
    Record<Cajas> desk;
    desk.setCode(Cajas::deskCode, "01");
    desk.setDigit(Cajas::tableCheck, 1);
    services.items().bind(items::kReg07Par).set(desk.bytes());
    Record<Tasasiva> rates;
    rates.move(Tasasiva::rate1, Decimal{1600, 2});
    services.items().bind(items::kRegIvaPar).set(rates.bytes());
    Record<Mesas> table;
    table.setText(Mesas::tableCode, "0012");
    table.setDigit(Mesas::taxSwitch, 1);
    services.items().bind(items::kReg08Par).set(table.bytes());
    services.items().bind(items::kMesaLectura).set("0012");

    const auto& catalog = formdefs::systemCatalog();
    platform::forms::ProgramRegistry programs;
    forms::registerAllPrograms(programs);
    platform::forms::Runtime runtime(services.context(), catalog, programs);

    Benchmarks input;
    runtime.run(input, "frmPedidos");
    benchmark::Shutdown();
    return 0;
}
