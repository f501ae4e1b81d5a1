// frmCierreCaja: the fiscal printer's own X and Z cuts, from the "Solo
// Fiscal" buttons and at the end of a closing run.
//
// The cut printer is the one of the desk record the desk choice left (the
// chosen desk's, or its fiscal desk's), "0" + the last two digits of its
// code; the cut itself is the shared cut run (forms/common/fiscal_cuts.h).
// Nothing is started for a printer code that cannot name a cut printer, a
// printer that cannot be read, or a relay with no fiscal station.
#include <optional>
#include <string>

#include "forms/closing/frmCierreCaja.h"
#include "forms/common/fiscal/fiscal_relay.h"
#include "forms/common/message_title.h"
#include "forms/common/record_access.h"
#include "platform/data/data_context.h"
#include "platform/forms/message.h"
#include "platform/paths/paths.h"
#include "platform/text/cp1252.h"
#include "records/impresoras.h"

namespace forms::closing {

using common::Cut;
using platform::forms::kAnswerYes;
using platform::forms::kStyleExclamation;
using platform::forms::kStyleNone;
using platform::forms::kStyleQuestionNo;
using platform::forms::kStyleStop;
using records::Cajas;
using records::Impresoras;

namespace {

constexpr std::string_view kBixolonZ = "BIXOLON.EXE    SendCmd(I0Z)";
constexpr std::string_view kZCommand = "SendCmd(I0Z)";

}  // namespace

void FrmCierreCaja::btnSoloReporteX_Click() {
    if (showMessage(platform::text::cp("Esta Seguro de realizar sólo Fiscal X de la Impresora?"), common::kMessageTitle,
                    kStyleQuestionNo) != kAnswerYes)
        return;
    sendCut(Cut::X, false);
}

void FrmCierreCaja::btnSoloReporteZ_Click() {
    if (showMessage(platform::text::cp("Esta Seguro de realizar sólo Fiscal Z de la Impresora?"), common::kMessageTitle,
                    kStyleQuestionNo) != kAnswerYes)
        return;
    sendCut(Cut::Z, true);
}

void FrmCierreCaja::REPORTE_FISCAL_X() { sendCut(Cut::X, false); }

void FrmCierreCaja::REPORTE_FISCAL_Z() {
    if (showMessage(platform::text::cp("Está Seguro de realizar el " + std::string(tipoCierre_.view().substr(0, 7)) +
                                       " de la Impresora?"),
                    common::kMessageTitle, kStyleQuestionNo) != kAnswerYes)
        return;
    sendCut(Cut::Z, false);
}

// `notice`: the "Solo Fiscal Z" button shows the interface program's Z line
// (as relayed) before it starts the printer's command, whatever the model.
void FrmCierreCaja::sendCut(Cut cut, bool notice) {
    const std::string_view printerCode = deskBuffer_.bytesOf(Cajas::documentPrinter);
    if (printerCode[0] != '0') {
        showMessage(platform::text::cp("Código de impresora de la caja no válido para cortes fiscales!"),
                    common::kMessageTitle, kStyleExclamation);
        return;
    }
    const auto printer = common::findByKey<Impresoras>(context().service<platform::data::DataContext>(),
                                                       "0" + std::string(impresoraParaCortes_.view()));
    if (!printer && !printer.notFound()) {
        showMessage("Problemas al leer impresora de la caja!", common::kMessageTitle, kStyleStop);
        return;
    }
    if (notice) {
        std::optional<std::string> relay;
        if (common::relayChosen(regEmpPar_.view(), configuracionLocal_.view(), deskBuffer_)) {
            relay = common::fiscalStationField(context().service<platform::data::StationPaths>().fiscalStation);
            if (!relay) {
                showMessage(platform::text::cp(common::kNoFiscalStation), common::kMessageTitle, kStyleExclamation);
                return;
            }
        }
        showMessage(common::fiscalLine(kBixolonZ, kZCommand, relay), "", kStyleNone);
    }
    switch (common::runCut(form(), deskBuffer_, cut, impresoraParaCortes_.view())) {
        case common::CutRun::NoFiscalStation:
            showMessage(platform::text::cp(common::kNoFiscalStation), common::kMessageTitle, kStyleExclamation);
            break;
        case common::CutRun::NoCommand:
            if (cut == Cut::Z)
                showMessage(
                    platform::text::cp("La impresora de la caja no tiene comando de cierre Z, no se envió nada!"),
                    common::kMessageTitle, kStyleExclamation);
            break;
        default: break;
    }
}

}  // namespace forms::closing
