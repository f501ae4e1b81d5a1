// The options menu's three reports, printed on the closing-report printer
// chosen in the list: the report file is removed, the report form opened
// (it writes the file whole and closes itself), and only a file the form
// left is printed, with the printer's command texts around its name.
#include "forms/closing/frmOpcionesAdicionales.h"
#include "forms/common/reports/closing_lists.h"
#include "forms/common/reports/printed_report.h"
#include "records/cajas.h"
#include "records/items/closing.h"
#include "records/record.h"

namespace forms::closing {

using records::Cajas;
using records::ConstRecordRef;
namespace items = records::items;

namespace {

constexpr std::string_view kProductPerWaiterReport = "REPORTES\\VPRODMESON.TXT";
constexpr std::string_view kDocumentsReport = "REPORTES\\VDOCUMENTOS.TXT";
constexpr std::string_view kProductsReport = "REPORTES\\VPRODUCTOS.TXT";

}  // namespace

void FrmOpcionesAdicionales::btnProductoMesonero_Click() {
    if (ConstRecordRef<Cajas>(reg07Par_.view()).text(Cajas::singleProduct) == kNoSingleProduct) return;
    setDeskForForms();
    const bool removed = removeReport(kProductPerWaiterReport);
    openForm(programs::FRMREPVENTASPRODMESON);
    if (removed) printReport(kProductPerWaiterReport);
}

// The report takes the desk it reports from CAJA-GLOBAL-EXTERNAL, so the
// menu names the station's own desk.
void FrmOpcionesAdicionales::btnVentasDocumentos_Click() {
    origenReporteVDocumentos_.set(items::kClosingReportTag);
    cajaGlobalExternal_.set(ConstRecordRef<Cajas>(reg07Par_.view()).code(Cajas::deskCode));
    const bool removed = removeReport(kDocumentsReport);
    openForm(programs::FRMREPVENTASDOCUMENTOS);
    if (removed) printReport(kDocumentsReport);
}

void FrmOpcionesAdicionales::btnVentasGrupos_Click() {
    origenReporteVProductos_.set(items::kClosingReportTag);
    setDeskForForms();
    const bool removed = removeReport(kProductsReport);
    openForm(programs::FRMREPVENTASPRODUCTOS);
    if (removed) printReport(kProductsReport);
}

// An earlier run's file goes before the form runs, so that a form that
// writes nothing never gets an old report printed.
bool FrmOpcionesAdicionales::removeReport(std::string_view reportFile) {
    return common::removeReportFile(form(), reportFile);
}

void FrmOpcionesAdicionales::printReport(std::string_view reportFile) {
    common::printReportFile(form(), reportFile,
                            common::entryCode(ctl(cmbImpresoraCierre).selectedEntry(), common::kPrinterCodeLength));
}

}  // namespace forms::closing
