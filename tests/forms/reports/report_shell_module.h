// The system's module with one test form on the report dialogs' shell:
// frmPruebaReporte has a date box txtFecha whose button btnFecha picks a
// date through the calendar, the desk and printer lists cmbCaja and
// cmbImpresora filled by btnLlenar (with "< TODAS LAS CAJAS >" first) and
// btnLlenarSolo (without), btnPreliminar and btnImprimir over
// "REPORTES\PRUEBA.TXT", an option array optPrueba of three, and btnSalir.
// What the form saw is left in ReportShellSeen for the test to look at.
#pragma once

#include <string>
#include <vector>

#include "app/scripted_run.h"
#include "platform/forms/catalog.h"
#include "platform/forms/program.h"

namespace ostrel::testing {

struct ReportShellSeen {
    std::vector<std::string> desks;     // every entry of cmbCaja after a fill
    std::vector<std::string> printers;  // every entry of cmbImpresora after a fill
    std::vector<int> options;           // the selected optPrueba at each GotFocus
    std::vector<bool> printed;          // what each btnImprimir answered
};

ReportShellSeen& reportShellSeen();

struct ReportShellModule {
    ReportShellModule();
    app::StationModule module() const { return {catalog, programs, "frmPruebaReporte"}; }

    platform::forms::Catalog catalog;
    platform::forms::ProgramRegistry programs;
};

}  // namespace ostrel::testing
