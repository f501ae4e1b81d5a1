// The demo's kitchen set-up, written last: the kitchen-ticket templates of
// desks 01, 02, 09 and 04 to 08 (a heading marker on the title line), the bump-bar
// templates, and two more kitchen printers: 005 feeding the kitchen monitor
// and 006, a kitchen display whose tickets go to "BUMPBAR\COCINA\".
#include <filesystem>
#include <string>
#include <vector>

#include "records/impresoras.h"
#include "records/record.h"
#include "tools/demo/demo.h"
#include "tools/demo/startup_parts.h"

namespace tools::demo {
namespace {

using records::Impresoras;

// Writes the templates for kitchen tickets and bump-bar files, then adds two kitchen printer
// records. Every desk gets the same three ticket templates under its own file names, while the
// bump-bar set exists once for all desks. The printers go to the same file as the fiscal desk's
// printers, so their codes must stay clear of 011 to 015.
const std::vector<std::string> kHeader = {
    "|001COMANDA @048A02 @080A20|002",
    "MESA: @005A06 @006A20",
    "MESONERO: @007A03 @008A20",
    "FECHA: @002A10 HORA: @035A08",
    "----------------------------------------",
};
const std::vector<std::string> kItem = {"@104N06 @103A40"};
const std::vector<std::string> kFooter = {"----------------------------------------", "|003"};

// The element opened here is closed by the footer template, with the item lines between them, so
// the three must be changed together to keep the tags paired.
const std::vector<std::string> kBumpBarHeader = {"<comanda numero=\"@001A10\" mesa=\"@009A06\" mesonero=\"@011A20\">"};
// This line reads @105N06 where the printed ticket's item line reads @104N06, so neither can
// simply be copied over the other.
const std::vector<std::string> kBumpBarItem = {"  <renglon cantidad=\"@105N06\">@103A40</renglon>"};
const std::vector<std::string> kBumpBarFooter = {"</comanda>"};

// The monitor and display arguments are flags of 0 or 1. Printer 005 has a command and no folder,
// and 006 has a folder and no command.
std::string kitchenPrinter(std::string_view code, std::string_view name, std::string_view command, int monitor,
                           int display, std::string_view folder) {
    records::Record<Impresoras> r;
    r.setDigit(Impresoras::status, 0);
    r.setCode(Impresoras::printerCode, code);
    r.setText(Impresoras::printerName, name);
    r.setText(Impresoras::bumpBarFolder, folder);
    r.setText(Impresoras::commandBefore, command);
    r.setText(Impresoras::heading(1), "027 033 016");
    r.setText(Impresoras::heading(2), "027 033 001");
    r.setText(Impresoras::heading(3), "029 086 001");
    r.setText(Impresoras::model, Impresoras::noModel);
    r.setDigit(Impresoras::kitchenMonitorFlag, monitor);
    r.setDigit(Impresoras::kitchenDisplayFlag, display);
    return std::string(r.bytes());
}

}  // namespace

void addKitchenData(const DemoOptions& options, const platform::data::DataContext& data) {
    const std::filesystem::path folder = options.workdir / "DATA";
    // The folder is made before the first template is written into it.
    makeFolder(folder);
    // The code keeps its leading zero because it becomes part of the file name, as in
    // ENCABEZADCOM01.TXT.
    for (const char* desk : {"01", "02", "03", "04", "05", "06", "07", "08", "09"}) {
        writeTemplate(folder, std::string("ENCABEZADCOM") + desk + ".TXT", kHeader);
        writeTemplate(folder, std::string("RENGLONESCOM") + desk + ".TXT", kItem);
        writeTemplate(folder, std::string("PIEPAGINACOM") + desk + ".TXT", kFooter);
    }
    writeTemplate(folder, "BUMPBARENC.TXT", kBumpBarHeader);
    writeTemplate(folder, "BUMPBARREN.TXT", kBumpBarItem);
    writeTemplate(folder, "BUMPBARPIE.TXT", kBumpBarFooter);
    startup::writeRecords(data, Impresoras::file,
                          {kitchenPrinter("005", "MONITOR COCINA", "PRINT /D:LPT5", 1, 0, ""),
                           kitchenPrinter("006", "PANTALLA COCINA", "", 0, 1, "BUMPBAR\\COCINA\\")});
}

}  // namespace tools::demo
