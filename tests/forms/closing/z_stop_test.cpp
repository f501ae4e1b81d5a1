// The Z stopped on its way, driven through the closing form over a desk-day
// with lines, expenses, receivables, a money count and audit records: at
// every read of its purge, and by a commit not made sure on disk at each of
// its commits. The stopped Z's words are shown once (the failed read in its
// one shape, after the closing when it was recorded; the station's notice
// with nothing asked after it), and then, the fault gone, the next Z
// finishes the day (the recorded closing under its own number, printing
// nothing again): the books equal those one clean Z leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <sstream>
#include <string_view>
#include <string>
#include <vector>

#include "platform/data/fault_seams.h"
#include "records/cuentasporcobrar.h"
#include "records/record.h"
#include "tests/forms/closing/z_fixture.h"
#include "tests/support/armed_faults.h"
#include "tests/support/data_context.h"
#include "tests/support/folder_station.h"
#include "tests/support/read_faults.h"
#include "tests/support/station_actions.h"
#include "tests/support/sync_faults.h"

namespace {

using ostrel::testing::StationFixture;
using ostrel::testing::StationRun;

constexpr const char* kStart = "clock 20261214 18304512\nexpect-form frmCierreCaja\n";
// Up to the purge's question, not answered.
constexpr const char* kUpToPurge = "pick cmbCaja CAJA PRINCIPAL\n"
                                   "click btnAceptar\n"
                                   "expect-message Está Seguro de Imprimir el CORTE Z del Sistema?\n"
                                   "answer yes\n"
                                   "expect-message Desea Borrar Ventas e Inicializar la Caja?\n";
constexpr const char* kDone = "answer yes\n"
                              "expect-message Ventas Borradas y Caja Inicializada con Exito!\n"
                              "answer ok\n"
                              "expect-message Está Seguro de realizar el CORTE Z de la Impresora?\n";
constexpr const char* kPurgeQuestion = "Desea Borrar Ventas e Inicializar la Caja?";

// Desk 01's day: four documents with lines (paid, paid, annulled, sent to
// receivables), its expenses, receivables and money count, and audit
// records of both desks, one set aside; desk 02's document and line.
void loadDay(StationFixture& station) {
    deskday::load(station, "CORTE Z");
    const auto day = deskday::documents();
    station.load(records::FacturasT::file, {day[0], day[1], day[2], day[4], day[6]});
    station.load(records::FacturasR::file,
                 {zfixture::line("0100000001", 1), zfixture::line("0100000001", 2), zfixture::line("0100000002", 1),
                  zfixture::line("0100000005", 1), zfixture::line("0200000001", 1)});
    station.load(records::PedidosT::file, {});
    station.load(records::Auditorias::file,
                 {zfixture::audit(' ', "01", "10000000"), zfixture::audit('*', "01", "11000000"),
                  zfixture::audit(' ', "01", "12000000"), zfixture::audit(' ', "02", "10000000")});
}

using Books = std::map<std::string, std::vector<std::string>>;

// Every file a Z reads or writes, whole.
Books books(const StationFixture& station) {
    Books b;
    for (const char* file : {"FACTURAS-T", "FACTURAS-R", "HISTORICO-T", "HISTORICO-R", "CIERRES", "CONSECUTIVOS",
                             "GASTOS", "GASTOS-H", "CUENTASPORCOBRAR", "CONTEODINERO", "AUDITORIAS"})
        b[file] = zfixture::all(station.data(), file);
    return b;
}

StationRun zClosing(StationFixture& station, const std::string& script) {
    return station.run(std::string(kStart) + script, "frmCierreCaja");
}

// The texts of the boxes shown after the box `marker` (empty: every box), in order.
std::vector<std::string> boxesAfter(const StationRun& run, std::string_view marker) {
    std::vector<std::string> texts;
    bool after = marker.empty();
    std::istringstream lines(run.transcript);
    for (std::string line; std::getline(lines, line);) {
        const auto from = line.find(" text=\"");
        const auto to = line.rfind("\" answer=");
        if (line.rfind("message ", 0) != 0 || from == std::string::npos || to == std::string::npos) continue;
        const std::string text = line.substr(from + 7, to - from - 7);
        if (after) texts.push_back(text);
        if (text == marker) after = true;
    }
    return texts;
}

std::vector<std::string> boxesAfterPurgeQuestion(const StationRun& run) { return boxesAfter(run, kPurgeQuestion); }

struct CleanZ {
    Books books;
    int readsUpToPurge = 0;  // the run's reads when the purge is declined
    int reads = 0;           // and when it is taken, the printer's Z declined
    int readsWithFiscalZ = 0;
};

// The clean Z's books and the reads of its runs.
const CleanZ& clean() {
    static const CleanZ z = [] {
        CleanZ c;
        const auto count = [](const std::string& script, int& reads, Books* after) {
            StationFixture station({.demo = false});
            loadDay(station);
            const auto start = platform::data::readsSoFar();
            const auto run = zClosing(station, script);
            reads = static_cast<int>(platform::data::readsSoFar() - start);
            EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
            if (after) *after = books(station);
        };
        count(std::string(kUpToPurge) + "answer no\nexpect-message Está Seguro de realizar el CORTE Z de la "
                                        "Impresora?\nanswer no\n",
              c.readsUpToPurge, nullptr);
        count(std::string(kUpToPurge) + kDone + "answer no\n", c.reads, &c.books);
        count(std::string(kUpToPurge) + kDone + "answer yes\n", c.readsWithFiscalZ, nullptr);
        return c;
    }();
    return z;
}

// The closing recorded and not purged: CIERRES holds it marked.
bool closingRecorded(const StationFixture& station) {
    const auto closings = zfixture::all(station.data(), "CIERRES");
    return closings.size() == 1u && closings[0][0] == 'P';
}

// With the fault gone, the next Z: the recorded closing finished, else the
// day's Z when something of it is left, else the refusal of a desk with
// nothing to close. Then the books are the clean Z's.
void newZFinishesTheDay(StationFixture& station) {
    const bool left = static_cast<bool>(station.find("FACTURAS-T", "0100000001"));
    const auto next = zClosing(station, closingRecorded(station) ? "pick cmbCaja CAJA PRINCIPAL\n" + deskday::finishingZ()
                                        : left ? std::string(kUpToPurge) + kDone + "answer no\n"
                                               : std::string("pick cmbCaja CAJA PRINCIPAL\nclick btnAceptar\n"
                                                             "expect-message Montos en Cero(0)!\nanswer ok\n"
                                                             "expect-message Está Seguro de realizar el CORTE Z de "
                                                             "la Impresora?\nanswer no\nclick btnSalir\n"));
    EXPECT_EQ(next.exitStatus, 0) << next.transcript << next.diagnostics;
    EXPECT_EQ(books(station), clean().books);
}

// A box names no file by its machine path.
bool noMachinePath(const StationFixture& station, const std::string& box) {
    return box.find(station.workdir().path().string()) == std::string::npos && box.find(".DB") == std::string::npos &&
           box.find("-wal") == std::string::npos;
}

// Each read of the purge fails in turn (spread on a server, read_faults.h):
// its one box, in the one shape and naming the file (after the closing,
// once it was recorded), and the action ends there (the form stays open, no
// printer's question); before the closing's record nothing of the day is
// closed. Then the next Z.
TEST(ZStopped, AtEachReadOfThePurgeToldOnceThenTheNextZFinishesTheDay) {
    const int reads = clean().reads - clean().readsUpToPurge;
    ASSERT_GT(reads, 0);
    for (const int n : ostrel::testing::readPoints(reads)) {
        SCOPED_TRACE("read " + std::to_string(n) + " of the purge's " + std::to_string(reads) + " failed");
        StationFixture station({.demo = false});
        loadDay(station);
        const Books before = books(station);
        ostrel::testing::ArmedReadFault readFault(static_cast<std::uint64_t>(clean().readsUpToPurge + n));
        const auto stopped = zClosing(station, std::string(kUpToPurge) + "answer yes\nanswer ok\nclick btnSalir\n");
        readFault.disarm();
        ASSERT_EQ(stopped.exitStatus, 0) << stopped.transcript << stopped.diagnostics;
        const std::string failed = ostrel::testing::failedRead(stopped);
        ASSERT_NE(failed, "") << stopped.transcript;
        const auto boxes = boxesAfterPurgeQuestion(stopped);
        ASSERT_EQ(boxes.size(), 1u) << stopped.transcript;
        const bool recorded = closingRecorded(station);
        // After the closing, the closing; before it, the history copies
        // already made (the next Z takes them again).
        const std::string after = recorded ? "Cierre 00000041 grabado; no se pudo seguir: "
                                           : "(Histórico de la caja 01 grabado; no se pudo seguir: )?";
        EXPECT_TRUE(std::regex_match(
            boxes[0], std::regex(after + "Problemas al leer " + failed + ": .+ \\(\\d\\d\\)!")))
            << boxes[0];
        EXPECT_TRUE(noMachinePath(station, boxes[0])) << boxes[0];
        if (!recorded) {
            // Nothing of the day is closed: the counter, CIERRES and the
            // working files as they were (the copies, if made, are taken again).
            Books now = books(station);
            for (const char* copies : {"HISTORICO-T", "HISTORICO-R"}) now[copies] = before.at(copies);
            EXPECT_EQ(now, before);
        }

        newZFinishesTheDay(station);
        if (::testing::Test::HasFailure()) return;
    }
}

// The nth log sync of the Z fails, for each of its commits: the station's
// notice, once (after the closing, once recorded), and nothing after it (no printer's question, no box of the
// Z's own, no machine path). Restarted (withSyncFailing lets the station
// write again), a new Z finishes what is left.
TEST(ZStopped, ByEachCommitNotMadeSureTheNoticeOnlyThenTheNextZFinishesTheDay) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the embedded engine's log";
    int commits = 0;
    for (int n = 1;; ++n) {
        SCOPED_TRACE("sync " + std::to_string(n) + " failed");
        StationFixture station({.demo = false});
        loadDay(station);
        StationRun stopped;
        if (!ostrel::testing::withSyncFailing(n, [&] {
                 stopped = zClosing(station, std::string(kUpToPurge) + "answer yes\nanswer ok\n");
             }).stopped)
            break;  // the Z made fewer syncs
        ++commits;
        ASSERT_EQ(stopped.exitStatus, 0) << stopped.transcript << stopped.diagnostics;
        const auto boxes = boxesAfterPurgeQuestion(stopped);
        ASSERT_EQ(boxes.size(), 1u) << stopped.transcript;
        // After the closing's own unit (the third), what was saved first;
        // at that unit, the history copies (the first two units).
        const std::string notice = std::string(n > 3    ? "Cierre 00000041 grabado; no se pudo seguir: "
                                               : n == 3 ? "Histórico de la caja 01 grabado; no se pudo seguir: "
                                                        : "") +
                                   "No se pudo asegurar en disco la última operación (unidad ";
        EXPECT_EQ(boxes[0].rfind(notice, 0), 0u) << boxes[0];
        EXPECT_TRUE(noMachinePath(station, boxes[0])) << boxes[0];

        newZFinishesTheDay(station);
        if (::testing::Test::HasFailure()) return;
    }
    // The history's headers, its lines, the closing's record, the delete,
    // the expenses, the receivables, the money count, the audits and the
    // closing's mark cleared.
    EXPECT_EQ(commits, 9);
}

// The key of one of desk 01's receivables the Z stamps.
std::string deskReceivable(const StationFixture& station) {
    using records::CuentasPorCobrar;
    for (const std::string& r : zfixture::all(station.data(), CuentasPorCobrar::file)) {
        const records::ConstRecordRef<CuentasPorCobrar> m(r);
        if (m.code(CuentasPorCobrar::desk) == "01" && m.code(CuentasPorCobrar::closingNumber) == "00000000")
            return r.substr(1, 28);
    }
    return {};
}

// A receivable another station holds stops the Z at its take, in the one
// shape, before any report prints or anything is written: nothing after the
// box (no chain, no question, no printer's Z), and the books as they were.
TEST(ZStopped, ARecordHeldElsewhereStopsTheZBeforeItPrints) {
    StationFixture station({.demo = false});
    loadDay(station);
    const Books before = books(station);
    ostrel::testing::StationActions other(station.workdir().path(), "ESTACIONB");
    const std::string key = deskReceivable(station);
    ASSERT_EQ(other.lock("CUENTASPORCOBRAR", key), "00");
    const auto run = zClosing(station, "pick cmbCaja CAJA PRINCIPAL\nclick btnAceptar\n"
                                       "expect-message Está Seguro de Imprimir el CORTE Z del Sistema?\n"
                                       "answer yes\nanswer ok\nclick btnSalir\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    std::string shown;  // the key as the box shows it, its parts one blank apart
    for (const char c : key.substr(0, key.find_last_not_of(' ') + 1))
        if (c != ' ' || shown.back() != ' ') shown += c;
    EXPECT_EQ(boxesAfter(run, "Está Seguro de Imprimir el CORTE Z del Sistema?"),
              std::vector<std::string>{"Problemas al grabar CUENTASPORCOBRAR: registro " + shown +
                                       " bloqueado por otra estación (99)!"})
        << run.transcript;
    EXPECT_EQ(books(station), before);
    EXPECT_FALSE(std::filesystem::exists(station.workdir().path() / "REPORTES" / "CI-00000041.TXT"));
}

// The history copy's commit refused at the store (where the embedded
// engine's log meets a full disk, not at the write): the Z ends there, told
// once in the one shape, naming the history file; nothing after it, and
// nothing of the day is closed.
TEST(ZStopped, AHistoryCommitTheDiskRefusesIsToldOnceInTheOneShape) {
    // The changes of the purge in order: the history headers' copy, its
    // commit, then the lines' copy. The commit is the last header change
    // before the first line's.
    std::vector<std::string> refused;
    for (std::uint64_t n = 1; n <= 20; ++n) {
        StationFixture station({.demo = false});
        loadDay(station);
        const Books before = books(station);
        ostrel::testing::ArmedWriteFault fault(n);
        const auto run = zClosing(station, std::string(kUpToPurge) + "answer yes\nanswer ok\nclick btnSalir\n");
        fault.disarm();
        refused.push_back(platform::data::writeFaultFile());
        if (refused.back() != "HISTORICO-R") continue;
        ASSERT_GE(n, 2u);
        ASSERT_EQ(refused[n - 2], "HISTORICO-T") << "the headers' commit comes before the first line";
        // Again, the headers' commit refused.
        StationFixture again({.demo = false});
        loadDay(again);
        ostrel::testing::ArmedWriteFault commit(n - 1);
        const auto stopped = zClosing(again, std::string(kUpToPurge) + "answer yes\nanswer ok\nclick btnSalir\n");
        commit.disarm();
        EXPECT_EQ(stopped.exitStatus, 0) << stopped.transcript << stopped.diagnostics;
        EXPECT_EQ(boxesAfterPurgeQuestion(stopped),
                  std::vector<std::string>{"Problemas al grabar HISTORICO-T: disco lleno (95)!"})
            << stopped.transcript;
        EXPECT_EQ(books(again), before) << "nothing of the day closed, no history kept";
        return;
    }
    FAIL() << "no history line was copied";
}

// After the closing's commit, a read that fails (the printer's, for its Z)
// is told after what was done.
TEST(ZStoppedAfterItsClosing, AFailedReadSaysTheClosingWasRecorded) {
    const std::string script = std::string(kUpToPurge) + kDone + "answer yes\nanswer ok\nclick btnSalir\n";
    const int told = ostrel::testing::failEachReadAfterCommit(clean().readsWithFiscalZ, [&](int fail) {
        StationFixture station({.demo = false});
        loadDay(station);
        ostrel::testing::ArmedReadFault readFault(static_cast<std::uint64_t>(fail));
        const auto run = zClosing(station, script);
        readFault.disarm();
        if (books(station) != clean().books) return false;
        const auto boxes = boxesAfterPurgeQuestion(run);
        const std::string failed = ostrel::testing::failedRead(run);
        EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        EXPECT_EQ(boxes.size(), 3u) << run.transcript;
        if (boxes.size() == 3u) {
            EXPECT_TRUE(
                std::regex_match(boxes[2], std::regex("Cierre 00000041 grabado; no se pudo seguir: Problemas al "
                                                      "leer " +
                                                      failed + ": .+ \\(\\d\\d\\)!")))
                << boxes[2];
        }
        return true;
    });
    EXPECT_GT(told, 0);
}

constexpr const char* kFinishing =
    "El cierre 00000041 de la caja 01 quedó sin terminar: se termina ahora, sin imprimir de nuevo su reporte.";

// A Z stopped after its closing record: another station holds a line of one
// of the documents it deletes, and the Z says so after the closing.
void stopAfterTheClosing(StationFixture& station) {
    ostrel::testing::StationActions other(station.workdir().path(), "ESTACIONB");
    ASSERT_EQ(other.lock("FACTURAS-R", "0100000005001"), "00");
    const auto stopped = zClosing(station, std::string(kUpToPurge) +
                                               "answer yes\n"
                                               "expect-message Cierre 00000041 grabado; no se pudo seguir: Problemas "
                                               "al grabar FACTURAS-R: registro 0100000005001 bloqueado por otra "
                                               "estación (99)!\n"
                                               "answer ok\nclick btnSalir\n");
    ASSERT_EQ(stopped.exitStatus, 0) << stopped.transcript << stopped.diagnostics;
    ASSERT_TRUE(closingRecorded(station));
}

// The Z that finishes that closing, with one of its reads failing, at each
// read from "Ejecutar" on: one box, the failed read in its one shape, and
// once a unit of the purge committed it says first that the closing was
// recorded; then the next Z finishes the day.
TEST(ZFinishing, AFailedReadIsToldAfterTheClosingItFinishes) {
    // The clean Z first: on a server its stations share the database.
    const Books& cleanBooks = clean().books;
    const std::string choose = "pick cmbCaja CAJA PRINCIPAL\n";
    int chosen = 0, whole = 0;  // reads up to the desk's choice, and of the whole finishing Z
    for (const auto& [script, count] : {std::pair{choose + "click btnSalir\n", &chosen},
                                        std::pair{choose + deskday::finishingZ(), &whole}}) {
        StationFixture station({.demo = false});
        loadDay(station);
        stopAfterTheClosing(station);
        const auto start = platform::data::readsSoFar();
        const auto run = zClosing(station, script);
        *count = static_cast<int>(platform::data::readsSoFar() - start);
        ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        if (count == &whole) {
            EXPECT_EQ(books(station), cleanBooks);
        }
    }
    int toldAfterUnits = 0;
    for (const int n : ostrel::testing::readPoints(whole - chosen)) {
        SCOPED_TRACE("read " + std::to_string(n) + " of " + std::to_string(whole - chosen) + " failed");
        StationFixture station({.demo = false});
        loadDay(station);
        stopAfterTheClosing(station);
        const Books stopped = books(station);
        platform::data::armReadFault(static_cast<std::uint64_t>(chosen + n));
        const auto run = zClosing(station, choose + "click btnAceptar\nanswer ok\nanswer ok\nclick btnSalir\n");
        platform::data::armReadFault(0);
        const std::string failed = ostrel::testing::failedRead(run);
        ASSERT_NE(failed, "") << run.transcript;
        const auto shown = boxesAfter(run, "");
        const auto afterFinishing = boxesAfter(run, kFinishing);
        const bool finishingTold = std::find(shown.begin(), shown.end(), kFinishing) != shown.end();
        const bool done = std::find(shown.begin(), shown.end(), "Ventas Borradas y Caja Inicializada con Exito!") !=
                          shown.end();
        const std::string oneShape = "Problemas al leer " + failed + ": .+ \\(\\d\\d\\)!";
        if (!finishingTold) {
            // The look for a closing to finish failed: nothing of it was done.
            ASSERT_EQ(shown.size(), 1u) << run.transcript;
            EXPECT_TRUE(std::regex_match(shown[0], std::regex(oneShape))) << shown[0];
        } else if (!done) {
            // One box; once a unit of the purge committed, it says first
            // that the closing was recorded.
            EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
            ASSERT_EQ(afterFinishing.size(), 1u) << run.transcript;
            const bool unitsCommitted = books(station) != stopped;
            const std::string after = "Cierre 00000041 grabado; no se pudo seguir: ";
            EXPECT_TRUE(std::regex_match(afterFinishing[0], std::regex((unitsCommitted ? after : "(" + after + ")?") +
                                                                       oneShape)))
                << afterFinishing[0];
            toldAfterUnits += unitsCommitted ? 1 : 0;
        }
        newZFinishesTheDay(station);
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GT(toldAfterUnits, 0);
}

}  // namespace
