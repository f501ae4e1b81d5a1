// The three operations a cashier makes on a table, on the server engine, with
// the table held by the station as the order screen holds it (its lock
// record read with lock through forms::common::TableHold, so that every unit
// proves the lock at its COMMIT), on Google Benchmark (run by hand, never by
// ctest):
//   1. Issuing a 30-line order whose products have 3-component recipes (the
//      stock switches on): 121 inserts, 121 rewrites, 31 deletes.
//   2. Sending a 30-line order to 3 kitchen printers (the kitchen job as the
//      order screen's send runs it, its commands answered 0): two units.
//   3. Accepting a payment: the document header read again under lock and
//      rewritten with the payment.
// One station alone, operation after operation, so that what a unit costs
// in round trips is not hidden by other stations' waits. Each is timed
// alone (the table taken before and let go after, untimed) after 5 untimed
// warm-up operations; the counters give its median and p99 (ms), the units
// committed and records written per operation, and beside them the raw
// reference in the same run: libpq alone making the same writes (the same
// counts per file, on tables of each file's shape and record length,
// prepared statements, one transaction per unit, one round trip per
// statement), with no lock, no read, no proof; ratio = p99 / raw p99.
// The timed operations are marked in the server's statement log
// ("bench_server_ops: emision desde" … "hasta"; comanda, pago), to count
// there the statements each sends (log_statement=all on a short run).
//
//   OSTREL_DATA=postgresql://… bench_server_ops [--rounds=N] [--benchmark_filter=...]
//   (OSTREL_BENCH_DIR: working folder for the templates; the database
//   should be empty: every file the benchmark uses is created anew)
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_run.h"
#include "bench/bench_support.h"
#include "bench/kitchen_hooks.h"
#include "bench/raw_reference.h"
#include "bench/sales_records.h"
#include "forms/common/kitchen/kitchen_job.h"
#include "forms/common/kitchen/kitchen_print.h"
#include "forms/common/tables/table_hold.h"
#include "forms/common/tables/table_lock.h"
#include "forms/order/invoice_issue.h"
#include "forms/payment/bill_store.h"
#include "platform/data/data_context.h"
#include "platform/data/data_location.h"
#include "platform/data/indexed_file.h"
#include "platform/data/unit_of_work.h"
#include "platform/paths/paths.h"
#include "platform/values/clock.h"
#include "platform/values/decimal.h"
#include "records/cajas.h"
#include "records/comandas_impresion.h"
#include "records/consecutivos.h"
#include "records/empresas.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/impresoras.h"
#include "records/inventarios.h"
#include "records/mesas.h"
#include "records/operaciones.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/productos.h"
#include "records/record.h"
#include "records/usuarios.h"

namespace {

using namespace records;
using platform::values::Decimal;
using Clock = std::chrono::steady_clock;

constexpr int kWarmUp = 5;
constexpr int kLines = 30;
constexpr int kProducts = 1000;
constexpr int kItems = 300;
int gRounds = 200;  // --rounds: timed operations of each kind

std::string code(const char* format, int n) {
    char text[24];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

std::string padded(const std::string& table) { return table + std::string(20 - table.size(), ' '); }
std::string orderTable(int order) { return code("M%05d", order); }
std::string paymentTable(int n) { return code("P%05d", n); }
std::string kitchenTable(int n) { return code("K%05d", n); }
std::string paymentKey(int n) { return "09" + code("%08d", n + 1); }

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> samples) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

std::string orderLine(const std::string& table, int entry, int n, int product, int printer) {
    Record<PedidosR> r;
    r.setText(PedidosR::tableCode, table);
    r.setText(PedidosR::entryTime, code("%08d", entry));
    r.setText(PedidosR::lineTableCode, table);
    r.setCode(PedidosR::lineNumber, code("%03d", n + 1));
    r.setText(PedidosR::productCode, code("P%06d", product));
    r.setText(PedidosR::productText, "HAMBURGUESA CLASICA");
    r.move(PedidosR::quantity, Decimal{1000, 3});
    r.move(PedidosR::unitPrice, Decimal{1250, 2});
    r.move(PedidosR::lineAmount, Decimal{1250, 2});
    r.move(PedidosR::listPrice, Decimal{1250, 2});
    r.setDigit(PedidosR::kitchenOrderFlag, printer ? 1 : 0);
    r.setDigit(PedidosR::sentFlag1, 0);
    r.setCode(PedidosR::printer1, code("%03d", printer));
    for (const auto& p : {PedidosR::printer2, PedidosR::printer3, PedidosR::printer4}) r.setCode(p, "000");
    return std::string(r.bytes());
}

struct Bench {
    std::filesystem::path folder;
    platform::data::DataContext data;
    Record<Empresas> company;
    Record<Cajas> desk;
    Record<Mesas> table;
    Record<Usuarios> user;
};

// Every file the operations use, created anew on the data location, with
// the orders to issue, the products and items they consume, the documents
// to pay, the kitchen's printers and templates.
Bench& bench() {
    static Bench b = [] {
        Bench made;
        made.folder = bench::freshFolder("ostrel-bench-server-ops");
        made.data = bench::dataAt(made.folder);
        made.data.station = "CAJA1";
        bench::createEmptyFiles(made.data);
        // Each operation on a table of its own: orders to issue (M…), to send
        // to the kitchen, 10 lines for each of printers 003-005 (K…), and
        // documents to pay from (P…); every table has its lock record.
        const int orders = gRounds + kWarmUp;
        bench::writeAll(
            made.data, PedidosR::file,
            [orders](int i) {
                const int order = i / kLines % orders, n = i % kLines;
                return i < orders * kLines ? orderLine(orderTable(order), n, n, (order * kLines + n) % kProducts, 0)
                                           : orderLine(kitchenTable(order), n, n, n, 3 + n % 3);
            },
            2 * orders * kLines);
        std::vector<std::string> headers, tables;
        for (int o = 0; o < orders; ++o)
            for (const std::string& table : {orderTable(o), kitchenTable(o)}) {
                Record<PedidosT> r;
                r.setText(PedidosT::tableCode, table);
                r.move(PedidosT::total, Decimal{37500, 2});
                headers.push_back(std::string(r.bytes()));
                Record<Mesas> t;
                t.setText(Mesas::tableCode, table);
                t.setDigit(Mesas::kitchenTicketSwitch, 1);
                tables.push_back(std::string(t.bytes()));
            }
        bench::writeAll(made.data, PedidosT::file, headers);
        bench::writeAll(made.data, Mesas::file, tables);
        for (int o = 0; o < orders; ++o)
            for (const std::string& table : {orderTable(o), kitchenTable(o), paymentTable(o)})
                bench::must(forms::common::ensureTableLockRecord(made.data, padded(table)));
        bench::writeAll(
            made.data, Productos::file, [](int i) { return bench::recipeProduct(i, kItems); }, kProducts);
        bench::writeAll(made.data, Inventarios::file, bench::stockItem, kItems);
        bench::writeAll(
            made.data, FacturasT::file, [](int i) { return bench::pendingDocument(paymentKey(i)); }, orders);

        Record<Consecutivos> counters;
        counters.setKey(0, Consecutivos::recordKey);
        for (int d = 1; d <= Consecutivos::desks; ++d) counters.move(Consecutivos::documentCounter(d), Decimal{1, 0});
        for (int i = 1; i <= Consecutivos::kitchenPrinters; ++i)
            counters.move(Consecutivos::kitchenCounter(i), Decimal{1, 0});
        counters.move(Consecutivos::monitorCounter, Decimal{1, 0});
        bench::writeAll(made.data, Consecutivos::file, {std::string(counters.bytes())});

        made.company.setDigit(Empresas::inventoryPostingA, 1);
        made.company.setDigit(Empresas::stockControl, 1);
        made.desk = bench::kitchenDesk();
        made.desk.setDigit(Cajas::inventoryPostingC, 1);
        bench::writeAll(made.data, Cajas::file, {std::string(made.desk.bytes())});
        std::vector<std::string> printers;
        for (int p = 3; p <= 5; ++p) printers.push_back(bench::kitchenPrinter(p));
        bench::writeAll(made.data, Impresoras::file, printers);
        std::filesystem::create_directories(made.folder / "DATA");
        for (const char* section : {"ENCABEZADCOM01", "RENGLONESCOM01", "PIEPAGINACOM01"}) {
            std::ofstream out(made.folder / "DATA" / (std::string(section) + ".TXT"), std::ios::binary);
            out << "|001COMANDA @048A02 @080A20\r\nMESA: @005A06 @006A20\r\n@104N06 @103A40\r\n";
        }
        return made;
    }();
    return b;
}

// What one operation did: its time, and whether it did what it should.
struct Done {
    double ms = 0;
    bool ok = false;
};

// The next order to issue, table to send to the kitchen, document to pay.
int gNextOrder = 0, gNextSend = 0, gNextPayment = 0;

Done issue() {
    Bench& b = bench();
    const std::string table = padded(orderTable(gNextOrder++));
    platform::values::FixedClock clock("20261214", "12000000");
    const forms::order::IssueFacts facts{table, "20261214", b.company, b.desk, ConstRecordRef<Mesas>(b.table), b.user};
    const auto start = Clock::now();
    const auto outcome = forms::order::issueDocument(b.data, clock, facts, [](const auto&, int) {});
    return {msSince(start), outcome.issued()};
}

Done kitchenSend() {
    Bench& b = bench();
    const auto paths = platform::data::StationPaths::make(b.folder, b.data.station);
    forms::common::KitchenJobSetup setup;
    setup.owner = setup.tableCode = padded(kitchenTable(gNextSend++));
    setup.desk = "01";
    setup.deskRecord = b.desk;
    setup.templates = forms::common::loadKitchenTemplates(paths, "01").templates;
    bench::KitchenHooks hooks;
    hooks.data = &b.data;
    hooks.tableCode = setup.tableCode;
    platform::data::IndexedFile printers(b.data, Impresoras::file);
    const auto start = Clock::now();
    forms::common::KitchenJob(b.data, paths, printers, setup, hooks).run({1, 2});
    return {msSince(start), hooks.commands.size() == 3};
}

Done payment() {
    const int n = gNextPayment++;
    Record<FacturasT> paid(bench::pendingDocument(paymentKey(n)));
    paid.move(FacturasT::paymentRow(1).amountPaid, Decimal{10000, 2});
    paid.move(FacturasT::amountReceived, Decimal{10000, 2});
    const auto start = Clock::now();
    const auto stored = forms::payment::storeDocumentPayment(bench().data, paid, "1234");
    return {msSince(start), stored.failure.empty() && !stored.unsure};
}

// The raw reference: libpq alone, one table a file of the file's shape (its
// alternate keys with their sequences, its record length), each unit one
// transaction of prepared statements, one round trip each. Rewrites change
// the data of rows written before the run; deletes take rows written before.
class PgRaw {
public:
    PgRaw(const std::string& location, const std::vector<bench::RawShapedUnit>& units, int rounds)
        : conn_(PQconnectdb(location.c_str())), units_(units) {
        if (PQstatus(conn_) != CONNECTION_OK) return;
        command("SET client_min_messages=warning");  // no notice of a table not there to drop
        for (std::size_t u = 0; u < units_.size(); ++u)
            for (std::size_t w = 0; w < units_[u].size(); ++w) prepare(u, w, rounds);
        ready_ = !failed_;
    }
    ~PgRaw() { PQfinish(conn_); }
    PgRaw(const PgRaw&) = delete;
    PgRaw& operator=(const PgRaw&) = delete;

    // Each round's time (ms), every unit of the operation in turn; empty
    // when a statement failed.
    std::vector<double> run(int rounds) {
        std::vector<double> ms;
        if (!ready_) return ms;
        for (int r = 0; r < rounds && !failed_; ++r) {
            const auto start = Clock::now();
            for (std::size_t u = 0; u < units_.size(); ++u) {
                command("BEGIN");
                for (std::size_t w = 0; w < units_[u].size(); ++w) writes(u, w, r);
                command("COMMIT");
            }
            ms.push_back(msSince(start));
        }
        if (failed_) ms.clear();
        return ms;
    }

private:
    static std::string table(std::size_t u, std::size_t w) {
        return "raw_ops_" + std::to_string(u) + "_" + std::to_string(w);
    }
    static std::string name(const char* what, std::size_t u, std::size_t w) {
        return what + std::to_string(u) + "_" + std::to_string(w);
    }

    void prepare(std::size_t u, std::size_t w, int rounds) {
        const bench::RawWrites& f = units_[u][w];
        const std::string t = table(u, w);
        std::string ddl = "DROP TABLE IF EXISTS " + t + ";CREATE TABLE " + t +
                          "(id bigserial PRIMARY KEY, ver bigint NOT NULL DEFAULT 0, k0 bytea NOT NULL UNIQUE";
        std::string columns = "k0", values = "$1", alternates;
        for (int a = 1; a <= f.alternates; ++a) {
            const std::string k = "k" + std::to_string(a), s = "s" + std::to_string(a);
            ddl += "," + k + " bytea NOT NULL," + s + " bigint NOT NULL";
            alternates += ";CREATE INDEX ON " + t + "(" + k + "," + s + ")";
            columns += "," + k + "," + s;
            values += ",$1,1";
        }
        command(ddl + ",data bytea NOT NULL)" + alternates);
        // The rows rewritten (the same ones each round) and deleted (new ones
        // each round), keys 'r…', before the run.
        const int rows = f.rewrites + f.deletes * rounds;
        std::string load = "INSERT INTO " + t + "(" + columns + ",data) SELECT convert_to('r'||g,'UTF8')";
        for (int a = 1; a <= f.alternates; ++a) load += ",convert_to('r'||g,'UTF8'),1";
        load += ",convert_to(repeat(' '," + std::to_string(f.recordBytes) + "),'UTF8') FROM generate_series(1," +
                std::to_string(rows) + ") g";
        command(load);
        command("ANALYZE " + t);
        prepared(name("i", u, w), "INSERT INTO " + t + "(" + columns + ",data) VALUES(" + values + ",$2)", 2);
        prepared(name("u", u, w), "UPDATE " + t + " SET ver=ver+1,data=$2 WHERE k0=$1", 2);
        prepared(name("d", u, w), "DELETE FROM " + t + " WHERE k0=$1", 1);
    }

    void writes(std::size_t u, std::size_t w, int round) {
        const bench::RawWrites& f = units_[u][w];
        const std::string record(static_cast<std::size_t>(f.recordBytes), 'x');
        for (int i = 0; i < f.inserts; ++i)
            execute(name("i", u, w), "n" + std::to_string(round * f.inserts + i), record);
        for (int i = 0; i < f.rewrites; ++i) execute(name("u", u, w), "r" + std::to_string(i + 1), record);
        for (int i = 0; i < f.deletes; ++i)
            execute(name("d", u, w), "r" + std::to_string(f.rewrites + round * f.deletes + i + 1), {});
    }

    void check(PGresult* r) {
        const auto status = PQresultStatus(r);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            if (!failed_) std::fprintf(stderr, "referencia: %s", PQerrorMessage(conn_));
            failed_ = true;
        }
        PQclear(r);
    }
    void command(const std::string& sql) { check(PQexec(conn_, sql.c_str())); }
    void prepared(const std::string& statement, const std::string& sql, int params) {
        check(PQprepare(conn_, statement.c_str(), sql.c_str(), params, nullptr));
    }
    void execute(const std::string& statement, const std::string& key, const std::string& record) {
        const char* values[2] = {key.data(), record.data()};
        const int lengths[2] = {static_cast<int>(key.size()), static_cast<int>(record.size())};
        const int formats[2] = {1, 1};
        check(PQexecPrepared(conn_, statement.c_str(), record.empty() ? 1 : 2, values, lengths, formats, 1));
    }

    PGconn* conn_;
    std::vector<bench::RawShapedUnit> units_;
    bool ready_ = false;
    bool failed_ = false;
};

// A line in the server's statement log (log_statement=all) around the timed
// operations, so that the statements of each can be counted there.
void markInServerLog(const std::string& text) {
    PGconn* conn = PQconnectdb(platform::data::chooseDataLocation(std::nullopt).c_str());
    PQclear(PQexec(conn, ("SELECT 'bench_server_ops: " + text + "'").c_str()));
    PQfinish(conn);
}

struct Operation {
    std::string table;  // the table held while it runs
    std::function<Done()> run;
    std::vector<bench::RawShapedUnit> raw;  // its writes, for the reference
};

// Takes the operation's table as the order screen does, runs it, lets the
// table go; `warmUp` untimed first, then one timed per iteration.
void timed(benchmark::State& state, const std::string& label, const std::function<Operation()>& next) {
    const auto once = [&](std::vector<double>* samples) {
        const Operation op = next();
        forms::common::TableHold hold(bench().data);
        if (hold.take(padded(op.table)) != forms::common::TableHold::Result::Held) return false;
        const Done done = op.run();
        hold.release();
        if (samples) samples->push_back(done.ms);
        return done.ok;
    };
    for (int i = 0; i < kWarmUp; ++i)
        if (!once(nullptr)) state.SkipWithError("una operación de calentamiento falló");
    std::vector<double> samples;
    const auto commits = platform::data::unitCommitsSoFar();
    const auto written = platform::data::unitWritesSoFar();
    bool failed = false;
    markInServerLog(label + " desde");
    for (auto _ : state) {
        if (!once(&samples)) failed = true;
        state.SetIterationTime(samples.empty() ? 0 : samples.back() / 1000.0);
    }
    markInServerLog(label + " hasta");
    if (failed) state.SkipWithError("mesa no tomada u operación no hecha");
    const double count = static_cast<double>(std::max<std::size_t>(1, samples.size()));
    state.counters["median_ms"] = median(samples);
    state.counters["p99_ms"] = bench::p99(samples);
    state.counters["commits_per_op"] = static_cast<double>(platform::data::unitCommitsSoFar() - commits) / count;
    state.counters["writes_per_op"] = static_cast<double>(platform::data::unitWritesSoFar() - written) / count;
    PgRaw raw(platform::data::chooseDataLocation(std::nullopt), next().raw, gRounds);
    const std::vector<double> rawMs = raw.run(gRounds);
    if (rawMs.empty()) {
        state.SkipWithError("la referencia de libpq no se pudo medir");
        return;
    }
    state.counters["raw_median_ms"] = median(rawMs);
    state.counters["raw_p99_ms"] = bench::p99(rawMs);
    state.counters["ratio"] = bench::p99(samples) / bench::p99(rawMs);
    state.counters["ratio_median"] = median(samples) / median(rawMs);
}

void BM_Issue30Lines_TableHeld(benchmark::State& state) {
    using bench::rawWritesOf;
    timed(state, "emision", [] {
        return Operation{orderTable(gNextOrder),
                         issue,
                         {{rawWritesOf(Consecutivos::file, 0, 1, 0), rawWritesOf(FacturasR::file, 30, 0, 0),
                           rawWritesOf(Inventarios::file, 0, 90, 0), rawWritesOf(Operaciones::file, 90, 0, 0),
                           rawWritesOf(Productos::file, 0, 30, 0), rawWritesOf(FacturasT::file, 1, 0, 0),
                           rawWritesOf(PedidosR::file, 0, 0, 30), rawWritesOf(PedidosT::file, 0, 0, 1)}}};
    });
}

void BM_KitchenSend30Lines3Printers_TableHeld(benchmark::State& state) {
    using bench::rawWritesOf;
    timed(state, "comanda", [] {
        return Operation{kitchenTable(gNextSend),
                         kitchenSend,
                         {{rawWritesOf(Consecutivos::file, 0, 3, 0), rawWritesOf(ComandasImpresion::file, 3, 0, 0)},
                          {rawWritesOf(PedidosR::file, 0, 30, 0), rawWritesOf(ComandasImpresion::file, 0, 0, 3)}}};
    });
}

void BM_Payment_TableHeld(benchmark::State& state) {
    timed(state, "pago", [] {
        return Operation{paymentTable(gNextPayment), payment, {{bench::rawWritesOf(FacturasT::file, 0, 1, 0)}}};
    });
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--rounds=", 9) == 0) gRounds = std::max(10, std::atoi(argv[i] + 9));
    if (!platform::data::isServerLocation(platform::data::chooseDataLocation(std::nullopt))) {
        std::fprintf(stderr, "bench_server_ops: OSTREL_DATA debe nombrar un servidor (postgresql://…)\n");
        return 2;
    }
    for (const auto& [name, fn] : std::vector<std::pair<const char*, void (*)(benchmark::State&)>>{
             {"BM_Issue30Lines_TableHeld", BM_Issue30Lines_TableHeld},
             {"BM_KitchenSend30Lines3Printers_TableHeld", BM_KitchenSend30Lines3Printers_TableHeld},
             {"BM_Payment_TableHeld", BM_Payment_TableHeld}})
        benchmark::RegisterBenchmark(name, fn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(gRounds);
    benchmark::Initialize(&argc, argv);
    bench::runSpecified(nullptr, bench::Caller::DataLayer);
    benchmark::Shutdown();
    return bench::exitStatus();
}
