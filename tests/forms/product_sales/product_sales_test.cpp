// The sales-by-product report over small fixtures whose files were worked
// out by hand below: the closing run in group order with both sections, the
// two line layouts, hidden amounts and the code line, figures beyond their
// masks, the history by closings and by dates and hours, and a data file
// that cannot be read. Each is also checked against the plain per-product
// walk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

#include "forms/common/record_access.h"
#include "forms/reports/product_sales_report.h"
#include "platform/data/store.h"
#include "tests/forms/product_sales/reference_walk.h"
#include "tests/forms/product_sales/sales_fixture.h"
#include "tests/support/station_fixture.h"

namespace {

using namespace ostrel::testing::product_sales;
using forms::reports::ProductOrder;
using forms::reports::ProductSalesRequest;
using forms::reports::ProductSalesSettings;
using forms::reports::SalesOrigin;
using ostrel::testing::StationFixture;

// One report line from 0-based positions, blank elsewhere, 42 bytes and CR LF.
std::string row(std::initializer_list<std::pair<std::size_t, std::string>> parts = {}) {
    std::string text(42, ' ');
    // Each part overwrites as many bytes as it has, so the row keeps its 42 bytes only while
    // position plus length stays within 42. A number at 13 with 12 characters fills 13 to 24.
    // Parts that overlap are settled by the later one.
    for (const auto& [at, part] : parts) text.replace(at, part.size(), part);
    return text + "\r\n";
}
// Placed at 2, the 40 dashes reach exactly the last byte, 41.
const std::string kRule(40, '-');
const std::string kSkip = "\r\n";  // the empty line an advance of two leaves

// Nine empty lines and then a blank row are what an advance of ten leaves, counted as for kSkip.
std::string closingBlank() {
    std::string text;
    for (int i = 0; i < 9; ++i) text += "\r\n";
    return text + row();
}

std::string columns() {
    return kSkip + row({{2, kRule}}) + row({{2, "Nombre               Cant.         Monto"}}) + row({{2, kRule}});
}

// Only the desk and the range line change between tests; the other lines are fixed text.
std::string heading(const std::string& desk, const std::string& range = "Caja Abierta") {
    return row({{2, "001 RESTAURANT EL FARO, C.A."}}) + row({{2, "RIF"}, {13, "J-12345678-9"}}) + kSkip +
           row({{2, "** Ventas por Prod. de Caja: " + desk + "  **"}}) + kSkip +
           row({{2, "Fecha: 14/12/2026  Hora: 18:30:45"}}) + kSkip + row({{2, range}}) + columns();
}

// The second section follows the first on the same paper, so it starts with a skipped line and
// does not repeat the company and its RIF.
std::string tablesHeading(const std::string& desk) {
    return kSkip + row({{2, "** Ventas en Mesas  de Caja: " + desk + "  **"}}) + kSkip +
           row({{2, "Fecha: 14/12/2026  Hora: 18:30:45"}}) + kSkip + row({{2, "Caja Abierta"}}) + columns();
}

std::string title(const std::string& name) { return kSkip + row({{2, name}}); }

// LINEA-DETALLE: name 2-19, quantity 21-29, amount 31-41.
std::string detail(const std::string& name, const std::string& quantity, const std::string& amount) {
    // Callers pass the name already cut to 18 bytes, and the figures already padded to 9 and 11.
    // An empty figure replaces nothing and leaves its columns blank, as in the IVA line's
    // quantity.
    return row({{2, name}, {21, quantity}, {31, amount}});
}

class ProductSalesFixture : public ::testing::Test {
protected:
    // Without the demo data, the expected files depend only on the records loaded here. Desk 01
    // has decimals, open orders and plates switched on and desk 02 has all three off.
    ProductSalesFixture() : station(StationFixture::Options{.demo = false}) {
        station.load("CAJAS", {desk({.code = "01", .decimals = 1, .openOrders = 1, .plates = 1}),
                               desk({.code = "02", .decimals = 0, .openOrders = 0, .plates = 0})});
        station.load("GRUPOS", {group("BEB", "BEBIDAS CALIENTES"), group("COM", "COMIDAS"),
                                group("POS", "POSTRES", true), group("zzz", "tortas")});
        // P03 is the one product counted in plates. P04 is deactivated, and its sale of 100.00
        // must not reach any figure.
        station.load("PRODUCTOS", {product({"P01", "CAFE GRANDE CON LECHE", "BEB"}), product({"P02", "TE", "BEB"}),
                                   product({.code = "P03", .name = "PASTA", .group = "COM", .plate = 1}),
                                   product({.code = "P04", .name = "SOPA", .group = "COM", .status = 'A'}),
                                   product({"P05", "HELADO", "POS"}), product({"P06", "torta", "zzz"})});
        // Of desk 01's documents only the one with status A is left out; C, P and blank all count.
        // The bill of desk 02 must stay out of desk 01's report.
        station.load("FACTURAS-T",
                     {header({"0100000001", 'C'}), header({"0100000002", 'A'}), header({"0200000001", 'C'}),
                      header({"0100000003", ' '}), header({"0100000004", 'P'})});
        // P02 is sold with quantity 0 and amount 5.00: it gets no line of its own, but its amount
        // is in the group's total, 20.10 + 5.00 = 25.10.
        station.load("FACTURAS-R",
                     {line("0100000001", 1, "P01", "2", "10.05"), line("0100000001", 2, "P01", "1", "10.05"),
                      line("0100000002", 1, "P01", "5", "50.00"), line("0200000001", 1, "P03", "1", "9.00"),
                      line("0100000003", 1, "P02", "0", "5.00", "0"), line("0100000003", 2, "P03", "0.350", "7.00"),
                      line("0100000003", 3, "P03", "2", "30.00"), line("0100000003", 4, "P04", "1", "100.00"),
                      line("0100000003", 5, "P06", "1", "3.00", "0"), line("0100000004", 1, "P05", "1", "4.50")});
        station.load("PEDIDOS-T", {order("MESA01"), order("MESA02"), order("MESA03", 'A')});
        // The -1 of P02 tests the sign: the product's line shows 1.000, while the group's total
        // takes it away, 3 - 1 = 2.000.
        station.load("PEDIDOS-R", {orderLine("MESA01", "10000000", "P01", "1", "5.00"),
                                   orderLine("MESA01", "10010000", "P03", "1.5", "15.00"),
                                   orderLine("MESA02", "11000000", "P01", "2", "10.00"),
                                   orderLine("MESA02", "11010000", "P02", "-1", "2.50"),
                                   orderLine("MESA03", "09000000", "P01", "9", "90.00")});
        // Read back from the store, so it has to come after CAJAS is loaded.
        settings.stationDesk = *station.find("CAJAS", "01");
    }

    std::filesystem::path reportPath() const { return station.workdir().path() / "REPORTES" / "VPRODUCTOS.TXT"; }

    // An absent file gives no value and an empty one gives "", a difference the test of the
    // unreadable history relies on.
    std::optional<std::string> output() const {
        if (!std::filesystem::exists(reportPath())) return std::nullopt;
        std::ifstream in(reportPath(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // The report of `request`, after checking that the plain walk writes the same.
    std::string report(const ProductSalesRequest& request) {
        {
            // The inner block ends this ReportFile before the one pass opens the same path again.
            forms::common::ReportFile file(station.paths(), "VPRODUCTOS");
            EXPECT_TRUE(writeReferenceWalk(station.data(), request, settings, file));
        }
        // Has to be read now, since the next writer replaces the file.
        const std::string reference = output().value_or("");
        forms::common::ReportFile file(station.paths(), "VPRODUCTOS");
        EXPECT_TRUE(forms::reports::writeProductSales(station.data(), request, settings, file));
        const std::string written = output().value_or("");
        EXPECT_EQ(written, reference) << "the one pass differs from the per-product walk";
        // The caller compares this text with its own expected one, so an error shared by both
        // writers is still caught.
        return written;
    }

    StationFixture station;
    // Tests change these before calling report(), which hands the same settings to both writers.
    ProductSalesSettings settings;
};

TEST_F(ProductSalesFixture, ClosingRunByGroupWithTheOpenTables) {
    // Tax is cut to cents on each bill line and then added: 10.05 at 16 gives 1.60 twice, then
    // 1.12, 4.80 and 0.72, which makes 9.84. Taken on the taxed sum, 61.60, it would be 9.85.
    // PASTA's 2.350 counts as 2.000 plates and the tables' 1.5 as 1.000. Groups without sales
    // still get a title and a total, with the quantity blank.
    const std::string expected =
        heading("01") + title("BEBIDAS CALIENTES") + detail("CAFE GRANDE CON LE", "    3.000", "      20.10") +
        detail("Total BEBID", "    3.000", "      25.10") + title("COMIDAS") +
        detail("PASTA", "    2.350", "      37.00") + row({{4, "No Plats:"}, {21, "    2.000"}, {31, "       0.00"}}) +
        detail("Total COMID", "    2.350", "      37.00") + title("???..") +
        detail("HELADO", "    1.000", "       4.50") + detail("Total ???..", "    1.000", "       4.50") +
        title("tortas") + detail("torta", "    1.000", "       3.00") +
        detail("Total torta", "    1.000", "       3.00") + row({{2, kRule}}) +
        detail("Subtotal..:", "    7.350", "      69.60") + detail("IVA.......:", "", "       9.84") +
        detail("Total General:", "", "      79.44") + closingBlank() +
        // What the open tables hold, every desk's, MESA03's annulled order left out.
        tablesHeading("01") + title("BEBIDAS CALIENTES") + detail("CAFE GRANDE CON LE", "    3.000", "      15.00") +
        detail("TE", "    1.000", "       2.50") + detail("Total BEBID", "    2.000", "      17.50") +
        title("COMIDAS") + detail("PASTA", "    1.500", "      15.00") +
        row({{4, "No Plats:"}, {21, "    1.000"}, {31, "       0.00"}}) +
        detail("Total COMID", "    1.500", "      15.00") + title("???..") + detail("Total ???..", "", "       0.00") +
        title("tortas") + detail("Total torta", "", "       0.00") + closingBlank();
    EXPECT_EQ(report(forms::reports::closingRequest("01", kHeading)), expected);
}

TEST_F(ProductSalesFixture, WholeQuantitiesHiddenAmountsAndCodeLines) {
    // The station's desk is still 01 here, so the whole quantities, the missing plates line and
    // the missing tables section all come from desk 02, the one reported.
    settings.codeLine = true;
    settings.hideAmounts = true;
    // LINEA-DETALLE-ENTERA: name 2-22, whole quantity 24-28, amount 30-40 (hidden here).
    auto whole = [](const std::string& name, const std::string& quantity = "") {
        // No amount is ever passed, so its columns stay blank; hideAmounts has to blank the tax
        // and the grand total as well.
        return row({{2, name}, {24, quantity}});
    };
    // The only sale is one P03. Its code gets a row above the name, while groups without sales
    // print a title and an empty total.
    const std::string expected = heading("02") + title("BEBIDAS CALIENTES") + whole("Total BEBIDAS") +
                                 title("COMIDAS") + row({{2, "P03"}}) + whole("PASTA", "    1") +
                                 whole("Total COMIDAS", "    1") + title("???..") + whole("Total ???..") +
                                 title("tortas") + whole("Total tortas") + row({{2, kRule}}) +
                                 whole("Subtotal..:", "    1") + whole("IVA.......:") + whole("Total General:") +
                                 closingBlank();
    EXPECT_EQ(report(forms::reports::closingRequest("02", kHeading)), expected);
}

TEST_F(ProductSalesFixture, FiguresBeyondTheirMasksPrintStars) {
    // Each line fits its fields but the sums do not: 99999.999 + 23456.001 = 123456.000 and
    // 9999999.99 + 2345679.00 = 12345678.99. Tax 0 keeps the IVA line readable at 0.00, so the
    // stars in the general total come from the subtotal alone.
    station.load("FACTURAS-R", {line("0100000001", 1, "P05", "99999.999", "9999999.99", "0"),
                                line("0100000001", 2, "P05", "23456.001", "2345679.00", "0")});
    station.load("PEDIDOS-T", {});
    // closingRequest asks for the group order; changing it to the code order removes the group
    // titles and totals from the expected text.
    ProductSalesRequest request = forms::reports::closingRequest("01", kHeading);
    request.order = ProductOrder::Code;
    // The request is filled in directly, without dialogRequest, so the bound is built here as 50
    // bytes padded with blanks. Replacing 3 bytes with 3 keeps that length.
    request.from = std::string(50, ' ').replace(0, 3, "P05");
    request.to = std::string(50, ' ').replace(0, 3, "P05");
    // The stars fill the whole width of the field, nine for the quantity and eleven for the
    // amount.
    const std::string expected = heading("01") + detail("HELADO", "*********", "***********") + row({{2, kRule}}) +
                                 detail("Subtotal..:", "*********", "***********") +
                                 detail("IVA.......:", "", "       0.00") +
                                 detail("Total General:", "", "***********") + closingBlank() +
                                 // No open order: the tables' heading alone.
                                 tablesHeading("01");
    EXPECT_EQ(report(request), expected);
}

TEST_F(ProductSalesFixture, NothingInRangeLeavesAnEmptyFile) {
    ProductSalesRequest request = forms::reports::closingRequest("01", kHeading);
    request.order = ProductOrder::Name;
    // The range is upside down, T to S, so no name can fall inside it. Not even a heading may be
    // written, nor the tables section, although desk 01 has open orders switched on.
    request.from = std::string(50, ' ').replace(0, 1, "T");
    request.to = std::string(50, ' ').replace(0, 1, "S");
    EXPECT_EQ(report(request), "");
}

// The history: closings 125 to 130 of desk 01 (another desk's closing 127
// inside the range, an annulled one, closing 131 past it), and dates with
// their hours bounding only the first and the last day.
class HistoryFixture : public ProductSalesFixture {
protected:
    // The base constructor has already loaded desks, groups and products, so only the history is
    // added.
    HistoryFixture() {
        // The stamps sit on the edges of the range: 07:59:59.99 is just before the first hour,
        // 08:00 exactly on it, 23:59:30 inside the last minute, and 00:00 on the 3rd just past the
        // end.
        station.load("HISTORICO-T",
                     {header({.id = "0100000010", .date = "20261201", .time = "07595999", .closing = "00000124"}),
                      header({.id = "0100000011", .date = "20261201", .time = "08000000", .closing = "00000125"}),
                      header({.id = "0200000011", .date = "20261202", .time = "12000000", .closing = "00000127"}),
                      header({.id = "0100000012", .status = 'A', .date = "20261202", .closing = "00000128"}),
                      header({.id = "0100000013", .date = "20261202", .time = "23593000", .closing = "00000130"}),
                      header({.id = "0100000014", .date = "20261203", .time = "00000000", .closing = "00000131"})});
        // The quantities double from one document to the next, so a sum tells exactly which ones
        // were counted: 22 can only be 2 + 4 + 16.
        station.load("HISTORICO-R",
                     {line("0100000010", 1, "P01", "1", "1.00"), line("0100000011", 1, "P01", "2", "2.00"),
                      line("0200000011", 1, "P01", "4", "4.00"), line("0100000012", 1, "P01", "8", "8.00"),
                      line("0100000013", 1, "P01", "16", "16.00"), line("0100000014", 1, "P01", "32", "32.00")});
    }

    // One dialog serves both origins, with the closings and the dates filled in each time. Only
    // P01 is asked for, so a single product line carries the whole result.
    ProductSalesRequest history(SalesOrigin origin, const std::string& desk) {
        forms::reports::ProductSalesDialog dialog{.order = ProductOrder::Code,
                                                  .origin = origin,
                                                  .from = "P01",
                                                  .to = "P01",
                                                  .dateFrom = "01/12/2026",
                                                  .dateTo = "02/12/2026",
                                                  .closingFrom = "125",
                                                  .closingTo = "130",
                                                  .deskEntry = std::string(100, ' ') + desk,
                                                  .hourFrom = "0800",
                                                  .hourTo = "2359"};
        return forms::reports::dialogRequest(dialog, kHeading);
    }

    // With one product, the subtotal repeats its figures. No tables section follows, even for desk
    // 01, which prints one in the closing run.
    std::string expected(const std::string& desk, const std::string& range, const std::string& quantity,
                         const std::string& amount, const std::string& tax, const std::string& total) {
        return heading(desk, range) + detail("CAFE GRANDE CON LE", quantity, amount) + row({{2, kRule}}) +
               detail("Subtotal..:", quantity, amount) + detail("IVA.......:", "", tax) +
               detail("Total General:", "", total) + closingBlank();
    }
};

// The closings typed as 125 and 130 are printed with eight digits. Tax is 18.00 at 16, that is
// 2.88.
TEST_F(HistoryFixture, ByClosingsOfOneDesk) {
    // 2 + 16: closing 124 before, 127 of desk 02, 128 annulled and 131 after.
    EXPECT_EQ(report(history(SalesOrigin::Closings, "01")), expected("01", "Desde: 00000125   al 00000130", "   18.000",
                                                                     "      18.00", "       2.88", "      20.88"));
}

// Desk 02's document counts here because desk 00 takes in every desk. Tax is 22.00 at 16, that is
// 3.52.
TEST_F(HistoryFixture, ByDatesAndHours) {
    // From 08:00 on the first day to the end of 23:59 on the last, every desk:
    // 2 + 4 + 16 (stamped 23:59:30).
    EXPECT_EQ(report(history(SalesOrigin::Dates, "00")), expected("00", "Desde: 01/12/2026 al 02/12/2026", "   22.000",
                                                                  "      22.00", "       3.52", "      25.52"));
}

TEST_F(HistoryFixture, AHistoryFileThatCannotBeReadLeavesNoReport) {
    // Drained before the file is replaced, so that the report opens the new bytes and not a store
    // kept from the loads.
    platform::data::drainStorePool();
    // The stream is a temporary, closed and flushed at the end of this statement, so the damaged
    // file is complete before the report starts.
    std::ofstream(station.workdir().path() / "DATA" / "HISTORICO-R.DAT", std::ios::binary | std::ios::trunc)
        << "no es un archivo de datos";
    forms::common::ReportFile file(station.paths(), "VPRODUCTOS");
    // The failure must reach the caller as ReadFailed and not as a false result; the cast only
    // discards the value.
    EXPECT_THROW(
        (void)forms::reports::writeProductSales(station.data(), history(SalesOrigin::Dates, "01"), settings, file),
        forms::common::ReadFailed);
    // No file at all may remain, not even an empty one, and this is checked while the ReportFile
    // is still in scope.
    EXPECT_FALSE(output().has_value());
}

}  // namespace
