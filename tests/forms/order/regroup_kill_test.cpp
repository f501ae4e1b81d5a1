// A regrouping killed (SIGKILL) at every write of its unit: the table's lines
// are exactly as before or exactly as a whole regrouping leaves them, never a
// folded line gone with its quantity not yet summed, nor a line twice; and
// the next regrouping (the same one again, or nothing to do) leaves the
// folded order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "forms/order/regroup.h"
#include "records/pedidos_r.h"
#include "records/record.h"
#include "tests/support/kill_points.h"

namespace {

using platform::values::Decimal;
using records::PedidosR;
using records::Record;

// Table 0012's lines by product, cycling through three products so that
// every product after the first three folds; then one line of table 00120.
constexpr const char* kProducts[] = {"CAF01", "JUG01", "REF01"};
int linesOnTable() { return ostrel::testing::longRuns() ? 30 : 7; }

std::string regroupKillLine(std::string_view table, int n, std::string_view product) {
    Record<PedidosR> r;
    r.setText(PedidosR::tableCode, table);
    r.setText(PedidosR::entryTime, "1200" + std::to_string(1000 + n).substr(1) + "0");
    r.setText(PedidosR::lineTableCode, table);
    r.setCode(PedidosR::lineNumber, std::to_string(1000 + n).substr(1));
    r.setText(PedidosR::productCode, product);
    r.setText(PedidosR::productText, product);
    r.move(PedidosR::quantity, Decimal{1000, 3});
    r.move(PedidosR::unitPrice, Decimal{250, 2});
    r.move(PedidosR::lineAmount, Decimal{250, 2});
    return std::string(r.bytes());
}

void prepareRegroup(const platform::data::DataContext& data) {
    std::vector<std::string> lines;
    for (int n = 1; n <= linesOnTable(); ++n) lines.push_back(regroupKillLine("0012", n, kProducts[(n - 1) % 3]));
    lines.push_back(regroupKillLine("00120", 1, "CAF01"));
    ostrel::testing::loadRecords(data, PedidosR::file, lines);
}

// Table 0012's lines as "number product quantity amount", in line order.
std::vector<std::string> tableLines(const platform::data::DataContext& data) {
    std::vector<std::string> shown;
    for (const std::string& bytes : ostrel::testing::allRecords(data, PedidosR::file)) {
        const records::ConstRecordRef<PedidosR> line(bytes);
        if (line.text(PedidosR::tableCode).substr(0, 5) != "0012 ") continue;
        shown.push_back(std::string(line.code(PedidosR::lineNumber)) + " " +
                        std::string(line.text(PedidosR::productCode).substr(0, 5)) + " " +
                        platform::values::toString(line.number(PedidosR::quantity)) + " " +
                        platform::values::toString(line.number(PedidosR::lineAmount)));
    }
    std::sort(shown.begin(), shown.end());
    return shown;
}

// What a whole regrouping leaves: one line a product, its count summed.
std::vector<std::string> folded() {
    std::vector<std::string> shown;
    for (int p = 0; p < 3; ++p) {
        const int count = (linesOnTable() - p + 2) / 3;
        shown.push_back("00" + std::to_string(p + 1) + " " + kProducts[p] + " " +
                        platform::values::toString(Decimal{count * 1000, 3}) + " " +
                        platform::values::toString(Decimal{count * 250, 2}));
    }
    return shown;
}

void regroupAgain(const platform::data::DataContext& data, bool) {
    EXPECT_TRUE(forms::order::regroupLines(data, "0012").empty());
    EXPECT_EQ(tableLines(data), folded());
    EXPECT_EQ(ostrel::testing::allRecords(data, PedidosR::file).size(), 4u);  // 00120's line untouched
}

TEST(KilledRegroup, LeavesTheOrderAsItWasOrWhollyFolded) {
    ostrel::testing::killAtEveryPoint({
        prepareRegroup,
        [](const platform::data::DataContext& data) { (void)forms::order::regroupLines(data, "0012"); },
        {PedidosR::file},
        // Each folded line removed, each product's first line rewritten
        // with its sum.
        (linesOnTable() - 3) + 3,
        1,
        regroupAgain,
    });
}

}  // namespace
