// Two stations storing customers at once, each in a process of its own over
// one data folder: two new customers are both kept; one new code typed on
// both keeps the first station's customer and tells the second ("Problemas al
// grabar clientes!") while its order still receives the code. Each station is
// this test program run again as a child (CustomerStationHelper below), with
// the dialog open on its own table; files under the data folder keep the two
// scripts in step (a snapshot written, wait-file).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "app/scripted_run.h"
#include "app/station_services.h"
#include "platform/headless/engine.h"
#include "platform/run/recording_runner.h"
#include "tests/forms/customers/customer_station.h"
#include "tests/support/child_process.h"

namespace {

using namespace customertest;
namespace fs = std::filesystem;

constexpr const char* kChildVariable = "OSTREL_CUSTOMER_CHILD";

// One station: this program again, running only CustomerStationHelper.
class ChildStation {
public:
    ChildStation(const fs::path& workdir, const std::string& station, const std::string& table,
                 const std::string& script)
        : transcript_(workdir / (station + ".transcript")), process_(start(workdir, station, table, script)) {}
    // The child's exit status (0: its script held to the end).
    int wait() {
        if (!exit_) exit_ = process_.wait();
        return *exit_;
    }
    ~ChildStation() { wait(); }
    std::string transcript() const {
        std::ifstream in(transcript_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    static ostrel::testing::ChildProcess start(const fs::path& workdir, const std::string& station,
                                               const std::string& table, const std::string& script) {
        const fs::path scriptFile = workdir / (station + ".script");
        std::ofstream(scriptFile) << script;
        const std::string childSetup = workdir.string() + "|" + station + "|" + table + "|" + scriptFile.string();
        ostrel::testing::ChildProcess::Options options;
        options.outputFile = workdir / (station + ".out");
        options.environment = {std::string(kChildVariable) + "=" + childSetup, "QT_QPA_PLATFORM=offscreen"};
        return ostrel::testing::ChildProcess(
            {fs::read_symlink("/proc/self/exe").string(), "--gtest_filter=CustomerStationHelper.RunsItsScript"},
            options);
    }

    fs::path transcript_;
    ostrel::testing::ChildProcess process_;
    std::optional<int> exit_;
};

bool appears(const fs::path& file) {
    for (int i = 0; i < 600 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return fs::exists(file);
}

class TwoStations : public ::testing::Test {
protected:
    TwoStations() {
        records::Record<records::PedidosT> other(order());
        other.setText(records::PedidosT::tableCode, "0013");
        station.load("PEDIDOS-T", {order(), std::string(other.bytes())});
        platform::data::drainStorePool();
    }
    std::string orderCode(std::string_view table) { return station.find("PEDIDOS-T", table)->substr(105, 12); }

    CustomerStation station;
    const fs::path dir = station.workdir().path();
};

TEST_F(TwoStations, TwoNewCustomersAtOnceAreBothKept) {
    ChildStation a(dir, "CAJA1", "0012",
                   "type txtDatosCliente(1) V100\ntype txtDatosCliente(2) ANA\nsnapshot listoA.png\n"
                   "wait-file ya 30000\nclick btnAceptar\n");
    ChildStation b(dir, "CAJA2", "0013",
                   "type txtDatosCliente(1) V200\ntype txtDatosCliente(2) BETO\nsnapshot listoB.png\n"
                   "wait-file ya 30000\nclick btnAceptar\n");
    ASSERT_TRUE(appears(dir / "listoA.png") && appears(dir / "listoB.png"));
    std::ofstream(dir / "ya") << "ya";
    EXPECT_EQ(a.wait(), 0) << a.transcript();
    EXPECT_EQ(b.wait(), 0) << b.transcript();
    EXPECT_EQ(station.find("CLIENTES", "V100"), newCustomer("V100", "ANA", kDeskAddress));
    EXPECT_EQ(station.find("CLIENTES", "V200"), newCustomer("V200", "BETO", kDeskAddress));
    EXPECT_EQ(orderCode("0012"), "V100        ");
    EXPECT_EQ(orderCode("0013"), "V200        ");
}

TEST_F(TwoStations, OneNewCodeKeepsTheFirstAndTellsTheSecond) {
    // The second station looks the code up (not on file) before the first
    // stores it, and accepts after.
    ChildStation second(dir, "CAJA2", "0013",
                        "type txtDatosCliente(1) V300\nclick lblDatosCliente(1)\ntype txtDatosCliente(2) SEGUNDO\n"
                        "snapshot buscado.png\nwait-file grabado 30000\nclick btnAceptar\n"
                        "expect-message Problemas al grabar clientes!\nanswer ok\n");
    ASSERT_TRUE(appears(dir / "buscado.png"));
    ChildStation first(dir, "CAJA1", "0012",
                       "type txtDatosCliente(1) V300\ntype txtDatosCliente(2) PRIMERO\nkey F10\n");
    EXPECT_EQ(first.wait(), 0) << first.transcript();
    std::ofstream(dir / "grabado") << "grabado";
    EXPECT_EQ(second.wait(), 0) << second.transcript();
    EXPECT_EQ(station.dump("CLIENTES").size(), 3u);
    EXPECT_EQ(station.find("CLIENTES", "V300"), newCustomer("V300", "PRIMERO", kDeskAddress));
    EXPECT_EQ(orderCode("0012"), "V300        ");
    EXPECT_EQ(orderCode("0013"), "V300        ");
}

// The child side: a station over the parent's data folder, with the dialog
// open on its table as the order screen would open it.
TEST(CustomerStationHelper, RunsItsScript) {
    const char* childSetup = std::getenv(kChildVariable);
    if (!childSetup) GTEST_SKIP() << "runs only as a child station of TwoStations";
    std::vector<std::string> parts;
    std::stringstream in(childSetup);
    for (std::string part; std::getline(in, part, '|');) parts.push_back(part);
    ASSERT_EQ(parts.size(), 4u);
    const auto paths = platform::data::StationPaths::make(parts[0], parts[1]);
    platform::run::RecordingRunner runner(paths);
    platform::script::StationClock clock;
    app::StationServices services(paths, runner, clock);
    presetItems(services.items(), {});
    services.items().bind(items::kMesaLectura).set(parts[2]);

    std::ifstream file(parts[3]);
    std::stringstream text;
    text << file.rdbuf();
    std::ostringstream transcript, diagnostics;
    const auto script = platform::script::parseScriptText(text.str(), diagnostics);
    ASSERT_TRUE(script) << diagnostics.str();
    const app::StationModule module{ostrel::testing::StationFixture::systemCatalog(),
                                    ostrel::testing::StationFixture::systemPrograms(), "frmDatosCliente"};
    const int status = app::runScripted(services, clock, module, *script, transcript, diagnostics);
    std::ofstream(fs::path(parts[0]) / (parts[1] + ".transcript")) << transcript.str() << diagnostics.str();
    EXPECT_EQ(status, 0) << diagnostics.str();
}

}  // namespace
