// A table's lock lost on the server while CAJA1 has table 0002 open, and
// CAJA2 takes the table: CAJA1's next action on it says first that the
// table was lost, whatever CAJA2 did to the table meanwhile (still at work
// on it, voided its order or issued it), writes nothing, prints nothing and
// goes back to the floor.
// On the payment form of the table's issued document the same holds once
// CAJA2 has paid the document; and a showing of the order that renumbers
// its lines beside CAJA2 writes none of them.
// The lock is lost two ways. Heard: the server ends the lock session and
// says so, and CAJA1's look at the session's socket finds it gone at the
// action's first step. Silent: the lock session's network dies without a
// sound (DeadNetwork: the server side closed, the station's side hearing
// nothing), so CAJA1 sees nothing until it asks the server; each action is
// then taken to where it would refuse (a record it expects is gone), print
// or commit.
// A lock lost once the issue has committed costs nothing and is never told
// as work not saved; one lost together with the unit's own connection (at
// its COMMIT or under a write) is told first, never the write's failure.
// Needs the test server.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <libpq-fe.h>
#include <stdlib.h>

#include "platform/data/indexed_file.h"
#include "platform/data/pg_store.h"
#include "platform/run/recording_runner.h"
#include "records/pedidos_r.h"
#include "records/record.h"
#include "tests/forms/tables/dead_network.h"
#include "tests/support/station_fixture.h"
#include "tests/support/two_stations.h"

namespace {

using ostrel::testing::StationFixture;
using ostrel::testing::StationProcess;

constexpr const char* kLogin = "clock 20261214 12000000\ntype txtClave 1234\nclick btnAceptar\nexpect-form frmEscogerMesa\n";
constexpr const char* kOpen = "type txtMesa 0002\nkey Enter\nexpect-form frmPedidos\n";
constexpr const char* kLeave = "click btnSalir\nexpect-message Desea Salir del Sistema?\nanswer yes\n";
constexpr const char* kVoidOrder = "click btnOpciones\nexpect-form frmOpcionesAdicionales\nclick btnAnularPedido\n"
                                   "expect-message Desea eliminar pedido?\nanswer yes\n";
// The payment road: CAJA1 issues the order and opens the document's payment
// from the floor (the payment form holds the table); CAJA2 pays it.
constexpr const char* kIssue = "click btnFacturar\nexpect-form frmEscogerMesa\n";
constexpr const char* kOpenPayment = "type txtMesa 0002\nkey Enter\nexpect-form frmCancelacion\n";
constexpr const char* kPay = "type txtMonto(1) 100\nkey Enter\nclick btnAceptar\n"
                             "expect-message Desea cancelar el documento?\nanswer yes\n";
constexpr const char* kLost = "Se perdió el bloqueo de la mesa 0002 (conexión con el servidor de datos perdida): esta "
                              "operación no se grabó (lo grabado antes queda); ábrala de nuevo.";

struct LostCase {
    const char* name;
    const char* other;       // CAJA2 on the table once CAJA1 lost it
    bool stays;              // CAJA2 keeps the table open while CAJA1 acts
    const char* work;        // CAJA1's action
    bool onPayment = false;  // both stations on the payment road, not the order screen
    // A line of the table taken off behind CAJA1's back (as work of
    // another station it has not shown yet): its next showing renumbers.
    bool dropsLine = false;
    // CAJA1's work saved before its lock is lost: it stays in the books.
    const char* before = "";
};

void PrintTo(const LostCase& c, std::ostream* os) { *os << c.name; }

// How CAJA1's lock session ends: the server ends it and the station hears
// it, or its network dies without a sound.
enum class Cut { Heard, Silent };
void PrintTo(Cut cut, std::ostream* os) { *os << (cut == Cut::Heard ? "Heard" : "Silent"); }

const LostCase kCases[] = {
    {"PreBillBesideTheOtherStation", "", true, "click BtnPrecuenta\n"},
    {"IssueAfterTheOtherVoided", kVoidOrder, false, "click btnFacturar\n"},
    {"OptionsAfterTheOtherVoided", kVoidOrder, false, "click btnOpciones\n"},
    {"RepeatAfterTheOtherVoided", kVoidOrder, false, "click btnRepetirRenglon\n"},
    {"IssueAfterTheOtherIssued", "click btnFacturar\n", false, "click btnFacturar\n"},
    {"PayAfterTheOtherPaid", kPay, false, kPay, true},
    {"ReceivablesAfterTheOtherPaid", kPay, false, "click btnCuentasPorCobrar\n", true},
    {"CustomerAfterTheOtherPaid", kPay, false, "click btnDatosCliente\n", true},
    // The exchange-rate dialog closed, the order is shown again.
    {"ShowingBesideTheOtherStation", "", true, "click btnVr\nexpect-form frmVr\nclick btnSalir\n", false, true},
    // A line written, the lock lost, the next line refused: the first stays.
    {"AddAfterALineWritten", "", true, "type txtProducto HAMB01\nkey Enter\n", false, false,
     "type txtProducto HAMB01\nkey Enter\n"},
};

// The whole action, up to where it refuses, prints or commits: with a lock
// that died without a sound nothing stops it before.
constexpr const char* kIssueOrder = "click btnFacturar\nexpect-form frmEscogerMesa\n";
constexpr const char* kDeleteLine = "click btnEliminarRenglon\nexpect-form frmEliminarRenglon\nclick btnAcceso(1)\n"
                                    "type txtMotivo CLIENTE CAMBIO\nclick btnAceptar\n";
constexpr const char* kRepeatLine = "click btnRepetirRenglon\nexpect-form frmRepetirRenglon\nclick btnAcceso(1)\n"
                                    "click btnAceptar\n";
constexpr const char* kMoveTable = "click BtnMudarMesa\nexpect-form frmMudarMesa\ntype txtMesa 0006\nkey Enter\n"
                                   "expect-message Desea mudar la mesa?\nanswer yes\n";
// The order's customer given on the order screen.
constexpr const char* kGiveCustomer = "key F7\nexpect-form frmDatosCliente\ntype txtDatosCliente(1) V1\n"
                                      "type txtDatosCliente(2) ANA\nclick btnAceptar\n";

const LostCase kSilentCases[] = {
    {"PreBillBesideTheOtherStation", "", true, "click BtnPrecuenta\n"},
    {"PreBillAfterTheOtherVoided", kVoidOrder, false, "click BtnPrecuenta\n"},
    {"IssueAfterTheOtherVoided", kVoidOrder, false, "click btnFacturar\n"},
    {"IssueAfterTheOtherIssued", kIssueOrder, false, "click btnFacturar\n"},
    {"VoidAfterTheOtherVoided", kVoidOrder, false, kVoidOrder},
    {"VoidAfterTheOtherIssued", kIssueOrder, false, kVoidOrder},
    {"LineDeletionAfterTheOtherVoided", kVoidOrder, false, kDeleteLine},
    {"LineDeletionAfterTheOtherIssued", kIssueOrder, false, kDeleteLine},
    {"RepeatAfterTheOtherVoided", kVoidOrder, false, kRepeatLine},
    {"MoveAfterTheOtherVoided", kVoidOrder, false, kMoveTable},
    {"MoveAfterTheOtherIssued", kIssueOrder, false, kMoveTable},
    {"AddAfterTheOtherVoided", kVoidOrder, false, "type txtProducto HAMB01\nkey Enter\n"},
    {"CustomerAfterTheOtherIssued", kIssueOrder, false, kGiveCustomer},
    {"PayAfterTheOtherPaid", kPay, false, kPay, true},
    {"ReceivablesAfterTheOtherPaid", kPay, false,
     "click btnCuentasPorCobrar\nexpect-message Desea enviar documento a cuentas por cobrar?\nanswer yes\n", true},
};

const std::string kRecordLocks = " FROM pg_locks WHERE locktype='advisory' AND objsubid=2 AND database=(SELECT oid "
                                 "FROM pg_database WHERE datname=current_database())";

std::string serverValue(const std::string& location, const std::string& sql) {
    PGconn* conn = PQconnectdb(location.c_str());
    PGresult* r = PQexec(conn, sql.c_str());
    std::string value = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
    PQclear(r);
    PQfinish(conn);
    return value;
}

bool waitForFile(const std::filesystem::path& file) {
    for (int i = 0; i < 400 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return std::filesystem::exists(file);
}

// Waits until the record locks held on the test's database number `count`.
bool waitForRecordLocks(const std::string& location, const std::string& count) {
    for (int i = 0; i < 2000 && serverValue(location, "SELECT count(*)" + kRecordLocks) != count; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return serverValue(location, "SELECT count(*)" + kRecordLocks) == count;
}

using Books = std::map<std::string, std::vector<std::string>>;

// The files whose records differ between two readings, each with its
// records found only in `after` (what was written) as "+", only in
// `before` as "-"; "" when none.
std::string changedFiles(const Books& before, const Books& after) {
    std::string changed;
    for (const auto& [name, records] : after) {
        const auto was = before.find(name);
        if (was != before.end() && was->second == records) continue;
        changed += name + ":";
        const std::vector<std::string> none;
        const auto& old = was == before.end() ? none : was->second;
        for (const std::string& r : records)
            if (std::find(old.begin(), old.end(), r) == old.end()) changed += "\n+ " + r;
        for (const std::string& r : old)
            if (std::find(records.begin(), records.end(), r) == records.end()) changed += "\n- " + r;
        changed += "\n";
    }
    return changed;
}

class LostTable
    : public ostrel::testing::TwoStations<StationFixture, std::tuple<LostCase, Cut, StationProcess>> {
protected:
    const LostCase& lost() const { return std::get<LostCase>(GetParam()); }
    Cut cut() const { return std::get<Cut>(GetParam()); }
    // Silent: the stations reach the server through a network that can die.
    void SetUp() override {
        if (ostrel::testing::testServer().empty() || cut() != Cut::Silent) return;
        network_.emplace();
        ::setenv("OSTREL_DATA", network_->through(stationA.workdir().dataLocation()).c_str(), 1);
    }
    Books written() const {
        Books all;
        for (const char* name :
             {"PEDIDOS-T", "PEDIDOS-R", "FACTURAS-T", "FACTURAS-R", "AUDITORIAS", "CONSECUTIVOS", "CUENTASPORCOBRAR"}) {
            platform::data::IndexedFile file(stationA.data(), name);
            auto& records = all[name];
            if (!file.open(platform::data::OpenMode::ReadOnly).ok()) continue;
            if (file.start(0, 0).ok())
                while (file.readNext().ok()) records.emplace_back(file.record());
        }
        return all;
    }
    std::filesystem::path at(const std::string& name) const { return stationA.workdir().path() / name; }
    std::string transcript(const std::string& name) const {
        std::ifstream in(at(name + ".out"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    int preBills() const {
        int count = 0;
        std::error_code ec;
        for (const auto& file : std::filesystem::recursive_directory_iterator(stationA.workdir().path(), ec))
            if (file.path().extension() == ".PRE") ++count;
        return count;
    }
    // The table's first line in entry order taken off.
    void dropFirstLine() {
        platform::data::IndexedFile lines(stationA.data(), records::PedidosR::file);
        ASSERT_TRUE(lines.open(platform::data::OpenMode::Update).ok());
        ASSERT_TRUE(lines.start(0, 0).ok());
        bool dropped = false;
        while (!dropped && lines.readNext().ok())
            if (records::ConstRecordRef<records::PedidosR>(lines.record())
                    .text(records::PedidosR::tableCode)
                    .starts_with("0002 "))
                dropped = lines.remove().ok();
        EXPECT_TRUE(dropped);
        EXPECT_TRUE(lines.close().ok());
    }
    // CAJA1's lock session ends, the server frees its lock.
    void cutLockSession() {
        const std::string location = stationA.workdir().dataLocation();
        if (cut() == Cut::Heard) {
            ASSERT_EQ(serverValue(location, "SELECT count(pg_terminate_backend(pid))" + kRecordLocks), "1");
        } else {
            const std::string port = serverValue(
                location, "SELECT a.client_port FROM pg_stat_activity a WHERE a.pid IN (SELECT pid" + kRecordLocks + ")");
            ASSERT_FALSE(port.empty());
            ASSERT_TRUE(network_->silence(std::stoi(port)));
        }
        ASSERT_TRUE(waitForRecordLocks(location, "0"));
    }

private:
    std::optional<ostrel::testing::DeadNetwork> network_;
};

TEST_P(LostTable, TheNextActionSaysTheTableWasLostFirstAndWritesNothing) {
    if (ostrel::testing::testServer().empty()) GTEST_SKIP() << "sin servidor de pruebas (OSTREL_TEST_PG)";
    const std::string road = lost().onPayment ? kOpenPayment : kOpen;
    const auto atStart = written();
    // ABIERTA.png is taken once the form waits for input: its opening, and
    // with it the table's lock, is done.
    station("CAJA1").startScript(std::string(kLogin) + kOpen + (lost().onPayment ? kIssue + road : "") +
                                 lost().before + "snapshot ABIERTA.png\nwait-file SIGA.TXT 60000\n" + lost().work +
                                 "expect-message " + kLost + "\nanswer ok\nexpect-form frmEscogerMesa\n" +
                                 "snapshot DICHO.png\n" + kLeave);
    ASSERT_TRUE(station("CAJA1").waitForFile("ABIERTA.png")) << transcript("CAJA1");
    ASSERT_TRUE(waitForRecordLocks(stationA.workdir().dataLocation(), "1"));
    const auto saved = written();
    if (*lost().before) {
        EXPECT_EQ(saved.at("PEDIDOS-R").size(), atStart.at("PEDIDOS-R").size() + 1) << "the first line not saved";
    }
    cutLockSession();

    // CAJA2 opens the table, no longer refused; it stays there, or works
    // on it and goes back to the floor.
    const std::string otherEnd = lost().stays ? "snapshot HECHO.png\nwait-file FIN.TXT 60000\nclick BtnMesas\n"
                                              : "expect-form frmEscogerMesa\nsnapshot HECHO.png\n"
                                                "wait-file FIN.TXT 60000\n";
    station("CAJA2").startScript(std::string(kLogin) + road + lost().other + otherEnd +
                                 (lost().stays ? "expect-form frmEscogerMesa\n" : "") + kLeave);
    ASSERT_TRUE(waitForFile(at("HECHO.png"))) << transcript("CAJA2");
    if (lost().dropsLine) dropFirstLine();
    const auto before = written();
    const int preBillsBefore = preBills();

    std::ofstream(at("SIGA.TXT")) << "si\n";
    ASSERT_TRUE(waitForFile(at("DICHO.png"))) << transcript("CAJA1");
    EXPECT_EQ(changedFiles(before, written()), "");
    EXPECT_EQ(preBills(), preBillsBefore) << "a pre-bill printed for a lost table";
    std::ofstream(at("FIN.TXT")) << "si\n";
    EXPECT_EQ(station("CAJA2").waitForEnd(), 0) << transcript("CAJA2");
    EXPECT_EQ(station("CAJA1").waitForEnd(), 0) << transcript("CAJA1");
    const std::string shown = transcript("CAJA1");
    const std::string box = "text=\"Se perdió el bloqueo";
    EXPECT_NE(shown.find(box), std::string::npos) << shown;
    EXPECT_EQ(shown.find(box), shown.rfind(box)) << "told more than once:\n" << shown;
    // What was saved before the lock was lost stays, as the box says (the
    // other station's leaving sends it to the kitchen, marking it sent).
    if (*lost().before) {
        EXPECT_EQ(written().at("PEDIDOS-R").size(), saved.at("PEDIDOS-R").size());
    }
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<LostCase, Cut, StationProcess>>& instance) {
    return std::get<LostCase>(instance.param).name;
}

INSTANTIATE_TEST_SUITE_P(Stations, LostTable,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(Cut::Heard),
                                            ostrel::testing::childProcessOnly()),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Silent, LostTable,
                         ::testing::Combine(::testing::ValuesIn(kSilentCases), ::testing::Values(Cut::Silent),
                                            ostrel::testing::childProcessOnly()),
                         caseName);

// The table's lock session ended once the issue has committed (here as the
// document's print starts): the document stays issued and the table is
// left, and no box claims that anything was not saved.
TEST(LostTableAfterTheIssue, SaysNoFalseWord) {
    if (ostrel::testing::testServer().empty()) GTEST_SKIP() << "sin servidor de pruebas (OSTREL_TEST_PG)";
    StationFixture station;
    int cuts = 0;
    const auto cut = [&](const platform::run::CommandLine&) {
        if (cuts++ == 0) {
            const std::string location = station.workdir().dataLocation();
            EXPECT_EQ(serverValue(location, "SELECT count(pg_terminate_backend(pid))" + kRecordLocks), "1");
            for (int i = 0; i < 500 && serverValue(location, "SELECT count(*)" + kRecordLocks) != "0"; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return 0;
    };
    station.commands().onProgram("PRINT", cut);
    const auto run = station.run(std::string(kLogin) + kOpen + "click btnFacturar\nexpect-form frmEscogerMesa\n" + kLeave);
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(cuts, 1) << run.transcript;
    EXPECT_TRUE(station.find("FACTURAS-T", "0100000002")) << run.transcript;
    EXPECT_EQ(run.transcript.find("no se grabaron"), std::string::npos) << run.transcript;
}

// The lock session's network dies without a sound, and the unit of the
// cashier's next product loses its own connection too (a cable cut under
// both): at its COMMIT, which the server refused for the lost lock while
// the station only learns that its connection is gone, or under the line's
// write, before any COMMIT. The lost table is told first and once, no write
// failure, nothing is written, and the screen goes back to the floor.
struct UnitCut {
    const char* name;
    void (*arm)();  // the test seam that cuts the unit's connection
};

void PrintTo(const UnitCut& c, std::ostream* os) { *os << c.name; }

const UnitCut kUnitCuts[] = {
    {"AtTheCommit", platform::data::cutNextCommitAfterSending},
    {"UnderTheWrite", platform::data::cutNextUnitWrite},
};

class LostTableWithTheUnitConnection : public ::testing::TestWithParam<UnitCut> {};

TEST_P(LostTableWithTheUnitConnection, IsToldFirstAndOnce) {
    if (ostrel::testing::testServer().empty()) GTEST_SKIP() << "sin servidor de pruebas (OSTREL_TEST_PG)";
    StationFixture station;
    const std::string location = station.workdir().dataLocation();
    ostrel::testing::DeadNetwork network;
    ::setenv("OSTREL_DATA", network.through(location).c_str(), 1);
    const auto lines = [&] {
        std::vector<std::string> all;
        platform::data::IndexedFile file(station.data(), records::PedidosR::file);
        if (file.open(platform::data::OpenMode::ReadOnly).ok() && file.start(0, 0).ok())
            while (file.readNext().ok()) all.emplace_back(file.record());
        return all;
    };
    const auto before = lines();

    ostrel::testing::StationRun run;
    std::thread cashier([&] {
        run = station.run(std::string(kLogin) + kOpen + "snapshot ABIERTA.png\nwait-file SIGA.TXT 60000\n" +
                          "type txtProducto HAMB01\nkey Enter\n" + "expect-message " + kLost +
                          "\nanswer ok\nexpect-form frmEscogerMesa\n" + kLeave);
    });
    const bool held = waitForFile(station.workdir().path() / "ABIERTA.png") && waitForRecordLocks(location, "1");
    const std::string port =
        serverValue(location, "SELECT a.client_port FROM pg_stat_activity a WHERE a.pid IN (SELECT pid" +
                                  kRecordLocks + ")");
    const bool silenced = held && !port.empty() && network.silence(std::stoi(port));
    EXPECT_TRUE(silenced) << "the lock session was not found";
    EXPECT_TRUE(waitForRecordLocks(location, "0"));
    if (silenced) GetParam().arm();
    std::ofstream(station.workdir().path() / "SIGA.TXT") << "si\n";
    cashier.join();

    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    const std::string box = "text=\"Se perdió el bloqueo";
    EXPECT_NE(run.transcript.find(box), std::string::npos) << run.transcript;
    EXPECT_EQ(run.transcript.find(box), run.transcript.rfind(box)) << "told more than once:\n" << run.transcript;
    EXPECT_EQ(run.transcript.find("Problemas al grabar"), std::string::npos) << run.transcript;
    EXPECT_EQ(lines(), before);
}

INSTANTIATE_TEST_SUITE_P(Unit, LostTableWithTheUnitConnection, ::testing::ValuesIn(kUnitCuts),
                         [](const ::testing::TestParamInfo<UnitCut>& c) { return std::string(c.param.name); });

}  // namespace
