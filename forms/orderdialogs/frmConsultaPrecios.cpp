#include "forms/orderdialogs/frmConsultaPrecios.h"

#include "platform/forms/program_list.h"

namespace forms::orderdialogs {

using platform::forms::Ev;

void FrmConsultaPrecios::frmConsultaPrecios_Opened() { ctl(txtCodigo).setFocus(); }

void FrmConsultaPrecios::btnSalir_Click() { closeForm(); }

const platform::forms::EventTable<FrmConsultaPrecios> FrmConsultaPrecios::events = {
    {on::frmConsultaPrecios_Opened, &FrmConsultaPrecios::frmConsultaPrecios_Opened},
    {on::btnSalir_Click, &FrmConsultaPrecios::btnSalir_Click},
};

}  // namespace forms::orderdialogs

OSTREL_FORM_PROGRAM(forms::orderdialogs::FrmConsultaPrecios);
