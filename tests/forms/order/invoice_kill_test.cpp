// The issue of a document killed (SIGKILL) at every point of its one unit of
// work: before the first write, after each write (the counter's draw, the
// document lines, the item stocks, the movements, the product stocks, the
// header, the order's removal, the table's block), after the commit and
// after the issue has returned.
// After each kill every file the issue touches is either exactly as before
// (the order whole on its table, the number not consumed) or exactly as a
// whole issue leaves it (the document complete, stock taken once, the order
// gone); then the next issue on the same data succeeds with the next number.
// OSTREL_LONG_RUNS=1: a 30-line order killed at 100 random writes.
// The same issue with one of its reads failing, at every read: the document
// is whole or not there at all, the cashier was told, and the next issue
// succeeds.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "forms/order/invoice_issue.h"
#include "tests/forms/order/issue_call.h"
#include "platform/values/clock.h"
#include "records/consecutivos.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/inventarios.h"
#include "records/operaciones.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/productos.h"
#include "tests/support/data_context.h"
#include "tests/support/kill_points.h"
#include "tests/support/read_faults.h"

namespace {

using namespace records;
using platform::values::Decimal;

constexpr int kItems = 4;
const std::vector<std::string_view> kFiles{Consecutivos::file, PedidosR::file,    PedidosT::file,
                                           FacturasR::file,    FacturasT::file,   Productos::file,
                                           Inventarios::file,  Operaciones::file, Mesas::file};

std::string code(const char* format, int n) {
    char text[24];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

std::string tableOf(int order) { return code("MESA%d", order); }

int linesPerOrder() { return ostrel::testing::longRuns() ? 30 : 3; }

// Two tables with an order each; products P1.. with a two-item recipe and a
// stock of their own, the first with 2 block hours; desk 01 next 00000041.
void prepare(const platform::data::DataContext& data) {
    const int lines = linesPerOrder();
    std::vector<std::string> orderLines, orders, products, items, tables;
    for (int order = 1; order <= 2; ++order) {
        for (int n = 1; n <= lines; ++n) {
            Record<PedidosR> r;
            r.setText(PedidosR::tableCode, tableOf(order));
            r.setText(PedidosR::entryTime, code("120000%02d", n));
            r.setText(PedidosR::lineTableCode, tableOf(order));
            r.setCode(PedidosR::lineNumber, code("%03d", n));
            r.setText(PedidosR::productCode, code("P%d", n));
            r.setText(PedidosR::productText, code("PRODUCTO %d", n));
            r.move(PedidosR::quantity, Decimal{2000, 3});
            r.move(PedidosR::unitPrice, Decimal{1250, 2});
            r.move(PedidosR::lineAmount, Decimal{2500, 2});
            orderLines.emplace_back(r.bytes());
        }
        Record<PedidosT> h;
        h.setText(PedidosT::tableCode, tableOf(order));
        h.move(PedidosT::subtotal, Decimal{2500L * lines, 2});
        h.move(PedidosT::total, Decimal{2500L * lines, 2});
        orders.emplace_back(h.bytes());
        Record<Mesas> t;
        t.setText(Mesas::tableCode, tableOf(order));
        tables.emplace_back(t.bytes());
    }
    for (int n = 1; n <= lines; ++n) {
        Record<Productos> p;
        p.setText(Productos::productCode, code("P%d", n));
        p.move(Productos::stock, Decimal{10000, 2});
        p.move(Productos::blockHours, Decimal{n == 1 ? 2 : 0, 0});
        for (int c = 1; c <= 2; ++c) {
            p.setText(Productos::recipeComponent(c), code("I%d", (n + c) % kItems));
            p.move(Productos::recipeQuantity(c), Decimal{c, 0});
        }
        products.emplace_back(p.bytes());
    }
    for (int i = 0; i < kItems; ++i) {
        Record<Inventarios> r;
        r.setText(Inventarios::itemCode, code("I%d", i));
        r.move(Inventarios::itemStock, Decimal{1000, 0});
        items.emplace_back(r.bytes());
    }
    Record<Consecutivos> counters;
    counters.setKey(0, Consecutivos::recordKey);
    counters.move(Consecutivos::documentCounter(1), Decimal{41, 0});
    using ostrel::testing::loadRecords;
    loadRecords(data, Consecutivos::file, {std::string(counters.bytes())});
    loadRecords(data, PedidosR::file, orderLines);
    loadRecords(data, PedidosT::file, orders);
    loadRecords(data, Productos::file, products);
    loadRecords(data, Inventarios::file, items);
    loadRecords(data, Mesas::file, tables);
    for (auto name : {FacturasR::file, FacturasT::file, Operaciones::file}) loadRecords(data, name, {});
}

// One issue of `order`'s table at desk 01, recipes and stock on; `told`
// counts the messages shown.
forms::order::IssueOutcome issue(const platform::data::DataContext& data, int order, int* told = nullptr) {
    return ordertest::issueAtDesk01(data, tableOf(order), true, [told](const forms::common::Words&, int) {
        if (told) ++*told;
    });
}

std::string counterOf(const platform::data::DataContext& data) {
    return ostrel::testing::allRecords(data, Consecutivos::file).at(0).substr(Consecutivos::documentCounter(1).offset, 8);
}

// The whole issue, as the kill test's reference takes it: every line, two
// movements a line, the stocks taken once, the order gone, the table blocked.
TEST(KilledIssue, AWholeIssueWritesTheDocumentTheStockAndTheOrdersRemoval) {
    if (ostrel::testing::killChild()) GTEST_SKIP();
    ostrel::testing::TempWorkdir folder;
    const auto data = ostrel::testing::dataContext(folder);
    prepare(data);
    const auto before = [&](std::string_view name) { return ostrel::testing::allRecords(data, name); };
    const auto items = before(Inventarios::file), products = before(Productos::file), tables = before(Mesas::file);
    ASSERT_TRUE(issue(data, 1).issued());
    const auto lines = static_cast<std::size_t>(linesPerOrder());
    EXPECT_EQ(counterOf(data), "00000042");
    EXPECT_EQ(before(FacturasT::file).size(), 1u);
    EXPECT_EQ(before(FacturasR::file).size(), lines);
    EXPECT_EQ(before(Operaciones::file).size(), 2 * lines);
    EXPECT_EQ(before(PedidosR::file).size(), lines);  // the other table's
    EXPECT_EQ(before(PedidosT::file).size(), 1u);
    EXPECT_NE(before(Inventarios::file), items);
    EXPECT_NE(before(Productos::file), products);
    EXPECT_NE(before(Mesas::file), tables);
}

TEST(KilledIssue, AKilledIssueLeavesTheDocumentWholeOrNothingAndTheNextIssueTakesTheNextNumber) {
    ostrel::testing::killAtEveryPoint({
        prepare,
        [](const platform::data::DataContext& data) { issue(data, 1); },
        kFiles,
        // The draw, then a line, two items, two movements, a product and the
        // order's line a line, the header, the order's header and the table.
        4 + 7 * linesPerOrder(),
        1,
        // The same order when it is still on its table, otherwise the other
        // one; either way the next number.
        [](const platform::data::DataContext& data, bool whole) {
            const auto next = issue(data, whole ? 2 : 1);
            EXPECT_TRUE(next.issued());
            EXPECT_EQ(next.documentId, whole ? "0100000042" : "0100000041");
            EXPECT_EQ(counterOf(data), whole ? "00000043" : "00000042");
        },
    });
}

TEST(FailedReadIssue, AFailedReadIssuesTheWholeDocumentOrNothingAndSaysSo) {
    if (ostrel::testing::killChild()) GTEST_SKIP();
    ostrel::testing::failAtEveryRead({
        prepare,
        [](const platform::data::DataContext& data) {
            int told = 0;
            const auto outcome = issue(data, 1, &told);
            return !outcome.issued() && told > 0;
        },
        kFiles,
        [](const platform::data::DataContext& data, bool whole) {
            const auto next = issue(data, whole ? 2 : 1);
            EXPECT_TRUE(next.issued());
            EXPECT_EQ(next.documentId, whole ? "0100000042" : "0100000041");
        },
    });
}

}  // namespace
