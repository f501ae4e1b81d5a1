// frmRepVentasMesoneros: deliberately partial (a stand-in).
#include "forms/reports/frmRepVentasMesoneros.h"

#include <string>

#include "forms/common/stand_in.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "records/cajas.h"
#include "records/items/closing.h"
#include "records/items/startup.h"

namespace forms::reports {

namespace items = records::items;

void FrmRepVentasMesoneros::frmRepVentasMesoneros_Opened() {
    const auto station = context().service<platform::items::Registry>().bind(items::kReg07Par);
    const std::string name = std::string(program.text()) + " REG-07-PAR[289]=\"" +
                             std::string(1, station.view()[records::Cajas::waiterSalesAtClosing.offset]) + "\"";
    common::logStandIn(context(), name, {items::kCajaGlobalExternal});
    closeForm();
}

const platform::forms::EventTable<FrmRepVentasMesoneros> FrmRepVentasMesoneros::events = {
    {on::frmRepVentasMesoneros_Opened, &FrmRepVentasMesoneros::frmRepVentasMesoneros_Opened},
};

}  // namespace forms::reports

OSTREL_FORM_PROGRAM(forms::reports::FrmRepVentasMesoneros);
