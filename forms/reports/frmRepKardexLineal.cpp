/*
 * Collects a kardex request from the dialog's controls, has buildKardexReport write the file, and
 * then previews or prints that file by its path. The opening handler chooses between an unattended
 * run, which builds and closes at once, and a dialog that waits for events. The order and the
 * status do not come from the option buttons at build time: the groups' focus handlers store them
 * in two members, which CONSTRUYEREPORTE copies. The look-ups pass their answers through shared
 * registry items bound in bindSharedItems.
 */
#include "forms/reports/frmRepKardexLineal.h"

#include "forms/common/date_box.h"
#include "forms/common/record_access.h"
#include "forms/common/reports/report_dialog.h"
#include "forms/common/reports/report_file.h"
#include "forms/reports/closing_run.h"
#include "platform/data/data_context.h"
#include "platform/forms/keys.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "records/impresoras.h"
#include "records/items/product_entry.h"
#include "records/items/reports.h"

namespace forms::reports {

namespace items = records::items;
using platform::forms::EventArgs;

namespace {

// Serves both option groups, order and status, whose elements are numbered from 1.
constexpr int kOptions = 3;
// Not part of the system: stand-ins answer for them.
constexpr std::string_view kProductLookup = "FRMCONSULTAINVENTARIOS";
constexpr std::string_view kGroupLookup = "FRMCONSULTAGRUPOINVENTARIOS";

}  // namespace

void FrmRepKardexLineal::bindSharedItems(platform::forms::Context& context) {
    auto& registry = context.service<platform::items::Registry>();
    origenReporteMovimientos_ = registry.bind(items::kOrigenReporteMovimientos);
    productoTraido_ = registry.bind(items::kProductoTraido);
    grupoTraido_ = registry.bind(items::kGrupoTraido);
}

void FrmRepKardexLineal::frmRepKardexLineal_Opened() {
    // Set before the tag is tested, because the closing's run takes its period from these same
    // boxes; both ends are the working date, so it covers a single day.
    const std::string today = common::workingDateText(context());
    ctl(txtFechaDesde).setText(today);
    ctl(txtFechaHasta).setText(today);
    if (closingTag(origenReporteMovimientos_.view())) {
        // The unattended run needs neither pictures nor a printer list, so it returns before they
        // are loaded.
        CONSTRUYEREPORTE();
        closeForm();
        return;
    }
    common::loadPictures(form(), {{btnSalir.text(), "SALIRP.BMP"},
                                  {btnConsultarDesde.text(), "BUSCAR.BMP"},
                                  {btnConsultarHasta.text(), "BUSCAR.BMP"},
                                  {btnImprimir.text(), "IMPRESOR.BMP"},
                                  {btnPreliminar.text(), "MONITOR.BMP"},
                                  {btnFechaDesde.text(), "CALENDAR.BMP"},
                                  {btnFechaHasta.text(), "CALENDAR.BMP"}});
    (void)common::fillReportPrinterList(ctl(cmbImpresora), context().service<platform::data::DataContext>());
    // Starts on the order group, whose focus handler is what fills ordenReporte_.
    ctl(optOrdenamiento, 1).setFocus();
}

void FrmRepKardexLineal::CONSTRUYEREPORTE() {
    KardexRequest request;
    request.rangeFrom = ctl(txtDesde).text();
    request.rangeTo = ctl(txtHasta).text();
    request.dateFromText = ctl(txtFechaDesde).text();
    request.dateToText = ctl(txtFechaHasta).text();
    // Derived from the texts just copied, so the text and the date of each end in the request come
    // from one reading of the box.
    request.dateFrom = common::boxDate(request.dateFromText);
    request.dateTo = common::boxDate(request.dateToText);
    request.onlyWithoutStock = ctl(chkSinExistencia).value();
    // Either is still 0 when its group has not yet set it; the request passes that on unchanged.
    request.order = ordenReporte_;
    request.status = statusReporte_;
    buildKardexReport(context(), request);
}

// The report is built anew at each press, so the file follows the controls as they are now; the
// preview receives only its path and must come second.
void FrmRepKardexLineal::btnPreliminar_Click() {
    CONSTRUYEREPORTE();
    common::startPreview(form(), common::reportPath(kKardexReportName));
}

void FrmRepKardexLineal::btnImprimir_Click() {
    // Printing also rebuilds first, so a range changed since the last preview is the one that
    // reaches the printer.
    CONSTRUYEREPORTE();
    common::startPrint(form(), ctl(cmbImpresora).selectedEntry(), common::reportPath(kKardexReportName));
}

void FrmRepKardexLineal::btnSalir_Click() { closeForm(); }
void FrmRepKardexLineal::btnFechaDesde_Click() { common::pickDate(form(), ctl(txtFechaDesde)); }
void FrmRepKardexLineal::btnFechaHasta_Click() { common::pickDate(form(), ctl(txtFechaHasta)); }
void FrmRepKardexLineal::btnConsultarDesde_Click() { lookUp(ctl(txtDesde)); }
void FrmRepKardexLineal::btnConsultarHasta_Click() { lookUp(ctl(txtHasta)); }

// The look-up gets no request; the box takes the answer item as it stands.
void FrmRepKardexLineal::lookUp(platform::forms::Control& box) {
    // Orders 1 and 2 ask for a product. The third asks for a group, and so does 0, before any
    // order has been stored.
    if (ordenReporte_ == 1 || ordenReporte_ == 2) {
        form().openForm(kProductLookup);
        // Read only after the look-up has been opened. If the look-up leaves the item alone, the
        // box receives whatever it held before, replacing the text typed there.
        box.setText(productoTraido_.view());
    } else {
        form().openForm(kGroupLookup);
        box.setText(grupoTraido_.view());
    }
    box.setFocus();
}

void FrmRepKardexLineal::optOrdenamiento_GotFocus() {
    // Takes whatever selectedOption returns, whereas optStatus_GotFocus keeps the earlier value
    // when nothing is selected. The stored order also decides which look-up the range buttons
    // open.
    ordenReporte_ = common::selectedOption(form(), optOrdenamiento.text(), kOptions);
}

// With no element selected the status stays as it was.
void FrmRepKardexLineal::optStatus_GotFocus() {
    // Goes through all three elements without stopping, so if more than one were set the highest
    // number would win.
    for (int n = 1; n <= kOptions; ++n)
        if (ctl(optStatus, n).value()) statusReporte_ = n;
}

void FrmRepKardexLineal::txtDesde_KeyPress(EventArgs& e) {
    // Enter walks from the lower limit to the upper one and from there to the printer list. The
    // key is handed on to the Esc test in either case.
    if (e.key == platform::forms::kKeyEnter) ctl(txtHasta).setFocus();
    common::closeOnEsc(form(), e.key);
}

void FrmRepKardexLineal::txtHasta_KeyPress(EventArgs& e) {
    if (e.key == platform::forms::kKeyEnter) ctl(cmbImpresora).setFocus();
    common::closeOnEsc(form(), e.key);
}

// Shared by the controls whose only key of interest is Esc. The two range boxes have handlers of
// their own because Enter moves the focus there.
void FrmRepKardexLineal::closeOnEsc_KeyPress(EventArgs& e) { common::closeOnEsc(form(), e.key); }

const platform::forms::EventTable<FrmRepKardexLineal> FrmRepKardexLineal::events = {
    {on::frmRepKardexLineal_Opened, &FrmRepKardexLineal::frmRepKardexLineal_Opened},
    {on::btnPreliminar_Click, &FrmRepKardexLineal::btnPreliminar_Click},
    {on::btnImprimir_Click, &FrmRepKardexLineal::btnImprimir_Click},
    {on::btnSalir_Click, &FrmRepKardexLineal::btnSalir_Click},
    {on::btnFechaDesde_Click, &FrmRepKardexLineal::btnFechaDesde_Click},
    {on::btnFechaHasta_Click, &FrmRepKardexLineal::btnFechaHasta_Click},
    {on::btnConsultarDesde_Click, &FrmRepKardexLineal::btnConsultarDesde_Click},
    {on::btnConsultarHasta_Click, &FrmRepKardexLineal::btnConsultarHasta_Click},
    {on::optOrdenamiento_GotFocus, &FrmRepKardexLineal::optOrdenamiento_GotFocus},
    {on::optStatus_GotFocus, &FrmRepKardexLineal::optStatus_GotFocus},
    {on::txtDesde_KeyPress, &FrmRepKardexLineal::txtDesde_KeyPress},
    {on::txtHasta_KeyPress, &FrmRepKardexLineal::txtHasta_KeyPress},
    {on::cmbImpresora_KeyPress, &FrmRepKardexLineal::closeOnEsc_KeyPress},
    {on::optOrdenamiento_KeyPress, &FrmRepKardexLineal::closeOnEsc_KeyPress},
    {on::optStatus_KeyPress, &FrmRepKardexLineal::closeOnEsc_KeyPress},
    {on::btnConsultarDesde_KeyPress, &FrmRepKardexLineal::closeOnEsc_KeyPress},
    {on::btnConsultarHasta_KeyPress, &FrmRepKardexLineal::closeOnEsc_KeyPress},
    {on::btnPreliminar_KeyPress, &FrmRepKardexLineal::closeOnEsc_KeyPress},
    {on::btnImprimir_KeyPress, &FrmRepKardexLineal::closeOnEsc_KeyPress},
    {on::btnSalir_KeyPress, &FrmRepKardexLineal::closeOnEsc_KeyPress},
};

}  // namespace forms::reports

OSTREL_FORM_PROGRAM(forms::reports::FrmRepKardexLineal);
