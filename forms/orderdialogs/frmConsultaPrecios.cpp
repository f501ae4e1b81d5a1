#include "forms/orderdialogs/frmConsultaPrecios.h"

#include "platform/forms/program_list.h"

namespace forms::orderdialogs {

using platform::forms::Ev;

void FrmConsultaPrecios::frmConsultaPrecios_Opened() { ctl("txtCodigo").setFocus(); }

void FrmConsultaPrecios::btnSalir_Click() { closeForm(); }

const platform::forms::EventTable<FrmConsultaPrecios> FrmConsultaPrecios::events = {
    {"frmConsultaPrecios", Ev::Opened, &FrmConsultaPrecios::frmConsultaPrecios_Opened},
    {"btnSalir", Ev::Click, &FrmConsultaPrecios::btnSalir_Click},
};

}  // namespace forms::orderdialogs

OSTREL_PROGRAM(forms::orderdialogs::FrmConsultaPrecios, "FRMCONSULTAPRECIOS");
