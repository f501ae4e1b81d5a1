// The fiscal X and Z cuts; see fiscal_cuts.h.
#include "forms/common/fiscal/fiscal_cuts.h"

#include <array>

#include "forms/common/fiscal/fiscal_relay.h"
#include "forms/common/printing/print_command.h"
#include "forms/common/printing/print_dispatch.h"
#include "forms/common/record_access.h"
#include "platform/forms/form.h"
#include "platform/forms/runtime.h"
#include "platform/items/registry.h"
#include "platform/log/log.h"
#include "records/impresoras.h"
#include "platform/text/cp1252.h"
#include "records/items/startup.h"

namespace forms::common {

namespace {

// One printer model's cuts. `x` and `z` hold only what follows the interface program when
// `interfaceProgram` is set, and the whole command line otherwise.
struct CutRow {
    std::string_view model;
    std::string_view x, z;  // empty: no such cut
    bool interfaceProgram;  // the interface program's command, relayable
};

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

// The first row whose model matches decides, and a model without a row gives nothing. "BIXOLON
// 350" with Cut::Z, no relay and the default program gives "BIXOLON.EXE    SendCmd(I0Z)".
std::optional<std::string> cutCommand(std::string_view model, Cut cut, const std::optional<std::string>& relay,
                                      std::string_view program) {
    for (const CutRow& row : kCuts) {
        if (!isModel(model, row.model)) continue;
        const std::string_view command = cut == Cut::X ? row.x : row.z;
        // An X cut on a "BMC" ends here, so the caller gets no command instead of an empty line to
        // start.
        if (command.empty()) return std::nullopt;
        if (!row.interfaceProgram) return std::string(command);
        // Both forms are handed over, the full direct line and the bare command, because a relayed
        // line carries its own head in place of the program.
        return fiscalLine(std::string(program) + std::string(command), command, relay);
    }
    return std::nullopt;
}

// Code "08" reads the record with key "008".
std::string cutPrinterModel(const platform::data::DataContext& data, std::string_view code2) {
    const auto printer = findByKey<records::Impresoras>(data, "0" + std::string(code2));
    if (!printer) return std::string(records::Impresoras::noModel);
    return std::string(printer->text(records::Impresoras::model));
}

CutRun runCut(platform::forms::Form& form, const records::Record<records::Cajas>& desk, Cut cut,
              std::string_view code2, std::string_view program) {
    auto& context = form.runtime().context();
    auto& registry = context.service<platform::items::Registry>();
    // Stays empty when the relay is not chosen, which cutCommand takes as a direct line.
    std::optional<std::string> relay;
    if (relayChosen(registry.bind(records::items::kRegEmpPar).view(),
                    registry.bind(records::items::kConfiguracionLocal).view(), desk)) {
        relay = fiscalStationField(context.service<platform::data::StationPaths>().fiscalStation);
        // A relay that applies but has no usable station ends the run before the printer is read;
        // it does not fall back to a direct line.
        if (!relay) return CutRun::NoFiscalStation;
    }
    const std::string model = cutPrinterModel(context.service<platform::data::DataContext>(), code2);
    const auto line = cutCommand(model, cut, relay, program);
    // A missing printer also ends here: its model comes back as the no-model text, which matches
    // no row.
    if (!line) {
        platform::log::warning("corte sin comando: impresora 0" + std::string(code2) + " modelo \"" +
                               platform::text::cp1252ToUtf8(model) + "\"");
        return CutRun::NoCommand;
    }
    return formStartCommand(form)(*line) ? CutRun::Started : CutRun::Refused;
}

}  // namespace forms::common
