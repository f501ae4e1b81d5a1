// The one-pass report against the plain per-product walk on a generated
// fixture (seeded, the same every run): a few hundred documents of three
// desks and every status, open and in history over several dates and
// closings, products of upper- and lower-case groups, some deactivated,
// and open orders. Every origin and every order, with and without bounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "forms/reports/product_sales_report.h"
#include "tests/forms/product_sales/reference_walk.h"
#include "tests/forms/product_sales/sales_fixture.h"
#include "tests/support/station_fixture.h"

namespace {

using namespace ostrel::testing::product_sales;
using forms::reports::ProductOrder;
using forms::reports::SalesOrigin;
using ostrel::testing::StationFixture;

// `from` and `to` are read according to the order: product codes such as P105, names such as PLATO
// 3, or groups such as BEB. Empty ones leave the list unbounded, and desk 00 stands for every
// desk.
struct Case {
    const char* name;
    SalesOrigin origin;
    ProductOrder order;
    const char* desk;
    const char* from;
    const char* to;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The list must not be empty, because size() - 1 would wrap round to a huge index. A value listed
// twice is drawn twice as often.
std::string pick(std::mt19937& random, const std::vector<std::string>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

// Every draw advances the same generator, so adding or moving one changes all the data after it.
// The standard fixes the engine's numbers but not the distribution's, so another library may
// produce other data; the test still holds, as both writers read the same files.
void generate(StationFixture& station) {
    std::mt19937 random(20261214);
    auto number = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // NOPE is not loaded into GRUPOS, so some products name a group that does not exist.
    const std::vector<std::string> groups = {"BEB", "COM", "POS", "aaa", "zzz", "NOPE"};
    station.load("GRUPOS", {group("BEB", "BEBIDAS"), group("COM", "COMIDAS"), group("POS", "POSTRES", true),
                            group("aaa", "antojos"), group("zzz", "zumos")});
    std::vector<std::string> products, codes;
    for (int i = 0; i < 40; ++i) {
        // The codes are z100, P101 to P106, z107 and so on: unique, but not loaded in key order,
        // with lower-case ones among them.
        const std::string code = (i % 7 == 0 ? "z" : "P") + std::to_string(100 + i);
        codes.push_back(code);
        // Names take one of 90 numbers and may repeat, so the name order also has to settle equal
        // names. Some start with a letter outside ASCII.
        products.push_back(product({.code = code,
                                    .name = (i % 5 == 0 ? "ñame " : "PLATO ") + std::to_string(number(10, 99)),
                                    .group = pick(random, groups),
                                    .status = number(0, 9) == 0 ? 'A' : ' ',
                                    .weighed = number(0, 9) == 0,
                                    .plate = number(0, 4) == 0}));
    }
    // Added after the products are built, so that lines can refer to a product PRODUCTOS lacks.
    codes.push_back("NOEXISTE");
    station.load("PRODUCTOS", products);
    const std::vector<std::string> statuses = {" ", "C", "C", "P", "A"};
    std::vector<std::string> open, openLines, history, historyLines;
    for (int d = 1; d <= 300; ++d) {
        const std::string desk = "0" + std::to_string(number(1, 3));
        // Two digits of desk and eight of number: document 7 of desk 02 is 0200000007.
        const std::string id = desk + std::string(8 - std::to_string(d).size(), '0') + std::to_string(d);
        // The values reach past both ends of the ranges the test asks for: days 1 to 5 against 2
        // to 4, closings 120 to 135 against 123 to 131. Minutes are 00 or 59, so that some
        // documents fall within the closing minute 18:59.
        Header h{.id = id,
                 .status = pick(random, statuses)[0],
                 .date = "2026120" + std::to_string(number(1, 5)),
                 .time = std::to_string(10 + number(0, 13)) + (number(0, 1) ? "59" : "00") +
                         std::to_string(10 + number(0, 49)) + "00",
                 .closing = "000001" + std::to_string(20 + number(0, 15))};
        // Every third document stays open, 100 of them, and the other 200 go to the history; their
        // lines follow the same choice below.
        const bool inHistory = d % 3 != 0;
        (inHistory ? history : open).push_back(header(h));
        // The count is drawn once, when the loop starts, and may be 0, which leaves a document
        // without lines.
        for (int l = 1, n = number(0, 5); l <= n; ++l) {
            const std::string quantity = std::to_string(number(0, 4)) + "." + std::to_string(number(100, 999));
            const std::string amount = std::to_string(number(0, 200)) + "." + std::to_string(number(10, 99));
            (inHistory ? historyLines : openLines)
                .push_back(line(id, l, pick(random, codes), quantity, amount, number(0, 1) ? "16" : "8"));
        }
    }
    station.load("FACTURAS-T", open);
    station.load("FACTURAS-R", openLines);
    station.load("HISTORICO-T", history);
    station.load("HISTORICO-R", historyLines);
    std::vector<std::string> orders, orderLines;
    // Tables run from MESA11 to MESA22; t = 5 and t = 10 make MESA15 and MESA20 annulled.
    for (int t = 1; t <= 12; ++t) {
        const std::string table = "MESA" + std::to_string(10 + t);
        orders.push_back(order(table, t % 5 == 0 ? 'A' : ' '));
        for (int l = 1, n = number(0, 4); l <= n; ++l)
            orderLines.push_back(orderLine(table, std::to_string(10 + l) + "000000", pick(random, codes),
                                           (number(0, 5) == 0 ? "-" : "") + std::to_string(number(1, 3)),
                                           std::to_string(number(1, 50)) + ".25"));
    }
    // This line's table has no record in PEDIDOS-T, so both writers must treat an orphan line
    // alike.
    orderLines.push_back(orderLine("SINCABECERA", "10000000", codes[1], "7", "7.00"));
    station.load("PEDIDOS-T", orders);
    station.load("PEDIDOS-R", orderLines);
    // The desks differ in decimals, open orders and plates, so the desk a case names also changes
    // what is printed.
    station.load("CAJAS", {desk({.code = "01", .decimals = 1, .openOrders = 1, .plates = 1}),
                           desk({.code = "02", .decimals = 0, .openOrders = 1, .plates = 0}),
                           desk({.code = "03", .decimals = 1, .openOrders = 0, .plates = 1})});
}

class Identity : public ::testing::TestWithParam<Case> {};

// Binary mode keeps CR LF as written. A file that cannot be opened gives an empty string, not an
// error.
std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_P(Identity, OnePassWritesWhatThePerProductWalkWrites) {
    const Case& c = GetParam();
    StationFixture station(StationFixture::Options{.demo = false});
    generate(station);
    forms::reports::ProductSalesSettings settings{
        .codeLine = true, .hideAmounts = false, .stationDesk = *station.find("CAJAS", "02")};
    // Every range is filled in whatever the case's origin. The desk's code is placed after 100
    // characters of entry text, here blanks.
    forms::reports::ProductSalesDialog dialog{.order = c.order,
                                              .origin = c.origin,
                                              .from = c.from,
                                              .to = c.to,
                                              .dateFrom = "02/12/2026",
                                              .dateTo = "04/12/2026",
                                              .closingFrom = "123",
                                              .closingTo = "131",
                                              .deskEntry = std::string(100, ' ') + c.desk,
                                              .hourFrom = "1530",
                                              .hourTo = "1859"};
    const auto request = forms::reports::dialogRequest(dialog, kHeading);
    const auto path = station.workdir().path() / "REPORTES" / "VPRODUCTOS.TXT";
    {
        // Both writers use the same path. The block ends the first ReportFile before the second is
        // made, and the reference is read into memory in between, before it is overwritten.
        forms::common::ReportFile file(station.paths(), "VPRODUCTOS");
        ASSERT_TRUE(writeReferenceWalk(station.data(), request, settings, file));
    }
    const std::string reference = read(path);
    forms::common::ReportFile file(station.paths(), "VPRODUCTOS");
    ASSERT_TRUE(forms::reports::writeProductSales(station.data(), request, settings, file));
    // The second ReportFile is still in scope here, so writeProductSales must have finished the
    // file by the time it returns.
    EXPECT_EQ(read(path), reference);
    // Two empty files would also compare equal; at 44 bytes a full row, this asks for more than
    // twenty rows.
    EXPECT_GT(reference.size(), 1000u) << "the case lists too little to prove anything";
}

// Each origin is paired once with each order, nine cases in all. The bounds cut through the data:
// P105 to P130 leaves out the z codes, and PLATO 29 sorts before PLATO 3.
INSTANTIATE_TEST_SUITE_P(
    EveryOriginAndOrder, Identity,
    ::testing::Values(Case{"OpenDeskByCode", SalesOrigin::OpenDesk, ProductOrder::Code, "01", "", ""},
                      Case{"OpenDeskByNameEveryDesk", SalesOrigin::OpenDesk, ProductOrder::Name, "00", "", ""},
                      Case{"OpenDeskByGroup", SalesOrigin::OpenDesk, ProductOrder::Group, "02", "", ""},
                      Case{"ClosingsByCodeBounded", SalesOrigin::Closings, ProductOrder::Code, "01", "P105", "P130"},
                      Case{"ClosingsByNameEveryDesk", SalesOrigin::Closings, ProductOrder::Name, "00", "", ""},
                      Case{"ClosingsByGroupBounded", SalesOrigin::Closings, ProductOrder::Group, "03", "BEB", "POS"},
                      Case{"DatesByCode", SalesOrigin::Dates, ProductOrder::Code, "02", "", ""},
                      Case{"DatesByNameBounded", SalesOrigin::Dates, ProductOrder::Name, "00", "PLATO 3", "ZZZ"},
                      Case{"DatesByGroup", SalesOrigin::Dates, ProductOrder::Group, "01", "", ""}),
    [](const ::testing::TestParamInfo<Case>& c) { return std::string(c.param.name); });

}  // namespace
