// frmStatusFiscal: asks the fiscal printer whether it is ready and leaves the
// answer in RESPUESTA-FISCAL ("1" ready, "0" not), then closes. The check
// goes through the relay when the station's desk sends its fiscal commands
// there (forms/common/fiscal_relay.h); the answer file is deleted before the
// request, so a printer that does not answer reads as not ready.
#include "formdefs/bind/frmStatusFiscal.h"
#include "forms/common/fiscal/fiscal_relay.h"
#include "forms/common/fiscal/fiscal_status.h"
#include "forms/common/printing/print_notice.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/log/log.h"
#include "records/items/invoicing.h"
#include "records/items/startup.h"

namespace forms::fiscal {

namespace {

namespace items = records::items;

class FrmStatusFiscal : public platform::forms::FormProgram<formdefs::bind::frmStatusFiscal> {
public:
    static const platform::forms::EventTable<FrmStatusFiscal> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }

    void frmStatusFiscal_Opened() {
        auto& registry = context().service<platform::items::Registry>();
        auto answer = registry.bind(items::kRespuestaFiscal);
        answer.set("1");
        const records::Record<records::Cajas> desk(registry.bind(items::kReg07Par).view());
        std::optional<std::string> relay;
        if (common::relayChosen(registry.bind(items::kRegEmpPar).view(),
                                registry.bind(items::kConfiguracionLocal).view(), desk)) {
            relay = common::fiscalStationField(context().service<platform::data::StationPaths>().fiscalStation);
            if (!relay) {
                answer.set("0");
                common::printNotice(form(), common::kNoFiscalStation, "QV");
                return closeForm();
            }
        }
        const char ready = common::STATUSFISCAL(
            context().service<platform::data::StationPaths>(),
            [this](std::string_view line) { return form().runCommandAndWait(line); }, relay);
        answer.set(std::string(1, ready));
        closeForm();
    }
};

const platform::forms::EventTable<FrmStatusFiscal> FrmStatusFiscal::events = {
    {on::frmStatusFiscal_Opened, &FrmStatusFiscal::frmStatusFiscal_Opened},
};

}  // namespace

}  // namespace forms::fiscal

OSTREL_FORM_PROGRAM(forms::fiscal::FrmStatusFiscal);
