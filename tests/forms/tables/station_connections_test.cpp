// The connections a station holds on the server while a cashier works one
// table from its opening to the desk's Z: the lock session, the data
// connection its files share and a unit's, never more at once. Counted in
// the server's own view of its sessions (pg_stat_activity, the station's
// sessions named "ostrel" on the test's database) by a watcher that looks
// again and again while the forms run.
// Needs the test server.
#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/station_fixture.h"

namespace {

constexpr const char* kStationSessions =
    "SELECT pid, backend_start FROM pg_stat_activity WHERE datname=current_database() AND application_name='ostrel'";

// Looks at the station's sessions until stopped: the most seen at once, and
// every session seen (its process and start, so that a reused process id
// counts anew).
class SessionWatch {
public:
    explicit SessionWatch(const std::string& location) {
        const std::string named = location + (location.find('?') == std::string::npos ? "?" : "&") +
                                  "application_name=conteo";
        conn_ = PQconnectdb(named.c_str());
        watcher_ = std::thread([this] {
            while (!stop_) look();
        });
    }
    ~SessionWatch() {
        stop_ = true;
        watcher_.join();
        PQfinish(conn_);
    }
    bool connected() const { return PQstatus(conn_) == CONNECTION_OK; }
    // One more look, taken now (the watcher's looks go on beside it).
    int now() {
        std::lock_guard lock(mutex_);
        return lookLocked();
    }
    int most() {
        std::lock_guard lock(mutex_);
        return most_;
    }
    std::size_t everSeen() {
        std::lock_guard lock(mutex_);
        return seen_.size();
    }

private:
    void look() {
        std::lock_guard lock(mutex_);
        lookLocked();
    }
    int lookLocked() {
        PGresult* r = PQexec(conn_, kStationSessions);
        int count = -1;
        if (PQresultStatus(r) == PGRES_TUPLES_OK) {
            count = PQntuples(r);
            for (int i = 0; i < count; ++i)
                seen_.emplace(std::string(PQgetvalue(r, i, 0)) + "@" + PQgetvalue(r, i, 1));
            most_ = std::max(most_, count);
        }
        PQclear(r);
        return count;
    }

    PGconn* conn_ = nullptr;
    std::mutex mutex_;
    int most_ = 0;
    std::set<std::string> seen_;
    std::atomic<bool> stop_{false};
    std::thread watcher_;
};

std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

constexpr const char* kLogin = "clock 20261214 12000000\ntype txtClave 1234\nclick btnAceptar\nexpect-form frmEscogerMesa\n";
constexpr const char* kOpen = "type txtMesa 0002\nkey Enter\nexpect-form frmPedidos\n";

// The cashier's day on table 0002, each step from the floor back to it.
const std::vector<std::string> kSteps = {
    // Lines entered, then sent to the kitchen on leaving the table.
    {std::string(kOpen) + "type txtProducto HAMB01\nkey Enter\nexpect-text txtProducto \"\"\n"
                          "type txtProducto CAF02\nkey Enter\nclick BtnMesas\nexpect-form frmEscogerMesa\n"},
    // The order issued.
    {std::string(kOpen) + "click btnFacturar\nexpect-form frmEscogerMesa\n"},
    // The document paid from the floor.
    {"type txtMesa 0002\nkey Enter\nexpect-form frmCancelacion\ntype txtMonto(1) 10000\nkey Enter\n"
     "click btnAceptar\nexpect-message Desea cancelar el documento?\nanswer yes\nexpect-form frmEscogerMesa\n"},
    // The desk's Z.
    {"click btnOpciones\nexpect-form frmOpcionesAdicionales\nclick btnCorteTotal\nexpect-form frmCierreCaja\n"
     "pick cmbCaja CAJA PRINCIPAL\nclick btnAceptar\n"
     "expect-message Está Seguro de Imprimir el CORTE Z del Sistema?\nanswer yes\n"
     "expect-message Espere Finalizar Reporte y Presione Aceptar para Imprimir Ventas x Productos!\nanswer ok\n"
     "expect-message Espere Finalizar Reporte y Presione Aceptar para Imprimir Ventas por Documentos!\nanswer ok\n"
     "expect-message Espere Finalizar Reporte y Presione Aceptar para Imprimir Gastos!\nanswer ok\n"
     "expect-message Desea Borrar Ventas e Inicializar la Caja?\nanswer yes\n"
     "expect-message Ventas Borradas y Caja Inicializada con Exito!\nanswer ok\n"
     "expect-message Está Seguro de realizar el CORTE Z de la Impresora?\nanswer no\n"
     "expect-form frmOpcionesAdicionales\nclick btnSalir\nexpect-form frmEscogerMesa\n"},
};

constexpr int kMostAtOnce = 3;

TEST(StationConnections, AtMostThreeFromOpeningATableToTheZ) {
    if (ostrel::testing::testServer().empty()) GTEST_SKIP() << "sin servidor de pruebas (OSTREL_TEST_PG)";
    ostrel::testing::StationFixture station;
    // The desk's Z without its open-work check (switch 148 at 1).
    station.load("CAJAS", linesOf(std::filesystem::path(OSTREL_SOURCE_DIR) / "tests/e2e/system/closing/corte_z_cajas.txt"));
    SessionWatch watch(station.workdir().dataLocation());
    ASSERT_TRUE(watch.connected());

    // The whole day in one run of the station, as a cashier works it.
    std::string script = kLogin;
    for (const std::string& step : kSteps) script += step;
    script += "click btnSalir\nexpect-message Desea Salir del Sistema?\nanswer yes\n";
    const auto run = station.run(script);
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;

    const int most = watch.most();
    std::cerr << "sesiones de la estación: " << most << " a la vez como máximo, " << watch.everSeen()
              << " distintas en total\n";
    EXPECT_GE(most, 2) << "the watcher saw the station's sessions";
    EXPECT_LE(most, kMostAtOnce);
    // The sessions are the same few all day: no connection made per file or per unit.
    EXPECT_LE(watch.everSeen(), static_cast<std::size_t>(kMostAtOnce + 1));
    EXPECT_LE(watch.now(), kMostAtOnce);
}

}  // namespace
