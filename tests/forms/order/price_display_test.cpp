// The price check and the customer display, opened alone on the headless
// station over real files.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/indexed_file.h"
#include "records/empresas.h"
#include "records/pedidos_t.h"
#include "tests/forms/order/line_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/read_faults.h"
#include "tests/support/station_fixture.h"

namespace {

using namespace linetest;
using records::Empresas;

// Inputs are written with a decimal point because they go through d(), while the expected texts
// use the comma the screen shows. An empty currency means that the box must be blank.
struct PriceCase {
    const char* name;
    int foreign;    // company switch 1414
    int reference;  // company switch 1402
    const char* referenceValue;
    const char* adjustment;
    const char* base;
    const char* withTax;
    const char* currency;
};
// The product costs 7.00 locally and 8.62 in currency, 10.00 with tax, at a factor of 36.55. With
// foreign prices on, the base is 8.62 x 36.55 = 315.061, shown as 315,06, and the total is 10.00 x
// 36.55 = 365,50. The equivalent is 365.50 / 40.00 = 9.1375, shown as 9,14, and an adjustment of
// 0.50 makes it 9,64. With the reference switch off the stored 10,00 is shown, and a zero
// reference value leaves the box blank instead of dividing.
const std::vector<PriceCase> kPriceCheckCasesCases = {
    {"worked example", 1, 1, "40.00", "0.00", "315,06", "365,50", "9,14"},
    {"with an adjustment", 1, 1, "40.00", "0.50", "315,06", "365,50", "9,64"},
    {"currency as stored", 1, 0, "40.00", "0.00", "315,06", "365,50", "10,00"},
    {"no reference value", 1, 1, "0.00", "0.00", "315,06", "365,50", ""},
    {"local prices", 0, 1, "40.00", "0.00", "7,00", "8,12", ""},
};

// gtest finds this overload by the argument's type and prints the case name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const PriceCase& c, std::ostream* os) { *os << c.name; }

class PriceCheckCases : public ::testing::TestWithParam<PriceCase> {};

TEST_P(PriceCheckCases, LocalAndForeignPricesAsTheCompanyAsks) {
    const PriceCase& c = GetParam();
    LineStation station;
    // The company record has to be in place before the run starts, because the form works out its
    // prices from these five fields.
    station.company([&](Record<Empresas>& e) {
        e.setDigit(Empresas::currency1PricesAndAmounts, c.foreign);
        e.setDigit(Empresas::referenceEquivalentShown, c.reference);
        e.move(Empresas::currency1ExchangeFactor, d("36.55"));
        e.move(Empresas::referenceValue, d(c.referenceValue));
        e.move(Empresas::equivalentAdjustment, d(c.adjustment));
    });
    // The currency prices are set apart from the local 7.00, so a form that read the wrong pair
    // would show different figures in every box.
    station.load("PRODUCTOS", {product("P1", "CAFE GRANDE", "7.00", [](Record<Productos>& p) {
                     p.move(Productos::currencyPrice1, d("8.62"));
                     p.move(Productos::currencyPrice1WithTax, d("10.00"));
                 })});
    // The currency is put between quotes because it can be empty, and the script line would
    // otherwise end without an expected text.
    const auto run = station.run(std::string("type txtCodigo P1\nkey Enter\nclick btnAceptar\n") +
                                     "expect-text txtNombre CAFE GRANDE\nexpect-text txtPrecioBase " + c.base +
                                     "\nexpect-text txtTotal " + c.withTax + "\nexpect-text txtDivisa \"" + c.currency +
                                     "\"\nclick btnSalir\n",
                                 "frmConsultaPrecios");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
}

INSTANTIATE_TEST_SUITE_P(PriceCheck, PriceCheckCases, ::testing::ValuesIn(kPriceCheckCasesCases),
                         ostrel::testing::CaseNamer());

TEST(PriceCheck, TheKeyboardAndAMissingProduct) {
    LineStation station;
    // P2 is on file in capitals, and the script later asks for p2 and expects the not-found
    // message, so the lookup must tell the two cases apart.
    station.load("PRODUCTOS", {product("A_B", "CON ESPACIO", "1.00"), product("P2", "OTRO", "2.00")});
    // The keys build A_B, Corregir takes the last B off, and the second B restores it. Had
    // Corregir done nothing, the box would read A_BB.
    const auto run = station.run(
        // A, ESPACIO, B, then Corregir and B again.
        "click BtnComentario(14)\nclick BtnComentario(40)\nclick BtnComentario(31)\nclick btnCorregir\n"
        "click BtnComentario(31)\nexpect-text txtCodigo A_B\nclick btnAceptar\nexpect-text txtNombre CON ESPACIO\n"
        // A product that is not on file empties every box.
        "click btnBorrarTodo\ntype txtCodigo p2\nclick btnAceptar\n"
        "expect-message Producto no existe o está desactivado!\nanswer ok\n"
        "expect-text txtCodigo \"\"\nexpect-text txtNombre \"\"\nexpect-text txtTotal \"\"\nkey Esc\n",
        "frmConsultaPrecios");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
}

TEST(CustomerDisplay, FollowsALineAnotherStationAdds) {
    LineStation station;
    station.lines({{1, "P1", "2.000", "4.35", 0, 0, "00000000", "CAFE"}});
    records::Record<records::PedidosT> header(ordertest::orderHeader("0012", "007"));
    station.load(records::PedidosT::file, {std::string(header.bytes())});

    // The other station writes its line once the display has shown the
    // first (the script's MOSTRADO.png), then leaves a file the script
    // waits for.
    std::thread other([&] {
        const auto shown = station.workdir().path() / "MOSTRADO.png";
        // Waits at most 1200 x 50 ms, one minute, and then goes on even without the snapshot, so a
        // failed run cannot leave the join below waiting for ever.
        for (int i = 0; i < 1200 && !std::filesystem::exists(shown); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // A copy of the station's data context under another station name, used with its own file
        // object, so that the write comes from outside the running form.
        platform::data::DataContext data = station.data();
        data.station = "OTRA";
        platform::data::IndexedFile lines(data, PedidosR::file);
        // The checks in this thread do not stop it, so ESCRITO.TXT is still written after a
        // failure and the script is not left waiting.
        EXPECT_TRUE(lines.open(platform::data::OpenMode::Update).ok());
        lines.setRecord(line({2, "P2", "1.000", "3.00", 0, 0, "00000000", "TE"}));
        EXPECT_TRUE(lines.write().ok());
        EXPECT_TRUE(lines.close().ok());
        // Written after the close, so the line is complete on file when the script sees this one.
        // The temporary stream flushes and closes at the end of the statement.
        std::ofstream(station.workdir().path() / "ESCRITO.TXT") << "1";
    });
    const auto run = station.run(
        "expect-rows ListViewPedido 1\nexpect-cell ListViewPedido 1 2 2,00\nexpect-cell ListViewPedido 1 3 CAFE\n"
        "expect-text lblTotal 25,50\nsnapshot MOSTRADO.png\n"
        // Nothing changes until the next tick.
        "wait-file ESCRITO.TXT\nexpect-rows ListViewPedido 1\ntick CmTimer1\nexpect-rows ListViewPedido 2\n"
        "expect-cell ListViewPedido 2 4 3,00\nclose-window\n",
        "frmPantallaCliente");
    // The thread uses the station by reference, so it must end before the station is destroyed.
    // Destroying a thread that was not joined would also terminate the program.
    other.join();
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
}

// A refresh whose read fails at any of its reads is told once and leaves
// the screen as the last whole refresh left it: both lines (and the totals
// set with them), never some of them beside the totals of all.
TEST(CustomerDisplay, AFailedRefreshLeavesTheLastWholeScreen) {
    // Runs the script on a fresh station with read number `fail` failing, and returns the number
    // of reads. Zero makes none fail and serves to count. A new station each time keeps the read
    // numbers the same from run to run.
    const auto readsOfRun = [](const std::string& script, int fail, ostrel::testing::StationRun* kept = nullptr) {
        LineStation station;
        station.lines({{1, "P1", "2.000", "4.35", 0, 0, "00000000", "CAFE"},
                       {2, "P2", "1.000", "3.00", 0, 0, "00000000", "TE"}});
        records::Record<records::PedidosT> header(ordertest::orderHeader("0012", "007"));
        station.load(records::PedidosT::file, {std::string(header.bytes())});
        return ostrel::testing::readsOf(fail, [&] {
            auto run = station.run(script, "frmPantallaCliente");
            if (kept) *kept = std::move(run);
        });
    };
    const std::string shown = "expect-rows ListViewPedido 2\nexpect-cell ListViewPedido 2 3 TE\n";
    const std::string refreshed = shown + "tick CmTimer1\n" + shown + "close-window\n";
    const int opened = readsOfRun(shown + "close-window\n", 0);
    // The difference between a run with a tick and one without is what a refresh reads. If opening
    // took 5 reads and the longer run 9, the refresh has 4, and the loop fails reads 6 to 9 in
    // turn.
    const int refresh = readsOfRun(refreshed, 0) - opened;
    // With no reads counted the loop would not run and the test would pass without checking
    // anything.
    ASSERT_GT(refresh, 1);
    for (int k = 1; k <= refresh; ++k) {
        SCOPED_TRACE("read " + std::to_string(k) + " of the refresh's " + std::to_string(refresh));
        ostrel::testing::StationRun run;
        readsOfRun(shown + "tick CmTimer1\nanswer ok\n" + shown + "close-window\n", opened + k, &run);
        EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        // Exactly one box: the failure is reported, and not repeated.
        EXPECT_EQ(ostrel::testing::boxTexts(run).size(), 1u) << run.transcript;
        // Stops at the first read that goes wrong, since the later ones would mostly repeat the
        // same failure.
        if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace
