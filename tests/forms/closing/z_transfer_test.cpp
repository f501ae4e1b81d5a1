// The Z transfer (forms/closing/z_transfer.h) over small desk-days with a
// fixed clock: the history, CIERRES and working files byte for byte after a
// Z, the side files, each failure with the state it leaves, and another
// station paying and voiding documents between the copy and the delete.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "forms/closing/closing_figures.h"
#include "forms/closing/z_transfer.h"
#include "platform/data/store.h"
#include "platform/values/clock.h"
#include "records/cierres.h"
#include "records/cuentasporcobrar.h"
#include "records/gastos_h.h"
#include "records/historico_t.h"
#include "tests/forms/closing/z_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/station_actions.h"
#include "tests/support/temp_workdir.h"
#include "platform/operation/operation.h"

namespace {

using forms::closing::ZObserver;
using forms::closing::ZPhase;
using forms::closing::ZTransferInput;
using forms::closing::ZTransferResult;
using ostrel::testing::StationFixture;
using zfixture::all;
using zfixture::header;
using zfixture::line;

ZTransferInput input() {
    return {.desk = "01",
            .closingNumber = "00000041",
            .runDate = "20261214",
            .userName = "CARMEN ROJAS",
            .workingDate = "20261213"};
}

ZTransferResult runZ(StationFixture& station, const ZTransferInput& in, const ZObserver& observer = {}) {
    platform::values::FixedClock clock("20261214", "18304512");
    auto data = station.data();
    data.counterWait = std::chrono::milliseconds(100);
    platform::operation::Scope operation;  // as the form runs it
    return forms::closing::runZTransfer(data, clock, in, observer);
}

// A history header: the live one with the closing number (and the date).
std::string history(std::string live, const std::string& number = "00000041", const std::string& date = "") {
    live.replace(96, 8, number);
    if (!date.empty())
        for (const std::size_t at : {11, 32, 60, 80}) live.replace(at, 8, date);
    return live;
}

std::string closingRecord(const char* first, const char* last, const char* total, const char* number = "00000041") {
    using records::Cierres;
    records::Record<Cierres> r;
    r.setCode(Cierres::desk, "01");
    r.setDate(Cierres::closingDate, "20261214");
    r.setCode(Cierres::closingNumber, number);
    r.setText(Cierres::closingTime, "18304512");
    r.setText(Cierres::firstDocument, first);
    r.setText(Cierres::lastDocument, last);
    r.setText(Cierres::userName, "CARMEN ROJAS");
    r.move(Cierres::paidTotal, deskday::d(total));
    return std::string(r.bytes());
}

// ---- The transfer, file by file ---------------------------------------------

struct TransferCase {
    const char* name;
    std::vector<std::string> headers, lines, historyBefore;
    std::function<void(ZTransferInput&)> switches;
    std::vector<std::string> historyT, historyR, cierres, workingT, workingR;
};

void PrintTo(const TransferCase& c, std::ostream* out) { *out << c.name; }

const std::string blank1 = header("0100000001", ' ');
const std::string paid2 = header("0100000002", 'C', "20261213", "126");
const std::string receivable3 = header("0100000003", 'P', "20261214", "92.80");
const std::string annulled4 = header("0100000004", 'A', "20261214", "50");
const std::string paid5 = header("0100000005", 'C', "20261215", "75.60");
const std::string other = header("0200000001", 'C', "20261214", "999");
const std::string l11 = line("0100000001", 1), l21 = line("0100000002", 1, "20261213"),
                  l22 = line("0100000002", 2, "20261213"), l31 = line("0100000003", 1), l51 = line("0100000005", 1),
                  o11 = line("0200000001", 1);

const std::vector<std::string> kHeaders = {blank1, paid2, receivable3, annulled4, paid5, other};
const std::vector<std::string> kLines = {l11, l21, l22, l31, l51, o11};

const TransferCase kTransfers[] = {
    {"EveryStatus",
     kHeaders,
     kLines,
     {},
     {},
     {history(paid2), history(receivable3), history(annulled4), history(paid5)},
     {l21, l22, l31, l51},
     {closingRecord("0100000002", "0100000005", "201.60")},
     {blank1, other},
     {l11, o11}},
    {"FirstDateInEveryHeader",
     kHeaders,
     kLines,
     {},
     [](ZTransferInput& in) { in.firstDateInHistory = true; },
     {history(paid2, "00000041", "20261213"), history(receivable3, "00000041", "20261213"),
      history(annulled4, "00000041", "20261213"), history(paid5, "00000041", "20261213")},
     {l21, l22, l31, l51},
     {closingRecord("0100000002", "0100000005", "201.60")},
     {blank1, other},
     {l11, o11}},
    {"DeletedWithoutHistory",
     kHeaders,
     kLines,
     {},
     [](ZTransferInput& in) { in.deleteWithoutHistory = true; },
     {},
     {},
     {closingRecord("0000000000", "0000000000", "0")},
     {blank1, other},
     {l11, o11}},
    {"NothingToMove",
     {blank1, other},
     {l11, o11},
     {},
     {},
     {},
     {},
     {closingRecord("0000000000", "0000000000", "0")},
     {blank1, other},
     {l11, o11}},
    {"AlreadyInHistoryIsRewritten",
     {paid2},
     {l21, l22},
     {history(paid2, "00000039")},
     {},
     {history(paid2)},
     {l21, l22},
     {closingRecord("0100000002", "0100000002", "126")},
     {},
     {}},
};

class ZTransferFiles : public ::testing::TestWithParam<TransferCase> {};

TEST_P(ZTransferFiles, HistoryClosingAndWorkingFilesAfterAZ) {
    const TransferCase& c = GetParam();
    StationFixture station({.demo = false});
    station.load(records::FacturasT::file, c.headers);
    station.load(records::FacturasR::file, c.lines);
    station.load(records::HistoricoT::file, c.historyBefore);
    station.load(records::Consecutivos::file, {deskday::counters()});
    ZTransferInput in = input();
    if (c.switches) c.switches(in);
    const auto result = runZ(station, in);
    ASSERT_TRUE(result.completed) << result.failure;
    EXPECT_TRUE(result.notices.empty());
    EXPECT_EQ(all(station.data(), "HISTORICO-T"), c.historyT);
    EXPECT_EQ(all(station.data(), "HISTORICO-R"), c.historyR);
    EXPECT_EQ(all(station.data(), "CIERRES"), c.cierres);
    EXPECT_EQ(all(station.data(), "FACTURAS-T"), c.workingT);
    EXPECT_EQ(all(station.data(), "FACTURAS-R"), c.workingR);
    EXPECT_EQ(station.find("CONSECUTIVOS", "01")->substr(75, 8), "00000042");
}

INSTANTIATE_TEST_SUITE_P(Cases, ZTransferFiles, ::testing::ValuesIn(kTransfers),
                         [](const auto& tested) { return std::string(tested.param.name); });

// ---- Side files -------------------------------------------------------------

std::string expense(const char* key, char status, const char* amount, const char* note = "") {
    records::Record<records::Gastos> r(deskday::expense(key, amount));
    r.setText(records::Gastos::status, std::string(1, status));
    r.setText(records::Gastos::note, note);
    return std::string(r.bytes());
}

std::string expenseHistory(char digit, const char* number, const char* amount, const char* note = "") {
    using records::GastosH;
    records::Record<GastosH> r;
    r.setText(GastosH::status, std::string(1, digit));
    r.setDate(GastosH::workingDate, "20261213");
    r.setCode(GastosH::desk, "01");
    r.setText(GastosH::expenseNumber, number);
    r.setText(GastosH::conceptText, "GASTO");
    r.move(GastosH::amount, deskday::d(amount));
    r.setText(GastosH::note, note);
    return std::string(r.bytes());
}

std::string stamped(std::string movement, const char* number = "00000041") { return movement.replace(109, 8, number); }

std::string movementOn(const char* time, const char* desk, const char* closing, const char* date) {
    std::string m = deskday::movement({.time = time, .desk = desk, .closing = closing, .amount = "10"});
    return m.replace(117, 8, date);
}

TEST(ZTransferSideFiles, ExpensesReceivablesCountAuditsAndCounters) {
    StationFixture station({.demo = false});
    station.load(records::Gastos::file, {expense("0110000000", ' ', "30", "NOTA LIBRE"),
                                         expense("0111000000", 'A', "12.50"), expense("0112000000", '*', "1"),
                                         expense("0113000000", ' ', "-4.25"), expense("0210000000", ' ', "7")});
    const auto open1 = movementOn("10000000", "01", "00000000", "20261212");
    const auto open2 = movementOn("11000000", "01", "00000000", "20261213");
    const auto open3 = movementOn("12000000", "01", "00000000", "20261214");
    const auto closed = movementOn("13000000", "01", "00000007", "20261210");
    const auto otherDesk = movementOn("14000000", "02", "00000000", "20261214");
    station.load(records::CuentasPorCobrar::file, {open1, open2, open3, closed, otherDesk});
    station.load(records::ConteoDinero::file,
                 {deskday::count("01", "200", "0", "0", "0"), deskday::count("02", "10", "0", "0", "0")});
    using zfixture::audit;
    const auto keptHere = audit('*', "01", "11000000"), keptThere = audit('*', "02", "09000000"),
               theirs = audit(' ', "02", "10000000");
    const std::vector<std::string> audits = {audit(' ', "01", "10000000"), keptHere, audit(' ', "01", "12000000", "2"),
                                             keptThere, theirs};
    station.load(records::Auditorias::file, audits);
    station.load(records::Consecutivos::file, {deskday::counters()});

    ZTransferInput in = input();
    in.resetClosingCounters = true;
    in.resetKitchenCounters = true;
    ASSERT_TRUE(runZ(station, in).completed);

    EXPECT_EQ(all(station.data(), "GASTOS-H"),
              (std::vector<std::string>{expenseHistory('0', "10000000", "30", "NOTA LIBRE"),
                                        expenseHistory('1', "11000000", "12.50"), expenseHistory(':', "12000000", "1"),
                                        expenseHistory('0', "13000000", "-4.25")}));
    EXPECT_EQ(all(station.data(), "GASTOS"), (std::vector<std::string>{expense("0210000000", ' ', "7")}));
    auto receivables = all(station.data(), "CUENTASPORCOBRAR");
    std::sort(receivables.begin(), receivables.end());
    std::vector<std::string> expected = {stamped(open1), stamped(open2), stamped(open3), closed, otherDesk};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(receivables, expected);
    EXPECT_EQ(all(station.data(), "CONTEODINERO"),
              (std::vector<std::string>{deskday::count("02", "10", "0", "0", "0")}));
    EXPECT_EQ(all(station.data(), "AUDITORIAS"), (std::vector<std::string>{keptHere, keptThere, theirs}));

    // 207: every desk's closing counter at zero; 293: every kitchen counter at 1.
    const std::string counters = *station.find("CONSECUTIVOS", "01");
    for (int desk = 0; desk < 9; ++desk) EXPECT_EQ(counters.substr(75 + 8 * desk, 8), "00000000") << desk;
    for (int printer = 0; printer < 12; ++printer)
        EXPECT_EQ(counters.substr(147 + 8 * printer, 8), "00000001") << printer;
    EXPECT_EQ(counters.substr(0, 75), deskday::counters().substr(0, 75));  // document counters untouched
}

TEST(ZTransferSideFiles, AuditsKeptWithTheSwitchAndCountersWithout) {
    StationFixture station({.demo = false});
    const std::vector<std::string> audits = {zfixture::audit(' ', "01", "10000000")};
    station.load(records::Auditorias::file, audits);
    station.load(records::Consecutivos::file, {deskday::counters()});
    ZTransferInput in = input();
    in.keepAudits = true;
    ASSERT_TRUE(runZ(station, in).completed);
    EXPECT_EQ(all(station.data(), "AUDITORIAS"), audits);
    std::string expected = deskday::counters();
    expected.replace(75, 8, "00000042");
    EXPECT_EQ(*station.find("CONSECUTIVOS", "01"), expected);
}

// ---- Failures ---------------------------------------------------------------

struct FailureCase {
    const char* name;
    std::function<void(StationFixture&, ostrel::testing::StationActions&)> prepare;
    const char* failure;  // empty: completes
    const char* notice;   // empty: none
    bool counterAdvanced;
    bool documentsDeleted;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

const FailureCase kFailures[] = {
    {"HistoryFileDamaged",
     [](StationFixture& s, auto&) {
         platform::data::drainStorePool();
         const auto file = s.workdir().path() / "DATA" / "HISTORICO-R.DAT";
         for (const char* suffix : {"", "-wal", "-shm", ".lck"}) std::filesystem::remove(file.string() + suffix);
         std::ofstream(file) << "esto no es un archivo de datos, sino texto suelto que lo reemplaza";
     },
     "Problemas al leer HISTORICO-R: archivo dañado (93)!", "", false, false},
    {"HistoryHeaderHeld",
     [](StationFixture& s, auto& b) {
         s.put("HISTORICO-T", history(paid2, "00000039"));
         ASSERT_EQ(b.lock("HISTORICO-T", "0100000002"), "00");
     },
     "Problemas al grabar HISTORICO-T: registro 0100000002 bloqueado por otra estación (99)!", "", false, false},
    {"HistoryLineHeld",
     [](StationFixture& s, auto& b) {
         s.put("HISTORICO-R", l22);
         ASSERT_EQ(b.lock("HISTORICO-R", "0100000002002"), "00");
     },
     "Problemas al grabar HISTORICO-R: registro 0100000002002 bloqueado por otra estación (99)!", "", false, false},
    {"CounterHeld", [](StationFixture&, auto& b) { ASSERT_EQ(b.lock("CONSECUTIVOS", "01"), "00"); },
     "Problemas al leer CONSECUTIVOS: registro 01 bloqueado por otra estación (99)!", "", false, false},
    {"CounterMoved", [](StationFixture& s, auto&) { s.load("CONSECUTIVOS", {deskday::counters("00000045")}); },
     "Problemas al actualizar consecutivos!", "", false, false},
    {"NoCounters", [](StationFixture& s, auto&) { s.load("CONSECUTIVOS", {}); }, "Tabla consecutivos no existe!", "",
     false, false},
    // The counter's advance goes back with the closing record it commits with.
    {"ClosingRecordHeld",
     [](StationFixture& s, auto& b) {
         s.put("CIERRES", closingRecord("0100000009", "0100000009", "1"));
         ASSERT_EQ(b.lock("CIERRES", "012026121400000041"), "00");
     },
     "Problemas al grabar CIERRES: registro 012026121400000041 bloqueado por otra estación (99)!", "", false, false},
    // A record the run takes, held by another station: the Z stops at its
    // take, before anything is printed, recorded or written.
    {"DocumentHeld", [](StationFixture&, auto& b) { ASSERT_EQ(b.lock("FACTURAS-T", "0100000005"), "00"); },
     "Problemas al grabar FACTURAS-T: registro 0100000005 bloqueado por otra estación (99)!", "", false, false},
    {"ExpenseHeld", [](StationFixture&, auto& b) { ASSERT_EQ(b.lock("GASTOS", "0110001000"), "00"); },
     "Problemas al grabar GASTOS: registro 0110001000 bloqueado por otra estación (99)!", "", false, false},
    {"ReceivableHeld",
     [](StationFixture& s, auto& b) {
         const std::string key = s.find("CUENTASPORCOBRAR",
                                        std::string("V1") + std::string(10, ' ') + "00000001" + "10000000")
                                     ->substr(1, 28);
         ASSERT_EQ(b.lock("CUENTASPORCOBRAR", key), "00");
     },
     "Problemas al grabar CUENTASPORCOBRAR: registro V1 0000000110000000 bloqueado por otra estación (99)!", "",
     false, false},
    {"CountHeld", [](StationFixture&, auto& b) { ASSERT_EQ(b.lock("CONTEODINERO", "01"), "00"); },
     "Problemas al grabar CONTEODINERO: registro 01 bloqueado por otra estación (99)!", "", false, false},
    {"AuditHeld", [](StationFixture&, auto& b) { ASSERT_EQ(b.lock("AUDITORIAS", "0120261214100000001"), "00"); },
     "Problemas al grabar AUDITORIAS: registro 0120261214100000001 bloqueado por otra estación (99)!", "", false,
     false},
    // From here on the closing is recorded: the counter has moved on, and
    // a run stopped is finished by the next Z.
    {"ExpenseHistoryHeld",
     [](StationFixture& s, auto& b) {
         s.put("GASTOS-H", expenseHistory('0', "10000000", "1"));
         ASSERT_EQ(b.lock("GASTOS-H", "202612130110000000"), "00");
     },
     "Problemas al grabar GASTOS-H: registro 202612130110000000 bloqueado por otra estación (99)!", "", true, true},
};

class ZTransferFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ZTransferFailures, EachMessageAtItsStepWithTheStateItLeaves) {
    const FailureCase& c = GetParam();
    if (std::string(c.name) == "HistoryFileDamaged" && !ostrel::testing::testServer().empty())
        GTEST_SKIP() << "a damaged file is a file on this machine";
    StationFixture station({.demo = false});
    zfixture::killDay(
        [&](std::string_view file, const std::vector<std::string>& records) { station.load(file, records); });
    const auto documents = all(station.data(), "FACTURAS-T");
    ostrel::testing::StationActions stationB(station.workdir().path(), "ESTACIONB");
    c.prepare(station, stationB);
    const auto counters = station.find("CONSECUTIVOS", "01");
    const auto result = runZ(station, input());
    stationB.release();

    EXPECT_EQ(result.completed, std::string(c.failure).empty());
    EXPECT_EQ(result.failure, c.failure);
    if (std::string(c.notice).empty()) {
        EXPECT_TRUE(result.notices.empty());
    } else {
        EXPECT_EQ(result.notices, std::vector<std::string>{c.notice});
    }
    EXPECT_EQ(station.find("CONSECUTIVOS", "01") != counters, c.counterAdvanced);
    const auto working = all(station.data(), "FACTURAS-T");
    if (c.documentsDeleted) {
        EXPECT_EQ(working.size(), 1u);  // desk 02's alone
    } else if (std::string(c.name) != "DocumentHeld") {
        EXPECT_EQ(working, documents);
    }
    // Whatever stopped the run, every document is in its working file or in history.
    const auto copied = all(station.data(), "HISTORICO-T");
    for (const auto& d : documents) {
        const bool kept = std::find(working.begin(), working.end(), d) != working.end();
        const bool moved = std::any_of(copied.begin(), copied.end(), [&](const std::string& h) {
            return h.substr(0, 96) == d.substr(0, 96) && h.substr(104) == d.substr(104);
        });
        EXPECT_TRUE(kept || moved) << d.substr(1, 10);
    }
    // A closing recorded and stopped: the next Z, the record free again,
    // finishes it under its own number, with no second closing or advance.
    if (!result.completed && c.counterAdvanced) {
        const auto closing = station.find("CIERRES", "012026121400000041");
        ASSERT_TRUE(closing);
        EXPECT_EQ((*closing)[0], records::Cierres::purgePending);
        const auto advanced = station.find("CONSECUTIVOS", "01");
        ZTransferInput next = input();
        next.finishing = forms::closing::pendingClosing(station.data(), "01").closing;
        ASSERT_TRUE(next.finishing);
        EXPECT_EQ(next.finishing->number, "00000041");
        const auto finished = runZ(station, next);
        EXPECT_TRUE(finished.completed) << finished.failure;
        EXPECT_EQ(all(station.data(), "FACTURAS-T").size(), 1u);  // desk 02's alone
        EXPECT_EQ(all(station.data(), "CIERRES").size(), 1u);
        EXPECT_EQ((*station.find("CIERRES", "012026121400000041"))[0], ' ');
        EXPECT_EQ(station.find("CONSECUTIVOS", "01"), advanced);
        EXPECT_FALSE(forms::closing::pendingClosing(station.data(), "01").closing);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ZTransferFailures, ::testing::ValuesIn(kFailures),
                         [](const auto& tested) { return std::string(tested.param.name); });

// ---- Another station issuing throughout -------------------------------------

// A Z of desk 01 over a day of 300 documents (the delete in five units)
// while a second station issues documents of desk 02 one after another,
// each drawing its number in a unit of its own: at the start of every
// phase of the Z the test waits until the other station has issued once
// more, so that the Z's units meet its draws. The Z completes under
// one number, and no issue of the other station is refused.
TEST(ZBesideIssues, EveryZCompletesAndNoIssueBesideItIsRefused) {
    StationFixture station({.demo = false});
    zfixture::killDay(
        [&](std::string_view file, const std::vector<std::string>& records) { station.load(file, records); }, 300);
    std::string counters = deskday::counters();
    counters.replace(static_cast<std::size_t>(records::Consecutivos::documentCounter(2).offset), 8, "00000100");
    station.load(records::Consecutivos::file, {counters});
    const auto stop = station.workdir().path() / "PARAR";
    ostrel::testing::ChildProcess issuer({(ostrel::testing::binaryDir() / "ostrel-test-z-station").string(),
                                          station.workdir().path().string(), "issue", stop.string()});
    ASSERT_TRUE(issuer.started());
    const auto drawn = [&] { return forms::common::peekCounter(station.data(), forms::common::CounterKind::Document, 2); };
    const auto anotherIssue = [&] {
        const std::string before = drawn();
        for (int wait = 0; wait < 500 && drawn() == before; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_NE(drawn(), before) << "the other station issued nothing for 5 s";
    };
    anotherIssue();
    const std::string firstNumber = drawn();
    // (Not inside the closing's own unit, which holds the counters record
    // from the counter's advance to its commit a moment later.)
    const auto result = runZ(station, input(), [&](ZPhase phase, std::size_t records) {
        if (records == 0 && phase != ZPhase::ClosingRecord) anotherIssue();
    });
    anotherIssue();
    std::ofstream(stop) << "";
    const std::string counts = issuer.readLine();
    ASSERT_EQ(issuer.wait(), 0);
    EXPECT_TRUE(result.completed) << result.failure;
    int issued = 0, refused = -1;
    std::istringstream(counts) >> issued >> refused;
    EXPECT_GT(issued, 8);
    EXPECT_EQ(refused, 0) << counts;

    // Desk 01's day moved under one closing; every document of desk 02 on file.
    const auto working = all(station.data(), "FACTURAS-T");
    EXPECT_TRUE(std::none_of(working.begin(), working.end(), [](const auto& h) { return h.substr(1, 2) == "01"; }));
    EXPECT_EQ(working.size(), static_cast<std::size_t>(issued) + 1u);
    EXPECT_EQ(all(station.data(), "HISTORICO-T").size(), 300u);
    const auto closings = all(station.data(), "CIERRES");
    ASSERT_EQ(closings.size(), 1u);
    EXPECT_EQ(closings[0].substr(11, 8), "00000041");
    EXPECT_EQ(closings[0][0], ' ');
    EXPECT_EQ(forms::common::peekCounter(station.data(), forms::common::CounterKind::Closing, 1), "00000042");
}

// ---- Another station while the Z runs ----------------------------------------

// The child station (ostrel-test-z-station) does `action` on the station's
// folder, to the end: its exit status and the refusal it said, if any.
std::pair<int, std::string> otherStation(const StationFixture& station, std::vector<std::string> action) {
    action.insert(action.begin(), {(ostrel::testing::binaryDir() / "ostrel-test-z-station").string(),
                                   station.workdir().path().string()});
    ostrel::testing::ChildProcess p(action);
    EXPECT_TRUE(p.started());
    const std::string said = p.readLine();
    return {p.wait(), said};
}

// What a Z leaves of desk 01's day and the files it writes.
std::map<std::string, std::vector<std::string>> dayBooks(const StationFixture& station) {
    std::map<std::string, std::vector<std::string>> books;
    for (const char* file : {"FACTURAS-T", "FACTURAS-R", "HISTORICO-T", "HISTORICO-R", "CIERRES", "GASTOS",
                             "GASTOS-H", "CUENTASPORCOBRAR", "CONTEODINERO", "AUDITORIAS", "CONSECUTIVOS"})
        books[file] = all(station.data(), file);
    return books;
}

struct WorkBesideZ {
    const char* name;
    std::vector<std::string> action;  // of ostrel-test-z-station
    const char* refusal;              // what the other station is told
};

void PrintTo(const WorkBesideZ& c, std::ostream* out) { *out << c.name; }

constexpr const char* kDeskClosing = "la caja 01 se está cerrando en otra estación (99)!";

const WorkBesideZ kWorkBesideZ[] = {
    {"PayATakenDocument", {"pay", "0100000001"},
     "Problemas al grabar FACTURAS-T: registro 0100000001 bloqueado por otra estación (99)!"},
    {"VoidAPaidDocument", {"void", "0100000003"},
     "Problemas al grabar FACTURAS-T: registro 0100000003 bloqueado por otra estación (99)!"},
    {"Expense", {"spend", "0190000000", "9"}, "Problemas al grabar GASTOS: "},
    {"PaymentOnAccount", {"collect", "13000000", "7"}, "Problemas al grabar CUENTASPORCOBRAR: "},
    {"MoneyCount", {"recount", "250"},
     "Problemas al grabar CONTEODINERO: registro 01 bloqueado por otra estación (99)!"},
    {"AuditRecord", {"audit", "13000000"}, "Problemas al grabar AUDITORIAS: "},
    {"SecondZ", {"z", "none", "0"}, "La caja 01 se está cerrando en otra estación!"},
};

enum class ZPoint { AfterTheTake, AtTheDelete };

class ZHoldsItsTake : public ::testing::TestWithParam<std::tuple<WorkBesideZ, ZPoint>> {};

// Another station's work on desk 01 while its Z runs (once the Z has taken
// the day, as its report prints and its question waits; or as its purge
// begins) is refused in one box and writes nothing: the Z's books are those
// of a Z with no one beside it. Done again once the Z is over, the same
// work lands, and the next Z takes it.
TEST_P(ZHoldsItsTake, WorkOnTheDeskWaitsForTheEndOfTheZ) {
    const auto& [work, point] = GetParam();
    const auto loadDay = [](StationFixture& s) {
        zfixture::killDay([&](std::string_view file, const std::vector<std::string>& records) { s.load(file, records); },
                          6);
    };
    StationFixture alone({.demo = false});
    loadDay(alone);
    ASSERT_TRUE(runZ(alone, input()).completed);

    StationFixture station({.demo = false});
    loadDay(station);
    std::pair<int, std::string> beside{-1, ""};
    ZTransferInput in = input();
    if (point == ZPoint::AfterTheTake)
        in.taken = [&](const forms::closing::TakenRecords&) {
            beside = otherStation(station, work.action);
            return true;
        };
    const auto result = runZ(station, in, [&](ZPhase phase, std::size_t n) {
        if (point == ZPoint::AtTheDelete && phase == ZPhase::Delete && n == 0) beside = otherStation(station, work.action);
    });
    ASSERT_TRUE(result.completed) << result.failure;
    EXPECT_TRUE(result.notices.empty());
    EXPECT_EQ(beside.first, 1);
    const std::string refusal = std::string(work.refusal).ends_with(": ") ? work.refusal + std::string(kDeskClosing)
                                                                           : work.refusal;
    EXPECT_EQ(beside.second, refusal);
    EXPECT_EQ(dayBooks(station), dayBooks(alone));

    // After the Z, the same work is done; a desk closed has no document to pay or void.
    if (work.action[0] == "pay" || work.action[0] == "void") return;
    EXPECT_EQ(otherStation(station, work.action).first, 0);
    ZTransferInput next = input();
    next.closingNumber = "00000042";
    const auto nextZ = runZ(station, next);
    if (work.action[0] == "z") return;
    ASSERT_TRUE(nextZ.completed) << nextZ.failure;
    // Nothing of desk 01 is left open but the audit record set aside.
    using records::CuentasPorCobrar;
    for (const char* file : {"GASTOS", "CONTEODINERO", "AUDITORIAS"})
        for (const std::string& r : all(station.data(), file))
            EXPECT_TRUE(r.substr(1, 2) != "01" || r[0] == '*') << file << ": " << r;
    for (const std::string& r : all(station.data(), "CUENTASPORCOBRAR")) {
        const records::ConstRecordRef<CuentasPorCobrar> movement(r);
        EXPECT_TRUE(movement.code(CuentasPorCobrar::desk) != "01" ||
                    movement.code(CuentasPorCobrar::closingNumber) != "00000000")
            << r;
    }
}

INSTANTIATE_TEST_SUITE_P(Beside, ZHoldsItsTake,
                         ::testing::Combine(::testing::ValuesIn(kWorkBesideZ),
                                            ::testing::Values(ZPoint::AfterTheTake, ZPoint::AtTheDelete)),
                         [](const auto& param) {
                             return std::string(std::get<0>(param.param).name) +
                                    (std::get<1>(param.param) == ZPoint::AfterTheTake ? "AfterTheTake" : "AtTheDelete");
                         });

}  // namespace
