// The kitchen-order test forms' speed figures (part of bench_kitchen): an
// open order of 50 lines over four kitchen printers (13, 13, 12 and 12
// lines) among other tables' lines, and a document of 50 lines the same way
// among other documents' lines, each printed by one test form from its open
// to its close, headless, commands answered 0 by a recording runner.
// frmImprimirComandaPrueba serves slot 1, frmImprimirComandaPrueba2 slot 2;
// the lines are made pending again between runs (not timed).
// Target: median <= 50 ms per run.
#include "bench/kitchen_test_forms_bench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/station_services.h"
#include "bench/bench_support.h"
#include "formdefs/system_catalog.h"
#include "forms/all_programs.h"
#include "platform/forms/program_list.h"
#include "platform/forms/runtime.h"
#include "platform/paths/diagnostics.h"
#include "platform/run/recording_runner.h"
#include "platform/values/clock.h"
#include "records/cajas.h"
#include "records/consecutivos.h"
#include "records/empresas.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/impresoras.h"
#include "records/items/order_entry.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/mesas.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/record.h"

namespace {

using namespace records;
using platform::values::Decimal;

// Set by registerTestFormBenchmarks before any benchmark runs. data() reads it while it builds the
// files on its first call, so a later change would not alter the records already written.
int gOtherLines = 100'000;
constexpr int kLines = 50;
constexpr const char* kTable = "B1";
// Two digits of issuing desk, then eight of document number. The FacturasT header in data() spells
// out the same two parts, "01" and "00000009", and has to follow any change made here.
constexpr const char* kDocument = "0100000009";

// Text past 31 characters would be cut off by snprintf. The zero padding gives codes of a fixed
// width, as code("%03d", 7) gives "007".
std::string code(const char* format, int n) {
    char text[32];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// 13, 13, 12 and 12 lines on printers 003 to 006, in both slots 1 and 2.
int printerOf(int n) { return n < 13 ? 3 : n < 26 ? 4 : n < 38 ? 5 : 6; }

std::string orderLine(std::string_view table, int n, int printer) {
    Record<PedidosR> r;
    r.setText(PedidosR::tableCode, table);
    r.setText(PedidosR::entryTime, code("%08d", n));
    r.setText(PedidosR::lineTableCode, table);
    r.setCode(PedidosR::lineNumber, code("%03d", n % 1000));
    r.setText(PedidosR::productCode, "HAMB01");
    r.setText(PedidosR::productText, "HAMBURGUESA CLASICA");
    // A Decimal is given as its digits and its number of decimals, so this is 1.000 and the price
    // below is 34.80.
    r.move(PedidosR::quantity, Decimal{1000, 3});
    r.move(PedidosR::listPrice, Decimal{3480, 2});
    r.setDigit(PedidosR::kitchenOrderFlag, 1);
    // Both flags start at 0 and both slots name the same printer, so one set of lines serves the
    // form of slot 1 and the form of slot 2.
    r.setDigit(PedidosR::sentFlag1, 0);
    r.setDigit(PedidosR::sentFlag2, 0);
    r.setCode(PedidosR::printer1, code("%03d", printer));
    r.setCode(PedidosR::printer2, code("%03d", printer));
    for (const auto& p : {PedidosR::printer3, PedidosR::printer4}) r.setCode(p, "000");
    return std::string(r.bytes());
}

// The id must have the ten-digit form of kDocument, as it is cut by position: "0100000009" gives
// desk 01 and number 00000009. Callers count n from 1 here, but from 0 in orderLine.
std::string documentLine(std::string_view id, int n, int printer) {
    Record<FacturasR> r;
    r.setCode(FacturasR::issuingDesk, id.substr(0, 2));
    r.setCode(FacturasR::documentNumber, id.substr(2, 8));
    r.setCode(FacturasR::lineNumber, code("%03d", n % 1000));
    r.setCode(FacturasR::tableLineNumber, code("%03d", n % 1000));
    // Other documents' lines carry this table code too. What sets them apart from the printed
    // document is the desk and number.
    r.setText(FacturasR::tableCode, kTable);
    r.setText(FacturasR::productCode, "HAMB01");
    r.setText(FacturasR::description, "HAMBURGUESA CLASICA");
    r.move(FacturasR::quantity, Decimal{1000, 3});
    r.setDigit(FacturasR::kitchenOrderFlag, 1);
    r.setDigit(FacturasR::sentFlag1, 0);
    r.setDigit(FacturasR::sentFlag2, 0);
    r.setCode(FacturasR::printer1, code("%03d", printer));
    r.setCode(FacturasR::printer2, code("%03d", printer));
    for (const auto& p : {FacturasR::printer3, FacturasR::printer4}) r.setCode(p, "000");
    return std::string(r.bytes());
}

// The desk and table are kept as the bytes written to their files, so that runTestForm can hand
// the forms the very same records. The company is not written to a file by data(); it reaches the
// forms only through its item.
struct Data {
    std::filesystem::path folder;
    platform::data::DataContext data;
    std::string desk, company, table;
};

// Built once, on the first call, and then shared by the four benchmarks. What one of them does to
// the lines is therefore still there for the next, until pendingAgain puts them back.
Data& data() {
    static Data d = [] {
        Data made;
        // A folder of its own, inside OSTREL_BENCH_DIR (which the send's
        // benchmarks, registered first, empty when they start).
        const char* given = std::getenv("OSTREL_BENCH_DIR");
        made.folder = given ? std::filesystem::path(given) / "PRUEBAS"
                            : std::filesystem::temp_directory_path() / "ostrel-bench-kitchen-pruebas";
        // Starts from nothing, so that records of an earlier run in the same folder cannot mix
        // with those written below.
        std::filesystem::remove_all(made.folder);
        std::filesystem::create_directories(made.folder);
        made.data = bench::dataAt(made.folder);
        bench::createEmptyFiles(made.data);
        Record<Cajas> desk;
        desk.setCode(Cajas::deskCode, "01");
        desk.setDigit(Cajas::kitchenOrdersPrinted, 1);
        desk.move(Cajas::kitchenTicketSize1, Decimal{3, 0});
        desk.move(Cajas::kitchenTicketSize2, Decimal{1, 0});
        desk.move(Cajas::kitchenTicketSize3, Decimal{1, 0});
        desk.setDigit(Cajas::kitchenTicketDigit, 1);
        made.desk = std::string(desk.bytes());
        bench::writeAll(made.data, Cajas::file, {made.desk});
        Record<Empresas> company;
        company.setText(Empresas::companyName, "RESTAURANTE DE PRUEBA");
        company.setDigit(Empresas::kitchenPrinting, 1);
        made.company = std::string(company.bytes());
        std::vector<std::string> printers;
        // These are the four numbers printerOf can return. A change to its split that brings in
        // another printer needs a record here as well.
        for (int p = 3; p <= 6; ++p) {
            Record<Impresoras> r;
            r.setDigit(Impresoras::status, 0);
            r.setCode(Impresoras::printerCode, code("%03d", p));
            r.setText(Impresoras::printerName, "COCINA " + std::to_string(p));
            r.setText(Impresoras::commandBefore, "PRINT /D:LPT" + std::to_string(p));
            r.setText(Impresoras::commandAfter, "/B");
            printers.push_back(std::string(r.bytes()));
        }
        bench::writeAll(made.data, Impresoras::file, printers);
        Record<Mesas> table;
        table.setText(Mesas::tableCode, kTable);
        table.setDigit(Mesas::kitchenTicketSwitch, 1);
        made.table = std::string(table.bytes());
        bench::writeAll(made.data, Mesas::file, {made.table});
        Record<PedidosT> order;
        order.setText(PedidosT::tableCode, kTable);
        bench::writeAll(made.data, PedidosT::file, {std::string(order.bytes())});
        Record<FacturasT> document;
        document.setCode(FacturasT::issuingDesk, "01");
        document.setCode(FacturasT::documentNumber, "00000009");
        document.setText(FacturasT::tableCode, kTable);
        bench::writeAll(made.data, FacturasT::file, {std::string(document.bytes())});
        // The other tables' and documents' lines, 100 each, then the 50 printed.
        bench::writeAll(
            made.data, PedidosR::file,
            [](int i) {
                if (i < gOtherLines) return orderLine("T" + code("%05d", i / 100), i, 3);
                return orderLine(kTable, i - gOtherLines, printerOf(i - gOtherLines));
            },
            gOtherLines + kLines);
        bench::writeAll(
            made.data, FacturasR::file,
            [](int i) {
                if (i < gOtherLines) return documentLine("02" + code("%08d", i / 100), i % 100 + 1, 3);
                return documentLine(kDocument, i - gOtherLines + 1, printerOf(i - gOtherLines));
            },
            gOtherLines + kLines);
        Record<Consecutivos> counters;
        counters.setKey(0, Consecutivos::recordKey);
        // The counters are set once for the whole process; pendingAgain puts back the lines but
        // not these.
        for (int i = 1; i <= Consecutivos::kitchenPrinters; ++i)
            counters.move(Consecutivos::kitchenCounter(i), Decimal{1, 0});
        counters.move(Consecutivos::monitorCounter, Decimal{1, 0});
        bench::writeAll(made.data, Consecutivos::file, {std::string(counters.bytes())});
        for (const char* section : {"ENCABEZADCOM01", "RENGLONESCOM01", "PIEPAGINACOM01"}) {
            // Binary mode keeps each \r\n as written, where text mode on Windows would add a
            // second \r. The stream creates no folders, so DATA must exist by now.
            std::ofstream out(made.folder / "DATA" / (std::string(section) + ".TXT"), std::ios::binary);
            out << "|001COMANDA @048A02 @080A20\r\nMESA: @005A06 @006A20\r\n@104N06 @103A40\r\n";
        }
        return made;
    }();
    return d;
}

// The 50 lines made pending again.
void pendingAgain(bool document) {
    platform::data::IndexedFile file(data().data, document ? FacturasR::file : PedidosR::file);
    bench::must(file.open(platform::data::OpenMode::Update));
    for (int n = 0; n < kLines; ++n) {
        // No read comes first: each record is built whole, with the arguments data() used, so it
        // names the same line and carries both sent flags at 0. The numbering must stay in step
        // with data(), from 0 for the order and from 1 for the document.
        file.setRecord(document ? documentLine(kDocument, n + 1, printerOf(n)) : orderLine(kTable, n, printerOf(n)));
        bench::must(file.rewrite());
    }
}

// A form without messages: any input asked for means the run went wrong.
class NoInput final : public platform::forms::InputSource {
public:
    // Stays set after the run returns, which is how runTestForm learns that a form asked for input
    // and fails the benchmark.
    bool asked = false;
    bool waitForInput(platform::forms::Runtime&) override {
        asked = true;
        return false;
    }
};

// Takes a copy, so sorting leaves the caller's samples in the order they were run. With an even
// count it gives the upper of the two middle values: of 50 samples, the 26th smallest. No samples
// give 0, as when the first run fails.
double median(std::vector<double> samples) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// The services, the program list and the runtime are set up once, outside the timing, and serve
// all the iterations. What belongs to one run, the recorded commands and the input source, is
// renewed inside the loop.
void runTestForm(benchmark::State& state, const char* form, bool document) {
    const auto paths = platform::data::StationPaths::make(data().folder, "BENCH");
    platform::run::RecordingRunner runner(paths);
    platform::values::FixedClock clock("20261214", "12000000");
    app::StationServices services(paths, runner, clock);
    services.diagnostics().kitchenTest = true;
    namespace items = records::items;
    // The items get the same desk and table records the files hold, and the date below is the
    // fixed clock's, so the form finds no disagreement between them.
    services.items().bind(items::kReg07Par).set(data().desk);
    services.items().bind(items::kRegEmpPar).set(data().company);
    services.items().bind(items::kReg08Par).set(data().table);
    services.items().bind(items::kFechaSistema).set("20261214");
    services.items().bind(items::kCajaLectura).set("01");
    services.items().bind(items::kMesaLectura).set(kTable);
    services.items().bind(items::kReferencia07).set(kDocument);
    // The only item that differs between the two kinds of run. The table and the document id are
    // set in both.
    services.items().bind(items::kTipoFactura).set(document ? "3" : "2");
    platform::forms::ProgramRegistry programs;
    forms::registerAllPrograms(programs);
    platform::forms::addDiagnosticPrograms(programs, platform::data::kKitchenTestSetting);
    platform::forms::Runtime runtime(services.context(), formdefs::systemCatalog(), programs);

    std::vector<double> times;
    for (auto _ : state) {
        // Needed before the first run too, since an earlier benchmark may have printed these lines
        // from the shared files. It comes before the clock is read, so its rewrites are not
        // counted.
        pendingAgain(document);
        // The check below counts the commands of one run. Without this, a second good run would
        // show eight and be taken for a failure.
        runner.clear();
        NoInput input;
        const auto start = std::chrono::steady_clock::now();
        runtime.run(input, form);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // One command is expected for each of the four printers. The check comes before the time
        // is kept, so a failed run adds no sample, and the loop ends there.
        if (input.asked || runner.lines().size() != 4) {
            state.SkipWithError("la prueba no imprimió sus cuatro comandas sin mensajes");
            break;
        }
        // The library takes seconds here, so 25 ms is passed as 0.025. The benchmarks are
        // registered with UseManualTime, which makes this the time reported.
        state.SetIterationTime(ms / 1000.0);
        times.push_back(ms);
    }
    state.counters["median_ms"] = median(times);
    state.counters["p99_ms"] = bench::p99(times);
    state.counters["target_median_ms"] = 50;
}

}  // namespace

// Must be called before the benchmarks are run. It only stores the count and registers; the files
// are not built until the first test form asks for them.
void registerTestFormBenchmarks(int otherLines, int runs) {
    gOtherLines = otherLines;
    const struct {
        const char* name;
        const char* form;
        bool document;
    } cases[] = {
        {"BM_Prueba_Order50Lines4Printers", "frmImprimirComandaPrueba", false},
        {"BM_Prueba2_Order50Lines4Printers", "frmImprimirComandaPrueba2", false},
        {"BM_Prueba_Document50Lines4Printers", "frmImprimirComandaPrueba", true},
        {"BM_Prueba2_Document50Lines4Printers", "frmImprimirComandaPrueba2", true},
    };
    // Each case is captured by value because the array is gone by the time the benchmark runs. Its
    // text pointers stay good, as they point to string literals.
    for (const auto& c : cases)
        benchmark::RegisterBenchmark(c.name, [c](benchmark::State& state) { runTestForm(state, c.form, c.document); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(runs);
}
