// The whole-order void of the demo's table 0002 on a real station, its two
// lines printed on the kitchen (each owes a void ticket on printer 003),
// with one of its units refused: a line's unit, a printed ticket's take-out
// (its own "printed" mark) and the header, which goes in a unit of its own
// once the last tickets are out of print. The void stops at the refusal,
// told in one box after what it voided; nothing commits after it and
// nothing prints twice in that action (the order screen does not send the
// table on its way out); no ticket is left due under a table whose order is
// gone, and the cashier is on the floor once some of the order went. The
// next void then finishes the order, the cashier back on the floor:
// across both, each void ticket prints exactly once, unless its own mark
// was the write refused (then it may print again, once). A write refused at
// every point of the void, and a sync failed at each of its commits, keep
// the same books.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/data/fault_seams.h"
#include "platform/data/unit_of_work.h"
#include "records/auditorias.h"
#include "records/comandas_impresion.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/record.h"
#include "tests/support/armed_faults.h"
#include "tests/support/case_name.h"
#include "tests/support/data_files.h"
#include "tests/support/kill_points.h"
#include "tests/support/station_fixture.h"
#include "tests/support/sync_faults.h"
#include "tests/support/temp_workdir.h"

namespace {

using ostrel::testing::StationFixture;
using ostrel::testing::StationRun;
using records::ConstRecordRef;

constexpr const char* kWholeVoid = "clock 20261214 13000000\ntype txtClave 1234\nclick btnAceptar\n"
                              "expect-form frmEscogerMesa\ntype txtMesa 0002\nkey Enter\nexpect-form frmPedidos\n"
                              "click btnOpciones\nexpect-form frmOpcionesAdicionales\nclick btnAnularPedido\n"
                              "expect-message Desea eliminar pedido?\nanswer yes\n";
constexpr const char* kStationLeft = "click btnSalir\nexpect-message Desea Salir del Sistema?\nanswer yes\n";

bool onTable0002(std::string_view table) { return table.substr(0, 5) == "0002 "; }

// Table 0002 as the files hold it.
struct VoidedTable {
    std::size_t lines = 0, audits = 0, due = 0;  // due: its void tickets still in print
    bool header = false;
};

VoidedTable table0002(const StationFixture& station) {
    VoidedTable t;
    const auto& data = station.data();
    for (const std::string& r : ostrel::testing::allRecords(data, records::PedidosR::file))
        t.lines += onTable0002(ConstRecordRef<records::PedidosR>(r).text(records::PedidosR::tableCode)) ? 1 : 0;
    for (const std::string& r : ostrel::testing::allRecords(data, records::Auditorias::file)) {
        const ConstRecordRef<records::Auditorias> audit(r);
        t.audits += audit.text(records::Auditorias::kind) == "2" && onTable0002(audit.text(records::Auditorias::tableCode));
    }
    for (const std::string& r : ostrel::testing::allRecords(data, records::ComandasImpresion::file)) {
        const ConstRecordRef<records::ComandasImpresion> due(r);
        t.due += due.text(records::ComandasImpresion::source) == "A" &&
                 due.text(records::ComandasImpresion::part) == "000" &&
                 onTable0002(due.text(records::ComandasImpresion::owner));
    }
    for (const std::string& r : ostrel::testing::allRecords(data, records::PedidosT::file))
        t.header = t.header || onTable0002(ConstRecordRef<records::PedidosT>(r).text(records::PedidosT::tableCode));
    return t;
}

// How many times each void ticket's file was started on a printer since the
// commands were last cleared.
std::map<std::string, int> voidTicketPrints(StationFixture& station) {
    std::map<std::string, int> prints;
    for (const auto& c : station.commands().commands()) {
        std::string file = c.line.substr(c.line.rfind(' ') + 1);
        for (char& ch : file)
            if (ch == '\\') ch = '/';
        std::ifstream in(station.workdir().path() / file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (bytes.find("* ANULACION *") != std::string::npos) ++prints[file];
    }
    return prints;
}

bool printedOnceEach(const std::map<std::string, int>& prints) {
    for (const auto& [file, times] : prints)
        if (times != 1) return false;
    return true;
}

// The void tickets still due under table 0002, by file name ("pp-nnnnnnnn.TXT").
std::set<std::string> dueVoidTickets(const StationFixture& station) {
    using records::ComandasImpresion;
    std::set<std::string> due;
    for (const std::string& r : ostrel::testing::allRecords(station.data(), ComandasImpresion::file)) {
        const ConstRecordRef<ComandasImpresion> ticket(r);
        if (ticket.text(ComandasImpresion::source) == "A" && ticket.text(ComandasImpresion::part) == "000" &&
            onTable0002(ticket.text(ComandasImpresion::owner)))
            due.insert("COMANDAS/" + std::string(ticket.text(ComandasImpresion::printer).substr(1)) + "-" +
                       std::string(ticket.text(ComandasImpresion::ticketNumber)) + ".TXT");
    }
    return due;
}

// The next void, with nothing refused, finishes the order and leaves the
// cashier on the floor (a void that finds the header alone included): no
// line, no header, each line audited once, nothing left due. Across the
// stopped void (`printedBefore`) and this one, each line's void ticket
// prints once; one printed and left due by the stopped void (its own mark
// refused) may print once more.
void nextVoidFinishesIt(StationFixture& station, const std::map<std::string, int>& printedBefore) {
    const std::set<std::string> due = dueVoidTickets(station);
    station.commands().clear();
    const StationRun next = station.run(std::string(kWholeVoid) + "expect-form frmEscogerMesa\n" + kStationLeft);
    EXPECT_EQ(next.exitStatus, 0) << next.transcript << next.diagnostics;
    EXPECT_EQ(ostrel::testing::boxTexts(next),
              (std::vector<std::string>{"Desea eliminar pedido?", "Desea Salir del Sistema?"}));
    const VoidedTable done = table0002(station);
    EXPECT_EQ(done.lines, 0u);
    EXPECT_FALSE(done.header);
    EXPECT_EQ(done.audits, 2u);
    EXPECT_EQ(done.due, 0u) << "a void ticket left for the table's next customer";
    std::map<std::string, int> all = printedBefore;
    for (const auto& [file, times] : voidTicketPrints(station)) {
        EXPECT_EQ(times, 1) << file << " printed twice by the next void";
        all[file] += times;
    }
    EXPECT_EQ(all.size(), 2u) << "each line's void ticket printed";
    for (const auto& [file, times] : all) {
        const bool ownMarkRefused = due.count(file) > 0 && printedBefore.count(file) > 0;
        EXPECT_EQ(times, ownMarkRefused ? 2 : 1) << file << " printed again for another write's refusal";
    }
}

struct UnitRefusal {
    const char* name;
    const char* file;  // whose table refuses ("rec" in the trigger)
    const char* sql;
    const char* told;      // the one box after the question
    const char* after;     // where the station is once it is answered
    VoidedTable left;            // what the stopped void leaves of table 0002
    std::size_t printed;   // void tickets printed by it, each once
};

void PrintTo(const UnitRefusal& c, std::ostream* os) { *os << c.name; }

// The first delete of the table refused, as by a damaged file.
constexpr const char* kFirstDeleteRefused = "CREATE TRIGGER refused BEFORE DELETE ON rec BEGIN SELECT no_such(); END;";
// Every delete after the first one refused.
constexpr const char* kLaterDeletesRefused =
    "CREATE TABLE deleted(n); "
    "CREATE TRIGGER counted AFTER DELETE ON rec BEGIN INSERT INTO deleted VALUES (1); END; "
    "CREATE TRIGGER refused BEFORE DELETE ON rec WHEN (SELECT count(*) FROM deleted) >= 1 "
    "BEGIN SELECT abs(-9223372036854775808); END;";  // an error when it runs, not when it is compiled
constexpr const char* kBackOnFloor = "expect-form frmEscogerMesa\n";

const UnitRefusal kUnitRefusals[] = {
    {"line 1", "PEDIDOS-R", kFirstDeleteRefused, "Problemas al grabar PEDIDOS-R: archivo dañado (93)!",
     "expect-form frmPedidos\nkey F2\nexpect-form frmEscogerMesa\n", {2, 0, 0, true}, 0},
    {"line 2", "PEDIDOS-R", kLaterDeletesRefused,
     "1 renglón del pedido anulado; no se pudo seguir: Problemas al grabar PEDIDOS-R: archivo dañado (93)!", kBackOnFloor,
     {1, 1, 0, true}, 1},
    {"line 1's ticket taken out", "COMANDAS-IMPRESION", kFirstDeleteRefused,
     "1 renglón del pedido anulado; no se pudo seguir: Problemas al grabar COMANDAS-IMPRESION: archivo dañado (93)!",
     kBackOnFloor, {1, 1, 1, true}, 1},
    {"line 2's ticket taken out", "COMANDAS-IMPRESION", kLaterDeletesRefused,
     "2 renglones del pedido anulados; no se pudo seguir: Problemas al grabar COMANDAS-IMPRESION: archivo dañado "
     "(93)!",
     kBackOnFloor, {0, 2, 1, true}, 2},
    // The last unit, the header's, refused: its tickets are out of print
    // already, and the next void prints none of them again.
    {"the header", "PEDIDOS-T", kFirstDeleteRefused,
     "2 renglones del pedido anulados; no se pudo seguir: Problemas al grabar PEDIDOS-T: archivo dañado (93)!",
     kBackOnFloor, {0, 2, 0, true}, 2},
};

class OrderVoidRefused : public ::testing::TestWithParam<UnitRefusal> {};

TEST_P(OrderVoidRefused, StopsThereToldOnceAndTheNextVoidFinishes) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the refusal is injected into the embedded store";
    const UnitRefusal& c = GetParam();
    StationFixture station;
    ASSERT_EQ(table0002(station).lines, 2u);
    ASSERT_TRUE(ostrel::testing::sharedSql(station.workdir().path(), c.file, c.sql));
    station.commands().clear();
    const StationRun run = station.run(std::string(kWholeVoid) + "expect-message " + c.told + "\nanswer ok\n" + c.after +
                                       kStationLeft);
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(ostrel::testing::boxTexts(run),
              (std::vector<std::string>{"Desea eliminar pedido?", c.told, "Desea Salir del Sistema?"}));
    const VoidedTable left = table0002(station);
    EXPECT_EQ(left.lines, c.left.lines);
    EXPECT_EQ(left.audits, c.left.audits);
    EXPECT_EQ(left.due, c.left.due);
    EXPECT_EQ(left.header, c.left.header);
    const auto printed = voidTicketPrints(station);
    EXPECT_EQ(printed.size(), c.printed) << run.transcript;
    EXPECT_TRUE(printedOnceEach(printed)) << run.transcript;

    ASSERT_TRUE(ostrel::testing::sharedSql(station.workdir().path(), c.file, "DROP TRIGGER refused;"));
    nextVoidFinishesIt(station, printed);
}

INSTANTIATE_TEST_SUITE_P(OrderVoid, OrderVoidRefused, ::testing::ValuesIn(kUnitRefusals), ostrel::testing::CaseNamer());

// The box a script met where it expected none (a station stopped there).
std::string boxMet(const StationRun& run) {
    const std::string mark = "found message \"";
    const auto at = run.diagnostics.find(mark);
    if (at == std::string::npos) return {};
    const auto from = at + mark.size();
    return run.diagnostics.substr(from, run.diagnostics.find('"', from) - from);
}

// The void as a station stopped at its first unexpected box leaves it: the
// books at a state the whole void passes through.
void voidBooksWhole(const VoidedTable& t) {
    EXPECT_EQ(t.lines + t.audits, 2u) << "a line both voided and kept, or lost";
    if (t.lines > 0) {
        EXPECT_TRUE(t.header) << "the header went before its lines";
    }
    if (!t.header) {
        EXPECT_EQ(t.due, 0u) << "a void ticket due under a table whose order is gone";
    }
}

// Each write of the void refused in turn, as on a full disk (the data
// layer's write seam): one box, in the one shape, and the next void
// finishes. The sweep ends at the first point past the void's writes.
TEST(OrderVoidWriteSweep, EachRefusedWriteStopsTheVoidTold) {
    int refusedRuns = 0;
    for (int n = 1; n <= 40; ++n) {
        SCOPED_TRACE("write " + std::to_string(n) + " refused");
        StationFixture station;
        station.commands().clear();
        ostrel::testing::ArmedWriteFault fault(static_cast<std::uint64_t>(n));
        const StationRun run = station.run(std::string(kWholeVoid) + kBackOnFloor + kStationLeft);
        fault.disarm();
        const VoidedTable left = table0002(station);
        const bool voided = left.lines == 0 && !left.header;
        if (run.exitStatus == 0 && voided) break;  // past the run's writes
        ++refusedRuns;
        voidBooksWhole(left);
        // The script stops at the box that tells the refusal: the exact
        // failure armed (the file the seam refused, its cause and status),
        // after what the void had committed.
        const std::string told = boxMet(run);
        std::string before;
        if (left.audits > 0 && !voided)
            before = left.audits == 1 ? "1 renglón del pedido anulado; no se pudo seguir: "
                                      : "2 renglones del pedido anulados; no se pudo seguir: ";
        EXPECT_EQ(told, before + "Problemas al grabar " + platform::data::writeFaultFile() + ": disco lleno (95)!")
            << run.transcript << run.diagnostics;
        for (const std::string& box : ostrel::testing::boxTexts(run))
            EXPECT_EQ(box.find("Problemas al"), std::string::npos) << "a second box for the failure: " << box;
        const auto printed = voidTicketPrints(station);
        EXPECT_TRUE(printedOnceEach(printed)) << run.transcript;
        if (!voided) nextVoidFinishesIt(station, printed);
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GT(refusedRuns, 0);
}

// A sync failed at each commit of the void: the station tells it could not
// make the commit sure and stops writing; nothing after it commits or
// prints twice, and after the restart the next void finishes.
TEST(OrderVoidSyncSweep, EachFailedSyncStopsTheStationOnce) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the sync seam fails the embedded store's log";
    std::uint64_t syncs = 0;
    {
        StationFixture station;
        const std::uint64_t before = platform::data::syncsSoFar();
        const StationRun run = station.run(std::string(kWholeVoid) + kBackOnFloor + kStationLeft);
        ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        syncs = platform::data::syncsSoFar() - before;
    }
    ASSERT_GE(syncs, 4u);  // two lines and their tickets taken out, the header among them
    for (std::uint64_t k = 1; k <= syncs; ++k) {
        SCOPED_TRACE("sync " + std::to_string(k) + " failed");
        StationFixture station;
        station.commands().clear();
        ostrel::testing::ArmedSyncFault fault(k);
        const StationRun run = station.run(std::string(kWholeVoid) + kBackOnFloor + kStationLeft);
        fault.disarm();
        const bool stopped = platform::data::writesStopped();
        platform::data::resumeWrites();
        voidBooksWhole(table0002(station));
        EXPECT_TRUE(printedOnceEach(voidTicketPrints(station))) << run.transcript;
        EXPECT_TRUE(stopped);
        EXPECT_TRUE(ostrel::testing::toldUnsureOnly(run.transcript + run.diagnostics)) << run.diagnostics;
        EXPECT_EQ((run.transcript + run.diagnostics).find("Problemas al grabar"), std::string::npos)
            << run.transcript;
        const VoidedTable left = table0002(station);
        if (left.lines > 0 || left.header) nextVoidFinishesIt(station, voidTicketPrints(station));
        if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace
