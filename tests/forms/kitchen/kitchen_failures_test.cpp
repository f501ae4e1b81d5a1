// What stops a kitchen order or one printer of it, each with its message and
// the exact flags, counters and files after it; and a send after the mend
// prints exactly what was left.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <regex>
#include <tuple>
#include <utility>

#include "forms/common/kitchen/kitchen_print.h"
#include "forms/common/record_access.h"
#include "forms/common/tables/table_hold.h"
#include "platform/data/closed_folder.h"
#include "platform/data/unit_of_work.h"
#include "platform/forms/context.h"
#include "tests/forms/kitchen/kitchen_fixture.h"
#include "tests/support/armed_faults.h"
#include "tests/support/case_name.h"

namespace {

using namespace kitchentest;
using records::Cajas;
using records::Impresoras;

struct Failure {
    const char* name;
    std::function<void(KitchenStation&)> setUp;
    std::vector<std::string> messages;  // in order
    const char* flags3;                 // the printer-3 line's slots after the send
    const char* flags4;                 // the printer-4 line's slots
    const char* counter3;
    const char* counter4;
    std::vector<std::string> tickets;
};

void PrintTo(const Failure& c, std::ostream* os) { *os << c.name; }

const std::string kPrintFailed = "Problemas al imprimir comanda!";

const Failure kFailures[] = {
    {"printer 3 missing",
     [](KitchenStation& t) { t.station.load("IMPRESORAS", {*t.station.find("IMPRESORAS", "004")}); },
     {message("Impresora asignada al producto no existe!")},
     "0000",
     "1000",
     "00000001",
     "00000002",
     {"01-04-00000001.TXT"}},
    {"printer 3 deactivated",
     [](KitchenStation& t) { t.edit<Impresoras>("003", [](auto& r) { r.mutableBytes()[0] = 'A'; }); },
     {message("Impresora asignada al producto no existe!")},
     "0000",
     "1000",
     "00000001",
     "00000002",
     {"01-04-00000001.TXT"}},
    {"blank command",
     [](KitchenStation& t) { t.edit<Impresoras>("003", [](auto& r) { r.setText(Impresoras::commandBefore, ""); }); },
     {message("Comandos de impresora inválidos!")},
     "0000",
     "1000",
     "00000002",
     "00000002",
     {"01-03-00000001.TXT", "01-04-00000001.TXT"}},
    {"failing command",
     [](KitchenStation& t) {
         t.station.commands().onProgram("PRINT", [](const auto& c) { return c.args.front() == "/D:LPT3" ? 2 : 0; });
     },
     {message(kPrintFailed)},
     "0000",
     "1000",
     "00000002",
     "00000002",
     {"01-03-00000001.TXT", "01-04-00000001.TXT"}},
    {"copies 0",
     [](KitchenStation& t) { t.deskSizes(3, 2, 1, 0); },
     {message("Nro. de copias es Cero (0)!")},
     "0000",
     "0000",
     "00000001",
     "00000001",
     {}},
    {"header count 0",
     [](KitchenStation& t) { t.deskSizes(0, 2, 1, 1); },
     {message("Tamaño del documento inválido!")},
     "0000",
     "0000",
     "00000001",
     "00000001",
     {}},
    {"header count 16",
     [](KitchenStation& t) { t.deskSizes(16, 2, 1, 1); },
     {message("Tamaño del documento inválido!")},
     "0000",
     "0000",
     "00000001",
     "00000001",
     {}},
    {"three lines per item",
     [](KitchenStation& t) { t.deskSizes(3, 3, 1, 1); },
     {message("Tamaño del documento inválido!")},
     "0000",
     "0000",
     "00000001",
     "00000001",
     {}},
    {"missing template",
     [](KitchenStation& t) { fs::remove(t.path("DATA/PIEPAGINACOM01.TXT")); },
     {message("Formato de comanda no existe!")},
     "0000",
     "0000",
     "00000001",
     "00000001",
     {}},
    {"no counters record",
     [](KitchenStation& t) { t.station.load("CONSECUTIVOS", {}); },
     {message("Tabla consecutivos no existe!", 16)},
     "0000",
     "0000",
     "none",
     "none",
     {}},
    {"counter held by another station",
     [](KitchenStation& t) {
         auto other = t.station.data();
         other.station = "OTRA";
         auto held = std::make_shared<forms::common::HeldRecord<records::Consecutivos>>(other, "01");
         t.keep = held;
     },
     {message("Problemas al leer CONSECUTIVOS: registro 01 bloqueado por otra estación (99)!", 16)},
     "0000",
     "0000",
     "00000001",
     "00000001",
     {}},
    {"table prints no kitchen orders",
     [](KitchenStation& t) {
         t.edit<records::Mesas>("K1", [](auto& r) { r.setDigit(records::Mesas::kitchenTicketSwitch, 0); });
     },
     {},
     "0000",
     "0000",
     "00000001",
     "00000001",
     {}},
    {"waiter prints no kitchen orders",
     [](KitchenStation& t) {
         t.edit<records::Mesoneros>("001", [](auto& r) { r.setDigit(records::Mesoneros::kitchenPrintingSwitch, 0); });
     },
     {},
     "0000",
     "0000",
     "00000001",
     "00000001",
     {}},
    {"table and waiter not on file",
     [](KitchenStation& t) {
         t.station.load("MESAS", {});
         t.station.load("MESONEROS", {});
     },
     {},
     "1000",
     "1000",
     "00000002",
     "00000002",
     {"01-03-00000001.TXT", "01-04-00000001.TXT"}},
};

class KitchenFailures : public ::testing::TestWithParam<Failure> {};

TEST_P(KitchenFailures, LeaveTheLinesPendingWithTheirMessage) {
    const Failure& f = GetParam();
    KitchenStation t;
    t.lines({{"12000001", "001", "HAMB01", "HAMBURGUESA", "1.000", {"003"}},
             {"12000002", "002", "REF01", "REFRESCO", "1.000", {"004"}}});
    f.setUp(t);
    const auto run = t.open("frmImprimirComanda", static_cast<int>(f.messages.size()));
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    std::string::size_type at = 0;
    for (const auto& m : f.messages) {
        at = run.transcript.find(m, at);
        EXPECT_NE(at, std::string::npos) << m << "\n" << run.transcript;
    }
    EXPECT_EQ(t.sent("12000001"), f.flags3);
    EXPECT_EQ(t.sent("12000002"), f.flags4);
    if (std::string(f.counter3) != "none") {
        EXPECT_EQ(t.counter(3), f.counter3);
        EXPECT_EQ(t.counter(4), f.counter4);
    }
    std::vector<std::string> tickets;
    for (const auto& p : t.tickets()) tickets.push_back(p.string());
    EXPECT_EQ(tickets, f.tickets);
}

INSTANTIATE_TEST_SUITE_P(Cases, KitchenFailures, ::testing::ValuesIn(kFailures), [](const auto& p) {
    std::string name = p.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

TEST(KitchenLimits, FiftyOneLinesMakeTwoTicketsAndPrinterFifteenDrawsFromCounterThree) {
    KitchenStation t;
    t.deskSizes(1, 1, 1, 1);
    std::vector<Line> all;
    for (int i = 1; i <= 51; ++i) {
        char time[9], number[4];
        std::snprintf(time, sizeof time, "12%06d", i);
        std::snprintf(number, sizeof number, "%03d", i);
        all.push_back({time, number, "HAMB01", "HAMBURGUESA", "1.000", {i == 51 ? "015" : "003"}});
    }
    all.push_back({"13000001", "052", "HAMB01", "OTRA", "1.000", {"003"}});
    t.lines(all);
    // Printer 015 stands as a copy of 003 on port LPT1.
    t.edit<Impresoras>("003", [](auto&) {});
    auto fifteen = records::Record<Impresoras>(*t.station.find("IMPRESORAS", "003"));
    fifteen.setCode(Impresoras::printerCode, "015");
    fifteen.setText(Impresoras::commandBefore, "PRINT /D:LPT1");
    t.station.put("IMPRESORAS", fifteen.bytes());
    ASSERT_EQ(t.open("frmImprimirComanda").exitStatus, 0);
    EXPECT_EQ(t.commands(), (std::vector<std::string>{"PRINT /D:LPT3 COMANDAS\\01-03-00000001.TXT",
                                                      "PRINT /D:LPT3 COMANDAS\\01-03-00000002.TXT",
                                                      "PRINT /D:LPT1 COMANDAS\\01-15-00000003.TXT"}));
    EXPECT_EQ(t.counter(3), "00000004");
    EXPECT_EQ(t.sent("12000050"), "1000");
    EXPECT_EQ(t.sent("13000001"), "1000");
    EXPECT_EQ(t.sent("12000051"), "1000");
}

// A sync that failed in a send stops the station's writes: that send tells
// the unsure commit once; every later send is refused with one message, the
// stopped station's own, and prints and marks nothing (never a box for each
// counter or line it could not write). Restarted, the next send prints.
TEST(KitchenStoppedStation, EverySendAfterAFailedSyncIsToldOnceAndWritesNothing) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the embedded engine's log";
    KitchenStation t;
    std::vector<Line> all;
    for (int i = 1; i <= 30; ++i) {
        char time[9], number[4];
        std::snprintf(time, sizeof time, "12%06d", i);
        std::snprintf(number, sizeof number, "%03d", i);
        all.push_back({time, number, "HAMB01", "HAMBURGUESA", "1.000", {i % 2 ? "003" : "004"}});
    }
    t.lines(all);
    struct Restart {
        ~Restart() { platform::data::resumeWrites(); }
    } restart;
    ostrel::testing::ArmedSyncFault syncFault(1);
    const auto unsure = t.open("frmImprimirComanda", 1);
    syncFault.disarm();
    ASSERT_EQ(unsure.exitStatus, 0) << unsure.diagnostics << unsure.transcript;
    EXPECT_NE(unsure.transcript.find("Un supervisor debe revisar"), std::string::npos) << unsure.transcript;
    ASSERT_TRUE(platform::data::writesStopped());
    const std::string counter = t.counter(3);
    for (int send = 1; send <= 2; ++send) {
        const auto refused = t.open("frmImprimirComanda", 1);
        ASSERT_EQ(refused.exitStatus, 0) << refused.diagnostics << refused.transcript;
        EXPECT_NE(refused.transcript.find(platform::data::stoppedStationMessage()), std::string::npos)
            << refused.transcript;
        EXPECT_TRUE(t.commands().empty());
        EXPECT_EQ(t.counter(3), counter);
        EXPECT_EQ(t.sent("12000001"), "0000");
    }
    platform::data::resumeWrites();
    ASSERT_EQ(t.open("frmImprimirComanda").exitStatus, 0);
    EXPECT_FALSE(t.commands().empty());
    for (const Line& l : all) EXPECT_EQ(t.sent(l.time), "1000") << l.time;
}

// A print command the station could not run at all (no runner, a runner
// that failed) is not a printed ticket: the line stays due, the ticket stays
// in print, and the next send prints it under its number.
struct Unrunnable {
    const char* name;
    std::function<void(KitchenStation&)> breakIt;
};

void PrintTo(const Unrunnable& c, std::ostream* os) { *os << c.name; }

class KitchenUnrunnable : public ::testing::TestWithParam<Unrunnable> {};

TEST_P(KitchenUnrunnable, LeavesTheTicketDueAndTheNextSendPrintsIt) {
    KitchenStation t;
    t.lines({{"12000001", "001", "HAMB01", "HAMBURGUESA", "1.000", {"003"}}});
    auto* const port = t.station.context().commands;
    GetParam().breakIt(t);
    const auto failed = t.open("frmImprimirComanda", 1);
    ASSERT_EQ(failed.exitStatus, 0) << failed.diagnostics << failed.transcript;
    EXPECT_NE(failed.transcript.find(message(kPrintFailed)), std::string::npos) << failed.transcript;
    EXPECT_EQ(t.sent("12000001"), "0000");
    t.station.context().commands = port;
    t.station.commands().onProgram("PRINT", [](const auto&) { return 0; });
    const auto sent = t.open("frmImprimirComanda");
    ASSERT_EQ(sent.exitStatus, 0) << sent.diagnostics << sent.transcript;
    EXPECT_EQ(t.commands(), std::vector<std::string>{"PRINT /D:LPT3 COMANDAS\\01-03-00000001.TXT"});
    EXPECT_EQ(t.sent("12000001"), "1000");
    EXPECT_EQ(t.counter(3), "00000002");
}

INSTANTIATE_TEST_SUITE_P(KitchenLimits, KitchenUnrunnable,
                         ::testing::Values(Unrunnable{"no command runner",
                                                      [](KitchenStation& k) { k.station.context().commands = nullptr; }},
                                           Unrunnable{"runner that throws",
                                                      [](KitchenStation& k) {
                                                          k.station.commands().onProgram("PRINT", [](const auto&) -> int {
                                                              throw std::runtime_error("cola de impresión caída");
                                                          });
                                                      }}),
                         ostrel::testing::CaseNamer());

// A station left running on a folder whose data moved to a server: its
// first send is refused with the closed folder's box alone (never a
// counters box before it), and so is the next; nothing is drawn or marked.
TEST(KitchenStoppedStation, ASendOnAClosedFolderShowsTheClosedFolderBoxAlone) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the embedded engine's folder";
    KitchenStation t;
    t.lines({{"12000001", "001", "HAMB01", "HAMBURGUESA", "1.000", {"003"}}});
    struct Reopen {
        fs::path folder;
        ~Reopen() {
            (void)platform::data::reopenFolder(folder);
            platform::data::resumeWrites();
        }
    } reopen{t.path("")};
    ASSERT_EQ(platform::data::closeFolder(t.path(""), "postgresql://caja:s3cr3t@srv/rest"), "");
    const std::string said = "está cerrada: sus datos se mudaron a postgresql://caja:***@srv/rest";
    for (int send = 1; send <= 2; ++send) {
        const auto refused = t.open("frmImprimirComanda", 1);
        ASSERT_EQ(refused.exitStatus, 0) << refused.diagnostics << refused.transcript;
        std::size_t boxes = 0;
        for (auto at = refused.transcript.find("message style="); at != std::string::npos;
             at = refused.transcript.find("message style=", at + 1))
            ++boxes;
        EXPECT_EQ(boxes, 1u) << "send " << send << "\n" << refused.transcript;
        EXPECT_NE(refused.transcript.find(said), std::string::npos) << refused.transcript;
        EXPECT_TRUE(t.commands().empty());
        EXPECT_EQ(t.counter(3), "00000001");
        EXPECT_EQ(t.sent("12000001"), "0000");
    }
}

TEST(KitchenLimits, ASendAfterTheMendPrintsExactlyWhatWasLeft) {
    KitchenStation t;
    t.lines({{"12000001", "001", "HAMB01", "HAMBURGUESA", "1.000", {"003"}},
             {"12000002", "002", "REF01", "REFRESCO", "1.000", {"004"}}});
    t.edit<Impresoras>("003", [](auto& r) { r.setText(Impresoras::commandBefore, ""); });
    ASSERT_EQ(t.open("frmImprimirComanda", 1).exitStatus, 0);
    t.edit<Impresoras>("003", [](auto& r) { r.setText(Impresoras::commandBefore, "PRINT /D:LPT3"); });
    ASSERT_EQ(t.open("frmImprimirComanda").exitStatus, 0);
    // The ticket left in print goes out as it was drawn, under its number.
    EXPECT_EQ(t.commands(), std::vector<std::string>{"PRINT /D:LPT3 COMANDAS\\01-03-00000001.TXT"});
    EXPECT_EQ(t.sent("12000001"), "1000");
    EXPECT_EQ(t.counter(3), "00000002");
}

}  // namespace

namespace {

// A read failing after the send recorded its ticket (the print's, the
// marks', the form's own after them): the ticket stays recorded, and the
// cashier is told so before the failure. Every read after the commit fails
// once.
TEST(KitchenLimits, AReadFailingAfterTheTicketIsRecordedSaysSo) {
    const auto send = [](int fail) {
        auto t = std::make_unique<KitchenStation>();
        t->lines({{"12000001", "001", "HAMB01", "HAMBURGUESA", "1.000", {"003"}}});
        const auto start = platform::data::readsSoFar();
        ostrel::testing::ArmedReadFault readFault(static_cast<std::uint64_t>(fail));
        const StationRun run = t->open("frmImprimirComanda");
        readFault.disarm();
        const int reads = static_cast<int>(platform::data::readsSoFar() - start);
        return std::tuple{std::move(t), run, reads};
    };
    const auto [clean, ran, reads] = send(0);
    ASSERT_EQ(ran.exitStatus, 0) << ran.transcript;
    const std::regex told("Comanda 00000001 (grabada, se imprime en el pr.{1,2}ximo env.{1,2}o|impresa|enviada); "
                          "no se pudo seguir: Problemas al leer ");
    const int after = ostrel::testing::failEachReadAfterCommit(reads, [&](int fail) {
        const auto [t, run, counted] = send(fail);
        if (t->counter(3) != "00000002") return false;
        const std::string said = run.transcript + run.diagnostics;
        EXPECT_TRUE(std::regex_search(said, told)) << said;
        return true;
    });
    EXPECT_GT(after, 0) << "no read after the commit";
}

TEST(KitchenLimits, ATableAnotherStationHoldsIsLeftToIt) {
    KitchenStation t;
    t.lines({{"12000001", "001", "HAMB01", "HAMBURGUESA", "1.000", {"003"}}});
    auto other = t.station.data();
    other.station = "OTRA";
    forms::common::TableHold hold(other);
    ASSERT_EQ(hold.take("K1"), forms::common::TableHold::Result::Held);
    const auto run = t.open("frmImprimirComanda");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript;
    EXPECT_TRUE(t.commands().empty());
    EXPECT_EQ(t.sent("12000001"), "0000");
    hold.release();
    ASSERT_EQ(t.open("frmImprimirComanda").exitStatus, 0);
    EXPECT_EQ(t.commands(), std::vector<std::string>{"PRINT /D:LPT3 COMANDAS\\01-03-00000001.TXT"});
}

struct CounterCase {
    int code, counter;
};

void PrintTo(const CounterCase& c, std::ostream* os) { *os << "printer " << c.code; }

class KitchenCounter : public ::testing::TestWithParam<CounterCase> {};

TEST_P(KitchenCounter, PrinterCodesOutsideTheTwelveCountersShareThemInTurn) {
    EXPECT_EQ(forms::common::kitchenCounterFor(GetParam().code), GetParam().counter) << GetParam().code;
}

INSTANTIATE_TEST_SUITE_P(KitchenLimits, KitchenCounter,
                         ::testing::Values(CounterCase{1, 1}, CounterCase{12, 12}, CounterCase{13, 1},
                                           CounterCase{15, 3}, CounterCase{20, 8}, CounterCase{0, 12},
                                           CounterCase{99, 3}),
                         ostrel::testing::CaseNamer());

}  // namespace
