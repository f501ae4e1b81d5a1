/*
 * Runs the waiters' sales report either unattended or as a dialog, and settles which when the form
 * opens. The opening stores that choice in automatic_, which CONSTRUYEREPORTE reads later, so
 * nothing may build a report before the opening has run. CONSTRUYEREPORTE fills a
 * WaitersShareRequest from the station's settings or, through dialogRequest, from the boxes, and
 * hands it to buildWaitersShareReport. The two output buttons build first and then start the
 * viewer or the printer on the file, so the output follows the boxes as they stand at the click.
 */
#include "forms/reports/frmRepVentasMesoneros.h"

#include <cstdio>

#include "forms/common/reports/closing_lists.h"
#include "forms/common/date_box.h"
#include "forms/common/record_access.h"
#include "forms/common/reports/report_dialog.h"
#include "forms/common/reports/report_file.h"
#include "forms/reports/closing_run.h"
#include "forms/reports/waiter_settings.h"
#include "platform/data/data_context.h"
#include "platform/forms/keys.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/log/log.h"
#include "platform/values/decimal.h"
#include "records/cajas.h"
#include "records/impresoras.h"
#include "records/items/startup.h"
#include "records/record.h"

namespace forms::reports {

namespace items = records::items;
using platform::forms::EventArgs;

namespace {

// Rescaling to two decimals makes the units hundredths, which are then split around a decimal
// comma: 12.5 gives 1250 and prints "12,50", 5 gives 500 and prints "05,00".
std::string percentageText(const platform::values::Decimal& percentage) {
    const auto cents = static_cast<long long>(platform::values::rescale(percentage, 2).units);
    char text[16];
    std::snprintf(text, sizeof text, "%02lld,%02lld", cents / 100 % 100, cents % 100);
    return text;
}

}  // namespace

void FrmRepVentasMesoneros::bindSharedItems(platform::forms::Context& context) {
    reg07Par_ = context.service<platform::items::Registry>().bind(items::kReg07Par);
}

void FrmRepVentasMesoneros::frmRepVentasMesoneros_Opened() {
    // Only the digit 1 selects the unattended run; every other value opens the dialog.
    automatic_ =
        records::ConstRecordRef<records::Cajas>(reg07Par_.view()).digit(records::Cajas::waiterSalesAtClosing) == 1;
    // This branch leaves before any list or box is filled, so the unattended run must not take
    // values from the controls.
    if (automatic_) {
        CONSTRUYEREPORTE();
        closeForm();
        return;
    }
    common::loadPictures(form(), {{btnSalir.text(), "SALIRP.BMP"},
                                  {btnFechaDesde.text(), "CALENDAR.BMP"},
                                  {btnFechaHasta.text(), "CALENDAR.BMP"},
                                  {btnImprimir.text(), "IMPRESOR.BMP"},
                                  {btnPreliminar.text(), "MONITOR.BMP"}});
    const auto& data = context().service<platform::data::DataContext>();
    (void)common::fillReportDeskList(ctl(cmbCaja), data, common::stationDeskRule(form(), true));
    (void)common::fillReportPrinterList(ctl(cmbImpresora), data);
    // Both bounds start at the working date, so an untouched dialog asks for a single day.
    const std::string today = common::workingDateText(context());
    ctl(txtFechaDesde).setText(today);
    ctl(txtFechaHasta).setText(today);
    // The station's settings only prefill the boxes. What the user types over them goes into the
    // request and is not written back here.
    const WaiterSettings settings = readWaiterSettings(context().service<platform::data::StationPaths>());
    ctl(txtPorcentaje).setText(percentageText(settings.percentage));
    ctl(txtMesoneroInicial).setText(waiterCodeText(settings.firstWaiter));
    ctl(txtMesoneroFinal).setText(waiterCodeText(settings.lastWaiter));
    ctl(chkImprimeTotal).setValue(true);
    ctl(cmbCaja).setFocus();
}

// The closing's run: the closed desk, the station's settings, the working date.
void FrmRepVentasMesoneros::CONSTRUYEREPORTE() {
    if (!automatic_) {
        buildWaitersShareReport(context(), dialogRequest());
        return;
    }
    // printTotal is not set on this path, so the request keeps the default of its own type; the
    // dialog always sets it from the check box.
    WaitersShareRequest request;
    const WaiterSettings settings = readWaiterSettings(context().service<platform::data::StationPaths>());
    request.desk = closedDesk(context());
    request.dateFromText = request.dateToText = common::workingDateText(context());
    request.percentage = settings.percentage;
    request.firstWaiter = settings.firstWaiter;
    request.lastWaiter = settings.lastWaiter;
    buildWaitersShareReport(context(), request);
}

// What the boxes hold; a box that does not read as its number counts 0.
WaitersShareRequest FrmRepVentasMesoneros::dialogRequest() {
    WaitersShareRequest request;
    request.desk = common::entryCode(ctl(cmbCaja).selectedEntry(), common::kDeskCodeLength);
    request.dateFromText = ctl(txtFechaDesde).text();
    request.dateToText = ctl(txtFechaHasta).text();
    // Each box is read on its own, so one unreadable value leaves the other two as typed.
    const auto percentage = waiterPercentage(ctl(txtPorcentaje).text());
    const auto first = waiterCode(ctl(txtMesoneroInicial).text());
    const auto last = waiterCode(ctl(txtMesoneroFinal).text());
    // The warning goes to the log only and the report is still built. With an unreadable first
    // waiter and 20 as the last, the request runs from 0 to 20.
    if (!percentage || !first || !last)
        platform::log::warning("reporte de mesoneros: un valor ilegible se toma como 0");
    request.percentage = percentage.value_or(platform::values::Decimal{0, 2});
    request.firstWaiter = first.value_or(0);
    request.lastWaiter = last.value_or(0);
    request.printTotal = ctl(chkImprimeTotal).value();
    return request;
}

// The build must come before the preview, which is given nothing but the path of the file.
void FrmRepVentasMesoneros::btnPreliminar_Click() {
    CONSTRUYEREPORTE();
    common::startPreview(form(), common::reportPath(kWaitersShareReportName));
    ctl(cmbCaja).setFocus();
}

// Printing builds the file again and does not depend on an earlier preview.
void FrmRepVentasMesoneros::btnImprimir_Click() {
    CONSTRUYEREPORTE();
    common::startPrint(form(), ctl(cmbImpresora).selectedEntry(), common::reportPath(kWaitersShareReportName));
    ctl(cmbCaja).setFocus();
}

void FrmRepVentasMesoneros::btnSalir_Click() { closeForm(); }
void FrmRepVentasMesoneros::btnFechaDesde_Click() { common::pickDate(form(), ctl(txtFechaDesde)); }
void FrmRepVentasMesoneros::btnFechaHasta_Click() { common::pickDate(form(), ctl(txtFechaHasta)); }

void FrmRepVentasMesoneros::txtFechaDesde_KeyPress(EventArgs& e) {
    // The Esc helper receives every key, Enter included, after the focus has moved.
    if (e.key == platform::forms::kKeyEnter) ctl(txtFechaHasta).setFocus();
    common::closeOnEsc(form(), e.key);
}

void FrmRepVentasMesoneros::closeOnEsc_KeyPress(EventArgs& e) { common::closeOnEsc(form(), e.key); }

// Controls that need nothing but Esc share one handler; a new control needs its own row here to
// get it.
const platform::forms::EventTable<FrmRepVentasMesoneros> FrmRepVentasMesoneros::events = {
    {on::frmRepVentasMesoneros_Opened, &FrmRepVentasMesoneros::frmRepVentasMesoneros_Opened},
    {on::btnPreliminar_Click, &FrmRepVentasMesoneros::btnPreliminar_Click},
    {on::btnImprimir_Click, &FrmRepVentasMesoneros::btnImprimir_Click},
    {on::btnSalir_Click, &FrmRepVentasMesoneros::btnSalir_Click},
    {on::btnFechaDesde_Click, &FrmRepVentasMesoneros::btnFechaDesde_Click},
    {on::btnFechaHasta_Click, &FrmRepVentasMesoneros::btnFechaHasta_Click},
    {on::txtFechaDesde_KeyPress, &FrmRepVentasMesoneros::txtFechaDesde_KeyPress},
    {on::cmbCaja_KeyPress, &FrmRepVentasMesoneros::closeOnEsc_KeyPress},
    {on::cmbImpresora_KeyPress, &FrmRepVentasMesoneros::closeOnEsc_KeyPress},
    {on::btnFechaDesde_KeyPress, &FrmRepVentasMesoneros::closeOnEsc_KeyPress},
    {on::btnFechaHasta_KeyPress, &FrmRepVentasMesoneros::closeOnEsc_KeyPress},
    {on::btnImprimir_KeyPress, &FrmRepVentasMesoneros::closeOnEsc_KeyPress},
    {on::btnPreliminar_KeyPress, &FrmRepVentasMesoneros::closeOnEsc_KeyPress},
    {on::btnSalir_KeyPress, &FrmRepVentasMesoneros::closeOnEsc_KeyPress},
};

}  // namespace forms::reports

OSTREL_FORM_PROGRAM(forms::reports::FrmRepVentasMesoneros);
