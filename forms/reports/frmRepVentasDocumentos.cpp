/*
 * Runs the sales-by-document report, either unattended for the closing or from a dialog. The
 * opening handler sets automatic_ from the origin tag, and CONSTRUYEREPORTE uses that flag to take
 * the desk from the closing or the whole request from the dialog. Origin and kind live in two
 * members, preset on opening and updated when an option group gets the focus; they are added to
 * the request last. Preview and print both rebuild the file before using it.
 */
#include "forms/reports/frmRepVentasDocumentos.h"

#include <cstdio>

#include "forms/common/reports/closing_lists.h"
#include "forms/common/date_box.h"
#include "forms/common/record_access.h"
#include "forms/common/reports/report_dialog.h"
#include "forms/common/reports/report_file.h"
#include "forms/reports/closing_run.h"
#include "platform/data/data_context.h"
#include "platform/forms/keys.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/text/fit.h"
#include "records/cajas.h"
#include "records/impresoras.h"
#include "records/items/closing.h"
#include "records/items/startup.h"

namespace forms::reports {

namespace items = records::items;
using platform::forms::EventArgs;

namespace {

// The origins are numbered as DocumentsRequest::origin: 1 the open desks, 2 closings, 3 dates.
// Option elements use the same numbers.
constexpr int kOrigins = 3;
constexpr int kKinds = 5;
// Not part of the system: a stand-in answers for it.
constexpr std::string_view kClosingLookup = "FRMCONSULTACIERRES";

// A desk code read as a two-digit number: each character its digit.
std::string deskNumber(std::string_view code) {
    // Keeps the low four bits of each character and puts the digit zone 0x30 over them. A digit
    // stays itself ('7' is 0x37, giving 0x30 | 7), and a blank, 0x20, becomes '0', so " 7" turns
    // into "07". The report compares desks as text, so the two characters must match exactly.
    std::string out = platform::text::fit(code, 2);
    for (char& c : out) c = static_cast<char>(0x30 | (static_cast<unsigned char>(c) & 0x0F));
    return out;
}

std::string closingNumber(const platform::values::Decimal& value) {
    // Drops the sign and the decimals, then keeps the last eight digits: 12.7 gives "00000012" and
    // 123456789 gives "23456789". The zero padding matters, because the report compares closing
    // numbers as text.
    const auto whole = platform::values::truncate(platform::values::abs(value), 0).units;
    char text[24];
    std::snprintf(text, sizeof text, "%08lld", static_cast<long long>(whole % 100000000));
    return text;
}

}  // namespace

void FrmRepVentasDocumentos::bindSharedItems(platform::forms::Context& context) {
    auto& registry = context.service<platform::items::Registry>();
    origenReporteVDocumentos_ = registry.bind(items::kOrigenReporteVDocumentos);
    cajaGlobalExternal_ = registry.bind(items::kCajaGlobalExternal);
    reg07Par_ = registry.bind(items::kReg07Par);
}

void FrmRepVentasDocumentos::frmRepVentasDocumentos_Opened() {
    // Kept in a member because CONSTRUYEREPORTE has to know later which kind of run this is.
    automatic_ = closingTag(origenReporteVDocumentos_.view());
    if (automatic_) {
        // No option group gets the focus in this run, so both values are set here: the open desks
        // and the paid documents.
        origenReporte_ = 1;
        tipoDocumentoReporte_ = 1;
        CONSTRUYEREPORTE();
        closeForm();
        return;
    }
    // From here on only the dialog is prepared; the closing's run has already returned.
    common::loadPictures(form(), {{btnSalir.text(), "SALIRP.BMP"},
                                  {btnConsultarCierreDesde.text(), "BUSCAR.BMP"},
                                  {btnConsultarCierreHasta.text(), "BUSCAR.BMP"},
                                  {btnFechaDesde.text(), "CALENDAR.BMP"},
                                  {btnFechaHasta.text(), "CALENDAR.BMP"},
                                  {btnImprimir.text(), "IMPRESOR.BMP"},
                                  {btnPreliminar.text(), "MONITOR.BMP"}});
    const auto& data = context().service<platform::data::DataContext>();
    (void)common::fillReportDeskList(ctl(cmbCaja), data, common::stationDeskRule(form(), false));
    (void)common::fillReportPrinterList(ctl(cmbImpresora), data);
    // Matches the preset origin 1, which takes no range; optOrigenReporte_Click shows the others.
    showClosingGroup(false);
    showDateGroup(false);
    const std::string today = common::workingDateText(context());
    ctl(txtFechaDesde).setText(today);
    ctl(txtFechaHasta).setText(today);
    // These presets let a report be asked for before either option group has had the focus: it
    // then lists the paid documents of the open desks.
    tipoDocumentoReporte_ = 1;
    origenReporte_ = 1;
    ctl(cmbCaja).setFocus();
}

// The closing's run reports the closed desk's paid documents of the open
// desk, whatever the dialog holds.
void FrmRepVentasDocumentos::CONSTRUYEREPORTE() {
    DocumentsRequest request;
    if (automatic_) {
        // closedDesk may return a code with a blank in it, so it goes through the same conversion
        // as a desk chosen from the list.
        request.desk = deskNumber(closedDesk(context()));
    } else {
        request = dialogRequest();
    }
    // Must follow the branch: dialogRequest returns a whole new request whose origin and kind hold
    // only their defaults, and assigning it would overwrite values set earlier.
    request.origin = origenReporte_;
    request.kind = tipoDocumentoReporte_;
    buildDocumentsReport(context(), request);
}

// Fills both ranges whatever the origin, even from boxes that are hidden; the report reads only
// the range its origin calls for.
DocumentsRequest FrmRepVentasDocumentos::dialogRequest() {
    DocumentsRequest request;
    // The list entry is reduced to its desk code before the conversion to two digits.
    request.desk = deskNumber(common::entryCode(ctl(cmbCaja).selectedEntry(), common::kDeskCodeLength));
    request.closingFrom = closingNumber(ctl(txtCierreDesde).number());
    request.closingTo = closingNumber(ctl(txtCierreHasta).number());
    request.dateFromText = ctl(txtFechaDesde).text();
    request.dateToText = ctl(txtFechaHasta).text();
    // Uses the text already copied for the heading, so the period printed and the period selected
    // come from the same content.
    request.dateFrom = common::boxDate(request.dateFromText);
    request.dateTo = common::boxDate(request.dateToText);
    return request;
}

void FrmRepVentasDocumentos::btnPreliminar_Click() {
    CONSTRUYEREPORTE();
    common::startPreview(form(), common::reportPath(kDocumentsReportName));
    // Returns to the desk box for the next report. Leaving that box empties the closing range, so
    // another report by closings needs its numbers typed again.
    ctl(cmbCaja).setFocus();
}

void FrmRepVentasDocumentos::btnImprimir_Click() {
    // Rebuilds before printing, so the printed report follows the dialog as it stands and not the
    // last preview.
    CONSTRUYEREPORTE();
    common::startPrint(form(), ctl(cmbImpresora).selectedEntry(), common::reportPath(kDocumentsReportName));
    ctl(cmbCaja).setFocus();
}

void FrmRepVentasDocumentos::btnSalir_Click() { closeForm(); }

void FrmRepVentasDocumentos::optTipoDocumento_GotFocus() {
    // The kind is stored when the group gets the focus, and CONSTRUYEREPORTE reads only the stored
    // number.
    tipoDocumentoReporte_ = common::selectedOption(form(), optTipoDocumento.text(), kKinds);
}

void FrmRepVentasDocumentos::optOrigenReporte_GotFocus() {
    // This stores the origin for the report; the click handler below changes only what is visible.
    origenReporte_ = common::selectedOption(form(), optOrigenReporte.text(), kOrigins);
}

// Shows the range of the origin clicked; the boxes keep what they hold.
void FrmRepVentasDocumentos::optOrigenReporte_Click(EventArgs& e) {
    // An index outside the group leaves both ranges as they are shown.
    if (e.index < 1 || e.index > kOrigins) return;
    // Each call switches one group, so both are made every time: index 2 shows the closings and
    // hides the dates, index 3 does the reverse, and index 1 hides both.
    showClosingGroup(e.index == 2);
    showDateGroup(e.index == 3);
}

// Leaving the desk box empties the closing range, whether or not it shows.
void FrmRepVentasDocumentos::cmbCaja_LostFocus() {
    // Zero at both ends becomes "00000000" to "00000000", which selects no closing with a higher
    // number until a new range is typed.
    ctl(txtCierreDesde).setNumber({0, 0});
    ctl(txtCierreHasta).setNumber({0, 0});
}

// Each calendar button hands over its own box, so the two ends of the period are picked
// separately.
void FrmRepVentasDocumentos::btnFechaDesde_Click() { common::pickDate(form(), ctl(txtFechaDesde)); }
void FrmRepVentasDocumentos::btnFechaHasta_Click() { common::pickDate(form(), ctl(txtFechaHasta)); }

// The closing look-up answers nothing: the boxes keep their numbers.
void FrmRepVentasDocumentos::btnConsultarCierre_Click() { form().openForm(kClosingLookup); }

void FrmRepVentasDocumentos::cmbCaja_KeyPress(EventArgs& e) {
    // Enter leads from the desk to the origin options, and within a range from its lower box to
    // its upper one. Moving on from here also fires cmbCaja_LostFocus.
    if (e.key == platform::forms::kKeyEnter) ctl(optOrigenReporte, 1).setFocus();
    common::closeOnEsc(form(), e.key);
}

void FrmRepVentasDocumentos::txtCierreDesde_KeyPress(EventArgs& e) {
    if (e.key == platform::forms::kKeyEnter) ctl(txtCierreHasta).setFocus();
    common::closeOnEsc(form(), e.key);
}

void FrmRepVentasDocumentos::txtFechaDesde_KeyPress(EventArgs& e) {
    if (e.key == platform::forms::kKeyEnter) ctl(txtFechaHasta).setFocus();
    common::closeOnEsc(form(), e.key);
}

// Serves the controls where Enter has no special meaning; the boxes that move the focus on Enter
// make the Esc test themselves.
void FrmRepVentasDocumentos::closeOnEsc_KeyPress(EventArgs& e) { common::closeOnEsc(form(), e.key); }

// Covers the boxes with their labels and look-up buttons, so no caption or button stays behind.
// Only visibility changes: hidden boxes are still read by dialogRequest.
void FrmRepVentasDocumentos::showClosingGroup(bool shown) {
    for (const auto c : {txtCierreDesde, txtCierreHasta, lblCierreDesde, lblCierreHasta, btnConsultarCierreDesde,
                         btnConsultarCierreHasta})
        ctl(c).setVisible(shown);
}

void FrmRepVentasDocumentos::showDateGroup(bool shown) {
    for (const auto c : {txtFechaDesde, txtFechaHasta, lblFechaDesde, lblFechaHasta, btnFechaDesde, btnFechaHasta})
        ctl(c).setVisible(shown);
}

// Both closing look-up buttons share one click handler, since it does not depend on which end was
// pressed, while the two calendar buttons need one each.
const platform::forms::EventTable<FrmRepVentasDocumentos> FrmRepVentasDocumentos::events = {
    {on::frmRepVentasDocumentos_Opened, &FrmRepVentasDocumentos::frmRepVentasDocumentos_Opened},
    {on::btnImprimir_Click, &FrmRepVentasDocumentos::btnImprimir_Click},
    {on::btnImprimir_KeyPress, &FrmRepVentasDocumentos::closeOnEsc_KeyPress},
    {on::btnSalir_Click, &FrmRepVentasDocumentos::btnSalir_Click},
    {on::btnSalir_KeyPress, &FrmRepVentasDocumentos::closeOnEsc_KeyPress},
    {on::btnPreliminar_Click, &FrmRepVentasDocumentos::btnPreliminar_Click},
    {on::btnPreliminar_KeyPress, &FrmRepVentasDocumentos::closeOnEsc_KeyPress},
    {on::optTipoDocumento_KeyPress, &FrmRepVentasDocumentos::closeOnEsc_KeyPress},
    {on::optTipoDocumento_GotFocus, &FrmRepVentasDocumentos::optTipoDocumento_GotFocus},
    {on::cmbImpresora_KeyPress, &FrmRepVentasDocumentos::closeOnEsc_KeyPress},
    {on::cmbCaja_KeyPress, &FrmRepVentasDocumentos::cmbCaja_KeyPress},
    {on::cmbCaja_LostFocus, &FrmRepVentasDocumentos::cmbCaja_LostFocus},
    {on::btnConsultarCierreHasta_KeyPress, &FrmRepVentasDocumentos::closeOnEsc_KeyPress},
    {on::btnConsultarCierreHasta_Click, &FrmRepVentasDocumentos::btnConsultarCierre_Click},
    {on::btnConsultarCierreDesde_KeyPress, &FrmRepVentasDocumentos::closeOnEsc_KeyPress},
    {on::btnConsultarCierreDesde_Click, &FrmRepVentasDocumentos::btnConsultarCierre_Click},
    {on::txtCierreDesde_KeyPress, &FrmRepVentasDocumentos::txtCierreDesde_KeyPress},
    {on::optOrigenReporte_KeyPress, &FrmRepVentasDocumentos::closeOnEsc_KeyPress},
    {on::optOrigenReporte_Click, &FrmRepVentasDocumentos::optOrigenReporte_Click},
    {on::optOrigenReporte_GotFocus, &FrmRepVentasDocumentos::optOrigenReporte_GotFocus},
    {on::txtFechaDesde_KeyPress, &FrmRepVentasDocumentos::txtFechaDesde_KeyPress},
    {on::btnFechaDesde_KeyPress, &FrmRepVentasDocumentos::closeOnEsc_KeyPress},
    {on::btnFechaDesde_Click, &FrmRepVentasDocumentos::btnFechaDesde_Click},
    {on::btnFechaHasta_KeyPress, &FrmRepVentasDocumentos::closeOnEsc_KeyPress},
    {on::btnFechaHasta_Click, &FrmRepVentasDocumentos::btnFechaHasta_Click},
};

}  // namespace forms::reports

OSTREL_FORM_PROGRAM(forms::reports::FrmRepVentasDocumentos);
