// frmConsultaDocumentosH: the browser over HISTORICO-T/-R; see frmConsultaDocumentosH.h.
#include "forms/documents/frmConsultaDocumentosH.h"

#include "platform/forms/program_list.h"

namespace forms::documents {

// Only the configuration is set here. DocumentBrowser is the first base, so it receives its three
// values before the formdefs base is default-constructed. The values are positional, HISTORICO-T
// before HISTORICO-R: swapping the two names would still compile and would hand the browser each
// file in the other's role. The body is empty because work on the documents begins with the Opened
// event, whose handler calls the browser's opened().
FrmConsultaDocumentosH::FrmConsultaDocumentosH() : DocumentBrowser({"HISTORICO-T", "HISTORICO-R", true}) {}

// The form's own pairs, then the keys of the lines and display boxes, which
// must not reach the cancel button.
const platform::forms::EventTable<FrmConsultaDocumentosH> FrmConsultaDocumentosH::events = {
    {on::frmConsultaDocumentosH_Opened, &FrmConsultaDocumentosH::frmConsultaDocumentosH_Opened},
    {on::ListViewDocumentos_ItemChosen, &FrmConsultaDocumentosH::ListViewDocumentos_ItemChosen},
    {on::ListViewDocumentos_KeyPress, &FrmConsultaDocumentosH::closeOnEsc_KeyPress},
    {on::ListViewDocumentos_ColumnClick, &FrmConsultaDocumentosH::ListViewDocumentos_ColumnClick},
    {on::btnSalir_Click, &FrmConsultaDocumentosH::btnSalir_Click},
    {on::btnSalir_KeyPress, &FrmConsultaDocumentosH::btnSalir_KeyPress},
    {on::btnMostrar_Click, &FrmConsultaDocumentosH::btnMostrar_Click},
    {on::btnMostrar_KeyPress, &FrmConsultaDocumentosH::btnMostrar_KeyPress},
    {on::btnAnular_Click, &FrmConsultaDocumentosH::btnAnular_Click},
    {on::btnAnular_KeyPress, &FrmConsultaDocumentosH::btnAnular_KeyPress},
    {on::btnImprimir_Click, &FrmConsultaDocumentosH::btnImprimir_Click},
    {on::btnImprimir_KeyPress, &FrmConsultaDocumentosH::btnImprimir_KeyPress},
    {on::cmbCaja_EntryChosen, &FrmConsultaDocumentosH::cmbCaja_EntryChosen},
    {on::cmbCaja_KeyPress, &FrmConsultaDocumentosH::closeOnEsc_KeyPress},
    {on::btnContinuar_Click, &FrmConsultaDocumentosH::btnContinuar_Click},
    {on::btnContinuar_KeyPress, &FrmConsultaDocumentosH::btnContinuar_KeyPress},
    {on::txtFecha_KeyPress, &FrmConsultaDocumentosH::txtFecha_KeyPress},
    {on::txtMesa_KeyPress, &FrmConsultaDocumentosH::txtMesa_KeyPress},
    {on::txtMesonero_KeyPress, &FrmConsultaDocumentosH::txtMesonero_KeyPress},
    {on::btnFecha_Click, &FrmConsultaDocumentosH::btnFecha_Click},
    {on::btnFecha_KeyPress, &FrmConsultaDocumentosH::btnFecha_KeyPress},
    {on::btnDatosCliente_Click, &FrmConsultaDocumentosH::btnDatosCliente_Click},
    {on::ListViewDocumentos_KeyDown, &FrmConsultaDocumentosH::nothing},
    {on::ListViewDocumentos_Click, &FrmConsultaDocumentosH::nothing},
    {on::ListViewDocumentos_GotFocus, &FrmConsultaDocumentosH::nothing},
    {on::ListViewDocumentos_DblClick, &FrmConsultaDocumentosH::nothing},
    {on::ListViewRenglones_ItemChosen, &FrmConsultaDocumentosH::nothing},
    {on::ListViewRenglones_KeyPress, &FrmConsultaDocumentosH::noKey_KeyPress},
    {on::btnDatosCliente_KeyPress, &FrmConsultaDocumentosH::btnDatosCliente_KeyPress},
    {on::lblSubtotal_KeyPress, &FrmConsultaDocumentosH::noKey_KeyPress},
    {on::lblIva_KeyPress, &FrmConsultaDocumentosH::noKey_KeyPress},
    {on::lblPorcentaje_KeyPress, &FrmConsultaDocumentosH::noKey_KeyPress},
    {on::lblTotal_KeyPress, &FrmConsultaDocumentosH::noKey_KeyPress},
    {on::lblRif_KeyPress, &FrmConsultaDocumentosH::noKey_KeyPress},
    {on::lblNombre_KeyPress, &FrmConsultaDocumentosH::noKey_KeyPress},
    {on::lblDireccion_KeyPress, &FrmConsultaDocumentosH::noKey_KeyPress},
};

}  // namespace forms::documents

// The macro stands at global scope, after the namespace closes, so the class needs its full name.
// Events reach the browser through the static events table, where each entry pairs one event name
// with one member function. Several entries share a handler: closeOnEsc_KeyPress serves the
// document list and cmbCaja, noKey_KeyPress the line list and the display boxes. A change to a
// shared handler therefore touches each control routed to it, and different behaviour for one
// control needs a different function in its entry.
OSTREL_FORM_PROGRAM(forms::documents::FrmConsultaDocumentosH);
