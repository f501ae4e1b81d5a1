// The fiscal X and Z cuts; see fiscal_cuts.h.
#include "forms/common/fiscal_cuts.h"

#include <array>

#include "forms/common/fiscal_relay.h"
#include "forms/common/record_access.h"
#include "forms/common/print_dispatch.h"
#include "records/impresoras.h"

namespace forms::common {

namespace {

struct CutRow {
    std::string_view model;
    std::string_view x, z;  // empty: no such cut
    bool interfaceProgram;  // the interface program's command, relayable
};

// Rows are tried from the top and the first match wins. An empty x or z makes cutCommand return
// nothing, as for the X cut of "BMC".
constexpr std::array kCuts{
    CutRow{"BIXOLON 270", "SendCmd(I0X)", "SendCmd(I0Z)", true},
    CutRow{"BIXOLON 350", "SendCmd(I0X)", "SendCmd(I0Z)", true},
    CutRow{"DT 230", "SendCmd(I0X)", "SendCmd(I0Z)", true},
    CutRow{"PP9", "SendCmd(I0X)", "SendCmd(I0Z)", true},
    CutRow{"EPSON", "XEPSON.BAT", "ZEPSON.BAT", false},
    CutRow{"BEMATECH", "XBEMATECH.BAT", "ZBEMATECH.BAT", false},
    CutRow{"BMC", "", "ZBMC.BAT", false},
};

}  // namespace

std::optional<std::string> cutCommand(std::string_view model, Cut cut, const std::optional<std::string>& relay) {
    for (const CutRow& row : kCuts) {
        if (!isModel(model, row.model)) continue;
        const std::string_view command = cut == Cut::X ? row.x : row.z;
        if (command.empty()) return std::nullopt;
        if (!row.interfaceProgram) return std::string(command);
        // Both forms are handed over: the program with its command for a printer on this station,
        // and the bare command, which follows the prefix when the cut goes through the relay.
        return fiscalLine("BIXOLON.EXE    " + std::string(command), command, relay);
    }
    return std::nullopt;
}

std::string cutPrinterModel(const platform::data::DataContext& data, std::string_view code2) {
    // Code "03" looks up key "003". A missing printer gives the noModel text, which matches no row
    // of kCuts, so cutCommand then returns nothing and no cut is run.
    const auto printer = findByKey<records::Impresoras>(data, "0" + std::string(code2));
    if (!printer) return std::string(records::Impresoras::noModel);
    return std::string(printer->text(records::Impresoras::model));
}

}  // namespace forms::common
