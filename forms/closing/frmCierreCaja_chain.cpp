// frmCierreCaja: the chain of closing reports, printed after the closing
// report for both cuts, in the order of the table below.
//
// For each report whose switch is on: its notice, its caller tag set to
// closing mode, CAJA-GLOBAL-EXTERNAL set to the closed desk, the earlier file
// removed, the form opened by name and waited for, and the file it left
// printed on the closing printer with the report's own gap before the
// printer's text after. A report whose form left no file, or whose print
// line would not fit, is not printed; the chain goes on.
#include <string>
#include <string_view>
#include <vector>

#include "forms/closing/frmCierreCaja.h"
#include "forms/common/reports/closing_lists.h"
#include "forms/common/message_title.h"
#include "forms/common/reports/printed_report.h"
#include "forms/common/reports/report_file.h"
#include "platform/forms/message.h"
#include "platform/items/registry.h"
#include "platform/operation/operation.h"
#include "platform/text/cp1252.h"
#include "records/items/closing.h"

namespace forms::closing {

using platform::forms::kStyleExclamation;
using records::Cajas;
using records::ConstRecordRef;
namespace items = records::items;

namespace {

enum class Switch { Station, HeldDesk, StationWithExpenses };

struct ChainReport {
    Switch where;
    const records::DigitField<Cajas>& byte;
    std::string_view notice;  // after "Espere Finalizar Reporte y Presione Aceptar para Imprimir "
    const platform::items::ItemDecl* tag;
    platform::forms::ProgramName program;
    std::string_view file;
    std::size_t column;  // K: the printer's text after starts K columns after its text before
};

const ChainReport kChain[] = {
    {Switch::Station, Cajas::productSalesAtClosing, "Ventas x Productos!", &items::kOrigenReporteVProductos,
     formdefs::programs::FRMREPVENTASPRODUCTOS, "REPORTES\\VPRODUCTOS.TXT", 25},
    {Switch::Station, Cajas::documentSalesAtClosing, "Ventas por Documentos!", &items::kOrigenReporteVDocumentos,
     formdefs::programs::FRMREPVENTASDOCUMENTOS, "REPORTES\\VDOCUMENTOS.TXT", 26},
    {Switch::Station, Cajas::waiterProductSalesAtClosing, "Ventas de Productos x Mesoneros!", nullptr,
     formdefs::programs::FRMREPVENTASPRODSMESONS, "REPORTES\\VPRODSMESONS.TXT", 27},
    {Switch::Station, Cajas::waiterSalesAtClosing, "Ventas Mesoneros!", nullptr,
     formdefs::programs::FRMREPVENTASMESONEROS, "REPORTES\\VMESONEROS.TXT", 25},
    {Switch::StationWithExpenses, Cajas::expensesAtClosing, "Gastos!", nullptr, formdefs::programs::FRMREPGASTOS,
     "REPORTES\\GASTOS.TXT", 26},
    {Switch::HeldDesk, Cajas::auditReportAtClosing, "Auditorias!", nullptr, formdefs::programs::FRMREPAUDITORIAS,
     "REPORTES\\AUDITORIAS.TXT", 26},
    {Switch::Station, Cajas::inventoryMovementsAtClosing, "Movimientos de Inventario!",
     &items::kOrigenReporteMovimientos, formdefs::programs::FRMREPKARDEXLINEAL, "REPORTES\\OPERACIONES.TXT", 26},
};

}  // namespace

bool FrmCierreCaja::holdPapers(const std::string& report) {
    const auto& data = context().service<platform::data::DataContext>();
    std::vector<std::string> papers{common::reportPath(report)};
    for (const ChainReport& chained : kChain) papers.emplace_back(chained.file);
    for (const std::string& paper : papers) {
        auto held = platform::data::OwnerHold::take(data, common::paperOwner(paper));
        if (!held) {
            showMessage(platform::text::cp(common::paperHeldMessage(paper)), common::kMessageTitle, kStyleExclamation);
            papersHeld_.clear();
            return false;
        }
        papersHeld_.push_back(std::move(held));
    }
    return true;
}

void FrmCierreCaja::reportChain() {
    auto& registry = context().service<platform::items::Registry>();
    const ConstRecordRef<Cajas> station(reg07Par_.view());
    const std::string printer = common::entryCode(ctl(cmbImpresoraCierre).selectedEntry(), common::kPrinterCodeLength);
    // A report whose form a failure stopped (a read, as it opened or
    // after) ends the click inside its opening: the chain goes no further.
    for (const ChainReport& report : kChain) {
        const bool asked = report.where == Switch::HeldDesk ? deskBuffer_.digit(report.byte) == 1
                                                            : station.digit(report.byte) == 1;
        if (!asked || (report.where == Switch::StationWithExpenses && platform::values::isZero(figures_.expenses)))
            continue;
        showMessage("Espere Finalizar Reporte y Presione Aceptar para Imprimir " + std::string(report.notice),
                    common::kMessageTitle, kStyleExclamation);
        if (report.tag) registry.bind(*report.tag).set(items::kClosingReportTag);
        cajaGlobalExternal_.set(chosenDesk());
        const bool removed = common::removeReportFile(form(), report.file);
        openForm(report.program);
        if (removed) common::printReportFile(form(), report.file, printer, report.column - report.file.size() - 1);
    }
}

}  // namespace forms::closing
