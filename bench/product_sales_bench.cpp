// The sales-by-product report's speed figures:
//   B2  the closing's run on the large desk-day of tools/closingday with
//       2,000 products in 40 groups, 8,000 open-desk lines of desk 01 and
//       300 open orders of 8 lines (target 2 s);
//   B3  the history by dates over one year of 360,000 headers of three
//       desks and 2,880,000 lines, the whole year (target 60 s) and one month
//       (target 5 s), every product, every desk.
// Before timing, each set-up proves on a small fixture that the report writes
// the bytes of the plain per-product walk (tests/forms/product_sales).
//
//   build/bin/bench_product_sales [--benchmark_... options]
//   OSTREL_BENCH_SHORT=1: a day of history and a few products (the ctest form)
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "bench/bench_run.h"
#include "bench/bench_support.h"
#include "forms/common/reports/report_file.h"
#include "forms/reports/product_sales_report.h"
#include "records/cajas.h"
#include "records/grupos.h"
#include "records/pedidos_r.h"
#include "records/productos.h"
#include "records/record.h"
#include "tests/forms/product_sales/reference_walk.h"
#include "tools/closingday/closing_day.h"

namespace {

using namespace records;
using platform::values::Decimal;

const bool kShort = std::getenv("OSTREL_BENCH_SHORT") != nullptr;
const int kProducts = kShort ? 60 : 2'000;
const int kGroups = 40;
const tools::closingday::DatedHistory kHistory{.days = kShort ? 2 : 360, .products = kProducts};

const forms::common::ReportHeading kHeading{
    "001", "RESTAURANTE DE PRUEBA, C.A.", "RIF", "J-12345678-9", "14/12/2026", "12:00:00"};

std::string digits(long long value, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*lld", width, value);
    return text;
}

std::string productCode(int n) { return tools::closingday::historyProductCode(n); }

void writeProducts(const platform::data::DataContext& data) {
    bench::writeAll(
        data, Grupos::file,
        [](int g) {
            Record<Grupos> r;
            r.mutableBytes()[0] = ' ';
            r.setText(Grupos::groupCode, "G" + digits(g, 3));
            r.setText(Grupos::groupName, "GRUPO " + std::to_string(g));
            return std::string(r.bytes());
        },
        kGroups);
    bench::writeAll(
        data, Productos::file,
        [](int n) {
            Record<Productos> r;
            r.setText(Productos::status, n % 97 == 0 ? "A" : " ");
            r.setText(Productos::productCode, productCode(n));
            r.setText(Productos::productName, "PRODUCTO " + std::to_string(n));
            r.setText(Productos::groupCode, "G" + digits(n % kGroups, 3));
            r.setText(Productos::groupKeyName, "PRODUCTO " + std::to_string(n));
            r.setDigit(Productos::plate, n % 10 == 0);
            return std::string(r.bytes());
        },
        kProducts);
}

void writeOpenOrderLines(const platform::data::DataContext& data, int orders) {
    bench::writeAll(
        data, PedidosR::file,
        [](int i) {
            Record<PedidosR> r;
            r.setText(PedidosR::tableCode, "M" + digits(i / 8, 4));
            r.setText(PedidosR::entryTime, digits(10'000'000 + i % 8, 8));
            r.setText(PedidosR::productCode, productCode(i * 37 % kProducts));
            r.move(PedidosR::quantity, Decimal{1000, 3});
            r.move(PedidosR::lineAmount, Decimal{1250, 2});
            r.move(PedidosR::taxRate, Decimal{1600, 2});
            return std::string(r.bytes());
        },
        orders * 8);
}

struct Folder {
    std::filesystem::path path;
    platform::data::DataContext data;
    platform::data::StationPaths paths;
    forms::reports::ProductSalesSettings settings;
};

Folder* gFolder = nullptr;

std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The report of `request`, timed.
double build(const forms::reports::ProductSalesRequest& request) {
    const auto start = std::chrono::steady_clock::now();
    forms::common::ReportFile report(gFolder->paths, "VPRODUCTOS");
    if (!forms::reports::writeProductSales(gFolder->data, request, gFolder->settings, report)) std::abort();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The same bytes as the per-product walk on a small request.
bool sameAsReference(const forms::reports::ProductSalesRequest& request) {
    const auto file = gFolder->path / "REPORTES" / "VPRODUCTOS.TXT";
    {
        forms::common::ReportFile report(gFolder->paths, "VPRODUCTOS");
        ostrel::testing::product_sales::writeReferenceWalk(gFolder->data, request, gFolder->settings, report);
    }
    const std::string reference = readBytes(file);
    build(request);
    return readBytes(file) == reference && !reference.empty();
}

forms::reports::ProductSalesRequest dates(const std::string& from, const std::string& to) {
    forms::reports::ProductSalesDialog dialog{.order = forms::reports::ProductOrder::Group,
                                              .origin = forms::reports::SalesOrigin::Dates,
                                              .dateFrom = from,
                                              .dateTo = to,
                                              .deskEntry = std::string(100, ' ') + "00",
                                              .hourFrom = "0000",
                                              .hourTo = "2359"};
    return forms::reports::dialogRequest(dialog, kHeading);
}

void Run(benchmark::State& state, const forms::reports::ProductSalesRequest& request, double target) {
    for (auto _ : state) state.SetIterationTime(build(request));
    state.counters["target_s"] = target;
    state.counters["file_bytes"] = static_cast<double>(
        std::filesystem::file_size(gFolder->path / "REPORTES" / "VPRODUCTOS.TXT"));
}

void B2ClosingRun(benchmark::State& state) { Run(state, forms::reports::closingRequest("01", kHeading), 2.0); }
void B3Year(benchmark::State& state) { Run(state, dates("01/01/2026", kShort ? "02/01/2026" : "30/12/2026"), 60.0); }
void B3Month(benchmark::State& state) { Run(state, dates("01/06/2026", "30/06/2026"), 5.0); }

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const auto path = bench::freshFolder("bench_product_sales");
    Folder folder{path, bench::dataAt(path), platform::data::StationPaths::make(path, "BENCH"), {}};
    gFolder = &folder;
    bench::createEmptyFiles(folder.data);
    tools::closingday::Size size;
    if (kShort) size = {.documents = 100, .otherDocuments = 100, .expenses = 10, .receivables = 200, .openOrders = 30};
    tools::closingday::write(folder.data, size);
    writeProducts(folder.data);
    writeOpenOrderLines(folder.data, size.openOrders);
    Record<Cajas> desk(tools::closingday::deskRecord(1));
    desk.setDigit(Cajas::quantityDecimals, 1);
    desk.setDigit(Cajas::openOrdersSection, 1);
    desk.setDigit(Cajas::platesLine, 1);
    bench::writeAll(folder.data, Cajas::file,
                    {std::string(desk.bytes()), tools::closingday::deskRecord(2), tools::closingday::deskRecord(3)});
    folder.settings.stationDesk = std::string(desk.bytes());
    std::cerr << "historia: " << kHistory.headers() << " encabezados, " << kHistory.lines() << " renglones" << std::endl;
    tools::closingday::writeDatedHistory(folder.data, kHistory);

    // A small range of the same files, written by the per-product walk too.
    // The closing run is proved in the short form only: at full size its
    // walk reads desk 02's thousand documents again for each of the 2,000
    // products (half an hour).
    auto small = dates("01/01/2026", "01/01/2026");
    small.hourTo = "10000000";
    if (!sameAsReference(small) || (kShort && !sameAsReference(forms::reports::closingRequest("02", kHeading)))) {
        std::cerr << "el reporte difiere del recorrido por producto" << std::endl;
        return 1;
    }

    benchmark::RegisterBenchmark("B2ClosingRun", B2ClosingRun)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("B3Month", B3Month)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("B3Year", B3Year)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
    bench::runSpecified();
    benchmark::Shutdown();
    std::filesystem::remove_all(path);
    return bench::exitStatus();
}
