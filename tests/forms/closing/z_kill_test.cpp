// The Z transfer killed (SIGKILL) at every phase boundary and after some
// records inside each phase, in a child station (ostrel-test-z-station):
// after each kill every document, line and expense of the desk-day is in its
// working file or in history with its bytes; a rerun completes; then each is
// in history once and the desk's working files hold nothing of desk 01.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/forms/closing/z_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_workdir.h"

namespace {

using ostrel::testing::StationFixture;
using zfixture::all;

struct KillPoint {
    const char* phase;
    int records;
};

void PrintTo(const KillPoint& point, std::ostream* out) { *out << point.phase << " " << point.records; }

std::string killName(const ::testing::TestParamInfo<KillPoint>& info) {
    return std::string(info.param.phase) + "_" + std::to_string(info.param.records);
}

class ZTransferKilled : public ::testing::TestWithParam<KillPoint> {
protected:
    int runChild(const std::string& phase, int records) {
        ostrel::testing::ChildProcess child({(ostrel::testing::binaryDir() / "ostrel-test-z-station").string(),
                                             station.workdir().path().string(), "z", phase, std::to_string(records)},
                                            {.quiet = true});
        EXPECT_TRUE(child.started());
        return child.wait();
    }

    // Every record of desk 01 in the working file as it was, or in history:
    // a header with its bytes but the closing number, a line or an expense
    // whole. `once`: in history and nowhere else.
    void everythingKept(bool once) {
        const auto working = all(station.data(), "FACTURAS-T"), lines = all(station.data(), "FACTURAS-R");
        const auto copied = all(station.data(), "HISTORICO-T"), copiedLines = all(station.data(), "HISTORICO-R");
        const auto has = [](const std::vector<std::string>& file, const std::string& r) {
            return std::find(file.begin(), file.end(), r) != file.end();
        };
        for (const auto& h : headers_) {
            if (h.substr(1, 2) != "01") continue;
            const bool inHistory = std::any_of(copied.begin(), copied.end(), [&](const std::string& c) {
                return c.substr(0, 96) == h.substr(0, 96) && c.substr(104) == h.substr(104);
            });
            EXPECT_TRUE(once ? inHistory && !has(working, h) : inHistory || has(working, h)) << h.substr(1, 10);
        }
        for (const auto& l : lines_) {
            if (l.substr(1, 2) != "01") continue;
            EXPECT_TRUE(once ? has(copiedLines, l) && !has(lines, l) : has(copiedLines, l) || has(lines, l))
                << l.substr(1, 13);
        }
        const auto expenses = all(station.data(), "GASTOS");
        const auto moved = all(station.data(), "GASTOS-H");
        for (const auto& e : expenses_) {
            if (e.substr(1, 2) != "01") continue;
            const bool inHistory = std::any_of(moved.begin(), moved.end(), [&](const std::string& m) {
                return m.substr(9, 10) == e.substr(1, 10) && m.substr(59, 13) == e.substr(51, 13);
            });
            EXPECT_TRUE(once ? inHistory && !has(expenses, e) : inHistory || has(expenses, e)) << e.substr(1, 10);
        }
    }

    StationFixture station{{.demo = false}};
    std::vector<std::string> headers_, lines_, expenses_;
};

TEST_P(ZTransferKilled, NothingIsLostAndARerunCompletes) {
    zfixture::killDay([&](std::string_view file, const std::vector<std::string>& records) {
        station.load(file, records);
        if (file == "FACTURAS-T") headers_ = records;
        if (file == "FACTURAS-R") lines_ = records;
        if (file == "GASTOS") expenses_ = records;
    });
    EXPECT_EQ(runChild(GetParam().phase, GetParam().records), -1);  // killed
    everythingKept(false);

    ASSERT_EQ(runChild("none", 0), 0);
    everythingKept(true);
    const auto rest = all(station.data(), "FACTURAS-T");
    EXPECT_EQ(rest, (std::vector<std::string>{headers_.back()}));  // desk 02's document alone
    EXPECT_EQ(all(station.data(), "HISTORICO-T").size(), 50u);
    EXPECT_EQ(all(station.data(), "GASTOS").size(), 1u);
    const auto closings = all(station.data(), "CIERRES");
    ASSERT_FALSE(closings.empty());
    EXPECT_LE(closings.size(), 2u);
}

// Phase starts, and points inside a phase: headers and lines of the copy,
// lines and headers of the delete, history and deletes of the expenses.
INSTANTIATE_TEST_SUITE_P(Points, ZTransferKilled,
                         ::testing::Values(KillPoint{"apertura", 0}, KillPoint{"copia", 0}, KillPoint{"copia", 20},
                                           KillPoint{"copia", 80}, KillPoint{"contador", 0}, KillPoint{"cierre", 0},
                                           KillPoint{"cierre", 1}, KillPoint{"borrado", 0}, KillPoint{"borrado", 30},
                                           KillPoint{"borrado", 126}, KillPoint{"borrado", 140}, KillPoint{"gastos", 0},
                                           KillPoint{"gastos", 4}, KillPoint{"gastos", 14}, KillPoint{"cuentas", 0},
                                           KillPoint{"cuentas", 1}, KillPoint{"conteo", 0}, KillPoint{"auditorias", 0},
                                           KillPoint{"auditorias", 1}, KillPoint{"completo", 0}),
                         killName);

}  // namespace
