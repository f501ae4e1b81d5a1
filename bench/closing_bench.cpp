// The closing's speed figures, on Google Benchmark, over a generated large
// desk-day (tools/closingday: 1,000 documents and 8,000 lines on desk 01,
// 1,000 documents on each of desks 02 and 03, 300 expenses, 20,000 payments
// on account, 300 open orders, 150 users, 30 waiters):
//   1. The desk choice's figures of desk 01 (every scan, the computer total
//      and the differences). Target: median <= 100 ms.
//   2. The X run's work after the confirmation: the counters read, the
//      report's values read (table types, logins), its lines built and the
//      file written whole (the part of 3 that is the closing's own).
//   3. The X run through the form: frmCierreCaja opened headless over the
//      desk-day, desk 01 chosen, then timed from the click on "Ejecutar"
//      (the confirmation answered) to the closed form, the report printed
//      and the fiscal X started through the recording runner. Target:
//      median <= 300 ms. Meanwhile a second station (a child process)
//      issues a document of desk 02 every 20 ms (its number drawn, its
//      header and its 8 lines written, each file in one transaction); the
//      p99 of its issues stands beside, and the p99 of its first three
//      seconds, when it issued alone. Target: p99 <= 50 ms.
//   4. The waiters' product sub-report for desk "00", file written whole.
//      Target: median <= 100 ms.
//   5. The Z transfer of desk 01 (forms/closing/z_transfer.h), from the Z
//      question's Yes to "completed": its 1,000 documents and 8,000 lines
//      into history, the counter, CIERRES, the delete, 300 expenses into
//      GASTOS-H, its open receivables stamped, its count and audit records
//      deleted. Each iteration starts from the same desk-day, restored
//      outside the timing. Target: median <= 3 s. Meanwhile the second
//      station issues desk 02's documents as in 3. Target: p99 <= 50 ms.
//
//   build/bin/bench_closing [--small] [--history N] [--benchmark_filter=...]
//   (OSTREL_BENCH_DIR: data folder; --history: N lines of earlier closings
//   in HISTORICO-R, 3000000 for the README figures)
// The short form (--small: a tenth of the desk-day) runs in CI as a test.
// The data folder is removed at the end.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/station_services.h"
#include "bench/bench_run.h"
#include "bench/bench_support.h"
#include "formdefs/system_catalog.h"
#include "forms/all_programs.h"
#include "forms/closing/closing_figures.h"
#include "forms/closing/closing_report.h"
#include "forms/closing/waiters_report.h"
#include "forms/closing/z_transfer.h"
#include "forms/common/counters.h"
#include "forms/common/record_access.h"
#include "platform/forms/catalog.h"
#include "platform/forms/driver.h"
#include "platform/forms/message.h"
#include "platform/forms/runtime.h"
#include "platform/paths/paths.h"
#include "platform/run/recording_runner.h"
#include "platform/values/clock.h"
#include "records/consecutivos.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/items/closing.h"
#include "records/items/startup.h"
#include "records/usuarios.h"
#include "tools/closingday/closing_day.h"

namespace {

using platform::values::Decimal;
namespace closing = forms::closing;

platform::data::DataContext gData;
std::filesystem::path gFolder;
int gUsers = 150;

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

closing::FigureSettings settings() {
    closing::FigureSettings s;
    s.desk = "01";
    s.salesByUser = true;
    s.companyFactor1 = Decimal{3650, 2};
    for (int n = 0; n < gUsers; ++n) s.userCodes.push_back(std::to_string(1000 + n) + std::string(8, ' '));
    return s;
}

template <class Work>
void timed(benchmark::State& state, double target, Work&& work) {
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(ms / 1000.0);
        times.push_back(ms);
    }
    state.counters["median_ms"] = median(times);
    state.counters["p99_ms"] = bench::p99(times);
    state.counters["target_ms"] = target;
}

void DeskChoice(benchmark::State& state) {
    timed(state, 100, [] {
        const auto figures = closing::computeDeskFigures(gData, settings());
        benchmark::DoNotOptimize(figures.computerTotal);
    });
}

void XRunReport(benchmark::State& state) {
    const auto figures = closing::computeDeskFigures(gData, settings());
    const auto paths = platform::data::StationPaths::make(gFolder, "BENCH");
    timed(state, 300, [&] {
        const auto counters = forms::common::findByKey<records::Consecutivos>(gData, "01");
        closing::ClosingReportInput in;
        in.desk = "01";
        in.closingNumber = std::string(counters->bytesOf(records::Consecutivos::closingCounter(1)));
        in.tipoCierre = "CORTE X";
        in.heading = {"001", "RESTAURANTE", "RIF", "J-1", "14/12/2026", "18:30:00"};
        in.workingDate = "20261214";
        in.tableTypes = in.salesByUser = in.kitchenCounts = in.userLog = true;
        in.tableTypeNames = closing::tableTypeNames(gData, figures);
        for (int n = 0; n < gUsers; ++n) in.users.push_back({std::to_string(1000 + n), "USUARIO"});
        in.logins = closing::loginsOf(gData, in.workingDate);
        if (!closing::writeReportFile(paths, closing::closingReportName(in.closingNumber),
                                      closing::closingReportLines(figures, in)))
            throw std::runtime_error("reporte sin grabar");
    });
}

// The second station: issues a document of desk 02 every 20 ms until `stop`
// exists, then writes its refused issues and its issue times (ms, one a
// line, each after "A" while it issued alone, "B" once `beside` existed, "P"
// while paused) to `out`.
int issueDocuments(const std::filesystem::path& folder, const std::filesystem::path& stop,
                   const std::filesystem::path& out) {
    const std::filesystem::path beside = stop.parent_path() / "EMISORA-ACOMPANADA";
    const std::filesystem::path paused = stop.parent_path() / "EMISORA-EN-PAUSA";
    platform::data::DataContext data = bench::dataAt(folder);
    data.station = "EMISORA";
    platform::data::IndexedFile headers(data, records::FacturasT::file);
    platform::data::IndexedFile lines(data, records::FacturasR::file);
    if (!headers.open(platform::data::OpenMode::Update).ok() || !lines.open(platform::data::OpenMode::Update).ok())
        return 1;
    std::vector<std::pair<char, double>> times;
    int failures = 0;
    while (!std::filesystem::exists(stop)) {
        const char when = std::filesystem::exists(paused) ? 'P' : std::filesystem::exists(beside) ? 'B' : 'A';
        const auto start = std::chrono::steady_clock::now();
        const auto drawn = forms::common::drawCounter(data, forms::common::CounterKind::Document, 2);
        bool ok = drawn.drawn();
        if (ok) {
            records::Record<records::FacturasT> header;
            header.setText(records::FacturasT::status, "C");
            header.setCode(records::FacturasT::issuingDesk, "02");
            header.setCode(records::FacturasT::documentNumber, drawn.number);
            header.setCode(records::FacturasT::waiterCode, "001");
            header.move(records::FacturasT::total, Decimal{12600, 2});
            {
                platform::data::BulkScope together(headers, platform::data::BulkScope::kWhole);
                headers.setRecord(header.bytes());
                ok = headers.write().ok() && together.finish().ok();
            }
            platform::data::BulkScope together(lines, platform::data::BulkScope::kWhole);
            for (int n = 1; ok && n <= 8; ++n) {
                records::Record<records::FacturasR> line;
                line.setCode(records::FacturasR::issuingDesk, "02");
                line.setCode(records::FacturasR::documentNumber, drawn.number);
                line.setCode(records::FacturasR::lineNumber, std::string(2, '0') + std::to_string(n));
                line.setText(records::FacturasR::productCode, "P0002");
                line.move(records::FacturasR::quantity, Decimal{1000, 3});
                lines.setRecord(line.bytes());
                ok = lines.write().ok();
            }
            ok = ok && together.finish().ok();
        }
        if (!ok) ++failures;
        times.emplace_back(when,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::ofstream file(out);
    file << failures << '\n';
    for (const auto& [w, t] : times) file << w << ' ' << t << '\n';
    return 0;
}

// The second station as a child process of this program, stopped by a file.
// It issues alone for its first seconds, which give the issue times the
// closing is compared with.
class SecondStation {
public:
    explicit SecondStation(const char* self) {
        stop_ = gFolder / "PARAR-EMISORA";
        beside_ = gFolder / "EMISORA-ACOMPANADA";
        out_ = gFolder / "EMISORA.TXT";
        std::filesystem::remove(stop_);
        std::filesystem::remove(beside_);
        const std::string folder = gFolder.string(), stop = stop_.string(), out = out_.string();
        const char* argv[] = {self, "--issuer", folder.c_str(), stop.c_str(), out.c_str(), nullptr};
        if (posix_spawn(&pid_, self, nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) pid_ = -1;
        std::this_thread::sleep_for(std::chrono::seconds(3));
        std::ofstream(beside_) << "";
    }
    SecondStation(const SecondStation&) = delete;
    SecondStation& operator=(const SecondStation&) = delete;
    ~SecondStation() { stop(); }

    // Issues while paused (the desk-day being restored) count nowhere.
    void pause(bool on) {
        if (on) std::ofstream(gFolder / "EMISORA-EN-PAUSA") << "";
        else std::filesystem::remove(gFolder / "EMISORA-EN-PAUSA");
    }

    struct Issues {
        std::vector<double> alone, beside;
        int refused = 0;
    };

    // Stops the station and answers its issue times.
    Issues stop() {
        Issues issues;
        if (pid_ <= 0) return issues;
        std::ofstream(stop_) << "";
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        std::ifstream in(out_);
        in >> issues.refused;
        char when = 0;
        for (double t; in >> when >> t;)
            if (when != 'P') (when == 'A' ? issues.alone : issues.beside).push_back(t);
        return issues;
    }

private:
    pid_t pid_ = -1;
    std::filesystem::path stop_, beside_, out_;
};

const char* gSelf = nullptr;

// The second station's issues beside the timed runs, and alone before them.
void issueCounters(benchmark::State& state, const SecondStation::Issues& issues) {
    state.counters["issues"] = static_cast<double>(issues.beside.size());
    state.counters["issues_refused"] = issues.refused;
    state.counters["issue_p99_ms"] = bench::p99(issues.beside);
    state.counters["issue_median_ms"] = median(issues.beside);
    state.counters["issue_alone_p99_ms"] = bench::p99(issues.alone);
    state.counters["issue_alone_median_ms"] = median(issues.alone);
    state.counters["issue_target_p99_ms"] = 50;
    // Beside a Z within 4x the same station's p99 alone, in the same run.
    if (!issues.alone.empty()) state.counters["issue_p99_ratio"] = bench::p99(issues.beside) / bench::p99(issues.alone);
    // No station's write is refused because a closing runs beside it.
    if (issues.refused > 0)
        state.SkipWithError(("la otra estación no pudo emitir " + std::to_string(issues.refused) + " documentos").c_str());
}

// Opens frmCierreCaja, chooses desk 01 and times "Ejecutar" to the closed
// form, the confirmation answered Yes; any other message fails the run.
class XRunInput final : public platform::forms::InputSource {
public:
    double ms = 0;
    bool failed = false;

    bool waitForInput(platform::forms::Runtime& runtime) override {
        platform::forms::Driver driver(runtime);
        if (driver.message()) {
            if (!driver.answer(platform::forms::kAnswerYes)) {
                failed = true;
                driver.answer(platform::forms::kAnswerOk);
            }
            return true;
        }
        if (step_ == 0) {
            step_ = 1;
            if (!driver.pick("cmbCaja", "CAJA 01")) failed = true;
            return !failed;
        }
        if (step_ == 1) {
            step_ = 2;
            const auto start = std::chrono::steady_clock::now();
            driver.click("btnAceptar");
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            return true;
        }
        failed = true;  // the form stayed open
        return false;
    }

private:
    int step_ = 0;
};

void XRunThroughForm(benchmark::State& state) {
    auto paths = platform::data::StationPaths::make(gFolder, "BENCH");
    platform::run::RecordingRunner runner(paths);
    platform::values::FixedClock clock("20261214", "18300000");
    app::StationServices services(paths, runner, clock);
    namespace items = records::items;
    records::Record<records::Usuarios> user;
    user.setText(records::Usuarios::accessCode, "1000");
    user.setText(records::Usuarios::userName, "USUARIO 000");
    user.setDigit(records::Usuarios::anyStationSwitch, 1);
    user.setDigit(records::Usuarios::seesCollectedAmounts, 1);
    user.setDigit(records::Usuarios::blindClosing, 0);
    services.items().bind(items::kTipoCierre).set("CORTE X");
    services.items().bind(items::kReg07Par).set(tools::closingday::deskRecord(1));
    services.items().bind(items::kRegUsrPar).set(std::string(user.bytes()));
    services.items().bind(items::kRegEmpPar).set(tools::closingday::companyRecord());
    services.items().bind(items::kFechaSistema).set("20261214");
    services.items().bind(items::kConfiguracionLocal).set(items::ConfiguracionLocal::defaults);
    platform::forms::ProgramRegistry programs;
    forms::registerAllPrograms(programs);
    platform::forms::Runtime runtime(services.context(), formdefs::systemCatalog(), programs);

    SecondStation issuer(gSelf);
    std::vector<double> times;
    for (auto _ : state) {
        XRunInput input;
        runtime.run(input, "frmCierreCaja");
        if (input.failed || runtime.topmost()) {
            state.SkipWithError("la corrida X no terminó");
            break;
        }
        state.SetIterationTime(input.ms / 1000.0);
        times.push_back(input.ms);
    }
    const auto issues = issuer.stop();
    // Each run printed its report and started the fiscal X.
    const auto lines = runner.lines();
    const auto cuts = std::count(lines.begin(), lines.end(), "BIXOLON.EXE    SendCmd(I0X)");
    if (static_cast<std::size_t>(cuts) != times.size() ||
        !std::filesystem::exists(gFolder / "REPORTES/CI-00000041.TXT"))
        state.SkipWithError("la corrida X no imprimió su reporte o no envió el corte X");
    state.counters["median_ms"] = median(times);
    state.counters["p99_ms"] = bench::p99(times);
    state.counters["target_ms"] = 300;
    issueCounters(state, issues);
}

// The records a Z of desk 01 changes, as the desk-day holds them, put back
// between iterations (the history copies and the closing's records removed).
class DeskDaySnapshot {
public:
    DeskDaySnapshot() {
        keep("FACTURAS-T", [](std::string_view r) { return r.substr(1, 2) == "01"; });
        keep("FACTURAS-R", [](std::string_view r) { return r.substr(1, 2) == "01"; });
        keep("GASTOS", [](std::string_view r) { return r.substr(1, 2) == "01"; });
        keep("CUENTASPORCOBRAR", [](std::string_view r) { return r.substr(107, 10) == "0100000000"; });
        keep("CONTEODINERO", [](std::string_view) { return true; });
        keep("AUDITORIAS", [](std::string_view r) { return r.substr(1, 2) == "01"; });
    }

    void restore() const {
        for (const auto& [name, rows] : files_) {
            platform::data::IndexedFile file(gData, name);
            bench::must(file.open(platform::data::OpenMode::Update));
            platform::data::BulkScope scope(file, platform::data::BulkScope::kWhole);
            for (const auto& row : rows) {
                file.setRecord(row);
                if (file.write().status == platform::data::Status::DuplicateKey) {
                    file.setRecord(row);
                    bench::must(file.rewrite());
                }
            }
            bench::must(scope.finish());
        }
        for (const char* name : {"HISTORICO-T", "HISTORICO-R"}) {
            platform::data::IndexedFile file(gData, name);
            bench::must(file.open(platform::data::OpenMode::Update));
            platform::data::BulkScope scope(file, platform::data::BulkScope::kWhole);
            for (const auto& row : files_.at(name[10] == 'T' ? "FACTURAS-T" : "FACTURAS-R")) {
                file.setRecord(row);
                bench::mustUnlessMissing(file.remove());
            }
            bench::must(scope.finish());
        }
        // Desk 01's closing counter back at 41; the other station's numbers stay.
        {
            forms::common::HeldRecord<records::Consecutivos> counters(gData, "01");
            counters.record().setCode(
                records::CodeField<records::Consecutivos>{"c", records::Consecutivos::closingCounter(1).offset, 8},
                "00000041");
            bench::must(counters.rewrite());
        }
        for (const char* name : {"CIERRES", "GASTOS-H"}) {
            platform::data::IndexedFile file(gData, name);
            bench::must(file.open(platform::data::OpenMode::Update));
            platform::data::BulkScope scope(file, platform::data::BulkScope::kWhole);
            bench::must(file.removeAll());
            bench::must(scope.finish());
        }
    }

private:
    void keep(const std::string& name, const std::function<bool(std::string_view)>& mine) {
        platform::data::IndexedFile file(gData, name);
        bench::must(file.open(platform::data::OpenMode::ReadOnly));
        std::vector<std::string> rows;
        bench::must(file.select(mine, rows));
        files_[name] = std::move(rows);
    }

    std::map<std::string, std::vector<std::string>> files_;
};

void ZTransfer(benchmark::State& state) {
    const DeskDaySnapshot desk01;
    platform::values::FixedClock clock("20261214", "18300000");
    forms::closing::ZTransferInput in;
    in.desk = "01";
    in.closingNumber = "00000041";
    in.runDate = "20261214";
    in.userName = "USUARIO 000";
    in.workingDate = "20261214";
    SecondStation issuer(gSelf);
    std::vector<double> times;
    for (auto _ : state) {
        state.PauseTiming();
        issuer.pause(true);
        desk01.restore();
        issuer.pause(false);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const auto result = forms::closing::runZTransfer(gData, clock, in);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!result.completed || !result.notices.empty()) {
            state.SkipWithError(("el cierre Z no terminó: " + result.failure).c_str());
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        times.push_back(ms);
    }
    const auto issues = issuer.stop();
    state.counters["median_ms"] = median(times);
    state.counters["target_ms"] = 3000;
    issueCounters(state, issues);
}

void WaitersReport(benchmark::State& state) {
    const auto paths = platform::data::StationPaths::make(gFolder, "BENCH");
    timed(state, 100, [&] {
        const forms::common::ReportHeading heading{"001", "RESTAURANTE", "RIF", "J-1", "14/12/2026", "18:30:00"};
        if (!closing::writeWaitersReport(paths, gData, heading, "00", "P0001"))
            throw std::runtime_error("reporte sin grabar");
    });
}

BENCHMARK(DeskChoice)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(XRunReport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(XRunThroughForm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(WaitersReport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(ZTransfer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--issuer") == 0) return issueDocuments(argv[2], argv[3], argv[4]);
    gSelf = argv[0];
    bool small = false;
    long long history = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--small") == 0) small = true;
        if (std::strcmp(argv[i], "--history") == 0 && i + 1 < argc) history = std::atoll(argv[i + 1]);
    }
    benchmark::Initialize(&argc, argv);
    gFolder = bench::freshFolder("bench_closing");
    gData = bench::dataAt(gFolder);
    bench::createEmptyFiles(gData);
    tools::closingday::Size size;
    if (small) {
        size = {100, 8, 100, 30, 2000, 30, 15, 3};
        gUsers = 15;
    }
    tools::closingday::write(gData, size);
    if (history > 0) tools::closingday::writeHistory(gData, history);
    bench::runSpecified();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(gFolder, ignored);
    return bench::exitStatus();
}
