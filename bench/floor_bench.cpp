// The floor plan's repaint under load: 42 occupied tables of one area, with
// customers, waiters and a few unpaid documents, over 10,000 open order
// lines, repainted by the form's own timer in the headless runtime, as a
// station does at every tick. Reports the median and the slowest repaint
// beside the 20 ms target. Run by hand, never by ctest:
//
//   build/bin/bench_floor [FOLDER] [REPAINTS]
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
#include "platform/data/indexed_file.h"
#include "platform/forms/catalog.h"
#include "platform/forms/runtime.h"
#include "platform/run/recording_runner.h"
#include "platform/values/clock.h"
#include "records/ambientes.h"
#include "records/cajas.h"
#include "records/clientes.h"
#include "records/empresas.h"
#include "records/facturas_t.h"
#include "records/items/startup.h"
#include "records/mesas.h"
#include "records/mesoneros.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/record.h"
#include "records/usuarios.h"

namespace {

using bench::createEmptyFiles;
using bench::writeAll;
using platform::values::Decimal;
using namespace records;

// The tables made are coded 0001 to 0042. The order lines run to one code more, so changing this
// count moves both the tables and the spread of lines over them.
constexpr int kTables = 42;
constexpr int kOrderLines = 10000;
constexpr double kTargetMs = 20.0;

// Pads with zeros to four digits, so 7 gives "0007". Callers that need a three-digit code drop the
// first character, which holds only while the number stays below 1000.
std::string code4(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%04d", n);
    return text;
}

// Builds the rows in memory first and writes each file with a single call at the end. Orders,
// customers and documents reuse the table's number in their own codes, which is what ties them to
// their table.
void makeData(const platform::data::DataContext& data) {
    createEmptyFiles(data);
    Record<Ambientes> area;
    area.setText(Ambientes::areaCode, "1");
    area.setText(Ambientes::areaName, "SALON");
    area.setDigit(Ambientes::authorizationSwitch, 0);
    writeAll(data, Ambientes::file, {std::string(area.bytes())});

    std::vector<std::string> tables, orders, lines, waiters, customers, documents;
    for (int t = 1; t <= kTables; ++t) {
        Record<Mesas> table;
        table.setText(Mesas::tableCode, code4(t));
        table.setText(Mesas::tableName, "MESA " + std::to_string(t));
        table.setText(Mesas::areaCode, "1");
        table.setDigit(Mesas::blockFlag, 0);
        tables.emplace_back(table.bytes());

        Record<PedidosT> order;
        order.setText(PedidosT::tableCode, code4(t));
        // The remainder keeps the waiter between 1 and 9, the same codes the waiter loop below
        // creates. Table 42 gives 42 % 9 + 1 = 7, stored as "007".
        order.setCode(PedidosT::waiterCode, code4(t % 9 + 1).substr(1));
        order.move(PedidosT::total, Decimal{1000 + t, 2});
        order.setText(PedidosT::customerCode, "V" + code4(t));
        // Every third table has the flag set, 14 of the 42, so one repaint meets both values.
        order.setText(PedidosT::preBillFlag, t % 3 == 0 ? "S" : "N");
        orders.emplace_back(order.bytes());

        Record<Clientes> customer;
        customer.setText(Clientes::customerCode, "V" + code4(t));
        customer.setText(Clientes::customerName, "CLIENTE NUMERO " + std::to_string(t));
        customers.emplace_back(customer.bytes());

        // Tables 7, 14, 21, 28, 35 and 42 get a document, six in all. Its number is eight digits,
        // "00000007" for table 7, and its date equals the system date set in logIn.
        if (t % 7 == 0) {
            Record<FacturasT> document;
            document.setCode(FacturasT::issuingDesk, "01");
            document.setCode(FacturasT::documentNumber, "0000" + code4(t));
            document.setText(FacturasT::tableCode, code4(t));
            document.setDate(FacturasT::documentDate, "20261214");
            documents.emplace_back(document.bytes());
        }
    }
    // The lines of the tables, plus a last table's lines the scans must pass by.
    for (int i = 0; i < kOrderLines; ++i) {
        Record<PedidosR> line;
        // Deals the lines out in turn over 43 codes, so the lines of one table are scattered
        // through the list instead of lying together. Tables 1 to 24 get 233 lines each and the
        // rest 232, including code 0043, which has no table record.
        const int t = i % (kTables + 1) + 1;
        char time[12];
        // The loop index stands in for the time, "00000000" to "00009999", so no two lines share
        // an entry time.
        std::snprintf(time, sizeof time, "%08d", i);
        line.setText(PedidosR::tableCode, code4(t));
        line.setText(PedidosR::entryTime, time);
        line.setText(PedidosR::lineTableCode, code4(t));
        // True for one line only, i = 4: the next line of table 5 is i = 47, already past the
        // first round of 43.
        line.setText(PedidosR::productText, t == 5 && i < kTables + 1 ? "HORA ENTRADA 14:00" : "PARRILLA MIXTA");
        lines.emplace_back(line.bytes());
    }
    for (int w = 1; w <= 9; ++w) {
        Record<Mesoneros> waiter;
        waiter.setCode(Mesoneros::waiterCode, code4(w).substr(1));
        waiter.setText(Mesoneros::waiterName, "MESONERO " + std::to_string(w));
        waiters.emplace_back(waiter.bytes());
    }
    writeAll(data, Mesas::file, tables);
    writeAll(data, PedidosT::file, orders);
    writeAll(data, PedidosR::file, lines);
    writeAll(data, Clientes::file, customers);
    writeAll(data, Mesoneros::file, waiters);
    writeAll(data, FacturasT::file, documents);
}

// Fills the registry items with the company, user, desk and date of a logged-in station. Call it
// before the form is run. Both table-button switches are on, so customers and waiters belong to
// the measured load.
void logIn(platform::items::Registry& items) {
    Record<Empresas> company;
    company.move(Empresas::floorRefreshPeriod, Decimal{30, 0});
    company.setDigit(Empresas::waiterOnTableButtons, 1);
    company.setDigit(Empresas::customerOnTableButtons, 1);
    items.bind(items::kRegEmpPar).set(company.bytes());
    Record<Usuarios> user;
    user.setCode(Usuarios::defaultDesk, "01");
    // Matches none of the table codes made above, which start at 0001.
    user.setText(Usuarios::ownTable, "0000");
    items.bind(items::kRegUsrPar).set(user.bytes());
    Record<Cajas> desk;
    desk.setCode(Cajas::deskCode, "01");
    desk.setDigit(Cajas::floorColours, 1);
    items.bind(items::kReg07Par).set(desk.bytes());
    items.bind(items::kFechaSistema).set("20261214");
}

// Ticks the floor plan's timer `repaints` times, timing each, then stops the run.
class Repaints final : public platform::forms::InputSource {
public:
    explicit Repaints(int repaints) : repaints_(repaints) {}
    // All the repaints happen inside one call, and returning false then ends the run, so the form
    // gets no other input between ticks.
    bool waitForInput(platform::forms::Runtime& runtime) override {
        auto& timer = runtime.topmost()->control("Timer");
        for (int i = 0; i < repaints_; ++i) {
            const auto start = std::chrono::steady_clock::now();
            const std::string heldBack = runtime.tick(timer);
            const auto end = std::chrono::steady_clock::now();
            // A non-empty text means the tick was held back. Its time is not recorded, since it
            // would count as a very fast repaint; the times taken before it are kept.
            if (!heldBack.empty()) {
                std::fprintf(stderr, "tick refused: %s\n", heldBack.c_str());
                break;
            }
            times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
        return false;
    }
    // Milliseconds in the order of the ticks, until main sorts them in place after the run.
    std::vector<double> times;

private:
    int repaints_;
};

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : std::filesystem::temp_directory_path() / "bench_floor";
    const int repaints = argc > 2 ? std::stoi(argv[2]) : 200;
    // Deletes the folder with everything in it, so that rows of an earlier run cannot add to the
    // load. A folder given as argument must hold nothing worth keeping.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);

    auto paths = platform::data::StationPaths::make(folder, "BENCH");
    platform::run::RecordingRunner runner(paths);
    platform::values::FixedClock clock("20261214", "12000000");
    app::StationServices services(paths, runner, clock);
    // The data files and the registry items must both be filled before runtime.run opens the form
    // below.
    makeData(services.data());
    logIn(services.items());

    const auto& catalog = formdefs::systemCatalog();
    platform::forms::ProgramRegistry programs;
    forms::registerAllPrograms(programs);
    platform::forms::Runtime runtime(services.context(), catalog, programs);

    Repaints input(repaints);
    runtime.run(input, "frmEscogerMesa");
    // No times are left when the first tick was refused or the count given was zero or less. The
    // median and back() below need at least one element.
    if (input.times.empty()) return 1;

    std::sort(input.times.begin(), input.times.end());
    // With an even count this takes the upper of the two middle values: for 200 repaints, index
    // 100, the 101st fastest.
    const double median = input.times[input.times.size() / 2];
    const double slowest = input.times.back();
    std::printf("repaint of %d tables over %d order lines, %zu repaints: median %.2f ms, slowest %.2f ms (target %.0f "
                "ms): %s\n",
                kTables, kOrderLines, input.times.size(), median, slowest, kTargetMs,
                median <= kTargetMs ? "met" : "NOT MET");
    // Only the median decides the exit status; a single slow repaint shows in the printed line but
    // does not fail the run.
    return median <= kTargetMs ? 0 : 1;
}
