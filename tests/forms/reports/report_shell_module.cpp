/*
 * Puts a test form and its program next to the system's own, so scripted runs can drive the shared
 * report dialog functions without a real report behind them. Clicks go through the event table to
 * handlers that call those functions, and the lists, options and print answers they yield are
 * written to one process-wide record. A test reads that record after the run has ended and the
 * form is gone. It therefore has to be reset before each test, while the catalog and programs are
 * built anew with each module.
 */
#include "tests/forms/reports/report_shell_module.h"

#include "formdefs/system_catalog.h"
#include "forms/all_programs.h"
#include "forms/common/date_box.h"
#include "forms/common/record_access.h"
#include "forms/common/reports/report_dialog.h"
#include "platform/data/data_context.h"
#include "platform/forms/control.h"
#include "records/cajas.h"
#include "records/impresoras.h"

namespace ostrel::testing {
namespace {

using platform::forms::Ev;
using platform::forms::EventArgs;

// The control names tie three places together: this text, the rows of the event table and the
// ctl() lookups. Renaming one means renaming it in all three, and in the scripts too.
const char* kForm = R"({
  "form": "frmPruebaReporte", "caption": "Prueba de reporte", "width": 400, "height": 200,
  "controls": [
    {"name": "txtFecha", "kind": "textBox", "id": "0x07000002"},
    {"name": "btnFecha", "kind": "commandButton", "id": "0x07000003", "caption": "Fecha"},
    {"name": "cmbCaja", "kind": "comboBox", "id": "0x07000004"},
    {"name": "cmbImpresora", "kind": "comboBox", "id": "0x07000005"},
    {"name": "btnLlenar", "kind": "commandButton", "id": "0x07000006", "caption": "Llenar"},
    {"name": "btnLlenarSolo", "kind": "commandButton", "id": "0x07000007", "caption": "Solo"},
    {"name": "btnPreliminar", "kind": "commandButton", "id": "0x07000008", "caption": "Preliminar"},
    {"name": "btnImprimir", "kind": "commandButton", "id": "0x07000009", "caption": "Imprimir"},
    {"name": "btnSalir", "kind": "commandButton", "id": "0x0700000A", "caption": "Salir"},
    {"name": "optPrueba", "kind": "optionButton", "id": "0x0700000B", "array": true,
     "elements": [{"id": "0x0700000C", "caption": "Uno", "top": 100},
                  {"id": "0x0700000D", "caption": "Dos", "top": 120},
                  {"id": "0x0700000E", "caption": "Tres", "top": 140}]}
  ]
})";

constexpr std::string_view kReport = "REPORTES\\PRUEBA.TXT";

class FrmPruebaReporte : public platform::forms::Program {
public:
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    static const platform::forms::EventTable<FrmPruebaReporte> events;

    void btnFecha_Click() { forms::common::pickDate(form(), ctl("txtFecha")); }
    void btnLlenar_Click() { fill(true); }
    void btnLlenarSolo_Click() { fill(false); }
    void btnPreliminar_Click() { forms::common::startPreview(form(), kReport); }
    // The answer is recorded after startPrint returns, so a refusal's message has already been
    // answered by then. With no printer chosen the call still goes out, and the refusal is
    // startPrint's own.
    void btnImprimir_Click() {
        reportShellSeen().printed.push_back(
            forms::common::startPrint(form(), ctl("cmbImpresora").selectedEntry(), kReport));
    }
    void optPrueba_GotFocus() {
        reportShellSeen().options.push_back(forms::common::selectedOption(form(), "optPrueba", 3));
    }
    void btnSalir_Click() { closeForm(); }

private:
    void fill(bool allDesksFirst) {
        const auto& data = context().service<platform::data::DataContext>();
        auto& desks = ctl("cmbCaja");
        auto& printers = ctl("cmbImpresora");
        // A missing file leaves its list empty; a failed read ends the procedure at it.
        (void)forms::common::fillReportDeskList(desks, data, forms::common::stationDeskRule(form(), allDesksFirst));
        (void)forms::common::fillReportPrinterList(printers, data);
        // Cleared after both fills, so a second fill replaces the first one's entries, and a read
        // that ends the procedure leaves the earlier ones standing. List entries count from 1.
        auto& seen = reportShellSeen();
        seen.desks.clear();
        seen.printers.clear();
        for (int n = 1; n <= desks.entryCount(); ++n) seen.desks.push_back(desks.entryText(n));
        for (int n = 1; n <= printers.entryCount(); ++n) seen.printers.push_back(printers.entryText(n));
    }
};

const platform::forms::EventTable<FrmPruebaReporte> FrmPruebaReporte::events = {
    {"btnFecha", Ev::Click, &FrmPruebaReporte::btnFecha_Click},
    {"btnLlenar", Ev::Click, &FrmPruebaReporte::btnLlenar_Click},
    {"btnLlenarSolo", Ev::Click, &FrmPruebaReporte::btnLlenarSolo_Click},
    {"btnPreliminar", Ev::Click, &FrmPruebaReporte::btnPreliminar_Click},
    {"btnImprimir", Ev::Click, &FrmPruebaReporte::btnImprimir_Click},
    {"optPrueba", Ev::GotFocus, &FrmPruebaReporte::optPrueba_GotFocus},
    {"btnSalir", Ev::Click, &FrmPruebaReporte::btnSalir_Click},
};

}  // namespace

// Built at the first call and kept until the process ends, which is how the form's handlers and
// the test reach the same object.
ReportShellSeen& reportShellSeen() {
    static ReportShellSeen seen;
    return seen;
}

// The catalog is a copy, so the added form stays out of the shared system catalog.
ReportShellModule::ReportShellModule() : catalog(formdefs::systemCatalog()) {
    forms::registerAllPrograms(programs);
    catalog.addJson(kForm, "frmPruebaReporte");
    programs.add<FrmPruebaReporte>("FRMPRUEBAREPORTE");
}

}  // namespace ostrel::testing
