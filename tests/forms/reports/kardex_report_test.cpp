// The kardex over hand-made products and movements: one product's four
// quantities for each kind of source record and period (a table), and the
// product walk by each order with its range, status, stock and group lines.
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "forms/common/date_box.h"
#include "forms/common/record_access.h"
#include "forms/reports/documents_report.h"
#include "forms/reports/kardex_report.h"
#include "forms/reports/waiters_share_report.h"
#include "platform/data/store.h"
#include "platform/text/fit.h"
#include "records/detalles.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/grupos.h"
#include "records/productos.h"
#include "tests/forms/reports/report_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_workdir.h"

namespace ostrel::testing::reports {
namespace {

using forms::reports::KardexRequest;
using platform::values::Decimal;
using records::Detalles;
using records::FacturasR;
using records::FacturasT;
using records::Productos;

// Small structs describe sales, movements and products, helpers turn them into record bytes, and
// the kardex built over the loaded files is read back as lines. The quantity cases compare the
// whole report for one product, so they show which column a record reaches; the walk cases reduce
// the report to its product codes and group names, so they show selection and order. A last group
// damages a data file between two builds and expects the second to throw and the report of the
// first to be gone. Files have to be loaded before the report is built.
std::string product(char status, std::string_view code, std::string_view name, std::string_view group,
                    long long stockCents) {
    records::Record<Productos> r;
    r.mutableBytes()[0] = status;
    r.setText(Productos::productCode, code);
    r.setText(Productos::productName, name);
    r.setText(Productos::groupCode, group);
    // Stock has two decimals, unlike the quantities with three: 500 is 5.00 here.
    r.move(Productos::stock, Decimal{stockCents, 2});
    return std::string(r.bytes());
}

std::string group(char status, std::string_view code, std::string_view name) {
    records::Record<records::Grupos> r;
    r.mutableBytes()[0] = status;
    r.setText(records::Grupos::groupCode, code);
    r.setText(records::Grupos::groupName, name);
    return std::string(r.bytes());
}

// A sale of the product "P1": its line status, the header's status (0: no
// header), the date and the quantity in thousandths.
struct Sale {
    char status;
    // A zero byte, not the character '0', asks for no header; a blank is a real status and does
    // write one.
    char headerStatus;
    const char* date;
    long long quantity;
};

// Kind is a two-character code. In the cases "31" adds to the entries, "32" to the exits and "33"
// to neither. The quantity is in thousandths and may be negative.
struct Movement {
    char status;
    const char* kind;
    const char* date;
    long long quantity;
};

// The number n ties the line to the header made by saleHeader() with the same n. It must be a
// single digit, since seven zeros are put before it to make eight characters.
std::string saleLine(const Sale& s, int n, bool history) {
    records::Record<FacturasR> r;
    r.mutableBytes()[0] = s.status;
    r.setCode(FacturasR::issuingDesk, "01");
    r.setCode(FacturasR::documentNumber, "0000000" + std::to_string(n));
    r.setCode(FacturasR::lineNumber, "001");
    // Just one of the two product fields is filled: the open lines are found by the first and the
    // history lines by the other.
    r.setText(history ? FacturasR::productKey4 : FacturasR::productCode, "P1");
    r.setDate(FacturasR::issueDate, s.date);
    r.move(FacturasR::quantity, Decimal{s.quantity, 3});
    return std::string(r.bytes());
}

// Desk and number must match those of saleLine(), because the header is looked up by them. Call it
// only for a sale with a header status.
std::string saleHeader(const Sale& s, int n) {
    records::Record<FacturasT> r;
    r.mutableBytes()[0] = s.headerStatus;
    r.setCode(FacturasT::issuingDesk, "01");
    r.setCode(FacturasT::documentNumber, "0000000" + std::to_string(n));
    return std::string(r.bytes());
}

std::string movement(const Movement& m, int n) {
    records::Record<Detalles> r;
    r.mutableBytes()[0] = m.status;
    // The kind takes the two bytes right after the status, one character in each.
    r.mutableBytes()[1] = m.kind[0];
    r.mutableBytes()[2] = m.kind[1];
    // The running number keeps the keys of movements with the same kind apart.
    r.setText(Detalles::key0Rest, std::to_string(n));
    r.setText(Detalles::productCode, "P1");
    r.setDate(Detalles::movementDate, m.date);
    r.move(Detalles::quantity, Decimal{m.quantity, 3});
    return std::string(r.bytes());
}

struct KardexReport : ReportFixture {
    // The request is taken by value, so the comparable dates can be filled in from the typed ones
    // without touching the caller's copy. Cases therefore set just the text, and a blank text goes
    // through the same conversion.
    std::optional<std::vector<std::string>> build(KardexRequest r) {
        r.dateFrom = forms::common::boxDate(r.dateFromText);
        r.dateTo = forms::common::boxDate(r.dateToText);
        forms::reports::buildKardexReport(station.context(), r);
        return lines("OPERACIONES");
    }
};

struct QuantityCase {
    const char* name;
    const char* from;
    const char* to;
    std::vector<Sale> open, history;
    std::vector<Movement> movements;
    // Each column is eight characters of number, one for a trailing minus and a blank before the
    // next: "    1.00-     0.00" is -1.00 followed by 0.00.
    const char* quantities;  // the four columns as printed
};

void PrintTo(const QuantityCase& c, std::ostream* os) { *os << c.name; }

class KardexQuantities : public KardexReport, public ::testing::WithParamInterface<QuantityCase> {};

// The product has no stock and one line of its own, so the four printed quantities come from the
// loaded records alone.
TEST_P(KardexQuantities, EachSourceCountsWhereItsDateAndStatusPutIt) {
    const auto& c = GetParam();
    station.load("PRODUCTOS", {product(' ', "P1", "PRODUCTO UNO", "G1", 0)});
    std::vector<std::string> openLines, openHeaders, historyLines, historyHeaders, movements;
    // One counter runs through the three sources, so an open document and a history document never
    // share a number within a case.
    int n = 0;
    for (const auto& s : c.open) {
        openLines.push_back(saleLine(s, ++n, false));
        // The number was already raised for the line, so the header takes the same n without
        // raising it again.
        if (s.headerStatus) openHeaders.push_back(saleHeader(s, n));
    }
    for (const auto& s : c.history) {
        historyLines.push_back(saleLine(s, ++n, true));
        if (s.headerStatus) historyHeaders.push_back(saleHeader(s, n));
    }
    for (const auto& m : c.movements) movements.push_back(movement(m, ++n));
    station.load("FACTURAS-R", openLines);
    station.load("FACTURAS-T", openHeaders);
    station.load("HISTORICO-R", historyLines);
    station.load("HISTORICO-T", historyHeaders);
    station.load("DETALLES", movements);
    KardexRequest r;
    r.dateFromText = c.from;
    r.dateToText = c.to;
    r.order = 1;
    const auto got = build(r);
    ASSERT_TRUE(got);
    // Both dates are fitted to ten characters, so a blank date leaves ten blanks and the line
    // keeps its layout.
    auto expected = heading("** Reporte de Kardex Lineal  **",
                            {"Desde: " + platform::text::fit(c.from, 10) + " al " + platform::text::fit(c.to, 10)},
                            {"Cod.  Nombre del Producto               ", "Inicial   Entradas   Salidas     Final  "},
                            40);
    // One line for the product and one for its quantities, then the ten blank lines that close the
    // report.
    append(expected, {pad("  P1    PRODUCTO UNO"), pad(std::string("  ") + c.quantities)});
    append(expected, blankAfter(10));
    EXPECT_EQ(*got, expected);
}

// The period runs from 10/03/2025 to 16/03/2025 unless a case says otherwise.
INSTANTIATE_TEST_SUITE_P(
    Sources, KardexQuantities,
    ::testing::Values(
        QuantityCase{"NoMovement", "10/03/2025", "16/03/2025", {}, {}, {}, "    0.00      0.00      0.00      0.00"},
        QuantityCase{"OpenDeskSaleOutsideThePeriod",
                     "10/03/2025",
                     "16/03/2025",
                     {{' ', 'C', "20250301", 2000}},
                     {},
                     {},
                     "    0.00      0.00      2.00      2.00-"},
        QuantityCase{"AnnulledLineAnnulledHeaderAndMissingHeader",
                     "10/03/2025",
                     "16/03/2025",
                     {{'A', 'C', "20250312", 5000}, {' ', 'A', "20250312", 7000}, {' ', 0, "20250312", 3000}},
                     {},
                     {},
                     "    0.00      0.00      3.00      3.00-"},
        QuantityCase{"HistoryTheDayBeforeOnTheEndDateAndAfter",
                     "10/03/2025",
                     "16/03/2025",
                     {},
                     {{' ', 'C', "20250309", 1000}, {' ', 'C', "20250316", 4000}, {' ', 'C', "20250317", 7000}},
                     {},
                     "    1.00-     0.00      4.00      5.00-"},
        QuantityCase{"HistoryOfAnAnnulledDocument",
                     "10/03/2025",
                     "16/03/2025",
                     {},
                     {{' ', 'A', "20250312", 1000}},
                     {},
                     "    0.00      0.00      0.00      0.00"},
        QuantityCase{"MovementsBeforeAndInThePeriod",
                     "10/03/2025",
                     "16/03/2025",
                     {},
                     {},
                     {{' ', "31", "20250301", 10000},
                      {' ', "32", "20250302", 1500},
                      {' ', "31", "20250311", 6000},
                      {' ', "32", "20250312", 2000},
                      {'A', "31", "20250312", 9000},
                      {' ', "33", "20250312", 9000}},
                     "    8.50      6.00      2.00     12.50"},
        QuantityCase{"AnExitOfMinusTwoCountsAsAnEntry",
                     "10/03/2025",
                     "16/03/2025",
                     {},
                     {},
                     {{' ', "32", "20250312", -2000}},
                     "    0.00      0.00      2.00-     2.00"},
        QuantityCase{"ASumBeyondFiveDigitsPrintsStars",
                     "10/03/2025",
                     "16/03/2025",
                     {},
                     {},
                     {{' ', "31", "20250311", 99999000}, {' ', "31", "20250312", 1000}},
                     "    0.00  *********     0.00  *********"},
        // End before start: the first record dated past the end still enters
        // the opening when it precedes the start; nothing after it is read.
        QuantityCase{"ReversedDates",
                     "16/03/2025",
                     "10/03/2025",
                     {{' ', 'C', "20250301", 2000}},
                     {{' ', 'C', "20250312", 1000}, {' ', 'C', "20250313", 1000}},
                     {{' ', "31", "20250311", 5000}, {' ', "31", "20250315", 5000}},
                     "    4.00      0.00      2.00      2.00"},
        QuantityCase{"BlankEndDateStopsAfterTheFirstRecord",
                     "10/03/2025",
                     "",
                     {},
                     {{' ', 'C', "20250309", 1000}, {' ', 'C', "20250312", 1000}},
                     {},
                     "    1.00-     0.00      0.00      1.00-"},
        QuantityCase{"BlankStartDatePutsEverythingInThePeriod",
                     "",
                     "16/03/2025",
                     {},
                     {{' ', 'C', "20250309", 1000}},
                     {},
                     "    0.00      0.00      1.00      1.00-"}),
    [](const auto& row) { return std::string(row.param.name); });

// Orders 1, 2 and 3 go by code, name and group, and 0 asks for none. Status 2 keeps the active
// products and 3 the deactivated ones; 0 and 1 keep both. From and to bound the code in order 1
// and the group in order 3.
struct WalkCase {
    const char* name;
    int order, status;
    bool onlyWithoutStock;
    const char* from;
    const char* to;
    std::vector<std::string> listed;  // product codes, and "#" + group name before each group
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class KardexWalk : public KardexReport, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(KardexWalk, TheOrderRangeAndFiltersChooseTheProducts) {
    // The four products differ on what is filtered: B01 is deactivated with a stock of -1.00, c01
    // has a stock of 5.00 and a lower-case code and name, and the group of D01 is on no record.
    station.load("PRODUCTOS", {product(' ', "A01", "AGUA", "BEB", 0), product('A', "B01", "BROWNIE", "POS", -100),
                               product(' ', "c01", "cafe", "BEB", 500), product(' ', "D01", "DURAZNO", "ZZZ9", 0)});
    station.load("GRUPOS", {group(' ', "BEB", "BEBIDAS"), group('A', "POS", "POSTRES")});
    KardexRequest r;
    r.order = GetParam().order;
    r.status = GetParam().status;
    r.onlyWithoutStock = GetParam().onlyWithoutStock;
    r.rangeFrom = GetParam().from;
    r.rangeTo = GetParam().to;
    // No sales or movements are loaded, so the period affects just the heading, which this test
    // does not check.
    r.dateFromText = "10/03/2025";
    r.dateToText = "16/03/2025";
    const auto got = build(r);
    ASSERT_TRUE(got);
    std::vector<std::string> listed;
    // The first 13 lines are the heading and the last ten are blank. Adding 10 to n, rather than
    // taking it from the size, avoids an unsigned wrap on a short report.
    for (std::size_t n = 13; n + 10 < got->size(); ++n) {
        const std::string& line = (*got)[n];
        // An empty line announces a group, whose name stands on the next line. For the range BEB
        // to BEB, index 13 is empty, 14 is the name, 15 and 16 are A01 with its quantities, and 17
        // and 18 are c01 with its own.
        if (line.empty()) {
            listed.push_back("#" + std::string(platform::text::trimRight(std::string_view((*got)[++n]).substr(2))));
        } else {
            listed.push_back(std::string(platform::text::trimRight(line.substr(2, 5))));
            // The quantities line has to be stepped over, or it would be taken for another
            // product.
            ++n;  // its quantities
        }
    }
    EXPECT_EQ(listed, GetParam().listed);
}

// Sorting goes by byte value, so lower case follows upper case: c01 comes after D01, and "cafe"
// after "DURAZNO". For the same reason the range B to C holds B01 but not c01. A stock of -1.00 is
// not a stock of zero, so B01 is missing from the products without stock.
INSTANTIATE_TEST_SUITE_P(Walks, KardexWalk,
                         ::testing::Values(
                             // An empty upper bound is no bound: lower-case codes are listed too.
                             WalkCase{"CodeOrder", 1, 1, false, "", "", {"A01", "B01", "D01", "c01"}},
                             WalkCase{"CodeRange", 1, 1, false, "B", "C", {"B01"}},
                             WalkCase{"NameOrder", 2, 1, false, "", "", {"A01", "B01", "D01", "c01"}},
                             WalkCase{"GroupOrderWithMissingAndDeactivatedGroups",
                                      3,
                                      1,
                                      false,
                                      "",
                                      "",
                                      {"#BEBIDAS", "A01", "c01", "#???..", "B01", "#???..", "D01"}},
                             WalkCase{"GroupRange", 3, 1, false, "BEB", "BEB", {"#BEBIDAS", "A01", "c01"}},
                             WalkCase{"OnlyActive", 1, 2, false, "", "", {"A01", "D01", "c01"}},
                             WalkCase{"OnlyDeactivated", 1, 3, false, "", "", {"B01"}},
                             WalkCase{"WithoutStockLeavesANegativeStockOut", 1, 1, true, "", "", {"A01", "D01"}},
                             WalkCase{"NoOrderIgnoresTheRange", 0, 0, false, "Z", "A", {"A01", "B01", "D01", "c01"}}),
                         [](const auto& row) { return std::string(row.param.name); });

// The only product has a stock of 5.00 and is filtered out. The file must still exist, with no
// heading and no closing blank lines.
TEST_F(KardexReport, NoProductListedLeavesAnEmptyFile) {
    station.load("PRODUCTOS", {product(' ', "A01", "AGUA", "BEB", 500)});
    KardexRequest r;
    r.order = 1;
    r.onlyWithoutStock = true;
    EXPECT_EQ(build(r), std::vector<std::string>{});
}

}  // namespace
}  // namespace ostrel::testing::reports

namespace ostrel::testing::reports {
namespace {

// A data file that cannot be read leaves no report (not even an earlier
// one), so nobody prints a report that left records out; a missing one reads
// as empty.
// A data file, the report built over it and the report's file.
struct UnreadableCase {
    const char* file;
    // The three builders take different requests, so each row wraps its own call behind one
    // signature that needs just the context.
    std::function<bool(platform::forms::Context&)> build;
    const char* report;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.file; }

// The requests are nearly bare, because the cases turn on reading the file and not on what the
// report shows. The documents report names a desk.
const UnreadableCase kUnreadable[] = {
    {"DETALLES", [](platform::forms::Context& c) { return forms::reports::buildKardexReport(c, {}); }, "OPERACIONES"},
    {"MESONEROS", [](platform::forms::Context& c) { return forms::reports::buildWaitersShareReport(c, {}); },
     "VMESONEROS"},
    {"FACTURAS-T", [](platform::forms::Context& c) { return forms::reports::buildDocumentsReport(c, {.desk = "01"}); },
     "VDOCUMENTOS"},
};

class KardexUnreadable : public KardexReport, public ::testing::WithParamInterface<UnreadableCase> {};

// Builds twice over the same station: first with the named file missing, which must succeed, then
// with text in its place, which must throw.
TEST_P(KardexUnreadable, AnUnreadableFileLeavesNoReportAMissingOneReadsEmpty) {
    // The test overwrites a file in the local work directory, which means nothing when a test
    // server is set. The skip returns from the test here.
    if (!testServer().empty()) GTEST_SKIP() << "a damaged file on this machine";
    const UnreadableCase& c = GetParam();
    // The kardex reads movements for the products it lists, so without a product it would not get
    // as far as DETALLES.
    station.load("PRODUCTOS", {product(' ', "A01", "AGUA", "BEB", 0)});
    ASSERT_TRUE(c.build(station.context()));
    // The first report must exist, or its absence at the end would prove nothing.
    ASSERT_TRUE(lines(c.report));
    // The pool is drained before the file is replaced, so that the second build does not go on
    // with a store left from the first.
    platform::data::drainStorePool();
    // Truncating also creates the file, which was missing until now. The stream is a temporary, so
    // the text is flushed and closed at the end of this statement, before the next build opens it.
    std::ofstream(station.workdir().path() / "DATA" / (std::string(c.file) + ".DAT"),
                  std::ios::binary | std::ios::trunc)
        << "no es un archivo de datos, sino texto que lo reemplaza por completo";
    // The failure has to arrive as this exception; a false result would not satisfy the test.
    EXPECT_THROW(c.build(station.context()), forms::common::ReadFailed);
    // The report written by the first build must be gone as well, not left with its old contents.
    EXPECT_FALSE(lines(c.report));
}

INSTANTIATE_TEST_SUITE_P(KardexReport, KardexUnreadable, ::testing::ValuesIn(kUnreadable), CaseNamer());

}  // namespace
}  // namespace ostrel::testing::reports
