// The report forms as the closing and the test caller open them over the
// demo: the waiters' report run by the desk's switch with the station's
// settings and without them, the kardex run by the closing's tag in a fresh
// run and after a dialog of the same run; and the four windows' layout.
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formdefs/system_catalog.h"
#include "platform/data/status.h"
#include "platform/data/store.h"
#include "platform/paths/paths.h"
#include "records/cajas.h"
#include "records/items/startup.h"
#include "records/record.h"
#include "tests/support/case_name.h"
#include "tests/support/form_layout.h"
#include "tests/support/print_caller.h"
#include "tests/support/station_fixture.h"
#include "tests/support/temp_workdir.h"

namespace ostrel::testing {
namespace {

namespace fs = std::filesystem;
namespace items = records::items;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ReportForms : ::testing::Test {
    StationFixture station;
    PrintCallerModule caller;

    ReportForms() {
        station.item(items::kFechaSistema).set("20261214");
        station.item(items::kRegEmpPar).set(*station.find("EMPRESAS", "1"));
        station.item(items::kRegUsrPar).set(*station.find("USUARIOS", "1111"));
        station.item(items::kReg07Par).set(*station.find("CAJAS", "01"));
    }
    void waiterSwitch(int on) {
        records::Record<records::Cajas> desk(station.item(items::kReg07Par).view());
        desk.setDigit(records::Cajas::waiterSalesAtClosing, on);
        station.item(items::kReg07Par).set(desk.bytes());
    }
    // Opens `form` from the caller for `desk` with the report tag `tag`, then `steps` on it.
    StationRun open(std::string_view form, std::string_view desk, std::string_view tag, std::string_view steps = "") {
        std::string script = "clock 20261214 18301500\n";
        if (!desk.empty()) script += "type txtCajaGlobal " + std::string(desk) + "\n";
        if (!tag.empty()) script += "type txtOrigen " + std::string(tag) + "\n";
        script += "type txtForma " + std::string(form) + "\nclick btnReporte\n" + std::string(steps) +
                  "expect-form frmPruebaImpresion\nclick btnSalir\n";
        return station.run(script, caller.module());
    }
    std::string report(std::string_view name) const {
        return readFile(station.workdir().path() / "REPORTES" / (std::string(name) + ".TXT"));
    }
    fs::path settingsFile() const { return station.paths().map("C:\\RORIRERUZIV\\DEDIVUDA.CFG").path; }
};

// The closed desk is 02; without settings every waiter's share reads 0.00.
TEST_F(ReportForms, TheWaitersReportAtTheClosingTakesTheClosedDeskAndTheStationsSettings) {
    waiterSwitch(1);
    fs::remove(settingsFile());
    auto run = open("frmRepVentasMesoneros", "02", "");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    std::string file = report("VMESONEROS");
    EXPECT_NE(file.find("** Ventas por Mesoneros..:   02**"), std::string::npos) << file;
    EXPECT_NE(file.find("Desde: 14/12/2026 al 14/12/2026"), std::string::npos) << file;
    EXPECT_NE(file.find("  002  ANA MARIA TORRES " + std::string(14, ' ') + "0.00"), std::string::npos) << file;
    EXPECT_EQ(file.find("Totales:"), std::string::npos) << file;

    fs::create_directories(settingsFile().parent_path());
    std::ofstream(settingsFile(), std::ios::binary) << "PORCENTAJE MESONEROS: 10,00\r\n";
    run = open("frmRepVentasMesoneros", "02", "");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
    file = report("VMESONEROS");
    EXPECT_NE(file.find("  002  ANA MARIA TORRES " + std::string(13, ' ') + "34.30"), std::string::npos) << file;
    EXPECT_NE(file.find("       Totales:" + std::string(22, ' ') + "34.30"), std::string::npos) << file;
}

// In a fresh run the closing's kardex has no order: every product in code
// order and no group lines; after a dialog left "Grupo", it writes them.
TEST_F(ReportForms, TheClosingsKardexRunsWithTheOrderTheLastDialogLeft) {
    auto run = open("frmRepKardexLineal", "", "CIERRE DE CAJA");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    const std::string fresh = report("OPERACIONES");
    EXPECT_NE(fresh.find("  900   HORA ENTRADA"), std::string::npos) << fresh;
    EXPECT_EQ(fresh.find("\r\n\r\n  HAMBURGUESAS"), std::string::npos) << fresh;

    run = station.run(
        "clock 20261214 18301500\ntype txtForma frmRepKardexLineal\nclick btnReporte\nexpect-form frmRepKardexLineal\n"
        "click optOrdenamiento(3)\nclick btnSalir\nexpect-form frmPruebaImpresion\ntype txtOrigen CIERRE DE CAJA\n"
        "click btnReporte\nexpect-form frmPruebaImpresion\nclick btnSalir\n",
        caller.module());
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    const std::string grouped = report("OPERACIONES");
    EXPECT_NE(grouped, fresh);
    EXPECT_NE(grouped.find("\r\n\r\n  "), std::string::npos);
}

// A desk or printer file the dialog cannot read is never shown as an empty
// list: the dialog stops with the file's message.
struct UnreadableListCase {
    const char* name;
    const char* form;
    const char* file;
};
void PrintTo(const UnreadableListCase& c, std::ostream* os) { *os << c.name; }
const UnreadableListCase kUnreadableListCases[] = {
    {"WaitersDesks", "frmRepVentasMesoneros", "CAJAS"},
    {"ProductsDesks", "frmRepVentasProductos", "CAJAS"},
    {"DocumentsDesks", "frmRepVentasDocumentos", "CAJAS"},
    {"DocumentsPrinters", "frmRepVentasDocumentos", "IMPRESORAS"},
    {"KardexPrinters", "frmRepKardexLineal", "IMPRESORAS"},
};
class UnreadableReportList : public ReportForms, public ::testing::WithParamInterface<UnreadableListCase> {};

TEST_P(UnreadableReportList, StopsTheDialogWithTheFilesMessage) {
    if (!testServer().empty()) GTEST_SKIP() << "a damaged file on this machine";
    const auto& c = GetParam();
    platform::data::drainStorePool();
    {
        std::ofstream damaged(station.workdir().path() / "DATA" / (std::string(c.file) + ".DAT"),
                              std::ios::binary | std::ios::trunc);
        damaged << "no es un archivo de datos, sino texto que lo reemplaza por completo";
    }
    const std::string told = "Problemas al leer " + std::string(c.file) + ": " +
                             std::string(platform::data::statusText(platform::data::Status::DamagedFile)) + " (93)!";
    const auto run = station.run("clock 20261214 18301500\ntype txtForma " + std::string(c.form) +
                                     "\nclick btnReporte\nexpect-message " + told +
                                     "\nanswer ok\nexpect-form frmPruebaImpresion\nclick btnSalir\n",
                                 caller.module());
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
}

INSTANTIATE_TEST_SUITE_P(ReportForms, UnreadableReportList, ::testing::ValuesIn(kUnreadableListCases), CaseNamer());

// No two controls of a report window overlap, and each lies inside it.
class ReportWindow : public ::testing::TestWithParam<const char*> {};

TEST_P(ReportWindow, NoControlOverlapsAnother) {
    const auto* form = formdefs::systemCatalog().find(GetParam());
    ASSERT_NE(form, nullptr) << GetParam();
    EXPECT_EQ(layoutFaults(*form), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(ReportWindows, ReportWindow,
                         ::testing::Values("frmFecha", "frmRepVentasDocumentos", "frmRepVentasMesoneros",
                                           "frmRepKardexLineal", "frmRepVentasProductos"),
                         [](const ::testing::TestParamInfo<const char*>& named) { return std::string(named.param); });

}  // namespace
}  // namespace ostrel::testing
