// A report a form writes for its caller to print ("REPORTES\CONTEO.TXT",
// "REPORTES\VPRODMESON.TXT" ...): the caller removes an earlier run's file,
// opens the report form (which writes the file whole and closes itself), and
// prints only a file the form left, with the chosen printer's command texts
// around its name. A form that wrote nothing never gets an old report printed.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform::forms {
class Form;
}

namespace forms::common {

// Removes the report file; false, with "No se generó el reporte …!" shown
// and logged, when it is there and cannot be removed.
bool removeReportFile(platform::forms::Form& form, std::string_view reportFile);

// Starts, without waiting, the print of the report file on the printer whose
// code is `printerCode`: its text before the file name, a blank, the file's
// name, `gapAfterFile` blanks and its text after. "No se generó el reporte
// …!" when the file is not there; "Comandos de impresora inválidos!" when the
// printer is not on file, has no text before, the line is over 240
// characters or the runner refuses it. True when the print was started.
bool printReportFile(platform::forms::Form& form, std::string_view reportFile, std::string_view printerCode,
                     std::size_t gapAfterFile = 1);

}  // namespace forms::common
