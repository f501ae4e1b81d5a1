#include "tests/forms/fiscal/fiscal_fixture.h"

#include <fstream>
#include <iterator>

#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "tests/support/fiscal_standin.h"

namespace ostrel::testing {

namespace fs = std::filesystem;
namespace items = records::items;

// The items are filled by hand with demo records, each of which must exist because the lookup is
// dereferenced unchecked.
FiscalStation::FiscalStation(std::string fiscalStation) {
    station.setFiscalStation(std::move(fiscalStation));
    station.item(items::kRegEmpPar).set(*station.find("EMPRESAS", "1"));
    station.item(items::kRegUsrPar).set(*station.find("USUARIOS", "3030"));
    station.item(items::kReg07Par).set(*station.find("CAJAS", "03"));
    station.item(items::kReg08Par).set(*station.find("MESAS", "0001"));
    station.item(items::kRegIvaPar).set(*station.find("TASASIVA", "20160101"));
    attachFiscalStandin(station.commands(), station.paths());
}

// The id must have ten characters; another length would shift the fields behind it.
void FiscalStation::addInvoice(std::string_view id) {
    std::string header = *station.find("FACTURAS-T", "0200000001");
    header.replace(1, 10, id);
    header.replace(19, 10, id);  // the id in key 2
    // The payment entries start at 186 and 226, 40 bytes apart, with the code at 37 within each:
    // bytes 223 and 263.
    header.replace(186 + 37, 2, "01");
    header.replace(226 + 37, 2, "05");
    station.put("FACTURAS-T", header);
    const char* comments[] = {"SIN CEBOLLA", "CON HIELO"};
    for (int n = 1; n <= 2; ++n) {
        std::string line = *station.find("FACTURAS-R", "020000000100" + std::to_string(n));
        line.replace(1, 10, id);
        line.replace(records::FacturasR::secondDescription.offset, 11, comments[n - 1]);
        station.put("FACTURAS-R", line);
    }
}

// The answers come between the two clicks because the boxes open during the print. The fixed clock
// keeps dated output the same in each run.
StationRun FiscalStation::print(std::string_view reference, std::string_view kind, int messages) {
    std::string answers;
    for (int i = 0; i < messages; ++i) answers += "answer ok\n";
    const std::string form = driver.empty() ? "" : "type txtForma " + driver + "\n";
    return station.run("clock 20261214 12000000\ntype txtReferencia " + std::string(reference) + "\ntype txtTipo " +
                           std::string(kind) + "\n" + form + "click btnFiscal\n" + answers + "click btnSalir\n",
                       caller.module());
}

fs::path FiscalStation::ownPrinter() {
    const fs::path folder = printerOf(station.workdir().station());
    fs::create_directories(folder);
    return folder;
}

fs::path FiscalStation::printerOf(std::string_view name) const {
    return station.workdir().path() / "STATIONS" / std::string(name) / "IntTFHKA";
}

std::string FiscalStation::file(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The name is matched with a blank on both sides, so a longer word containing it stays. Searching
// on from at + 1 lets the closing blank open the next match.
std::string FiscalStation::journal(std::string_view printerStation) const {
    std::string text = file(printerOf(printerStation) / "DIARIO.TXT");
    const std::string own = " " + station.workdir().station() + " ";
    for (auto at = text.find(own); at != std::string::npos; at = text.find(own, at + 1))
        text.replace(at, own.size(), " ESTACION ");
    return text;
}

std::string FiscalStation::document(std::string_view name) const {
    return file(station.workdir().path() / "DOCUMENTOS" / std::string(name));
}

std::string FiscalStation::golden(std::string_view name) {
    std::ifstream in(fs::path(GOLDEN_DIR) / std::string(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Overwrites without changing the record's length, provided the bytes end within it.
void FiscalStation::edit(std::string_view file, std::string_view key, int offset, std::string_view bytes) {
    std::string record = *station.find(file, key);
    record.replace(static_cast<std::size_t>(offset), bytes.size(), bytes);
    station.put(file, record);
}

void FiscalStation::writeTemplate(std::string_view name, const std::vector<std::string>& lines) {
    std::ofstream out(station.workdir().path() / "DATA" / std::string(name), std::ios::binary);
    for (const std::string& line : lines) out << line << "\r\n";
}

// Fixed to style 48; a message of another style needs its own expected line.
std::string messageLine(std::string_view title, std::string_view text) {
    return "message style=48 title=\"" + std::string(title) + "\" text=\"" + std::string(text) + "\"";
}

}  // namespace ostrel::testing
