// The receivables' speed figures, on Google Benchmark, over a generated
// CUENTASPORCOBRAR: 20,000 movements of 400 customers (25 documents each,
// an "FA" and a "CA") and, in the middle of the key order, one customer with
// 5,000 (2,500 documents, an "FA" and a "CA" each, every tenth document still
// owing part of it). For that customer:
//   1. Every movement walked into rows (what MOSTRARMOVIMIENTO lists).
//   2. One balance per document (what MOSTRARDEUDA and the selection list).
//   3. The overdue-debt script built and written whole.
//   4. The account statement built and written whole.
//   Target for each: median <= 200 ms.
//   5. A "CA" written by a second station (a thread with its own connection)
//      every 5 ms while the first lists the customer's movements over and
//      over. Target: the writes' p99 <= 50 ms.
//
//   build/bin/bench_receivables [--small] [--benchmark_filter=...]
//   (OSTREL_BENCH_DIR: data folder)
// The short form (--small: a tenth of the file) runs in CI as a test.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_run.h"
#include "bench/bench_support.h"
#include "forms/common/printing/print_output.h"
#include "forms/receivables/payment_on_account.h"
#include "forms/receivables/receivable_walk.h"
#include "forms/receivables/receivables_scripts.h"
#include "platform/paths/paths.h"
#include "records/cuentasporcobrar.h"
#include "records/empresas.h"
#include "records/record.h"

namespace {

using platform::values::Decimal;
using records::CuentasPorCobrar;
namespace receivables = forms::receivables;

platform::data::DataContext gData;
std::filesystem::path gFolder;
const std::string kBigCustomer = "C00200M";
constexpr std::string_view kToday = "20261214";

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::string number(int n, int width) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, n);
    return text;
}

// A movement of `customer`'s document `doc`: its "FA", or a "CA" paying `paid` cents.
std::string movement(const std::string& customer, int doc, bool payment, long long cents) {
    const std::string reference = number(doc, 8);
    const std::string takings(CuentasPorCobrar::length, '0');
    receivables::PaymentOnAccount p{customer, reference,         "20261101",
                                    "01",     Decimal{cents, 2}, std::string_view(takings).substr(0, 438)};
    std::string r = receivables::paymentRecord(p, payment ? "12000000" : "08000000");
    if (!payment) {
        records::RecordRef<CuentasPorCobrar> fa(std::span<char>(r.data(), r.size()));
        fa.setText(CuentasPorCobrar::kind, CuentasPorCobrar::documentSent);
        fa.setText(CuentasPorCobrar::description, "FACTURACION...");
        fa.move(CuentasPorCobrar::amount, Decimal{cents, 2});
    }
    return r;
}

void writeFile(int scale) {
    std::vector<std::string> rows;
    const int customers = 400 / scale;
    for (int c = 0; c < customers; ++c) {
        const std::string code = "C" + number(c, 5);
        for (int d = 1; d <= 25; ++d) {
            rows.push_back(movement(code, d, false, 10000));
            rows.push_back(movement(code, d, true, 10000));
        }
        if (c == customers / 2)
            for (int d = 1; d <= 2500 / scale; ++d) {
                rows.push_back(movement(kBigCustomer, d, false, 10000 + d));
                rows.push_back(movement(kBigCustomer, d, true, d % 10 == 0 ? 5000 : 10000 + d));
            }
    }
    bench::writeAll(gData, CuentasPorCobrar::file, rows);
}

template <class Work>
void timed(benchmark::State& state, Work work) {
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        times.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["median_ms"] = median(times);
    state.counters["target_ms"] = 200;
}

void EveryMovement(benchmark::State& state) {
    timed(state, [] {
        std::size_t rows = 0;
        receivables::walkMovements(gData, kBigCustomer, [&](const receivables::ReceivableRow&) { ++rows; });
        benchmark::DoNotOptimize(rows);
    });
}

void BalancePerDocument(benchmark::State& state) {
    timed(state, [] {
        std::size_t rows = 0;
        receivables::walkBalances(gData, kBigCustomer, kToday, [&](const receivables::ReceivableRow&) { ++rows; });
        benchmark::DoNotOptimize(rows);
    });
}

void Script(benchmark::State& state, bool debt) {
    const auto paths = platform::data::StationPaths::make(gFolder, "BENCH");
    const std::string company(records::Empresas::length, ' ');
    timed(state, [&] {
        const receivables::ScriptInput input{company, kBigCustomer, kToday};
        const auto script = debt ? receivables::CONSTRUYEDEUDA(gData, input)
                                 : receivables::CONSTRUYEESTADOCUENTA(gData, input);
        forms::common::writeWholeFile(paths, debt ? receivables::kDebtScript : receivables::kStatementScript,
                                      script.lines);
    });
}
void DebtScript(benchmark::State& state) { Script(state, true); }
void StatementScript(benchmark::State& state) { Script(state, false); }

void PaymentWhileListing(benchmark::State& state) {
    for (auto _ : state) {
        std::atomic<bool> listing{true};
        std::thread reader([&] {
            while (listing) receivables::walkMovements(gData, kBigCustomer, [](const receivables::ReceivableRow&) {});
        });
        const auto writer = bench::dataAt(gFolder);
        std::vector<double> writes;
        const std::string takings(438, '0');
        for (int i = 0; i < 100; ++i) {
            const receivables::PaymentOnAccount p{"C00001", number(90000 + i, 8), std::string(kToday),
                                                  "01",     Decimal{100, 2},      takings};
            const auto start = std::chrono::steady_clock::now();
            receivables::recordPaymentOnAccount(writer, p, "15000000");
            writes.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        listing = false;
        reader.join();
        state.SetIterationTime(median(writes) / 1000.0);
        state.counters["p99_ms"] = bench::p99(writes);
        state.counters["target_ms"] = 50;
    }
}

}  // namespace

BENCHMARK(EveryMovement)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BalancePerDocument)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(DebtScript)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(StatementScript)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(PaymentWhileListing)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    bool small = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--small") == 0) small = true;
    benchmark::Initialize(&argc, argv);
    gFolder = bench::freshFolder("bench_receivables");
    gData = bench::dataAt(gFolder);
    bench::createEmptyFiles(gData);
    writeFile(small ? 10 : 1);
    bench::runSpecified();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(gFolder, ignored);
    return bench::exitStatus();
}
