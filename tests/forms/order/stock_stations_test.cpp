// Two stations on one folder changing the stock of the same products at the
// same moment: station A issues a table's order (HAMB01, whose recipe takes
// PAN and CARNE, and REF01) while station B voids, or reopens, a document of
// the same products. Each holds the stock records it will change before its
// unit, in key order, so neither waits for the other inside its unit: each
// station's wait stays within the other's unit, and the stock, documents and
// movements end as the two operations run one after the other leave them.
// A stock record another station holds stops the issue before its unit:
// nothing of it on file, nothing printed, told once.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <latch>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "forms/documents/document_void.h"
#include "forms/order/invoice_issue.h"
#include "forms/transfers/table_reopen.h"
#include "platform/log/log.h"
#include "platform/values/clock.h"
#include "records/cajas.h"
#include "records/consecutivos.h"
#include "records/empresas.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/inventarios.h"
#include "records/mesas.h"
#include "records/operaciones.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/productos.h"
#include "records/usuarios.h"
#include "tests/forms/order/invoice_fixture.h"
#include "tests/forms/order/issue_call.h"
#include "tests/forms/order/product_entry_fixture.h"
#include "tests/support/data_context.h"
#include "tests/support/kill_points.h"
#include "tests/support/temp_workdir.h"
#include "tests/support/two_stations.h"

namespace {

using namespace records;
using platform::values::Decimal;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 8;

std::string stockTable(int n) { return (n < 10 ? "T0" : "T") + std::to_string(n); }

std::string stockLine(int table, int number, std::string_view product, const char* quantity) {
    const std::string code = stockTable(table);
    const std::string digits = "00" + std::to_string(number);
    const std::string time = "1200000" + std::to_string(number);
    return invoicetest::orderLine(code, {digits, time, product, quantity, "10.00"});
}

// Tables T01 to T08 with an order each (HAMB01 and REF01); HAMB01 takes
// 250 of PAN and 100 of CARNE a unit. Desk 01 next 00000041.
void prepareStock(const platform::data::DataContext& data) {
    std::vector<std::string> lines, headers, tables;
    for (int t = 1; t <= 2 * kRounds; ++t) {
        lines.push_back(stockLine(t, 1, "HAMB01", "40.000"));
        lines.push_back(stockLine(t, 2, "REF01", "3.000"));
        headers.push_back(invoicetest::header(stockTable(t), "430.00"));
        Record<Mesas> table;
        table.setText(Mesas::tableCode, stockTable(t));
        tables.emplace_back(table.bytes());
    }
    Record<Consecutivos> counters;
    counters.setKey(0, Consecutivos::recordKey);
    counters.move(Consecutivos::documentCounter(1), Decimal{41, 0});
    using ostrel::testing::loadRecords;
    loadRecords(data, Consecutivos::file, {std::string(counters.bytes())});
    loadRecords(data, PedidosR::file, lines);
    loadRecords(data, PedidosT::file, headers);
    loadRecords(data, Mesas::file, tables);
    loadRecords(data, Productos::file,
                {invoicetest::product("HAMB01", "HAMBURGUESA", "5000.00", {{"PAN", 250}, {"CARNE", 100}}),
                 invoicetest::product("REF01", "REFRESCO", "2000.00")});
    loadRecords(data, Inventarios::file,
                {invoicetest::stockItem("PAN", "PAN DE HAMBURGUESA", 1000000),
                 invoicetest::stockItem("CARNE", "CARNE MOLIDA", 1000000)});
    for (auto name : {FacturasR::file, FacturasT::file, Operaciones::file}) loadRecords(data, name, {});
}

forms::order::IssueOutcome issueTable(const platform::data::DataContext& data, int table) {
    return ordertest::issueAtDesk01(data, stockTable(table), false, [](const forms::common::Words& words, int) {
        ADD_FAILURE() << "mensaje: " << words.text;
    });
}

// Station B's operations on document `id`, issued from table `table`.
enum class Other { Void, Reopen };

std::string_view nameOf(Other other) { return other == Other::Void ? "Void" : "Reopen"; }
void PrintTo(Other other, std::ostream* out) { *out << nameOf(other); }

void otherOperation(Other other, const platform::data::DataContext& data, const std::string& id, int table) {
    if (other == Other::Void) {
        const auto out = forms::documents::voidDocument(data, {FacturasT::file, FacturasR::file, false}, id,
                                                        {.movements = true, .productStock = true});
        EXPECT_EQ(out.result, forms::documents::VoidResult::Voided) << id;
        EXPECT_TRUE(out.reversal.failures.empty()) << id;
        return;
    }
    platform::values::FixedClock clock("20261214", "12300000");
    const auto out =
        forms::transfers::reopenDocument(data, clock, id, stockTable(table), {.productStock = true, .inventory = true});
    EXPECT_TRUE(out.annulled) << id;
    for (const std::string& message : out.messages) ADD_FAILURE() << id << ": " << message;
}

// One folder: the orders of tables T05..T08 issued first (documents for B),
// then each round's pair of operations, at once or one after the other.
struct Folder {
    ostrel::testing::TempWorkdir dir;
    platform::data::DataContext a = ostrel::testing::dataContext(dir.path(), "ESTACIONA");
    platform::data::DataContext b = ostrel::testing::dataContext(dir.path(), "ESTACIONB");
    std::vector<std::string> documents;  // B's, one a round

    Folder() {
        // Each folder names its own database on the test server: a second
        // folder names another in the environment.
        a.location = b.location = dir.dataLocation();
        prepareStock(a);
        for (int r = 0; r < kRounds; ++r) {
            const auto out = issueTable(a, kRounds + 1 + r);
            EXPECT_TRUE(out.issued());
            documents.push_back(out.documentId);
        }
    }

    std::vector<std::string> books() const {
        std::vector<std::string> all;
        for (auto name : {Productos::file, Inventarios::file, FacturasT::file, Operaciones::file, PedidosR::file})
            for (std::string& r : ostrel::testing::allRecords(a, name)) all.push_back(std::move(r));
        return all;
    }
};

struct Durations {
    Clock::duration a{}, b{};
};

Clock::duration timed(const std::function<void()>& run) {
    const auto start = Clock::now();
    run();
    return Clock::now() - start;
}

class StockStations : public ::testing::TestWithParam<Other> {};

// Many rounds: each station's time within its own operation and the other
// station's operation beside it (generous bounds over its own time alone,
// taken in the same round so that both meet the same load on the machine),
// never a lock wait run out (that operation would stop); the books as the
// two run one after the other leave them.
TEST_P(StockStations, IssueBesideAnotherStockChangeNeitherStallsNorSkipsStock) {
    const Other other = GetParam();
    Folder together, apart;
    std::vector<Durations> alone, side;
    for (int r = 0; r < kRounds; ++r) {
        Durations own;
        own.a = timed([&] { EXPECT_TRUE(issueTable(apart.a, r + 1).issued()); });
        own.b = timed([&] { otherOperation(other, apart.b, apart.documents[r], kRounds + 1 + r); });
        alone.push_back(own);
        Durations d;
        std::latch start(2);
        std::thread stationB([&] {
            start.arrive_and_wait();
            d.b = timed([&] { otherOperation(other, together.b, together.documents[r], kRounds + 1 + r); });
        });
        start.arrive_and_wait();
        d.a = timed([&] { EXPECT_TRUE(issueTable(together.a, r + 1).issued()); });
        stationB.join();
        side.push_back(d);
    }
    EXPECT_EQ(together.books(), apart.books());

    const auto longest = [](const std::vector<Durations>& all, Clock::duration Durations::*which) {
        Clock::duration most{};
        for (const Durations& d : all) most = std::max(most, d.*which);
        return most;
    };
    const auto aAlone = longest(alone, &Durations::a);
    const auto bAlone = longest(alone, &Durations::b);
    // Its own work three times over, and at most the other's operation
    // beside it waited out.
    const auto own = 3 * (aAlone + bAlone) + std::chrono::milliseconds(300);
    const auto ms = [](Clock::duration d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); };
    for (const Durations& d : side) {
        EXPECT_LT(d.a, own + d.b) << "A " << ms(d.a) << " ms, B " << ms(d.b) << " ms; alone A " << ms(aAlone)
                                  << ", B " << ms(bAlone);
        EXPECT_LT(d.b, own + d.a) << "B " << ms(d.b) << " ms, A " << ms(d.a) << " ms; alone A " << ms(aAlone)
                                  << ", B " << ms(bAlone);
    }
}

INSTANTIATE_TEST_SUITE_P(Others, StockStations, ::testing::Values(Other::Void, Other::Reopen),
                         [](const ::testing::TestParamInfo<Other>& param) { return std::string(nameOf(param.param)); });

// The order screen's line entry changes no stock and holds none: station A
// adds HAMB01 to table 0012 while station B issues the orders of HAMB01 on
// tables T01..T04. Neither waits out the other, and the books end as the two
// run one after the other leave them.
struct EntryRun {
    std::vector<std::string> books;
    Clock::duration entry{}, issues{};
};

EntryRun entryBesideIssues(bool together) {
    producttest::ProductStation station;
    station.load(Productos::file, {producttest::product("HAMB01", "HAMBURGUESA", "10.00", [](auto& p) {
                     p.setText(Productos::recipeComponent(1), "PAN");
                     p.move(Productos::recipeQuantity(1), Decimal{250, 0});
                 })});
    station.load(Inventarios::file, {invoicetest::stockItem("PAN", "PAN DE HAMBURGUESA", 1000000)});
    std::vector<std::string> lines, headers;
    for (int t = 1; t <= kRounds; ++t) {
        lines.push_back(stockLine(t, 1, "HAMB01", "40.000"));
        headers.push_back(invoicetest::header(stockTable(t), "400.00"));
    }
    station.load(PedidosR::file, lines);
    station.load(PedidosT::file, headers);
    Record<Consecutivos> counters(ordertest::countersRecord());
    counters.move(Consecutivos::documentCounter(1), Decimal{41, 0});
    station.load(Consecutivos::file, {std::string(counters.bytes())});
    for (auto name : {FacturasR::file, FacturasT::file, Operaciones::file}) station.load(name, {});
    platform::data::DataContext b = ostrel::testing::dataContext(station.workdir().path(), "ESTACIONB");
    b.location = station.workdir().dataLocation();

    std::string script;
    for (int r = 0; r < kRounds; ++r) script += "type txtProducto HAMB01\nkey Enter\nexpect-text txtProducto \"\"\n";
    EntryRun out;
    const auto issues = [&] {
        out.issues = timed([&] {
            for (int t = 1; t <= kRounds; ++t) EXPECT_TRUE(issueTable(b, t).issued()) << stockTable(t);
        });
    };
    ostrel::testing::StationRun run;
    if (together) {
        std::latch start(2);
        std::thread stationB([&] {
            start.arrive_and_wait();
            issues();
        });
        start.arrive_and_wait();
        out.entry = timed([&] { run = station.order(script); });
        stationB.join();
    } else {
        out.entry = timed([&] { run = station.order(script); });
        issues();
    }
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_TRUE(ostrel::testing::boxesShown(run).empty()) << run.transcript;
    EXPECT_EQ(station.lines().size(), static_cast<std::size_t>(kRounds));
    for (auto name : {Productos::file, Inventarios::file, FacturasT::file, Operaciones::file, PedidosR::file})
        for (std::string& r : ostrel::testing::allRecords(station.data(), name)) out.books.push_back(std::move(r));
    return out;
}

TEST(StockBesideLineEntry, AnIssueBesideTheLineEntryNeitherStallsNorChangesWhatEitherDoes) {
    const EntryRun apart = entryBesideIssues(false);
    const EntryRun together = entryBesideIssues(true);
    EXPECT_EQ(together.books, apart.books);
    const auto bound = 3 * (apart.entry + apart.issues) + std::chrono::milliseconds(300);
    EXPECT_LT(together.entry, bound);
    EXPECT_LT(together.issues, bound);
}

// Another station (another process, or another station of this one) holds
// HAMB01's stock record past the wait: the issue stops before its unit,
// told once, with nothing of it on file (no document, no number consumed,
// no stock taken, the order whole on its table) and nothing printed.
class StockHeldElsewhere : public ostrel::testing::TwoStations<invoicetest::InvoiceStation> {};

TEST_P(StockHeldElsewhere, StopsTheIssueBeforeAnythingIsWritten) {
    invoicetest::InvoiceStation& station = stationA;
    station.settle();
    const auto files = [&] {
        std::vector<std::vector<std::string>> all;
        for (auto name : {PedidosR::file, PedidosT::file, FacturasT::file, FacturasR::file, Inventarios::file,
                          Productos::file, Consecutivos::file, Operaciones::file})
            all.push_back(station.all(name));
        return all;
    };
    const auto before = files();
    ASSERT_EQ(stationB().lock(Productos::file, "HAMB01"), "00");
    const auto run = station.invoice("click btnFacturar\n"
                                     "expect-message Problemas al leer PRODUCTOS: registro HAMB01 bloqueado por otra estación (99)!\n"
                                     "answer ok\nexpect-form frmPedidos\nclick BtnMesas\n");
    stationB().release();
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(ostrel::testing::boxesShown(run).size(), 1u) << run.transcript;
    EXPECT_EQ(run.transcript.find("FRMIMPRIMIRDOCUMENTO"), std::string::npos) << run.transcript;
    EXPECT_TRUE(files() == before);
}

INSTANTIATE_TEST_SUITE_P(Stations, StockHeldElsewhere, ostrel::testing::bothProcesses(),
                         ostrel::testing::processName);

}  // namespace
