// A table's lock lost on the server under a station at work: station CAJA1
// has a table open, the server ends its lock session (as an idle timeout, a
// restarted server or a killed backend would), CAJA2 opens the same table
// and works on it. CAJA1's next operation on the table (a product added and
// sent, a payment, the whole order voided) writes nothing, tells the
// cashier once and goes back to the floor, from where the table opens
// again; CAJA2's work stays as CAJA2 left it. Needs the test server.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <tuple>

#include <libpq-fe.h>

#include "platform/data/indexed_file.h"
#include "tests/support/case_name.h"
#include "tests/support/station_fixture.h"
#include "tests/support/two_stations.h"

namespace {

using ostrel::testing::StationFixture;
using ostrel::testing::StationProcess;

constexpr const char* kLeaveStation = "click btnSalir\nexpect-message Desea Salir del Sistema?\nanswer yes\n";
constexpr const char* kVoidOrder = "click btnOpciones\nexpect-form frmOpcionesAdicionales\nclick btnAnularPedido\n"
                                   "expect-message Desea eliminar pedido?\nanswer yes\n";

struct LostCase {
    const char* name;
    const char* table;
    const char* login;   // the user's code
    const char* open;    // from the floor to the table's screen
    const char* work;    // CAJA1's operation once its lock is gone
    const char* other;   // CAJA2's work on the table, back to the floor
    const char* again;   // CAJA1 on the table again, back to the floor
};

void PrintTo(const LostCase& c, std::ostream* os) { *os << c.name; }

constexpr const char* kOpenTable2 = "type txtMesa 0002\nkey Enter\nexpect-form frmPedidos\n";
constexpr const char* kOpenTable3 = "click mesa(3)\nexpect-form frmCancelacion\n";

const LostCase kCases[] = {
    {"AddAndSend", "0002", "1234", kOpenTable2, "type txtProducto HAMB01\nkey Enter\n", kVoidOrder,
     ""},
    // The void lives behind the options button: the lost table is told there.
    {"WholeOrderVoid", "0002", "1234", kOpenTable2, "click btnOpciones\n",
     "type txtProducto REF01\nkey Enter\nclick BtnMesas\n",
     "type txtMesa 0002\nkey Enter\nexpect-form frmPedidos\nclick BtnMesas\n"},
    {"Payment", "0003", "5555", kOpenTable3,
     "type txtMonto(1) 100\nkey Enter\nclick btnAceptar\nexpect-message Desea cancelar el documento?\nanswer yes\n",
     "click btnSalir\n", "click mesa(3)\nexpect-form frmCancelacion\nclick btnSalir\n"},
};

// The record locks (tables among them) held on the test's database.
const std::string kRecordLocks = " FROM pg_locks WHERE locktype='advisory' AND objsubid=2 AND database=(SELECT oid "
                                 "FROM pg_database WHERE datname=current_database())";

// One value of a query on the test's database.
std::string lockServerValue(const std::string& location, const std::string& sql) {
    PGconn* conn = PQconnectdb(location.c_str());
    PGresult* r = PQexec(conn, sql.c_str());
    std::string value = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
    PQclear(r);
    PQfinish(conn);
    return value;
}

class TableLockLost : public ostrel::testing::TwoStations<StationFixture, std::tuple<LostCase, StationProcess>> {
protected:
    const LostCase& lost() const { return std::get<LostCase>(GetParam()); }
    std::string login() const {
        return std::string("clock 20261214 12000000\ntype txtClave ") + lost().login +
               "\nclick btnAceptar\nexpect-form frmEscogerMesa\n";
    }
    // What the operations write, file by file.
    std::map<std::string, std::vector<std::string>> written() const {
        std::map<std::string, std::vector<std::string>> all;
        for (const char* name : {"PEDIDOS-T", "PEDIDOS-R", "FACTURAS-T", "FACTURAS-R", "AUDITORIAS", "CONSECUTIVOS"}) {
            platform::data::IndexedFile file(stationA.data(), name);
            auto& records = all[name];
            if (!file.open(platform::data::OpenMode::ReadOnly).ok()) continue;
            if (file.start(0, 0).ok())
                while (file.readNext().ok()) records.emplace_back(file.record());
        }
        return all;
    }
    std::string transcript(const std::string& name) const {
        std::ifstream in(stationA.workdir().path() / (name + ".out"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The server ends the lock session of the station holding the table,
    // and it is gone when this returns.
    void cutLockSession() {
        const std::string location = stationA.workdir().dataLocation();
        ASSERT_EQ(lockServerValue(location, "SELECT count(pg_terminate_backend(pid))" + kRecordLocks), "1");
        for (int i = 0; i < 500 && lockServerValue(location, "SELECT count(*)" + kRecordLocks) != "0"; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    static bool waitForFile(const std::filesystem::path& file) {
        for (int i = 0; i < 400 && !std::filesystem::exists(file); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return std::filesystem::exists(file);
    }
};

TEST_P(TableLockLost, TheNextWriteIsRefusedToldOnceAndTheTableOpensAgain) {
    if (ostrel::testing::testServer().empty()) GTEST_SKIP() << "sin servidor de pruebas (OSTREL_TEST_PG)";
    if (std::string_view(lost().login) == "5555") {
        std::ifstream users(std::filesystem::path(OSTREL_SOURCE_DIR) / "tests/e2e/system/payment/usuarios.txt");
        std::vector<std::string> records;
        for (std::string line; std::getline(users, line);) records.push_back(line);
        stationA.load("USUARIOS", records);
    }
    const std::string told = std::string("Se perdió el bloqueo de la mesa ") + lost().table +
                             " (conexión con el servidor de datos perdida): esta operación no se grabó (lo "
                             "grabado antes queda); ábrala de nuevo.";
    const auto go = stationA.workdir().path() / "SIGA.TXT";
    // ABIERTA.png is taken once the form waits for input: its opening, and
    // with it the table's lock, is done.
    station("CAJA1").startScript(login() + lost().open + "snapshot ABIERTA.png\nwait-file SIGA.TXT 60000\n" +
                                 lost().work +
                                 "expect-message " + told + "\nanswer ok\nexpect-form frmEscogerMesa\n" +
                                 "snapshot DICHO.png\nwait-file OTRAVEZ.TXT 60000\n" + lost().again +
                                 "expect-form frmEscogerMesa\n" + kLeaveStation);
    ASSERT_TRUE(station("CAJA1").waitForFile("ABIERTA.png")) << transcript("CAJA1");
    cutLockSession();

    // CAJA2 opens the table (no longer refused), works on it and leaves it.
    const auto initial = written();
    const auto done = stationA.workdir().path() / "HECHO.png";
    station("CAJA2").startScript(login() + lost().open + lost().other +
                                 "expect-form frmEscogerMesa\nsnapshot HECHO.png\nwait-file FIN.TXT 60000\n" +
                                 kLeaveStation);
    ASSERT_TRUE(waitForFile(done)) << transcript("CAJA2");
    const auto before = written();
    if (std::string_view(lost().name) != "Payment") {
        EXPECT_NE(before, initial) << "CAJA2 wrote nothing";
    }

    std::ofstream(go) << "si\n";
    // CAJA1 is told and writes nothing; it left no lock behind: once CAJA2
    // is gone too, no station holds a table.
    waitForFile(stationA.workdir().path() / "DICHO.png");
    EXPECT_EQ(written(), before);
    std::ofstream(stationA.workdir().path() / "FIN.TXT") << "si\n";
    EXPECT_EQ(station("CAJA2").waitForEnd(), 0) << transcript("CAJA2");
    EXPECT_EQ(lockServerValue(stationA.workdir().dataLocation(), "SELECT count(*)" + kRecordLocks), "0");
    // The table opens here again.
    std::ofstream(stationA.workdir().path() / "OTRAVEZ.TXT") << "si\n";
    EXPECT_EQ(station("CAJA1").waitForEnd(), 0) << transcript("CAJA1");
    const std::string shown = transcript("CAJA1");
    const std::string box = "text=\"Se perdió el bloqueo";
    EXPECT_NE(shown.find(box), std::string::npos) << shown;
    EXPECT_EQ(shown.find(box), shown.rfind(box)) << "told more than once:\n" << shown;
}

INSTANTIATE_TEST_SUITE_P(Stations, TableLockLost,
                         ::testing::Combine(::testing::ValuesIn(kCases), ostrel::testing::childProcessOnly()),
                         [](const auto& instance) { return std::string(std::get<LostCase>(instance.param).name); });

}  // namespace
