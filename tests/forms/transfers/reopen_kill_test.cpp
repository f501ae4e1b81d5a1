// The reopen of an invoiced table killed (SIGKILL) at every point of its
// unit: either the document stands issued and the table has no order, or
// the document is annulled with its lines back on the table, its product
// stock and its movements given back once; then a second reopen is refused
// (or, when nothing was written, goes through).
// The same reopen with one of its reads failing, at every read: the document
// is annulled with its order back or stands issued, the cashier was told
// when it did not reopen, and the next reopen behaves as after a kill. A
// reopen whose commit cannot be made sure on disk claims neither outcome
// (and prints no credit note).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "forms/transfers/table_reopen.h"
#include "platform/values/clock.h"
#include "platform/values/decimal.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/inventarios.h"
#include "records/operaciones.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/productos.h"
#include "records/record.h"
#include "tests/forms/transfers/unsure_commit.h"
#include "tests/support/kill_points.h"
#include "tests/support/read_faults.h"

namespace {

using namespace records;
using platform::values::Decimal;

constexpr const char* kDocument = "0100000041";
constexpr const char* kTable = "MESA1";

int lines() { return ostrel::testing::longRuns() ? 15 : 3; }

std::string code(const char* format, int n) {
    char text[24];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// Document 01-00000041 of table MESA1, unpaid: its lines of products P1..,
// two movements a line, the stocks they took.
void prepare(const platform::data::DataContext& data) {
    std::vector<std::string> docLines, movements, products, items;
    for (int n = 1; n <= lines(); ++n) {
        Record<FacturasR> r;
        r.setText(FacturasR::status, " ");
        r.setCode(FacturasR::issuingDesk, "01");
        r.setCode(FacturasR::documentNumber, "00000041");
        r.move(FacturasR::lineNumber, Decimal{n, 0});
        r.setText(FacturasR::tableCode, kTable);
        r.move(FacturasR::tableLineNumber, Decimal{n, 0});
        r.setText(FacturasR::productCode, code("P%d", n));
        r.move(FacturasR::quantity, Decimal{2000, 3});
        r.move(FacturasR::unitPrice, Decimal{1250, 2});
        r.move(FacturasR::lineAmount, Decimal{2500, 2});
        r.setText(FacturasR::entryTime, code("120000%02d", n));
        docLines.emplace_back(r.bytes());
        Record<Productos> p;
        p.setText(Productos::productCode, code("P%d", n));
        p.move(Productos::stock, Decimal{9800, 2});
        products.emplace_back(p.bytes());
        for (int c = 1; c <= 2; ++c) {
            Record<Operaciones> m;
            m.setText(Operaciones::status, " ");
            m.setText(Operaciones::documentId, kDocument);
            m.setCode(Operaciones::movementNumber, code("%03d", 2 * (n - 1) + c));
            m.setText(Operaciones::itemCode, code("I%d", (n + c) % 4));
            m.move(Operaciones::quantity, Decimal{2 * c, 0});
            movements.emplace_back(m.bytes());
        }
    }
    for (int i = 0; i < 4; ++i) {
        Record<Inventarios> r;
        r.setText(Inventarios::itemCode, code("I%d", i));
        r.move(Inventarios::itemStock, Decimal{900, 0});
        items.emplace_back(r.bytes());
    }
    Record<FacturasT> header;
    header.setText(FacturasT::status, " ");
    header.setCode(FacturasT::issuingDesk, "01");
    header.setCode(FacturasT::documentNumber, "00000041");
    header.setText(FacturasT::dateAndId, std::string("20261214") + kDocument);
    header.setText(FacturasT::tableCode, kTable);
    using ostrel::testing::loadRecords;
    loadRecords(data, FacturasT::file, {std::string(header.bytes())});
    loadRecords(data, FacturasR::file, docLines);
    loadRecords(data, Operaciones::file, movements);
    loadRecords(data, Productos::file, products);
    loadRecords(data, Inventarios::file, items);
    loadRecords(data, PedidosR::file, {});
    loadRecords(data, PedidosT::file, {});
}

forms::transfers::ReopenResult reopen(const platform::data::DataContext& data) {
    platform::values::FixedClock clock("20261214", "13000000");
    return forms::transfers::reopenDocument(data, clock, kDocument, kTable, {true, true});
}

const std::vector<std::string_view> kFiles{FacturasT::file,   PedidosR::file,    PedidosT::file,
                                           Productos::file,   Inventarios::file, Operaciones::file};

// A second reopen: refused once the first took, otherwise the reopen itself.
void nextReopen(const platform::data::DataContext& data, bool whole) {
    EXPECT_EQ(reopen(data).annulled, !whole);
    EXPECT_EQ(ostrel::testing::allRecords(data, PedidosR::file).size(), static_cast<std::size_t>(lines()));
}

TEST(KilledReopen, AKilledReopenAnnulsTheDocumentWithItsOrderBackOrLeavesItIssued) {
    ostrel::testing::killAtEveryPoint({
        prepare,
        [](const platform::data::DataContext& data) { reopen(data); },
        kFiles,
        // A line and its product's stock a line, the annulment, the order's
        // header, and each movement marked with its item's stock.
        2 * lines() + 2 + 2 * 2 * lines(),
        1,
        nextReopen,
    });
}

TEST(FailedReadReopen, AFailedReadReopensWholeOrLeavesTheDocumentIssuedAndSaysSo) {
    if (ostrel::testing::killChild()) GTEST_SKIP();
    ostrel::testing::failAtEveryRead({
        prepare,
        [](const platform::data::DataContext& data) {
            const auto result = reopen(data);
            return !result.annulled && !result.messages.empty();
        },
        kFiles,
        nextReopen,
    });
}

TEST(UnsureReopen, AReopenWhoseCommitIsUnsureClaimsNothing) {
    if (ostrel::testing::killChild()) GTEST_SKIP();
    transferstest::expectNothingClaimedWhenUnsure(prepare, [](const platform::data::DataContext& data) {
        const auto result = reopen(data);
        return result.annulled || !result.messages.empty();
    });
}

}  // namespace
