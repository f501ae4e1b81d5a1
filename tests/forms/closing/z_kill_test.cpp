// The Z transfer killed (SIGKILL) at every phase boundary and after some
// records inside each phase, in a child station (ostrel-test-z-station):
// after each kill every document, line and expense of the desk-day is in its
// working file or in history with its bytes; a rerun completes; then each is
// in history once and the desk's working files hold nothing of desk 01.
// The same Z with one of its reads failing, at every read: it completes
// whole, or it says it stopped, naming the file that failed it, and the next
// Z completes with every document in history once.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/data/fault_seams.h"
#include "platform/operation/operation.h"
#include "platform/values/clock.h"
#include "tests/forms/closing/z_fixture.h"
#include "tests/support/armed_faults.h"
#include "tests/support/child_process.h"
#include "tests/support/data_context.h"
#include "tests/support/kill_points.h"
#include "tests/support/read_faults.h"
#include "tests/support/sync_faults.h"
#include "tests/support/temp_workdir.h"

namespace {

using ostrel::testing::StationFixture;
using zfixture::all;

// The desk-day of `documents` documents loaded into a folder, and checks of
// what a Z made of it.
class DeskDay {
public:
    DeskDay(const platform::data::DataContext& data, int documents) : data_(data) {
        zfixture::killDay(
            [&](std::string_view file, const std::vector<std::string>& records) {
                ostrel::testing::loadRecords(data, file, records);
                if (file == "FACTURAS-T") headers_ = records;
                if (file == "FACTURAS-R") lines_ = records;
                if (file == "GASTOS") expenses_ = records;
            },
            documents);
        firstNumber_ = forms::common::peekCounter(data, forms::common::CounterKind::Closing, 1);
    }

    // The closing counter has moved on exactly when CIERRES holds its record.
    void counterAndClosingTogether() const {
        const bool advanced = forms::common::peekCounter(data_, forms::common::CounterKind::Closing, 1) != firstNumber_;
        EXPECT_EQ(advanced, !all(data_, "CIERRES").empty());
    }

    // Every record of desk 01 in the working file as it was, or in history:
    // a header with its bytes but the closing number, a line or an expense
    // whole. `once`: in history and nowhere else.
    void everythingKept(bool once) const {
        const auto working = all(data_, "FACTURAS-T"), lines = all(data_, "FACTURAS-R");
        const auto copied = all(data_, "HISTORICO-T"), copiedLines = all(data_, "HISTORICO-R");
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
        const auto expenses = all(data_, "GASTOS");
        const auto moved = all(data_, "GASTOS-H");
        for (const auto& e : expenses_) {
            if (e.substr(1, 2) != "01") continue;
            const bool inHistory = std::any_of(moved.begin(), moved.end(), [&](const std::string& m) {
                return m.substr(9, 10) == e.substr(1, 10) && m.substr(59, 13) == e.substr(51, 13);
            });
            EXPECT_TRUE(once ? inHistory && !has(expenses, e) : inHistory || has(expenses, e)) << e.substr(1, 10);
        }
    }

    // After a Z that completed (finishing the one before it, if that one
    // stopped after its closing record): desk 01's day in history once,
    // desk 02's document and expense alone in the working files, one
    // closing, settled, and the counter advanced once past it.
    void movedOnce(int zs = 1) const {
        everythingKept(true);
        EXPECT_EQ(all(data_, "FACTURAS-T"), (std::vector<std::string>{headers_.back()}));
        EXPECT_EQ(all(data_, "HISTORICO-T").size(), headers_.size() - 1);
        EXPECT_EQ(all(data_, "GASTOS").size(), 1u);
        const auto closings = all(data_, "CIERRES");
        ASSERT_EQ(closings.size(), static_cast<std::size_t>(zs));
        EXPECT_EQ(closings[0][0], ' ') << "the closing's purge not marked done";
        EXPECT_EQ(closings[0].substr(11, 8), firstNumber_);
        EXPECT_EQ(forms::common::peekCounter(data_, forms::common::CounterKind::Closing, 1),
                  std::to_string(100000000 + zs + std::stoi(firstNumber_)).substr(1));
        for (const auto& movement : all(data_, "CUENTASPORCOBRAR")) {
            if (movement.substr(107, 2) == "01") {
                EXPECT_EQ(movement.substr(109, 8), firstNumber_);
            }
        }
    }

private:
    const platform::data::DataContext& data_;
    std::vector<std::string> headers_, lines_, expenses_;
    std::string firstNumber_;
};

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

    StationFixture station{{.demo = false}};
    DeskDay day{station.data(), 50};
};

TEST_P(ZTransferKilled, NothingIsLostAndARerunCompletes) {
    EXPECT_EQ(runChild(GetParam().phase, GetParam().records), -1);  // killed
    day.everythingKept(false);
    day.counterAndClosingTogether();

    // Killed once done, the rerun is a Z of its own over an empty day.
    ASSERT_EQ(runChild("none", 0), 0);
    day.movedOnce(std::string(GetParam().phase) == "completo" ? 2 : 1);
}

// Phase starts, and points inside a phase: headers and lines of the copy,
// the closing's record, lines and headers of the delete (its first unit of
// sixty documents and inside it), history and deletes of the expenses, the
// mark's clearing.
INSTANTIATE_TEST_SUITE_P(Points, ZTransferKilled,
                         ::testing::Values(KillPoint{"apertura", 0}, KillPoint{"copia", 0}, KillPoint{"copia", 20},
                                           KillPoint{"copia", 80}, KillPoint{"contador", 0}, KillPoint{"cierre", 0},
                                           KillPoint{"cierre", 1}, KillPoint{"borrado", 0}, KillPoint{"borrado", 30},
                                           KillPoint{"borrado", 126}, KillPoint{"borrado", 140}, KillPoint{"gastos", 0},
                                           KillPoint{"gastos", 4}, KillPoint{"gastos", 14}, KillPoint{"cuentas", 0},
                                           KillPoint{"cuentas", 1}, KillPoint{"conteo", 0}, KillPoint{"auditorias", 0},
                                           KillPoint{"auditorias", 1}, KillPoint{"asentado", 0},
                                           KillPoint{"asentado", 1}, KillPoint{"completo", 0}),
                         killName);

// The Z of desk 01 with the number its counter holds, as one operation, the
// nth of its reads failing (0: none).
struct FaultedZ {
    forms::closing::ZTransferResult result;
    int reads = 0;       // the reads it made
    std::string failed;  // the file whose read failed, as the data layer names it
};

FaultedZ runFaultedZ(const platform::data::DataContext& data, int failing, const forms::closing::ZTransferInput& in) {
    platform::values::FixedClock clock("20261214", "18304512");
    FaultedZ z;
    platform::operation::Scope operation;
    const auto start = platform::data::readsSoFar();
    ostrel::testing::ArmedReadFault readFault(static_cast<std::uint64_t>(failing));
    z.result = forms::closing::runZTransfer(data, clock, in);
    readFault.disarm();
    z.reads = static_cast<int>(platform::data::readsSoFar() - start);
    if (const auto* doom = operation.doomed()) z.failed = doom->failure.file;
    return z;
}

TEST(FailedReadIssue, AZStoppedByAFailedReadSaysSoAndTheNextZFinishesIt) {
    constexpr int kDocuments = 4;
    int reads = 0;
    {
        ostrel::testing::TempWorkdir folder;
        const auto data = ostrel::testing::dataContext(folder);
        const DeskDay day(data, kDocuments);
        const FaultedZ whole = runFaultedZ(data, 0, zfixture::deskOneZ(data));
        ASSERT_TRUE(whole.result.completed) << whole.result.failure;
        day.movedOnce();
        reads = whole.reads;
    }
    for (const int n : ostrel::testing::readPoints(reads)) {
        SCOPED_TRACE("read " + std::to_string(n) + " of " + std::to_string(reads) + " failed");
        ostrel::testing::TempWorkdir folder;
        const auto data = ostrel::testing::dataContext(folder);
        const DeskDay day(data, kDocuments);
        const FaultedZ faulted = runFaultedZ(data, n, zfixture::deskOneZ(data));
        if (faulted.result.completed) {
            EXPECT_EQ(faulted.failed, "") << "completed on a read that failed";
        } else {
            ASSERT_NE(faulted.failed, "") << faulted.result.failure;
            EXPECT_NE(faulted.result.failure.find(faulted.failed), std::string::npos) << faulted.result.failure;
        }
        day.everythingKept(faulted.result.completed);
        day.counterAndClosingTogether();
        if (!faulted.result.completed) {
            const FaultedZ next = runFaultedZ(data, 0, zfixture::nextDeskOneZ(data));
            EXPECT_TRUE(next.result.completed) << next.result.failure;
        }
        day.movedOnce();
        if (::testing::Test::HasFailure()) return;
    }
}

// A commit of the Z could not be made sure on disk (the closing's own unit,
// or a unit of its purge): the Z stops there with no failure of its own
// (the data layer's notice tells the cashier) and the station writes no
// more. The disk holds each unit whole or not at all: once restarted, the
// next Z finishes the closing under its number when it was recorded, or
// takes the day whole when it was not.
TEST(UnsureZ, ACommitNotMadeSureIsFinishedByTheNextZ) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the embedded engine's log";
    for (const auto phase : {forms::closing::ZPhase::Counter, forms::closing::ZPhase::Delete,
                             forms::closing::ZPhase::Audits, forms::closing::ZPhase::Settle}) {
        SCOPED_TRACE(forms::closing::phaseName(phase));
        ostrel::testing::TempWorkdir folder;
        const auto data = ostrel::testing::dataContext(folder);
        const DeskDay day(data, 4);
        platform::values::FixedClock clock("20261214", "18304512");
        forms::closing::ZTransferResult result;
        const auto unsure = ostrel::testing::withSyncFailing(0, [&] {
            result = forms::closing::runZTransfer(data, clock, zfixture::deskOneZ(data),
                                                  [&](forms::closing::ZPhase at, std::size_t records) {
                                                      if (at == phase && records == 0) platform::data::armSyncFault(1);
                                                  });
        });
        EXPECT_TRUE(unsure.stopped);
        EXPECT_EQ(unsure.notices.size(), 1u);
        EXPECT_FALSE(result.completed);
        EXPECT_TRUE(result.unsure);
        EXPECT_EQ(result.failure, "");
        day.counterAndClosingTogether();
        day.everythingKept(false);
        // The last unit, not made sure, may be on disk: then the Z is done.
        const auto closings = all(data, "CIERRES");
        if (closings.empty() || closings[0][0] != ' ') {
            platform::operation::Scope operation;
            const auto next = forms::closing::runZTransfer(data, clock, zfixture::nextDeskOneZ(data));
            EXPECT_TRUE(next.completed) << next.failure;
        }
        day.movedOnce();
    }
}

}  // namespace
