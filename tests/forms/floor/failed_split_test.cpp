// The split through the real forms of the demo restaurant (the floor, the
// order screen of table 0002, the seat-count dialog, the split form), one
// read failing at a time from the split's SALIR on (its kitchen send, the
// order screen's closing, the floor shown again): the failure is told once;
// one met in the SALIR itself (a kitchen form's opening included) ends it
// there, the split form left open as it was; wherever the failure left the
// split form the seat-count dialog closed with it, and a split it stopped
// leaves the order screen open (not sent to the floor as after a split).
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "records/items/table_context.h"
#include "tests/support/read_faults.h"
#include "tests/support/station_fixture.h"

namespace {

using ostrel::testing::StationFixture;
using ostrel::testing::StationRun;

constexpr const char* kLogin = "clock 20261214 14000000\ntype txtClave 1234\nclick btnAceptar\n"
                               "expect-form frmEscogerMesa\n"
                               "click btnSalir\nexpect-message Desea Salir del Sistema?\nanswer yes\n";
// From the floor: table 0002's two lines, split into two seats, the first
// line moved to the second seat.
constexpr const char* kToTheSplit = "clock 20261214 14000000\ntype txtMesa 0002\nkey Enter\nexpect-form frmPedidos\n"
                                    "key Ctrl+F4\nexpect-form frmSillas\nclick btnSilla(2)\n"
                                    "expect-form frmDividirMesa\nclick btnSilla2\n"
                                    "choose ListViewPedidoOrigen 1\nexpect-rows ListViewPedidoDestino 1\n";

struct LoggedIn : StationFixture {
    LoggedIn() { EXPECT_EQ(run(kLogin).exitStatus, 0); }
    StationRun floor(const std::string& script) { return run(script, "frmEscogerMesa"); }
};

int count(std::string_view text, const std::string& line) {
    int n = 0;
    for (auto at = text.find(line); at != std::string_view::npos; at = text.find(line, at + 1)) ++n;
    return n;
}

// Whether `form` (a program name) was still open when the run stopped.
bool leftOpen(const StationRun& run, const std::string& form) {
    return count(run.transcript, "open " + form + "\n") > count(run.transcript, "close " + form + "\n");
}

TEST(FailedSplit, NoSeatCountDialogStaysOpenOverTheOrderScreen) {
    int before = 0, whole = 0;
    {
        LoggedIn station;
        before = ostrel::testing::readsOf(0, [&] { station.floor(kToTheSplit); });
    }
    {
        LoggedIn station;
        whole = ostrel::testing::readsOf(0, [&] {
            const auto run = station.floor(std::string(kToTheSplit) + "click btnSalir\nexpect-form frmEscogerMesa\n");
            EXPECT_FALSE(leftOpen(run, "FRMSILLAS")) << run.transcript;
        });
    }
    ASSERT_GT(whole, before);
    // The split's SALIR makes the first few dozen of those reads (its kitchen
    // send): one in four of the first 40, and the last read of all.
    std::vector<int> points;
    for (int k = 1; k <= 40 && before + k < whole; k += 4) points.push_back(before + k);
    points.push_back(whole);
    int splitsStopped = 0, salirStopped = 0;
    for (const int n : points) {
        SCOPED_TRACE("read " + std::to_string(n) + " of " + std::to_string(whole));
        LoggedIn station;
        StationRun run;
        ostrel::testing::readsOf(
            n, [&] { run = station.floor(std::string(kToTheSplit) + "click btnSalir\nanswer ok\n"); });
        const auto boxes = ostrel::testing::boxTexts(run);
        ASSERT_EQ(boxes.size(), 1u) << run.transcript;
        EXPECT_NE(boxes.front().find("(falla provocada)"), std::string::npos) << run.transcript;
        if (leftOpen(run, "FRMDIVIDIRMESA")) {  // the split form took the failure and stays
            ++salirStopped;
            continue;
        }
        EXPECT_FALSE(leftOpen(run, "FRMSILLAS")) << run.transcript;
        if (leftOpen(run, "FRMPEDIDOS")) {
            ++splitsStopped;
            EXPECT_NE(station.item(records::items::kSalirDelPedido).view(), "SI") << run.transcript;
        }
    }
    EXPECT_GT(salirStopped, 0);
    EXPECT_GT(splitsStopped + salirStopped, static_cast<int>(points.size()) / 2);
}

}  // namespace
