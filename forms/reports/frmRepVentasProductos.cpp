// The opening, the closing's run, the preview, the print and the exit.
#include "forms/reports/frmRepVentasProductos.h"

#include "forms/common/reports/closing_lists.h"
#include "forms/common/date_box.h"
#include "forms/common/message_title.h"
#include "forms/common/record_access.h"
#include "forms/common/reports/report_dialog.h"
#include "forms/common/reports/report_file.h"
#include "forms/common/reports/report_heading.h"
#include "platform/data/data_context.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "platform/values/decimal.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/impresoras.h"
#include "records/items/closing.h"
#include "records/items/product_entry.h"
#include "records/items/reports.h"
#include "records/items/startup.h"
#include "records/record.h"
#include "records/usuarios.h"

namespace forms::reports {

namespace items = records::items;

namespace {

// This path has to name the same file that CONSTRUYEREPORTE creates under "VPRODUCTOS". The two
// are written separately, so a rename must change both, or the viewer and the printer would be
// started on another file.
constexpr std::string_view kReportPath = "REPORTES\\VPRODUCTOS.TXT";
constexpr std::string_view kChooseDesk = "Seleccione la caja para el reporte por cierre!";

}  // namespace

// The last two items carry the answers of the product and group look-ups: lookUpBound opens the
// look-up and then copies the item into the bound's box.
void FrmRepVentasProductos::bindSharedItems(platform::forms::Context& context) {
    auto& registry = context.service<platform::items::Registry>();
    origenReporte_ = registry.bind(items::kOrigenReporteVProductos);
    cajaGlobalExternal_ = registry.bind(items::kCajaGlobalExternal);
    regEmpPar_ = registry.bind(items::kRegEmpPar);
    regUsrPar_ = registry.bind(items::kRegUsrPar);
    reg07Par_ = registry.bind(items::kReg07Par);
    productoTraido_ = registry.bind(items::kProductoTraido);
    grupoTraido_ = registry.bind(items::kGrupoTraido);
}

void FrmRepVentasProductos::frmRepVentasProductos_Opened() {
    // The tag is tested before anything on the form is prepared. The closing's request comes from
    // closingRequest alone, so order_, origin_ and the boxes play no part in it.
    if (platform::text::holdsPadded(origenReporte_.view(), items::kClosingReportTag)) {
        CONSTRUYEREPORTE(closingRequest(cajaGlobalExternal_.view(), common::reportHeading(context())));
        closeForm();
        return;
    }
    common::loadPictures(form(), {{btnSalir.text(), "SALIRP.BMP"},
                                  {btnConsultarDesde.text(), "BUSCAR.BMP"},
                                  {btnConsultarHasta.text(), "BUSCAR.BMP"},
                                  {btnConsultarCierreDesde.text(), "BUSCAR.BMP"},
                                  {btnConsultarCierreHasta.text(), "BUSCAR.BMP"},
                                  {btnFechaDesde.text(), "CALENDAR.BMP"},
                                  {btnFechaHasta.text(), "CALENDAR.BMP"},
                                  {btnImprimir.text(), "IMPRESOR.BMP"},
                                  {btnPreliminar.text(), "MONITOR.BMP"}});
    const auto& data = context().service<platform::data::DataContext>();
    // The all-desks entry for every user; the desks themselves by the user's right.
    (void)common::fillReportDeskList(ctl(cmbCaja), data, common::stationDeskRule(form(), true));
    (void)common::fillReportPrinterList(ctl(cmbImpresora), data);
    // The dialog starts on the open desk, which needs neither closings nor dates, so both groups
    // are hidden. optOrigenReporte_Click shows them again from its own lists of the same controls;
    // a control added to either group belongs in both places.
    for (const auto name : {txtCierreDesde, txtCierreHasta, lblCierreDesde, lblCierreHasta, btnConsultarCierreDesde,
                            btnConsultarCierreHasta, txtFechaDesde, txtFechaHasta, lblFechaDesde, lblFechaHasta,
                            btnFechaDesde, btnFechaHasta, lblHoraDesde, lblHoraHasta, txtHoraDesde, txtHoraHasta})
        ctl(name).setVisible(false);
    // The dates are filled while still hidden, so choosing the history by date finds the working
    // day already in place.
    const std::string today = common::workingDateText(context());
    ctl(txtFechaDesde).setText(today);
    ctl(txtFechaHasta).setText(today);
    // dialogRequest reads these two members and not the option buttons. They hold the opening
    // choice until a GotFocus handler replaces it.
    order_ = ProductOrder::Code;
    origin_ = SalesOrigin::OpenDesk;
    ctl(cmbCaja).setFocus();
}

// The two flags are tested differently: the company's digit must be exactly 1, while any digit but
// 0 sets the user's restriction. A 2 would therefore leave the first off and turn the second on.
// The values are given by position and must follow the order of the fields in
// ProductSalesSettings.
ProductSalesSettings FrmRepVentasProductos::settings() const {
    const records::ConstRecordRef<records::Empresas> company(regEmpPar_.view());
    const records::ConstRecordRef<records::Usuarios> user(regUsrPar_.view());
    return ProductSalesSettings{company.digit(records::Empresas::productCodesInSalesReports) == 1,
                                user.digit(records::Usuarios::noAmountsInProductSales) != 0,
                                std::string(reg07Par_.view())};
}

// The settings are read again for each build. The report object is local, so it is destroyed
// before the click handlers go on to start the viewer or the printer.
bool FrmRepVentasProductos::CONSTRUYEREPORTE(const ProductSalesRequest& request) {
    common::ReportFile report(context(), "VPRODUCTOS");
    return writeProductSales(context().service<platform::data::DataContext>(), request, settings(), report);
}

// Collects the controls into a plain ProductSalesDialog and leaves its interpretation to the free
// function of the same name. The check on the desk comes after that, because it needs the desk
// code as the request holds it.
std::optional<ProductSalesRequest> FrmRepVentasProductos::dialogRequest() {
    ProductSalesDialog dialog;
    dialog.order = order_;
    dialog.origin = origin_;
    dialog.from = ctl(txtDesde).text();
    dialog.to = ctl(txtHasta).text();
    dialog.dateFrom = ctl(txtFechaDesde).text();
    dialog.dateTo = ctl(txtFechaHasta).text();
    // The closing numbers pass through their numeric value, unlike the dates and hours, which go
    // on as the text in their boxes.
    dialog.closingFrom = platform::values::toString(ctl(txtCierreDesde).number());
    dialog.closingTo = platform::values::toString(ctl(txtCierreHasta).number());
    dialog.deskEntry = ctl(cmbCaja).selectedEntry();
    dialog.hourFrom = ctl(txtHoraDesde).text();
    dialog.hourTo = ctl(txtHoraHasta).text();
    // The qualifier is needed: inside this class the bare name would find the member function and
    // not the one in the namespace.
    ProductSalesRequest request = reports::dialogRequest(dialog, common::reportHeading(context()));
    // Every desk numbers its own closings: one number of every desk is no
    // closing at all.
    const bool everyDesk = request.desk.find_first_not_of(" 0") == std::string::npos;
    // A desk made only of blanks and zeros, or an empty one, stands for every desk: "00" does,
    // "01" does not because of its 1. The open desk and the history by dates accept every desk;
    // only the history by closings needs a single one.
    if (origin_ == SalesOrigin::Closings && everyDesk) {
        showMessage(platform::text::cp(kChooseDesk), common::kMessageTitle, platform::forms::kStyleExclamation);
        // With no request the callers neither build nor start anything, so a file left by an
        // earlier run is not shown in its place.
        return std::nullopt;
    }
    return request;
}

void FrmRepVentasProductos::btnPreliminar_Click() {
    if (const auto request = dialogRequest()) {
        CONSTRUYEREPORTE(*request);
        common::startPreview(form(), kReportPath);
    }
    // The focus returns to the desk box whether or not a report was built. Leaving that box runs
    // cmbCaja_LostFocus, which clears the bounds and sets the closings to 0, so these have to be
    // entered again for the next report.
    ctl(cmbCaja).setFocus();
}

void FrmRepVentasProductos::btnImprimir_Click() {
    // The request is taken afresh from the dialog, so a change made after a preview is in the
    // printed report.
    if (const auto request = dialogRequest()) {
        CONSTRUYEREPORTE(*request);
        common::startPrint(form(), ctl(cmbImpresora).selectedEntry(), kReportPath);
    }
    ctl(cmbCaja).setFocus();
}

void FrmRepVentasProductos::btnSalir_Click() { closeForm(); }

// The table also wires the handlers defined in frmRepVentasProductos_dialog.cpp. The boxes where
// Enter moves on have handlers of their own; the remaining rows for keys share
// anyControl_KeyPress, which only deals with Esc.
const platform::forms::EventTable<FrmRepVentasProductos> FrmRepVentasProductos::events = {
    {on::frmRepVentasProductos_Opened, &FrmRepVentasProductos::frmRepVentasProductos_Opened},
    {on::btnPreliminar_Click, &FrmRepVentasProductos::btnPreliminar_Click},
    {on::btnImprimir_Click, &FrmRepVentasProductos::btnImprimir_Click},
    {on::btnSalir_Click, &FrmRepVentasProductos::btnSalir_Click},
    {on::optOrigenReporte_Click, &FrmRepVentasProductos::optOrigenReporte_Click},
    {on::optOrigenReporte_GotFocus, &FrmRepVentasProductos::optOrigenReporte_GotFocus},
    {on::optOrdenamiento_Click, &FrmRepVentasProductos::optOrdenamiento_Click},
    {on::optOrdenamiento_GotFocus, &FrmRepVentasProductos::optOrdenamiento_GotFocus},
    {on::cmbCaja_LostFocus, &FrmRepVentasProductos::cmbCaja_LostFocus},
    {on::btnConsultarDesde_Click, &FrmRepVentasProductos::btnConsultarDesde_Click},
    {on::btnConsultarHasta_Click, &FrmRepVentasProductos::btnConsultarHasta_Click},
    {on::btnConsultarCierreDesde_Click, &FrmRepVentasProductos::btnConsultarCierreDesde_Click},
    {on::btnConsultarCierreHasta_Click, &FrmRepVentasProductos::btnConsultarCierreHasta_Click},
    {on::btnFechaDesde_Click, &FrmRepVentasProductos::btnFechaDesde_Click},
    {on::btnFechaHasta_Click, &FrmRepVentasProductos::btnFechaHasta_Click},
    {on::cmbCaja_KeyPress, &FrmRepVentasProductos::cmbCaja_KeyPress},
    {on::txtCierreDesde_KeyPress, &FrmRepVentasProductos::txtCierreDesde_KeyPress},
    {on::txtFechaDesde_KeyPress, &FrmRepVentasProductos::txtFechaDesde_KeyPress},
    {on::txtDesde_KeyPress, &FrmRepVentasProductos::txtDesde_KeyPress},
    {on::txtHasta_KeyPress, &FrmRepVentasProductos::txtHasta_KeyPress},
    {on::optOrdenamiento_KeyPress, &FrmRepVentasProductos::anyControl_KeyPress},
    {on::optOrigenReporte_KeyPress, &FrmRepVentasProductos::anyControl_KeyPress},
    {on::btnConsultarDesde_KeyPress, &FrmRepVentasProductos::anyControl_KeyPress},
    {on::btnConsultarHasta_KeyPress, &FrmRepVentasProductos::anyControl_KeyPress},
    {on::btnConsultarCierreDesde_KeyPress, &FrmRepVentasProductos::anyControl_KeyPress},
    {on::btnConsultarCierreHasta_KeyPress, &FrmRepVentasProductos::anyControl_KeyPress},
    {on::btnFechaDesde_KeyPress, &FrmRepVentasProductos::anyControl_KeyPress},
    {on::btnFechaHasta_KeyPress, &FrmRepVentasProductos::anyControl_KeyPress},
    {on::cmbImpresora_KeyPress, &FrmRepVentasProductos::anyControl_KeyPress},
    {on::btnSalir_KeyPress, &FrmRepVentasProductos::anyControl_KeyPress},
    {on::btnImprimir_KeyPress, &FrmRepVentasProductos::anyControl_KeyPress},
    {on::btnPreliminar_KeyPress, &FrmRepVentasProductos::anyControl_KeyPress},
};

}  // namespace forms::reports

OSTREL_FORM_PROGRAM(forms::reports::FrmRepVentasProductos);
