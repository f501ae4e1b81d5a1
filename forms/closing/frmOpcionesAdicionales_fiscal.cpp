// The options menu's fiscal-only Z: the fiscal printer's daily closing sent
// alone, without the desk's closing. It is as guarded as the cuts beside it
// ("CIERRE FISCAL"), asks before anything is set, and reaches the desk's cut
// printer the way the closing's cuts do (relay included), keeping its own
// direct line "BIXOLON.EXE SendCmd(I0Z)". Whatever it cannot send is said.
#include <string>

#include "forms/closing/frmOpcionesAdicionales.h"
#include "forms/common/authorization.h"
#include "forms/common/fiscal/fiscal_cuts.h"
#include "forms/common/fiscal/fiscal_relay.h"
#include "forms/common/message_title.h"
#include "forms/common/printing/print_command.h"
#include "platform/forms/message.h"
#include "platform/text/cp1252.h"
#include "records/cajas.h"
#include "records/record.h"

namespace forms::closing {

using platform::forms::kAnswerYes;
using platform::forms::kStyleExclamation;
using platform::forms::kStyleQuestionNo;
using records::Cajas;

void FrmOpcionesAdicionales::btnSoloFiscalZ_Click() {
    using platform::text::cp;
    if (!common::authorize(form(), "CIERRE FISCAL")) return;
    if (showMessage(cp("Esta Seguro de realizar sólo Fiscal Z de la Impresora?"), common::kMessageTitle,
                    kStyleQuestionNo) != kAnswerYes)
        return;
    const records::Record<Cajas> desk(reg07Par_.view());
    // The cut printer is "0" + two digits: a desk printer past 099 cannot be named.
    const std::string printer(desk.code(Cajas::documentPrinter));
    if (printer.front() != '0') {
        showMessage(cp("Código de impresora de la caja no válido para cortes fiscales!"), common::kMessageTitle,
                    kStyleExclamation);
        return;
    }
    impresoraParaCortesXZ_.set(printer.substr(1));
    switch (common::runCut(form(), desk, common::Cut::Z, printer.substr(1), common::kMenuCutProgram)) {
        case common::CutRun::Started: break;
        case common::CutRun::NoCommand:
            showMessage(cp("La impresora de la caja no tiene comando de cierre Z, no se envió nada!"),
                        common::kMessageTitle, kStyleExclamation);
            break;
        case common::CutRun::NoFiscalStation:
            showMessage(cp(common::kNoFiscalStation), common::kMessageTitle, kStyleExclamation);
            break;
        case common::CutRun::Refused:
            showMessage(cp(common::kInvalidCommands), common::kMessageTitle, kStyleExclamation);
            break;
    }
}

}  // namespace forms::closing
