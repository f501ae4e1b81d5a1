// The demo station with the test caller opening a report form by name for a
// desk (CAJA-GLOBAL-EXTERNAL), as the closing and the options menu open
// them, at a fixed moment; the report file it leaves, golden files beside
// the tests, and a data file made unreadable.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/data/store.h"
#include "records/items/startup.h"
#include "tests/support/print_caller.h"
#include "tests/support/station_fixture.h"
#include "tests/support/temp_workdir.h"

namespace ostrel::testing::closing {

namespace fs = std::filesystem;

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ReportStation {
    ReportStation() {
        namespace items = records::items;
        station.item(items::kFechaSistema).set("20261214");
        station.item(items::kRegEmpPar).set(*station.find("EMPRESAS", "1"));
        station.item(items::kRegUsrPar).set(*station.find("USUARIOS", "1111"));
        station.item(items::kReg07Par).set(*station.find("CAJAS", "01"));
    }

    // Opens report `form` for `desk` at 21:30:45 on the clock's own date (not
    // the working date), and leaves the caller.
    StationRun report(std::string_view form, std::string_view desk) { return report(form, desk, ""); }
    // The same with data file `file` unreadable: the report stops with the
    // file's message, answered before the caller is left.
    StationRun reportOfUnreadable(std::string_view form, std::string_view desk, std::string_view file) {
        return report(form, desk,
                      "expect-message Problemas al leer " + std::string(file) + ": archivo dañado (93)!\nanswer ok\n");
    }

    fs::path reportPath(std::string_view name) const {
        return station.workdir().path() / "REPORTES" / (std::string(name) + ".TXT");
    }
    // The report's bytes; nullopt when it left no file.
    std::optional<std::string> output(std::string_view name) const {
        if (!fs::exists(reportPath(name))) return std::nullopt;
        return readFile(reportPath(name));
    }
    static std::string golden(std::string_view name) { return readFile(fs::path(GOLDEN_DIR) / name); }
    // The report `name` left against golden file `goldenName`; with
    // OSTREL_NEW_GOLDEN set in the environment the golden file is written
    // from the report instead (to be read line by line before it is kept).
    void expectGolden(std::string_view name, std::string_view goldenName) const {
        const auto written = output(name);
        ASSERT_TRUE(written.has_value()) << name << " was not written";
        if (std::getenv("OSTREL_NEW_GOLDEN")) {
            std::ofstream(fs::path(GOLDEN_DIR) / goldenName, std::ios::binary) << *written;
            return;
        }
        EXPECT_EQ(*written, golden(goldenName)) << goldenName;
    }

    StationRun report(std::string_view form, std::string_view desk, const std::string& told) {
        return station.run("clock 20261215 21304577\ntype txtCajaGlobal " + std::string(desk) + "\ntype txtForma " +
                               std::string(form) + "\nclick btnReporte\n" + told +
                               "expect-form frmPruebaImpresion\nclick btnSalir\n",
                           caller.module());
    }

    // An earlier run's report, to see it replaced or removed.
    void earlierReport(std::string_view name) {
        fs::create_directories(reportPath(name).parent_path());
        std::ofstream(reportPath(name), std::ios::binary) << "de una corrida anterior\r\n";
    }
    // Data file `file` replaced by bytes no engine reads as a data file.
    void damage(std::string_view file) {
        platform::data::drainStorePool();
        std::ofstream(station.workdir().path() / "DATA" / (std::string(file) + ".DAT"),
                      std::ios::binary | std::ios::trunc)
            << "no es un archivo de datos, sino texto que lo reemplaza por completo";
    }

    StationFixture station;
    PrintCallerModule caller;
};

}  // namespace ostrel::testing::closing
