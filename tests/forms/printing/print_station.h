// The demo station with the test caller of the print forms, and the steps
// of a print test: print a document, a history document or a pre-bill,
// answering every message box with OK; read what was written; change one
// record in place.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "records/items/printing.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "tests/support/print_caller.h"
#include "tests/support/station_fixture.h"

namespace ostrel::testing::printing {

namespace fs = std::filesystem;
using ostrel::testing::StationFixture;
using ostrel::testing::StationRun;
namespace items = records::items;

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string message(std::string_view title, std::string_view text) {
    return "message style=48 title=\"" + std::string(title) + "\" text=\"" + std::string(text) + "\"";
}

// The demo station with the test caller, and the steps of a print test.
struct PrintStation {
    PrintStation() {
        // The station logged in at desk 01 by JOSE PEREZ, on a table that prints.
        station.item(items::kFechaSistema).set("20261214");
        station.item(items::kRegEmpPar).set(*station.find("EMPRESAS", "1"));
        station.item(items::kRegUsrPar).set(*station.find("USUARIOS", "1111"));
        station.item(items::kReg07Par).set(*station.find("CAJAS", "01"));
        station.item(items::kReg08Par).set(*station.find("MESAS", "0001"));
    }

    // Prints `reference` as `kind`, answering every message box with OK.
    StationRun print(std::string_view reference, std::string_view kind, int messages = 0) {
        return runCaller("type txtReferencia " + std::string(reference) + "\ntype txtTipo " + std::string(kind) +
                             "\nclick btnDocumento\n",
                         messages);
    }
    // The same from the history files, with IVA-DECRETO-2602 := `decreeRate`.
    StationRun printHistory(std::string_view reference, std::string_view kind, int messages = 0,
                            std::string_view decreeRate = "1600") {
        return runCaller("type txtReferencia " + std::string(reference) + "\ntype txtTipo " + std::string(kind) +
                             "\ntype txtIva " + std::string(decreeRate) + "\nclick btnHistorico\n",
                         messages);
    }
    // The pre-bill of `table`, as the order screen opens it.
    StationRun printPreBill(std::string_view table, int messages = 0) {
        return runCaller("type txtMesa " + std::string(table) + "\nclick btnPrecuenta\n", messages);
    }
    StationRun runCaller(const std::string& steps, int messages) {
        std::string answers;
        for (int i = 0; i < messages; ++i) answers += "answer ok\n";
        return station.run("clock 20261214 12000000\n" + steps + answers + "click btnSalir\n", caller.module());
    }

    fs::path documents() const { return station.workdir().path() / "DOCUMENTOS"; }
    std::string output(std::string_view name) const { return readFile(documents() / name); }
    static std::string golden(std::string_view name) { return readFile(fs::path(GOLDEN_DIR) / name); }

    // Bytes of one record of a data file changed in place.
    void edit(std::string_view file, std::string_view key, int offset, std::string_view bytes) {
        std::string record = *station.find(file, key);
        record.replace(static_cast<std::size_t>(offset), bytes.size(), bytes);
        station.put(file, record);
    }

    std::vector<std::string> commands() { return station.commands().lines(); }

    StationFixture station;
    ostrel::testing::PrintCallerModule caller;
};

}  // namespace ostrel::testing::printing
