// Fiscal printing: a 30-line invoice of the fiscal desk 03 with 3 payment
// rows, its values filled from the data files and rendered into the bytes of
// its two command files (target: median 10 ms); and the whole
// frmImprimirBixolon job on it through the fiscal-printer stand-in run in
// process, from the test caller's click to the fiscal number read back
// (median and p99); a 50-item job of each family's driver, opened by name
// (target: median 10 ms, p99 25 ms); and the processor time of a Bematech
// job that waits 2 s for a monitor that does not take its folder's file
// (target: under 50 ms). Run by hand, never by ctest:
//
//   build/bin/bench_fiscal [FOLDER] [--benchmark_... options]
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/station_services.h"
#include "bench/bench_run.h"
#include "bench/bench_support.h"
#include "forms/common/fiscal/fiscal_job.h"
#include "forms/common/fiscal/fiscal_values.h"
#include "forms/common/printing/print_copy.h"
#include "forms/common/printing/print_templates.h"
#include "forms/common/record_access.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/driver.h"
#include "platform/forms/runtime.h"
#include "platform/run/recording_runner.h"
#include "platform/values/clock.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/mesas.h"
#include "records/record.h"
#include "records/tasasiva.h"
#include "records/usuarios.h"
#include "tests/support/fiscal_standin.h"
#include "tests/support/print_caller.h"
#include "tools/demo/demo.h"

namespace {

using namespace records;
using platform::values::Decimal;

constexpr int kItems = 30;
constexpr const char* kReference = "0300000050";
// 49 lines and the service: 50 items in the families that print the service.
constexpr int kFamilyItems = 49;
constexpr const char* kFamilyReference = "0300000051";
constexpr const char* kFamilies[] = {"frmImprimirBixolon", "frmImprimirPP9", "frmImprimirDT230",
                                     "frmImprimirEpson",   "frmImprimirBmc", "frmImprimirBematech"};
platform::forms::Runtime* gRuntime = nullptr;
platform::data::DataContext* gData = nullptr;
std::filesystem::path gFolder;
std::string gStation, gCompany, gTaxes, gUser;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <class L>
Record<L> found(const platform::data::DataContext& data, std::string_view key) {
    return Record<L>(forms::common::findByKey<L>(data, key)->bytes());
}

template <class L>
void write(const platform::data::DataContext& data, std::string_view bytes) {
    platform::data::IndexedFile f(data, L::file);
    bench::must(f.open(platform::data::OpenMode::Update));
    f.setRecord(bytes);
    if (!f.write().ok()) bench::must(f.rewrite());
    (void)f.close();
}

// The invoice: desk 02's demo header under desk 03, cash, card and foreign
// currency rows, 30 lines at the general rate without comments (one template
// line per item: the item table holds 50).
void addInvoice(const platform::data::DataContext& data, std::string_view reference, int items) {
    auto header = found<FacturasT>(data, "0200000001");
    header.setCode(FacturasT::issuingDesk, "03");
    header.setCode(FacturasT::documentNumber, std::string(reference).substr(2));
    const int types[] = {1, 4, 7};
    for (int r = 1; r <= 3; ++r) {
        const auto row = FacturasT::paymentRow(r);
        header.setDigit(row.type, types[r - 1]);
        header.move(row.amountPaid, Decimal{30000 + r, 2});
        header.setText(row.fiscalCode, "0" + std::to_string(r));
    }
    write<FacturasT>(data, header.bytes());
    for (int n = 1; n <= items; ++n) {
        Record<FacturasR> line;
        char number[8];
        std::snprintf(number, sizeof number, "%03d", n);
        line.setCode(FacturasR::issuingDesk, "03");
        line.setCode(FacturasR::documentNumber, std::string(reference).substr(2));
        line.setCode(FacturasR::lineNumber, number);
        line.setText(FacturasR::productCode, "HAMB01");
        line.setText(FacturasR::description, "HAMBURGUESA CLASICA");
        line.move(FacturasR::quantity, Decimal{1000, 3});
        line.move(FacturasR::unitPrice, Decimal{3000, 2});
        line.move(FacturasR::lineAmount, Decimal{3000, 2});
        line.move(FacturasR::taxRate, Decimal{1600, 2});
        line.move(FacturasR::listPrice, Decimal{3480, 2});
        write<FacturasR>(data, line.bytes());
    }
}

// Values filled from the files and both command files rendered into bytes.
void RenderFiles(benchmark::State& state) {
    const auto paths = platform::data::StationPaths::make(gFolder, "BENCH");
    const auto load = forms::common::loadTemplates(paths, "03", {15, 2, 20});
    const auto header = found<FacturasT>(*gData, kReference);
    const auto desk = found<Cajas>(*gData, "03");
    const auto headings = forms::common::blankHeadings();
    std::vector<double> times;
    std::size_t size = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        forms::common::ValueTable values(forms::common::kFiscalEntries, forms::common::kFiscalEntryWidth);
        const forms::common::FiscalDocument doc{kReference, header, desk, gStation, gCompany, gUser, gTaxes};
        const auto fill = forms::common::fillFiscalValues(*gData, doc, values);
        const forms::common::RenderContext context{values, forms::common::fiscalCodes(), headings};
        const auto page = forms::common::assemblePage(load.templates, {8, fill->items, 1, 9});
        std::vector<std::string> lines, payments;
        forms::common::writeCopy(page, context, {forms::common::LineForm::Fixed56, false, false, &payments}, lines);
        std::string bytes;
        for (const auto& l : lines) bytes.append(l).append("\r\n");
        for (const auto& l : payments) bytes.append(l).append("\r\n");
        benchmark::DoNotOptimize(bytes);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(ms / 1000.0);
        times.push_back(ms);
        size = bytes.size();
    }
    state.counters["bytes"] = static_cast<double>(size);
    state.counters["median_ms"] = median(times);
    state.counters["target_ms"] = 10.0;
}

// The whole job, from the caller's click to the fiscal number read back.
void WholeJob(benchmark::State& state) {
    platform::forms::Driver driver(*gRuntime);
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        driver.click("btnFiscal");
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(ms / 1000.0);
        times.push_back(ms);
    }
    state.counters["median_ms"] = median(times);
    state.counters["p99_ms"] = bench::p99(times);
}

// A job that refused waits on its message: say it and answer.
void answerRefusal(platform::forms::Driver& driver) {
    if (const auto* message = driver.message()) {
        std::fprintf(stderr, "bench_fiscal: %s\n", message->text.c_str());
        driver.answer(platform::forms::kAnswerOk);
    }
}

// The Bematech monitor's file, taken between jobs.
void takeMonitorFile() {
    std::error_code ec;
    std::filesystem::remove(gFolder / "BM03" / "BEMAFI32.CMD", ec);
}

// The caller's reference and driver form.
void chooseJob(platform::forms::Driver& driver, std::string_view reference, std::string_view form) {
    driver.clear("txtReferencia");
    driver.type("txtReferencia", reference);
    driver.clear("txtForma");
    if (!form.empty()) driver.type("txtForma", form);
}

// What this thread used: processor time, the times it gave the processor up
// (to wait for a disk, a lock, a sleep) and the times it was taken from it.
struct ThreadUse {
    double cpuMs = 0, waits = 0, preemptions = 0;
    static ThreadUse now() {
        rusage u{};
        getrusage(RUSAGE_THREAD, &u);
        const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
        return {ms(u.ru_utime) + ms(u.ru_stime), static_cast<double>(u.ru_nvcsw), static_cast<double>(u.ru_nivcsw)};
    }
    ThreadUse operator-(const ThreadUse& o) const {
        return {cpuMs - o.cpuMs, waits - o.waits, preemptions - o.preemptions};
    }
};

// Where the slowest 1 % of the jobs lost their time: their mean processor
// time, waits and preemptions beside the wall-clock time.
void tailCounters(benchmark::State& state, const std::vector<double>& times, const std::vector<ThreadUse>& uses) {
    std::vector<std::size_t> order(times.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return times[a] > times[b]; });
    const std::size_t tail = std::max<std::size_t>(1, times.size() / 100);
    ThreadUse sum;
    double wall = 0;
    for (std::size_t k = 0; k < tail && k < order.size(); ++k) {
        const auto& u = uses[order[k]];
        sum = {sum.cpuMs + u.cpuMs, sum.waits + u.waits, sum.preemptions + u.preemptions};
        wall += times[order[k]];
    }
    const auto n = static_cast<double>(tail);
    state.counters["tail_ms"] = wall / n;
    state.counters["tail_cpu_ms"] = sum.cpuMs / n;
    state.counters["tail_waits"] = sum.waits / n;
    state.counters["tail_preempted"] = sum.preemptions / n;
    double waits = 0;
    for (const auto& u : uses) waits += u.waits;
    state.counters["waits"] = uses.empty() ? 0 : waits / static_cast<double>(uses.size());
}

// One family's driver on the 50-item invoice, from the click to the close.
void FamilyJob(benchmark::State& state) {
    platform::forms::Driver driver(*gRuntime);
    const char* form = kFamilies[state.range(0)];
    state.SetLabel(form);
    chooseJob(driver, kFamilyReference, form);
    std::vector<double> times;
    std::vector<ThreadUse> uses;
    for (auto _ : state) {
        const auto used = ThreadUse::now();
        const auto start = std::chrono::steady_clock::now();
        driver.click("btnFiscal");
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        uses.push_back(ThreadUse::now() - used);
        state.SetIterationTime(ms / 1000.0);
        times.push_back(ms);
        answerRefusal(driver);
        takeMonitorFile();
    }
    chooseJob(driver, kReference, "");
    state.counters["median_ms"] = median(times);
    state.counters["p99_ms"] = bench::p99(times);
    state.counters["target_median_ms"] = 10.0;
    state.counters["target_p99_ms"] = 25.0;
    tailCounters(state, times, uses);
}

// A Bematech job whose folder's file is never taken: it sleeps through the
// 2 s it waits, then says the printer is busy.
void BematechBusyCpu(benchmark::State& state) {
    platform::forms::Driver driver(*gRuntime);
    chooseJob(driver, kFamilyReference, "frmImprimirBematech");
    // Stays provided for the rest of the run.
    static forms::common::FiscalHandoffWait wait{std::chrono::milliseconds(2000)};
    gRuntime->context().provide(&wait);
    double cpu = 0;
    for (auto _ : state) {
        std::ofstream(gFolder / "BM03" / "BEMAFI32.CMD", std::ios::binary) << "ANTERIOR\r\n";
        const std::clock_t start = std::clock();
        const auto wall = std::chrono::steady_clock::now();
        driver.click("btnFiscal");
        cpu = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count());
        answerRefusal(driver);
        takeMonitorFile();
    }
    chooseJob(driver, kReference, "");
    state.counters["cpu_ms"] = cpu;
    state.counters["target_cpu_ms"] = 50.0;
}

BENCHMARK(RenderFiles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(WholeJob)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(FamilyJob)->DenseRange(0, 5)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BematechBusyCpu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

class Benchmarks final : public platform::forms::InputSource {
public:
    bool waitForInput(platform::forms::Runtime& runtime) override {
        platform::forms::Driver driver(runtime);
        // The job waits on a message only when it refused: say which and stop.
        if (const auto* message = driver.message()) {
            std::fprintf(stderr, "bench_fiscal: %s\n", message->text.c_str());
            driver.answer(platform::forms::kAnswerOk);
            return true;
        }
        if (gRuntime != nullptr) return false;
        gRuntime = &runtime;
        driver.type("txtReferencia", kReference);
        driver.type("txtTipo", "1");
        bench::runSpecified();
        driver.click("btnSalir");
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    gFolder = argc > 1 ? argv[1] : std::filesystem::temp_directory_path() / "bench_fiscal";
    std::filesystem::remove_all(gFolder);
    tools::demo::buildDemo({gFolder, "20261214", "BENCH", std::nullopt});

    auto paths = platform::data::StationPaths::make(gFolder, "BENCH");
    paths.fiscalStation = "FISC01";
    std::filesystem::create_directories(paths.localRoot / "IntTFHKA");
    platform::run::RecordingRunner runner(paths);
    ostrel::testing::attachFiscalStandin(runner, paths);
    platform::values::FixedClock clock("20261214", "12000000");
    app::StationServices services(paths, runner, clock);
    gData = &services.data();
    addInvoice(services.data(), kReference, kItems);
    addInvoice(services.data(), kFamilyReference, kFamilyItems);
    // One template line per item, a folder for the monitor and the fiscal
    // station's printer for FISCAL.EXE and BMC.EXE.
    std::string desk(found<Cajas>(services.data(), "03").bytes());
    desk.replace(static_cast<std::size_t>(Cajas::linesPerItem.offset), 2, "01");
    write<Cajas>(services.data(), desk);
    std::filesystem::create_directories(gFolder / "BM03");
    std::filesystem::create_directories(gFolder / "STATIONS" / "FISC01" / "IntTFHKA");
    gCompany = std::string(forms::common::findByKey<records::Empresas>(services.data(), "1")->bytes());
    gStation = std::string(found<Cajas>(services.data(), "03").bytes());
    gUser = std::string(forms::common::findByKey<records::Usuarios>(services.data(), "3030")->bytes());
    gTaxes = std::string(forms::common::findByKey<records::Tasasiva>(services.data(), "20160101")->bytes());
    services.items().bind(items::kRegEmpPar).set(gCompany);
    services.items().bind(items::kReg07Par).set(gStation);
    services.items().bind(items::kRegUsrPar).set(gUser);
    services.items().bind(items::kRegIvaPar).set(gTaxes);
    services.items()
        .bind(items::kReg08Par)
        .set(std::string(forms::common::findByKey<records::Mesas>(services.data(), "0001")->bytes()));

    const ostrel::testing::PrintCallerModule caller;
    platform::forms::Runtime runtime(services.context(), caller.catalog, caller.programs);
    Benchmarks input;
    runtime.run(input, "frmPruebaImpresion");
    benchmark::Shutdown();
    return bench::exitStatus();
}
