// Document printing: one copy of a 99-line document (one pattern line per
// item, 20 header and 20 footer lines) rendered from loaded templates and
// filled values into bytes; and the whole frmImprimirDocumento job on that
// document over the data files, opened by the test caller and timed from the
// click to the file written. Medians stand beside their targets (5 ms and
// 10 ms). Then the pre-bill of a 30-line order over PEDIDOS-R of 100,000
// lines and the history document of 30 lines over HISTORICO-R of 100,000
// lines, each from the click to the command started (median 10 ms, p99
// reported). Run by hand, never by ctest:
//
//   build/bin/bench_print [FOLDER] [--benchmark_... options]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/station_services.h"
#include "bench/bench_run.h"
#include "bench/bench_support.h"
#include "forms/common/printing/print_copy.h"
#include "forms/common/printing/print_templates.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/driver.h"
#include "platform/forms/runtime.h"
#include "platform/run/recording_runner.h"
#include "platform/values/clock.h"
#include "records/cajas.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/historico_r.h"
#include "records/historico_t.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/pedidos_r.h"
#include "records/record.h"
#include "tests/support/print_caller.h"
#include "tools/demo/demo.h"

namespace {

using namespace records;
using platform::values::Decimal;

constexpr int kItems = 99;
// Two digits of desk and eight of document number: "02" and "00000050". The code below splits it
// at that point, and WholeJob's output file name holds the same two parts.
constexpr const char* kReference = "0200000050";
constexpr int kLargeFile = 100'000;
constexpr int kJobLines = 30;
// Benchmark functions receive only their state, so the runtime and the folder reach them through
// these globals. main sets gFolder before anything is built; gRuntime is set in waitForInput, just
// before the benchmarks run.
platform::forms::Runtime* gRuntime = nullptr;
std::filesystem::path gFolder;

// Takes a copy to sort, so the caller's samples keep their order. The list must not be empty. With
// an even count it returns the upper of the two middle values: for 300 samples, the 151st.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Templates of desk 02 for the long document: 20 header lines, one pattern line, 20 footer lines.
void writeTemplates(const std::filesystem::path& folder) {
    // Binary mode writes the "\r\n" as given on every platform. The stream does not create the
    // DATA folder, so the demo has to be built first.
    auto write = [&](const char* name, const std::vector<std::string>& lines) {
        std::ofstream out(folder / "DATA" / name, std::ios::binary);
        for (const auto& l : lines) out << l << "\r\n";
    };
    std::vector<std::string> header, footer;
    // Twenty lines each, the counts addLongDocument stores in desk 02 and RenderCopy passes to
    // assemblePage; change all three together.
    for (int i = 0; i < 20; ++i) {
        header.push_back("|001@004A40 @011A11 @002A10 @035A08");
        footer.push_back("@090A16 @085A17 TOTAL @033N14 IGTF @095N14");
    }
    write("ENCABEZAD02.TXT", header);
    write("RENGLONES02.TXT", {"@102A10 @103A30 @104N06 @105N12 @106N14"});
    write("PIEPAGINA02.TXT", footer);
}

// The record of `file` whose primary key (from byte 1) is `key`.
std::string readRecord(const platform::data::DataContext& data, std::string_view file, std::string_view key,
                       int length) {
    // Looks the record up by key: a blank image of the record's length gets the key from byte 1,
    // is set as the current record, and read(0) uses it to find the stored one. The result is
    // copied out before the file is closed.
    platform::data::IndexedFile f(data, file);
    bench::must(f.open(platform::data::OpenMode::ReadOnly));
    std::string image(static_cast<std::size_t>(length), ' ');
    image.replace(1, key.size(), key);
    f.setRecord(image);
    (void)f.read(0);
    std::string record(f.record());
    (void)f.close();
    return record;
}

// One line of document `id` (FACTURAS-R and HISTORICO-R share the layout).
std::string documentLine(std::string_view id, int n) {
    // n is reduced modulo 1000 so the line number stays at three digits. The list price is the
    // unit price with tax: 30.00 plus 16 % is 34.80.
    Record<FacturasR> line;
    char number[8];
    std::snprintf(number, sizeof number, "%03d", n % 1000);
    line.setCode(FacturasR::issuingDesk, id.substr(0, 2));
    line.setCode(FacturasR::documentNumber, id.substr(2, 8));
    line.setCode(FacturasR::lineNumber, number);
    line.setText(FacturasR::productCode, "HAMB01");
    line.setText(FacturasR::description, "HAMBURGUESA CLASICA");
    line.move(FacturasR::quantity, Decimal{1000, 3});
    line.move(FacturasR::unitPrice, Decimal{3000, 2});
    line.move(FacturasR::lineAmount, Decimal{3000, 2});
    line.move(FacturasR::taxRate, Decimal{1600, 2});
    line.move(FacturasR::listPrice, Decimal{3480, 2});
    line.setDigit(FacturasR::groupFlag, 0);
    line.setDigit(FacturasR::priceNumber, 1);
    return std::string(line.bytes());
}

// Adds document 0200000050 in three steps: its header, copied from the demo's document 0200000001
// under a new number; its 99 lines; and the page layout of desk 02. The demo data must already
// hold that document and that desk.
void addLongDocument(const platform::data::DataContext& data) {
    Record<FacturasT> header(readRecord(data, FacturasT::file, "0200000001", FacturasT::length));
    header.setCode(FacturasT::documentNumber, std::string(kReference).substr(2));
    platform::data::IndexedFile headers(data, FacturasT::file);
    bench::must(headers.open(platform::data::OpenMode::Update));
    headers.setRecord(header.bytes());
    bench::must(headers.write());
    (void)headers.close();

    platform::data::IndexedFile lines(data, FacturasR::file);
    bench::must(lines.open(platform::data::OpenMode::Update));
    for (int n = 1; n <= kItems; ++n) {
        const std::string line = documentLine(kReference, n);
        lines.setRecord(line);
        bench::must(lines.write());
    }
    (void)lines.close();

    Record<Cajas> desk(readRecord(data, Cajas::file, "02", Cajas::length));
    platform::data::IndexedFile desks(data, Cajas::file);
    bench::must(desks.open(platform::data::OpenMode::Update));
    // The desk is read again through this handle, opened for update, before rewrite; the copy
    // above came through a separate read-only one.
    desks.setRecord(desk.bytes());
    (void)desks.read(0);
    // These counts describe the templates written for desk 02: 20 header lines, one line per item,
    // 20 footer lines.
    desk.move(Cajas::headerLines, Decimal{20, 0});
    desk.move(Cajas::linesPerItem, Decimal{1, 0});
    desk.move(Cajas::footerLines, Decimal{20, 0});
    desks.setRecord(desk.bytes());
    bench::must(desks.rewrite());
    (void)desks.close();
}

// n serves as both entry time and line number: 13200005 gives the time "13200005" and line number
// 5.
std::string orderLine(std::string_view table, int n) {
    Record<PedidosR> line;
    char time[16];
    std::snprintf(time, sizeof time, "%08d", n);
    line.setText(PedidosR::tableCode, table);
    line.setText(PedidosR::entryTime, time);
    line.setText(PedidosR::lineTableCode, table);
    line.move(PedidosR::lineNumber, Decimal{n % 1000, 0});
    line.setText(PedidosR::productCode, "HAMB01");
    line.setText(PedidosR::productText, "HAMBURGUESA CLASICA");
    line.move(PedidosR::quantity, Decimal{1000, 3});
    line.move(PedidosR::unitPrice, Decimal{3000, 2});
    line.move(PedidosR::lineAmount, Decimal{3000, 2});
    line.move(PedidosR::taxRate, Decimal{1600, 2});
    line.move(PedidosR::listPrice, Decimal{3480, 2});
    line.setDigit(PedidosR::groupFlag, 0);
    return std::string(line.bytes());
}

// PEDIDOS-R of 100,000 lines, 30 of them the order of T03 (the rest of tables
// before and after it), and HISTORICO-T/R holding document 0200000050 with 30
// of 100,000 lines; the pre-bill's format desk at one line per item.
void addLargeFiles(const platform::data::DataContext& data) {
    // The first 30 records are the order of T03, entered from 13200000 on. The others alternate
    // between tables that sort before it (A) and after it (Z), so its lines lie in the middle of
    // the key order. For example, i = 250 is a line of Z00002 and i = 251 one of A00002.
    bench::writeAll(
        data, PedidosR::file,
        [](int i) {
            if (i < kJobLines) return orderLine("T03", 13200000 + i);
            char table[16];
            std::snprintf(table, sizeof table, "%c%05d", i % 2 ? 'A' : 'Z', i / 100);
            return orderLine(table, i % 100);
        },
        kLargeFile);
    // Copies the header addLongDocument wrote to FACTURAS-T, so that function has to run first.
    bench::writeAll(data, HistoricoT::file, {readRecord(data, FacturasT::file, kReference, FacturasT::length)});
    bench::writeAll(
        data, HistoricoR::file,
        [](int i) {
            if (i < kJobLines) return documentLine(kReference, i + 1);
            char id[16];
            std::snprintf(id, sizeof id, "%s%08d", i % 2 ? "01" : "03", i / 100);
            return documentLine(id, i % 100 + 1);
        },
        kLargeFile);

    Record<Cajas> desk(readRecord(data, Cajas::file, "10", Cajas::length));
    platform::data::IndexedFile desks(data, Cajas::file);
    bench::must(desks.open(platform::data::OpenMode::Update));
    desks.setRecord(desk.bytes());
    (void)desks.read(0);
    // Only the lines per item change; the desk's other settings stay as the demo made them.
    desk.move(Cajas::linesPerItem, Decimal{1, 0});
    desks.setRecord(desk.bytes());
    bench::must(desks.rewrite());
    (void)desks.close();
}

// One copy from loaded templates and filled values, into bytes.
void RenderCopy(benchmark::State& state) {
    // Loading the templates, filling the values and assembling the page all happen before the
    // loop, so only writing the copy and joining its lines is timed.
    const auto paths = platform::data::StationPaths::make(gFolder, "BENCH");
    const auto load = forms::common::loadTemplates(paths, "02");
    // Slots 1 to 100 hold header values; item i uses 100 + i * 10 + 1 to 9. The first item has 101
    // to 109 and the last, i = 98, ends at 1089, within the 1,200 slots. More items would need a
    // larger table.
    forms::common::ValueTable values(1200, 50);
    for (int n = 1; n <= 100; ++n) values.set(n, "VALOR DE CABECERA " + std::to_string(n));
    for (int item = 0; item < kItems; ++item)
        for (int f = 1; f <= 9; ++f) values.set(100 + item * 10 + f, "RENGLON " + std::to_string(item));
    const auto headings = forms::common::blankHeadings();
    const forms::common::RenderContext context{values, forms::common::documentCodes(), headings};
    // Asks for 20 header lines, 99 items of one line and 20 footer lines, 139 in all.
    const auto page = forms::common::assemblePage(load.templates, {20, kItems, 1, 20});
    std::vector<double> times;
    std::size_t size = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::string> lines;
        forms::common::writeCopy(page, context, {forms::common::LineForm::Trimmed, false, true}, lines);
        std::string bytes;
        for (const auto& l : lines) bytes.append(l).append("\r\n");
        benchmark::DoNotOptimize(bytes);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // SetIterationTime expects seconds, while the samples are kept in milliseconds.
        state.SetIterationTime(ms / 1000.0);
        times.push_back(ms);
        size = bytes.size();
    }
    state.counters["bytes"] = static_cast<double>(size);
    state.counters["median_ms"] = median(times);
    state.counters["target_ms"] = 5.0;
}

// The whole job, from the caller's click to the file written and the command started.
void WholeJob(benchmark::State& state) {
    // The driver works on the form that is already open, with the fields typed in waitForInput.
    // The time runs until click returns, so it covers all the work the click handler does.
    platform::forms::Driver driver(*gRuntime);
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        driver.click("btnDocumento");
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(ms / 1000.0);
        times.push_back(ms);
    }
    // Also a check that the job wrote its file: file_size throws if the file is not there. Its
    // name comes from kReference, as desk, hyphen and number.
    state.counters["file_bytes"] = static_cast<double>(
        std::filesystem::file_size(gFolder / "DOCUMENTOS" / "02-00000050.TXT"));
    state.counters["median_ms"] = median(times);
    state.counters["target_ms"] = 10.0;
}

// A whole job started by `button`, from the click to the command started.
void JobFromClick(benchmark::State& state, const char* button) {
    // Shared by the pre-bill and the history document, which differ only in the button; both use
    // the values already typed into the form.
    platform::forms::Driver driver(*gRuntime);
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        driver.click(button);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(ms / 1000.0);
        times.push_back(ms);
    }
    state.counters["median_ms"] = median(times);
    state.counters["p99_ms"] = bench::p99(times);
    state.counters["target_ms"] = 10.0;
}
void PreBillJob(benchmark::State& state) { JobFromClick(state, "btnPrecuenta"); }
void HistoryJob(benchmark::State& state) { JobFromClick(state, "btnHistorico"); }

// All four take their time from SetIterationTime, which UseManualTime requires. The fixed counts
// keep the number of samples behind each median the same from run to run.
BENCHMARK(RenderCopy)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(WholeJob)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(PreBillJob)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(HistoryJob)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

// Runs the benchmarks from inside the form runtime. The runtime asks for input once the test form
// is waiting; this source then fills the fields, runs every selected benchmark and closes the
// form. The jobs can therefore click real buttons without a user.
class Benchmarks final : public platform::forms::InputSource {
public:
    bool waitForInput(platform::forms::Runtime& runtime) override {
        gRuntime = &runtime;
        platform::forms::Driver driver(runtime);
        // Typed once for all the jobs: the document reference, and the table T03 whose 30 lines
        // addLargeFiles wrote.
        driver.type("txtReferencia", kReference);
        driver.type("txtTipo", "1");
        driver.type("txtMesa", "T03");
        driver.type("txtIva", "1600");
        bench::runSpecified();
        // Clicked only after the benchmarks have finished, since they need the form open; false
        // then tells the runtime there is no more input.
        driver.click("btnSalir");
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Comes first because it removes the library's own options from argv, so that argv[1], if
    // there is one, is the folder.
    benchmark::Initialize(&argc, argv);
    gFolder = argc > 1 ? argv[1] : std::filesystem::temp_directory_path() / "bench_print";
    // Deletes everything the chosen folder held. Each run thus starts from newly built data, and
    // adding document 0200000050 doesn't meet the one from an earlier run.
    std::filesystem::remove_all(gFolder);
    tools::demo::buildDemo({gFolder, "20261214", "BENCH", std::nullopt});
    writeTemplates(gFolder);

    auto paths = platform::data::StationPaths::make(gFolder, "BENCH");
    platform::run::RecordingRunner runner(paths);
    // The same date as the demo data and kFechaSistema below; keep the three equal.
    platform::values::FixedClock clock("20261214", "12000000");
    app::StationServices services(paths, runner, clock);
    // The order matters: addLargeFiles reads the header this call adds.
    addLongDocument(services.data());
    addLargeFiles(services.data());
    // Puts the company, desk, table, user and date in the shared items before the runtime starts.
    // Each length must be the record length of its file, since readRecord sizes its search image
    // by it.
    services.items().bind(items::kRegEmpPar).set(readRecord(services.data(), "EMPRESAS", "1", 3422));
    services.items().bind(items::kReg07Par).set(readRecord(services.data(), Cajas::file, "01", Cajas::length));
    services.items().bind(items::kReg08Par).set(readRecord(services.data(), "MESAS", "0001", 575));
    services.items().bind(items::kRegUsrPar).set(readRecord(services.data(), "USUARIOS", "1111", 643));
    services.items().bind(items::kFechaSistema).set("20261214");

    const ostrel::testing::PrintCallerModule caller;
    platform::forms::Runtime runtime(services.context(), caller.catalog, caller.programs);
    Benchmarks input;
    // Returns once waitForInput has run the benchmarks and returned false, so the library is shut
    // down only after they are done.
    runtime.run(input, "frmPruebaImpresion");
    benchmark::Shutdown();
    return bench::exitStatus();
}
