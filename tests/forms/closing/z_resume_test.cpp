// A Z stopped after its closing record, then work on the desk before the
// next Z finishes that closing: a pending document paid, a document the
// closing took voided on another station, a line of another changed. With
// and without history copies, the finishing Z deletes only what the stopped
// closing took, as it took it; the rest stays for the following Z, and the
// books end as when the same work, done by the Z's own station (no other
// may while the Z holds the desk), falls between the copy and the delete of
// one Z that is not stopped.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "forms/closing/z_transfer.h"
#include "platform/values/clock.h"
#include "records/cierres.h"
#include "tests/forms/closing/z_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/station_actions.h"
#include "platform/operation/operation.h"

namespace {

using forms::closing::ZPhase;
using forms::closing::ZTransferInput;
using forms::closing::ZTransferResult;
using ostrel::testing::StationFixture;
using zfixture::all;
using zfixture::header;
using zfixture::line;

using ResumedBooks = std::map<std::string, std::vector<std::string>>;

ResumedBooks resumedBooks(const StationFixture& station) {
    ResumedBooks b;
    for (const char* file : {"FACTURAS-T", "FACTURAS-R", "HISTORICO-T", "HISTORICO-R", "CIERRES",
                             "CIERRES-DOCUMENTOS", "CONSECUTIVOS"})
        b[file] = all(station.data(), file);
    return b;
}

// Desk 01: a pending document, two paid and an annulled one, with lines;
// desk 02's paid document.
void loadResumedDay(StationFixture& station) {
    station.load(records::FacturasT::file,
                 {header("0100000001", ' '), header("0100000002", 'C', "20261214", "20"),
                  header("0100000003", 'C', "20261214", "30"), header("0100000004", 'A'), header("0200000001", 'C')});
    station.load(records::FacturasR::file,
                 {line("0100000001", 1), line("0100000002", 1), line("0100000003", 1), line("0100000003", 2),
                  line("0100000004", 1), line("0200000001", 1)});
    station.load(records::Consecutivos::file, {deskday::counters()});
}

// Line 2 of document 0100000003 with another product.
std::string changedLine() { return deskday::line("0100000003", 2, "P2", "3"); }

// Desk 01's Z: the next one the desk runs (finishing a recorded closing
// first), with or without history copies.
ZTransferResult nextDeskZ(StationFixture& station, bool withHistory, const forms::closing::ZObserver& observer = {}) {
    platform::values::FixedClock clock("20261214", "18304512");
    auto data = station.data();
    data.counterWait = std::chrono::milliseconds(100);
    platform::operation::Scope operation;  // as the form runs it
    ZTransferInput in = zfixture::nextDeskOneZ(data);
    in.deleteWithoutHistory = !withHistory;
    return forms::closing::runZTransfer(data, clock, in, observer);
}

// Another station pays 0100000001 and voids 0100000002; then 0100000003's
// second line changes.
void workOnTheDesk(StationFixture& station) {
    for (const auto& [action, id] : {std::pair{"pay", "0100000001"}, std::pair{"void", "0100000002"}}) {
        ostrel::testing::ChildProcess p({(ostrel::testing::binaryDir() / "ostrel-test-z-station").string(),
                                         station.workdir().path().string(), action, id});
        ASSERT_TRUE(p.started());
        EXPECT_EQ(p.wait(), 0) << action << " " << id;
    }
    station.put(records::FacturasR::file, changedLine());
}

// The same work done by the Z's own station while its Z runs (no other
// station may: the Z holds the desk), as a stopped Z meets it afterwards.
void workAsTheZsStation(StationFixture& station) {
    for (const auto& [status, id] : {std::pair{'C', "0100000001"}, std::pair{'A', "0100000002"}}) {
        std::string header = *station.find(records::FacturasT::file, id);
        header[0] = status;
        station.put(records::FacturasT::file, header);
    }
    station.put(records::FacturasR::file, changedLine());
}

class ZResumed : public ::testing::TestWithParam<bool> {};

TEST_P(ZResumed, DeletesOnlyWhatTheStoppedClosingTookAndTheBooksEndAsOneZs) {
    const bool withHistory = GetParam();
    // The reference: the same work between the copy and the delete of a Z
    // that is not stopped, then the next Z.
    ResumedBooks clean;
    {
        StationFixture reference({.demo = false});
        loadResumedDay(reference);
        const auto first = nextDeskZ(reference, withHistory, [&](ZPhase phase, std::size_t n) {
            if (phase == ZPhase::Delete && n == 0) workAsTheZsStation(reference);
        });
        ASSERT_TRUE(first.completed) << first.failure;
        ASSERT_TRUE(nextDeskZ(reference, withHistory).completed);
        clean = resumedBooks(reference);
    }

    StationFixture station({.demo = false});
    loadResumedDay(station);
    {
        // Another station holds a line of 0100000004 while the Z deletes: the
        // Z stops after its closing record, its first delete unit left unwritten.
        ostrel::testing::StationActions holder(station.workdir().path(), "ESTACIONB");
        ASSERT_EQ(holder.lock("FACTURAS-R", "0100000004001"), "00");
        const auto stopped = nextDeskZ(station, withHistory);
        EXPECT_FALSE(stopped.completed);
        EXPECT_TRUE(stopped.recorded);
        EXPECT_EQ(stopped.failure, "Problemas al grabar FACTURAS-R: registro 0100000004001 bloqueado por otra estación (99)!");
    }
    ASSERT_EQ((*station.find("CIERRES", "012026121400000041"))[0], records::Cierres::purgePending);
    EXPECT_EQ(all(station.data(), "CIERRES-DOCUMENTOS").size(), 1u);
    const auto dayBefore = all(station.data(), "FACTURAS-T");
    workOnTheDesk(station);
    const auto worked = all(station.data(), "FACTURAS-T");
    const auto workedLines = all(station.data(), "FACTURAS-R");
    ASSERT_EQ(worked.size(), 5u);

    // The finishing Z: only 0100000004, taken and unchanged since, goes.
    const auto finished = nextDeskZ(station, withHistory);
    ASSERT_TRUE(finished.completed) << finished.failure;
    EXPECT_EQ(all(station.data(), "FACTURAS-T"), (std::vector<std::string>{worked[0], worked[1], worked[2], worked[4]}));
    EXPECT_EQ(worked[3], dayBefore[3]);
    std::vector<std::string> linesLeft = workedLines;
    std::erase(linesLeft, line("0100000004", 1));
    EXPECT_EQ(all(station.data(), "FACTURAS-R"), linesLeft);
    EXPECT_FALSE(forms::closing::pendingClosing(station.data(), "01").closing);
    EXPECT_TRUE(all(station.data(), "CIERRES-DOCUMENTOS").empty());

    // The following Z takes what was left, under the next number.
    const auto next = nextDeskZ(station, withHistory);
    ASSERT_TRUE(next.completed) << next.failure;
    EXPECT_EQ(resumedBooks(station), clean);
}

INSTANTIATE_TEST_SUITE_P(Modes, ZResumed, ::testing::Values(true, false),
                         [](const auto& mode) { return std::string(mode.param ? "WithHistory" : "WithoutHistory"); });

}  // namespace
