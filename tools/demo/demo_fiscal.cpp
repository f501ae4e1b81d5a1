// The demo's fiscal desk 03: its templates, which render the fiscal printer's
// command files (a heading with control codes, the customer, the totals in
// the currencies, one item command and its comment per line, the payment
// commands and the closing code), and the fiscal printer's station FISC01,
// whose "C:\IntTFHKA\" the fiscal-printer stand-in keeps its state in.
// Documents of desk 03 are the tests' own fixtures.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/demo/demo.h"

namespace tools::demo {

namespace {

// 8 header lines, 2 lines per item (the second its comment), 9 footer lines.
const std::vector<std::string> kHeader03 = {
    "|001@036A40",
    "RIF: @042A12",
    "FACTURA @011A11 FECHA @002A10 @035A08",
    "MESA @005A06 MESONERO @008A20",
    "CLIENTE: @050A12 @051A30",
    "RIF/CI: @054A12",
    "DIRECCION: @056A40",
    "REF @082N12 D1 @049N12 D2 @013N12",
};
const std::vector<std::string> kItem03 = {"@101A56", "@108A40"};
const std::vector<std::string> kFooter03 = {
    "@090A15", "@091A15", "@092A15", "@093A15", "@094A15", "@095A15", "@080A03", "TOTAL @033N14", "PAGOS @071A20",
};

// The fiscal credit notes' templates of the PP9 and DT 230 families ("DT"):
// a heading of five lines, the item command and its comment, the refund
// commands and the closing code both families fill (75).
const std::vector<std::string> kHeaderDT = {
    "|001@036A40",
    "NOTA DE CREDITO A FACTURA @011A11",
    "FECHA @002A10 @035A08",
    "CLIENTE: @050A12 @051A30",
    "RIF/CI: @054A12",
};
const std::vector<std::string> kFooterDT = {
    "@090A15", "@091A15", "@092A15", "@093A15", "@094A15", "@095A15", "@075A03", "TOTAL @033N14",
};

}  // namespace

void addFiscalData(const DemoOptions& options, const platform::data::DataContext&) {
    const std::filesystem::path folder = options.workdir / "DATA";
    writeTemplate(folder, "ENCABEZAD03.TXT", kHeader03);
    writeTemplate(folder, "RENGLONES03.TXT", kItem03);
    writeTemplate(folder, "PIEPAGINA03.TXT", kFooter03);
    writeTemplate(folder, "ENCABEZADDT.TXT", kHeaderDT);
    writeTemplate(folder, "RENGLONESDT.TXT", kItem03);
    writeTemplate(folder, "PIEPAGINADT.TXT", kFooterDT);
    std::filesystem::create_directories(options.workdir / "STATIONS" / std::string(kFiscalStation) / "IntTFHKA");
}

}  // namespace tools::demo
