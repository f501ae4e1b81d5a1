// frmImprimirPrecuenta: deliberately partial (a stand-in).
#include "forms/printing/frmImprimirPrecuenta.h"

#include <string>

#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/log/log.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "records/items/table_context.h"

namespace forms::printing {

void FrmImprimirPrecuenta::bindSharedItems(platform::forms::Context& context) {
    mesaLectura_ = context.service<platform::items::Registry>().bind(records::items::kMesaLectura);
}

void FrmImprimirPrecuenta::frmImprimirPrecuenta_Opened() {
    platform::log::warning(std::string(program.text()) + ": MESA-LECTURA=\"" +
                           platform::text::cp1252ToUtf8(platform::text::trimRight(mesaLectura_.view())) +
                           "\"; sustituto: no se hizo nada");
    closeForm();
}

const platform::forms::EventTable<FrmImprimirPrecuenta> FrmImprimirPrecuenta::events = {
    {on::frmImprimirPrecuenta_Opened, &FrmImprimirPrecuenta::frmImprimirPrecuenta_Opened},
};

}  // namespace forms::printing

OSTREL_FORM_PROGRAM(forms::printing::FrmImprimirPrecuenta);
