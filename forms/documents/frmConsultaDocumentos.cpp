// frmConsultaDocumentos: the browser over FACTURAS-T/-R; see frmConsultaDocumentos.h.
#include "forms/documents/frmConsultaDocumentos.h"

#include "platform/forms/program_list.h"

namespace forms::documents {

// Gives the base the pair it works on, by position: headers, lines, then the history flag. The
// inherited void checks and marks its document in the first file and reads the lines whose
// quantities go back to the products from the second, so exchanging the two names would still
// compile but send both steps to the wrong file. The flag goes to reprintFormFor, which takes it
// into account when the reprint's form is chosen. DocumentFiles holds views, not copies, of the
// names; string literals last for the whole run, so the base can keep them as long as it likes.
FrmConsultaDocumentos::FrmConsultaDocumentos() : DocumentBrowser({"FACTURAS-T", "FACTURAS-R", false}) {}

// The form's own pairs, then the keys of the lines and display boxes, which
// must not reach the cancel button.
const platform::forms::EventTable<FrmConsultaDocumentos> FrmConsultaDocumentos::events = {
    {on::frmConsultaDocumentos_Opened, &FrmConsultaDocumentos::frmConsultaDocumentos_Opened},
    {on::ListViewDocumentos_ItemChosen, &FrmConsultaDocumentos::ListViewDocumentos_ItemChosen},
    {on::ListViewDocumentos_KeyPress, &FrmConsultaDocumentos::closeOnEsc_KeyPress},
    {on::ListViewDocumentos_ColumnClick, &FrmConsultaDocumentos::ListViewDocumentos_ColumnClick},
    {on::btnSalir_Click, &FrmConsultaDocumentos::btnSalir_Click},
    {on::btnSalir_KeyPress, &FrmConsultaDocumentos::btnSalir_KeyPress},
    {on::btnMostrar_Click, &FrmConsultaDocumentos::btnMostrar_Click},
    {on::btnMostrar_KeyPress, &FrmConsultaDocumentos::btnMostrar_KeyPress},
    {on::btnAnular_Click, &FrmConsultaDocumentos::btnAnular_Click},
    {on::btnAnular_KeyPress, &FrmConsultaDocumentos::btnAnular_KeyPress},
    {on::btnImprimir_Click, &FrmConsultaDocumentos::btnImprimir_Click},
    {on::btnImprimir_KeyPress, &FrmConsultaDocumentos::btnImprimir_KeyPress},
    {on::cmbCaja_EntryChosen, &FrmConsultaDocumentos::cmbCaja_EntryChosen},
    {on::cmbCaja_KeyPress, &FrmConsultaDocumentos::closeOnEsc_KeyPress},
    {on::btnContinuar_Click, &FrmConsultaDocumentos::btnContinuar_Click},
    {on::btnContinuar_KeyPress, &FrmConsultaDocumentos::btnContinuar_KeyPress},
    {on::txtFecha_KeyPress, &FrmConsultaDocumentos::txtFecha_KeyPress},
    {on::txtMesa_KeyPress, &FrmConsultaDocumentos::txtMesa_KeyPress},
    {on::txtMesonero_KeyPress, &FrmConsultaDocumentos::txtMesonero_KeyPress},
    {on::btnFecha_Click, &FrmConsultaDocumentos::btnFecha_Click},
    {on::btnFecha_KeyPress, &FrmConsultaDocumentos::btnFecha_KeyPress},
    {on::btnDatosCliente_Click, &FrmConsultaDocumentos::btnDatosCliente_Click},
    {on::ListViewRenglones_KeyPress, &FrmConsultaDocumentos::noKey_KeyPress},
    {on::btnDatosCliente_KeyPress, &FrmConsultaDocumentos::btnDatosCliente_KeyPress},
    {on::lblSubtotal_KeyPress, &FrmConsultaDocumentos::noKey_KeyPress},
    {on::lblIva_KeyPress, &FrmConsultaDocumentos::noKey_KeyPress},
    {on::lblPorcentaje_KeyPress, &FrmConsultaDocumentos::noKey_KeyPress},
    {on::lblTotal_KeyPress, &FrmConsultaDocumentos::noKey_KeyPress},
    {on::lblRif_KeyPress, &FrmConsultaDocumentos::noKey_KeyPress},
    {on::lblNombre_KeyPress, &FrmConsultaDocumentos::noKey_KeyPress},
    {on::lblDireccion_KeyPress, &FrmConsultaDocumentos::noKey_KeyPress},
};

}  // namespace forms::documents

// Placed after the namespace closes, hence the class's full name. The events table is defined
// above it in this same source, and objects initialized at run time within one source are set up
// in order of definition, so keep this line last.
OSTREL_FORM_PROGRAM(forms::documents::FrmConsultaDocumentos);
