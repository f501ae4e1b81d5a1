// The demo's fiscal desk 03: its templates, which render the fiscal printer's
// command files (a heading with control codes, the customer, the totals in
// the currencies, one item command and its comment per line, the payment
// commands and the closing code), and the fiscal printer's station FISC01,
// whose "C:\IntTFHKA\" the fiscal-printer stand-in keeps its state in.
// Documents of desk 03 are the tests' own fixtures.
//
// Desks 04 to 08 print on the other fiscal printer families, one each, with
// templates that print every value their family fills:
//   04 PP9       printer 011, station CAJA04's own printer, read back
//   05 DT 230    printer 012 (amount width "11"), station CAJA05's own printer
//   06 EPSON     printer 013, FISCAL.EXE on the fiscal station
//   07 BMC       printer 014 (folder "BMC07"), BMC.EXE on the fiscal station
//   08 BEMATECH  printer 015, "BM08\BEMAFI32.CMD" for the monitor program
// and the Bematech credit notes' templates ("BM"). Their stations run with
// --fiscal-station FISC01.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "records/impresoras.h"
#include "records/record.h"
#include "tools/demo/demo.h"
#include "tools/demo/startup_parts.h"

namespace tools::demo {

namespace {

// The Bixolon-design desks' heading: the company, the document, the table
// and the customer, then the desk's own lines.
std::vector<std::string> bixolonHeading(std::initializer_list<std::string> own) {
    std::vector<std::string> lines = {
        "|001@036A40",
        "RIF: @042A12",
        "FACTURA @011A11 FECHA @002A10 @035A08",
        "MESA @005A06 MESONERO @008A20",
        "CLIENTE: @050A12 @051A30",
        "RIF/CI: @054A12",
        "DIRECCION: @056A40",
    };
    lines.insert(lines.end(), own);
    return lines;
}

// Desk 03: 8 header lines, 2 lines per item (the second its comment), 9
// footer lines.
const std::vector<std::string> kHeader03 = bixolonHeading({"REF @082N12 D1 @049N12 D2 @013N12"});
const std::vector<std::string> kItem03 = {"@101A56", "@108A40"};
const std::vector<std::string> kFooter03 = {
    "@090A15", "@091A15", "@092A15", "@093A15", "@094A15", "@095A15", "@080A03", "TOTAL @033N14", "PAGOS @071A20",
};

// The fiscal credit notes' templates of the PP9 and DT 230 families ("DT"):
// a heading of five lines, the item command and its comment, the refund
// commands and the closing code both families fill (75).
const std::vector<std::string> kHeaderDT = {
    "|001@036A40",     "NOTA DE CREDITO A FACTURA @011A11", "FECHA @002A10 @035A08", "CLIENTE: @050A12 @051A30",
    "RIF/CI: @054A12",
};
const std::vector<std::string> kFooterDT = {
    "@090A15", "@091A15", "@092A15", "@093A15", "@094A15", "@095A15", "@075A03", "TOTAL @033N14",
};

// Desk 04, PP9: the closing code 75, the payment amounts by kind (67-69,
// 81) and their name (70); 9 header lines, the item and its comment, 8
// footer lines (the digit-first ones go to ".PAG").
const std::vector<std::string> kHeader04 = bixolonHeading(
    {"D1 @049N12 EF @067N12 TC @081N12", "@070A15 CH @068N12 DI @069N12"});
const std::vector<std::string> kFooter04 = {
    "@090A15", "@091A15", "@092A15", "@093A15", "@094A15", "@095A15", "@075A03", "PAGOS @071A20",
};

// Desk 05, DT 230: the reference total (82) and the closing code 80.
const std::vector<std::string> kHeader05 = bixolonHeading({"REF @082N12 D1 @049N12"});

// Desk 06, EPSON: 200-character lines; the service (32), quantities,
// prices and rates as digit strings; a credit note's printer, number, date
// and time (80-83, blank on an invoice).
const std::vector<std::string> kHeader06 = {
    "|001|002@004A30 RIF @042A12",
    "FACTURA @011A11 FECHA @002A10 @035A08 MESA @005A04 @006A10 MESONERO @008A12",
    "CLIENTE @050A12 @051A30 @054A12 @056A40",
    "@080A30 @081A08 @082A08 @083A05",
};
const std::vector<std::string> kItem06 = {"@102A06 @103A20 @104A07 @105A10 @108A04", "@106N12 @107N12 @109N06"};
const std::vector<std::string> kFooter06 = {
    "@031A15 @032A10 @033A15 @043A15 @030A15",
    "@045A15 @046A15 @049A15 @048A02 @044A02",
    "@038A40 @041A40",
    "@059A30 @060A30 @062A30",
};

// Desk 07, BMC: 42-character lines; the 48-character item command (its
// last six characters cut by the line), the reference total (82) and the
// customer's name split at the company's setting (76, 77).
const std::vector<std::string> kHeader07 = {
    "|001|002@004A30", "@011A11 @002A10 @035A08", "MESA @005A04 @006A10 @008A12", "RIF @042A12",
    "CLIENTE @050A12",  // a credit note's heading: the "D" line, then lines 2 to 5
};
const std::vector<std::string> kItem07 = {"@101A48", "@102A06 @104N05 @105N10 @108N10 @109N06"};
const std::vector<std::string> kFooter07 = {
    "@031A15 @033A15", "@049A15 @082A15", "@050A12 @076A10 @077A10", "@056A20 @057A20", "@043A15 @046A15",
};

// Desk 08, BEMATECH: 250-character lines; wide amounts with a decimal
// comma, the total as 13 digits (33), the last payment's name (70), the
// date and time in parts (84-89); the credit notes on the "BM" templates.
const std::vector<std::string> kHeader08 = {
    "|001@004A30 RIF @042A12",
    "@011A11 @084A02/@085A02/@086A02 @087A02:@088A02:@089A02",
    "@005A04 @006A10 @007A03 @008A10",
};
const std::vector<std::string> kItem08 = {"@102A06 @103A20 @104A15 @105A14", "@106A18 @107A18 @108A18 @109A05"};
const std::vector<std::string> kFooter08 = {
    "@031A18 @032A18 @033A13 @043A18",
    "@045A18 @046A18 @049A18 @070A10",
    "@050A12 @051A30 @054A12 @030A15",
};
const std::vector<std::string> kHeaderBM = {
    "NOTA DE CREDITO @011A11",
    "@084A02/@085A02/@086A02 @087A02:@088A02:@089A02",
    "@050A12 @051A30",
};

records::Record<records::Impresoras> fiscalFamilyPrinter(std::string_view code, std::string_view name,
                                                         std::string_view model, std::string_view heading) {
    using records::Impresoras;
    records::Record<Impresoras> r;
    r.setDigit(Impresoras::status, 0);
    r.setCode(Impresoras::printerCode, code);
    r.setText(Impresoras::printerName, name);
    r.setText(Impresoras::heading(1), heading);
    r.setText(Impresoras::heading(2), "027 033 000");
    r.setText(Impresoras::model, model);
    r.setText(Impresoras::fiscalAmountWidth, "10");
    r.move(Impresoras::relayWait, platform::values::Decimal{0, 0});
    return r;
}

void addFamilyPrinters(const platform::data::DataContext& data) {
    using records::Impresoras;
    const auto pp9 = fiscalFamilyPrinter("011", "FISCAL PP9", "PP9", "027 033 001");
    auto dt230 = fiscalFamilyPrinter("012", "FISCAL DT 230", "DT 230", "027 033 001");
    dt230.setText(Impresoras::fiscalAmountWidth, "11");
    // Code 2 is one the EPSON and BMC printers know.
    const auto epson = fiscalFamilyPrinter("013", "FISCAL EPSON", "EPSON", "027 002 033");
    auto bmc = fiscalFamilyPrinter("014", "FISCAL BMC", "BMC", "002 027 033");
    bmc.setText(Impresoras::bumpBarFolder, "BMC07");
    const auto bematech = fiscalFamilyPrinter("015", "FISCAL BEMATECH", "BEMATECH", "027 064");
    startup::writeRecords(data, Impresoras::file,
                          {std::string(pp9.bytes()), std::string(dt230.bytes()), std::string(epson.bytes()),
                           std::string(bmc.bytes()), std::string(bematech.bytes())});
}

}  // namespace

void addFiscalData(const DemoOptions& options, const platform::data::DataContext& data) {
    const std::filesystem::path folder = options.workdir / "DATA";
    writeTemplate(folder, "ENCABEZAD03.TXT", kHeader03);
    writeTemplate(folder, "RENGLONES03.TXT", kItem03);
    writeTemplate(folder, "PIEPAGINA03.TXT", kFooter03);
    writeTemplate(folder, "ENCABEZADDT.TXT", kHeaderDT);
    writeTemplate(folder, "RENGLONESDT.TXT", kItem03);
    writeTemplate(folder, "PIEPAGINADT.TXT", kFooterDT);
    makeFolder(options.workdir / "STATIONS" / std::string(kFiscalStation) / "IntTFHKA");

    writeTemplate(folder, "ENCABEZAD04.TXT", kHeader04);
    writeTemplate(folder, "RENGLONES04.TXT", kItem03);
    writeTemplate(folder, "PIEPAGINA04.TXT", kFooter04);
    writeTemplate(folder, "ENCABEZAD05.TXT", kHeader05);
    writeTemplate(folder, "RENGLONES05.TXT", kItem03);
    writeTemplate(folder, "PIEPAGINA05.TXT", kFooter03);
    writeTemplate(folder, "ENCABEZAD06.TXT", kHeader06);
    writeTemplate(folder, "RENGLONES06.TXT", kItem06);
    writeTemplate(folder, "PIEPAGINA06.TXT", kFooter06);
    writeTemplate(folder, "ENCABEZAD07.TXT", kHeader07);
    writeTemplate(folder, "RENGLONES07.TXT", kItem07);
    writeTemplate(folder, "PIEPAGINA07.TXT", kFooter07);
    writeTemplate(folder, "ENCABEZAD08.TXT", kHeader08);
    writeTemplate(folder, "RENGLONES08.TXT", kItem08);
    writeTemplate(folder, "PIEPAGINA08.TXT", kFooter08);
    writeTemplate(folder, "ENCABEZADBM.TXT", kHeaderBM);
    writeTemplate(folder, "RENGLONESBM.TXT", kItem08);
    writeTemplate(folder, "PIEPAGINABM.TXT", kFooter08);
    addFamilyPrinters(data);
    // The PP9 and DT 230 desks' stations have printers of their own; the
    // monitor program's folder belongs to the installation.
    for (const char* station : {"CAJA04", "CAJA05"})
        makeFolder(options.workdir / "STATIONS" / station / "IntTFHKA");
    makeFolder(options.workdir / "BM08");
}

}  // namespace tools::demo
