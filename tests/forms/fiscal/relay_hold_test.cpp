// A relayed fiscal job against the desk printer's record: it waits while
// another station process holds the record, gives up with "Impresora fiscal
// ocupada…" once the limit has passed (nothing sent, the header as it was),
// and sleeps the printer's relay wait between its two sends.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "forms/common/fiscal/fiscal_job.h"
#include "forms/common/fiscal/fiscal_relay.h"
#include "platform/log/log.h"
#include "tests/forms/fiscal/fiscal_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_workdir.h"

namespace {

using namespace std::chrono_literals;
using ostrel::testing::ChildProcess;
using ostrel::testing::FiscalStation;
using ostrel::testing::messageLine;

// Compared as a whole, so the order counts as much as the texts: the two sends come first and the
// status question after them. The printer's relay wait falls between the first and the second
// entry.
const std::vector<std::string> kRelayedJob = {
    "CLIENT FISC01 #SendFileCmd(DOCUMENTOS\\03-00000001.FAC) > x.lst",
    "CLIENT FISC01 #SendFileCmd(DOCUMENTOS\\03-00000001.PAG) > x.lst",
    "DELS1.BAT",
    "CLIENT FISC01 #UploadStatusCmd(S1) > x.lst",
    "BUSCARS1.BAT",
};

// Desk 03 sharing printer 010 through FISC01, the printer held by another
// station process (ostrel-data hold) for `seconds`.
class RelayHold : public ::testing::Test {
protected:
    // Both members are built before this body runs, so the address of limit can be given away
    // here. The station reads it through that address, which lets a test set limit.limit after
    // construction.
    RelayHold() : s("FISC01") {
        s.addInvoice();
        s.edit("CAJAS", "03", 246, "1");
        s.station.context().provide(&limit);
    }
    ChildProcess holdPrinter(const std::string& seconds) {
        ChildProcess other({(ostrel::testing::binaryDir() / "ostrel-data").string(), "--workdir",
                            s.station.workdir().path().string(), "hold", "IMPRESORAS", "010", "--seconds", seconds});
        // Reading "held" keeps the job from starting before the other process has the record;
        // otherwise the job could slip through first. EXPECT is used because ASSERT cannot stand
        // in a function that returns a value.
        EXPECT_EQ(other.readLine(), "held");
        return other;
    }
    // The eight characters from 88 of the document's header, where the fiscal number is stored
    // once the job has gone through.
    std::string fiscalNumber() { return s.station.find("FACTURAS-T", "0300000001")->substr(88, 8); }

    FiscalStation s;
    forms::common::PrinterHoldLimit limit{};
};

TEST_F(RelayHold, APrinterHeldPastTheLimitIsBusyNothingIsSentAndTheHeaderStays) {
    // Far below the 30 seconds of the hold, so the limit runs out first.
    limit.limit = 400ms;
    const std::string before = *s.station.find("FACTURAS-T", "0300000001");
    ChildProcess other = holdPrinter("30");
    const auto start = std::chrono::steady_clock::now();
    const auto run = s.print("0300000001", "1", 1);
    const auto waited = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_NE(run.transcript.find(messageLine("QV", forms::common::kPrinterBusy)), std::string::npos) << run.transcript;
    EXPECT_GE(waited, 400ms);
    EXPECT_TRUE(s.commands().empty());
    // The journal file must not even exist, which shows that nothing reached the printer by some
    // way other than a recorded command.
    EXPECT_FALSE(std::filesystem::exists(s.printerOf("FISC01") / "DIARIO.TXT"));
    EXPECT_EQ(*s.station.find("FACTURAS-T", "0300000001"), before);

    // Let go, the same job goes through.
    other.kill();
    // The limit is still 400 ms here, so this passes because the record is free and not because
    // the job waits longer.
    ASSERT_EQ(s.print("0300000001").exitStatus, 0);
    EXPECT_EQ(s.commands(), kRelayedJob);
    EXPECT_EQ(fiscalNumber(), "00000001");
}

TEST_F(RelayHold, AHoldLetGoWithinTheLimitIsWaitedFor) {
    limit.limit = 20s;
    ChildProcess other = holdPrinter("1");
    const auto start = std::chrono::steady_clock::now();
    const auto run = s.print("0300000001");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    // Half the hold's second: the other process began counting before its "held" was read, so part
    // of the second has gone when the clock starts here.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 500ms);
    EXPECT_EQ(other.wait(), 0);
    EXPECT_EQ(s.commands(), kRelayedJob);
    EXPECT_EQ(fiscalNumber(), "00000001");
}

// The wait asked for, and how many commands had run when it was asked.
struct RecordedWait final : forms::common::FiscalWait {
    explicit RecordedWait(FiscalStation& station) : s(station) {}
    // Returns at once instead of sleeping, so the 99 second row takes no longer than the others.
    // The number of commands so far tells where in the job the wait was asked for.
    void seconds(int n) override { waits.emplace_back(n, s.commands().size()); }
    FiscalStation& s;
    std::vector<std::pair<int, std::size_t>> waits;
};

struct RelayWaitCase {
    const char* name;
    const char* relay;  // CAJAS 246
    const char* seconds;
    std::vector<std::pair<int, std::size_t>> waits;
};

// {7, 1} means 7 seconds asked for once, when one command had run: after the .FAC send and before
// the .PAG send. A setting of 00 asks for no wait at all, and an own printer ignores its 07.
const RelayWaitCase kRelayWaitSecondsCases[] = {
    {"relayed, 7 s", "1", "07", {{7, 1}}},
    {"relayed, 99 s", "1", "99", {{99, 1}}},
    {"relayed, none", "1", "00", {}},
    {"own printer", "0", "07", {}},
};

void PrintTo(const RelayWaitCase& c, std::ostream* os) { *os << c.name; }

class RelayWaitSeconds : public ::testing::TestWithParam<RelayWaitCase> {};

TEST_P(RelayWaitSeconds, ThePrintersSecondsAreWaitedBetweenTheTwoSendsOfARelayedJobOnly) {
    const RelayWaitCase& c = GetParam();
    FiscalStation s("FISC01");
    s.addInvoice();
    if (c.relay[0] == '0') s.ownPrinter();
    s.edit("CAJAS", "03", 246, c.relay);
    s.edit("IMPRESORAS", "010", 1140, c.seconds);
    RecordedWait wait(s);
    // The type is written out because the driver asks for a FiscalWait; left to deduction it would
    // be RecordedWait.
    s.station.context().provide<forms::common::FiscalWait>(&wait);
    const platform::log::Capture log;
    const auto run = s.print("0300000001");
    ASSERT_EQ(run.exitStatus, 0) << c.name << run.diagnostics << run.transcript;
    EXPECT_EQ(wait.waits, c.waits) << c.name;
    // The wait is logged with its seconds, and only when waited.
    const std::string logged = "Impresión fiscal: espera de " +
                               (c.waits.empty() ? "" : std::to_string(c.waits.front().first) + " s");
    EXPECT_EQ(log.contains(logged), !c.waits.empty()) << c.name << log.text();
    // Direct or relayed, the job takes five commands; the wait adds none.
    EXPECT_EQ(s.commands().size(), 5u) << c.name;
    EXPECT_EQ(s.station.find("FACTURAS-T", "0300000001")->substr(88, 8), "00000001") << c.name;
}

INSTANTIATE_TEST_SUITE_P(RelayWait, RelayWaitSeconds, ::testing::ValuesIn(kRelayWaitSecondsCases),
                         ostrel::testing::CaseNamer());

}  // namespace
