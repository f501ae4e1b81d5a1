// The options menu's three reports, printed on the closing-report printer
// chosen in the list: the report file is removed, the report form opened
// (it writes the file whole and closes itself), and only a file the form
// left is printed, with the printer's command texts around its name.
#include <filesystem>
#include <string>
#include <system_error>

#include "forms/closing/frmOpcionesAdicionales.h"
#include "forms/common/message_title.h"
#include "forms/common/print_command.h"
#include "forms/common/record_access.h"
#include "platform/data/data_context.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/log/log.h"
#include "platform/paths/paths.h"
#include "platform/text/cp1252.h"
#include "records/cajas.h"
#include "records/impresoras.h"
#include "records/items/closing.h"

namespace forms::closing {

using platform::forms::kStyleExclamation;
using records::Cajas;
using records::ConstRecordRef;
using records::Impresoras;
namespace items = records::items;

namespace {

constexpr std::string_view kNoSingleProduct = "000  ";
constexpr std::size_t kEntryCodeAt = 100;
constexpr std::size_t kCodeLength = 3;
constexpr int kCommandWidth = 240;

constexpr std::string_view kProductPerWaiterReport = "REPORTES\\VPRODMESON.TXT";
constexpr std::string_view kDocumentsReport = "REPORTES\\VDOCUMENTOS.TXT";
constexpr std::string_view kProductsReport = "REPORTES\\VPRODUCTOS.TXT";

std::filesystem::path localPath(platform::forms::Context& context, std::string_view windowsPath) {
    return context.service<platform::data::StationPaths>().map(windowsPath).path;
}

}  // namespace

void FrmOpcionesAdicionales::btnProductoMesonero_Click() {
    if (ConstRecordRef<Cajas>(reg07Par_.view()).text(Cajas::singleProduct) == kNoSingleProduct) return;
    setDeskForForms();
    const bool removed = removeReport(kProductPerWaiterReport);
    openForm(programs::FRMREPVENTASPRODMESON);
    if (removed) printReport(kProductPerWaiterReport);
}

void FrmOpcionesAdicionales::btnVentasDocumentos_Click() {
    origenReporteVDocumentos_.set(items::kClosingReportTag);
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
// writes nothing never gets an old report printed. False (logged, with the
// message) when it cannot be removed.
bool FrmOpcionesAdicionales::removeReport(std::string_view reportFile) {
    const auto path = localPath(context(), reportFile);
    std::error_code error;
    if (!path.empty()) std::filesystem::remove(path, error);
    if (path.empty() || error) {
        platform::log::error("reporte anterior sin borrar: " + std::string(reportFile));
        showMessage(platform::text::cp("No se generó el reporte " + std::string(reportFile) + "!"),
                    common::kMessageTitle, kStyleExclamation);
        return false;
    }
    return true;
}

void FrmOpcionesAdicionales::printReport(std::string_view reportFile) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(localPath(context(), reportFile), error)) {
        showMessage(platform::text::cp("No se generó el reporte " + std::string(reportFile) + "!"),
                    common::kMessageTitle, kStyleExclamation);
        return;
    }
    // The printer of the chosen entry; one not on file has no command texts.
    const std::string entry = ctl(cmbImpresoraCierre).selectedEntry();
    const std::string code = entry.size() > kEntryCodeAt ? entry.substr(kEntryCodeAt, kCodeLength) : std::string();
    const auto printer = common::findByKey<Impresoras>(context().service<platform::data::DataContext>(), code);
    const std::string before = printer ? std::string(printer->bytesOf(Impresoras::commandBefore)) : std::string();
    const std::string after = printer ? std::string(printer->bytesOf(Impresoras::commandAfter)) : std::string();
    const auto command = common::composePrinterCommand(before, reportFile, after, kCommandWidth);
    if (!common::startPrinterCommand(common::formStartCommand(form()), command))
        showMessage(platform::text::cp(common::kInvalidCommands), common::kMessageTitle, kStyleExclamation);
}

}  // namespace forms::closing
