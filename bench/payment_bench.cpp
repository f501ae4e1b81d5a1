// The payment form's speed figures, on Google Benchmark (run by hand, never
// by ctest):
//   1. A keypad key into an amount box and the totalling that follows, with
//      nine payment forms loaded (currency conversion and surcharges
//      included). Target: p99 < 10 ms.
//   2. Accepting a payment: the document header read again under lock and
//      rewritten with the payment, by 8 stations paying 8 different
//      documents at once over FACTURAS-T of 100,000 documents. Target: p99 < 50 ms.
//   3. Sending a document to receivables: its header and its "FA" movement,
//      by 8 stations at once. Target: p99 < 50 ms.
// Each benchmark reports its p99 over every operation timed.
//
//   build/bin/bench_payment [--benchmark_filter=...] (OSTREL_BENCH_DIR: data folder)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_run.h"
#include "bench/bench_support.h"
#include "bench/sales_records.h"
#include "forms/common/keypad_dialog.h"
#include "forms/payment/bill_store.h"
#include "forms/payment/payment_totals.h"
#include "platform/data/indexed_file.h"
#include "records/cuentasporcobrar.h"
#include "records/data_catalogue.h"
#include "records/facturas_t.h"

namespace {

using bench::p99;
using bench::writeAll;
using platform::data::IndexedFile;
using platform::values::Decimal;
using namespace records;

constexpr int kDocuments = 100000;
constexpr int kStations = 8;
constexpr int kRounds = 100;

std::string documentKey(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "01%08d", n + 1);
    return text;
}

std::string document(int n) { return bench::pendingDocument(documentKey(n)); }

platform::data::DataContext benchData() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path dir = bench::freshFolder("ostrel-bench-payment");
        platform::data::DataContext data = bench::dataAt(dir);
        data.station = "BENCH";
        writeAll(data, FacturasT::file, document, kDocuments);
        writeAll(
            data, CuentasPorCobrar::file, [](int) { return std::string(); }, 0);
        return dir;
    }();
    return bench::dataAt(folder);
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_KeyAndTotalling_9Forms(benchmark::State& state) {
    using namespace forms::payment;
    BillFacts bill;
    bill.total = Decimal{123456, 2};
    CompanyFacts company;
    company.factor1 = Decimal{3650, 2};
    company.factor2 = Decimal{400000, 2};
    company.reference = Decimal{3650, 2};
    company.currency1Shown = company.referenceShown = company.currenciesShown = true;
    EntryFacts entry;
    entry.count = kBoxes;
    for (int i = 0; i < kBoxes; ++i) {
        RowFacts& r = bill.rows[static_cast<std::size_t>(i)];
        r.type = i % 8 + 1;
        r.surchargeFlag = r.type >= 3 ? 1 : 0;
        r.percentage = Decimal{300, 2};
        entry.boxes[static_cast<std::size_t>(i)] = "12,50";
    }
    entry.currency1Box = 7;
    entry.currency2Box = 8;
    entry.manual1 = true;
    std::vector<double> samples;
    int key = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        EntryFacts typed = entry;
        typed.boxes[3] = forms::common::keypadPlaceByBlanks(typed.boxes[3], static_cast<char>('0' + key++ % 10));
        benchmark::DoNotOptimize(TOTALIZARRECIBIDO(bill, company, typed));
        samples.push_back(msSince(start));
    }
    state.counters["p99_ms"] = p99(samples);
    state.counters["target_ms"] = 10;
}
BENCHMARK(BM_KeyAndTotalling_9Forms)->Unit(benchmark::kMicrosecond);

// 8 stations at once, each on its own document of the round; `operation` times one.
void eightStations(benchmark::State& state, int firstDocument,
                   const std::function<double(const platform::data::DataContext&, int)>& operation) {
    const auto base = benchData();
    std::vector<double> samples;
    std::mutex mutex;
    int round = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> stations;
        for (int s = 0; s < kStations; ++s)
            stations.emplace_back([&, s] {
                auto data = base;
                data.station = "CAJA" + std::to_string(s + 1);
                const double ms = operation(data, firstDocument + round * kStations + s);
                std::lock_guard lock(mutex);
                samples.push_back(ms);
            });
        for (auto& t : stations) t.join();
        ++round;
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["p99_ms"] = p99(samples);
    state.counters["target_ms"] = 50;
}

void BM_Acceptance_8Stations(benchmark::State& state) {
    eightStations(state, 0, [](const platform::data::DataContext& data, int n) {
        Record<FacturasT> paid(document(n));
        paid.move(FacturasT::paymentRow(1).amountPaid, Decimal{10000, 2});
        paid.move(FacturasT::amountReceived, Decimal{10000, 2});
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(forms::payment::storeDocumentPayment(data, paid, "1234"));
        return msSince(start);
    });
}
BENCHMARK(BM_Acceptance_8Stations)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRounds);

void BM_Receivables_8Stations(benchmark::State& state) {
    eightStations(state, kStations * kRounds, [](const platform::data::DataContext& data, int n) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(forms::payment::sendToReceivables(data, documentKey(n), "12000000"));
        return msSince(start);
    });
}
BENCHMARK(BM_Receivables_8Stations)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRounds);

}  // namespace

int main(int argc, char** argv) { return bench::runMain(argc, argv); }
