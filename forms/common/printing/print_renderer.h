// The template renderer every printed text of the system goes through
// (PROCESARLINEA with INSERTARCAMPO and INSERTARCODIGOS).
//
// A template line is scanned from position 1 to the scan limit. A field
// marker "@nnn" + letter + two-digit width inserts the value table's entry nnn
// plus the line's offset: "A" (and "B" on the selected copy) the first W
// characters, "N" (and "O") the number edited into the entry's first 14
// characters right-aligned in W, any other letter the short form "@nnn", the
// entry up to its last non-blank character. A heading marker "|nnn" inserts
// the bytes that the codes of the printer's heading text nnn (1 to 12) name.
// Text inserted from a rescanned entry is scanned again, text from a literal
// entry is not (print_values.h). Malformed markers stay as text.
//
// Open points, settled here: "N"/"O" above 14 print (W - 14) blanks and the 14
// characters; a width character that is neither a digit nor a blank leaves
// the "@" as text; entries outside the table print blanks.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "forms/common/printing/print_codes.h"
#include "forms/common/printing/print_values.h"

namespace forms::common {

// The sizes a job gives its renderer: the line (200 in the document jobs, 150
// for kitchen orders) and the scan limit (250; 150 for kitchen orders). The
// work line holds the line length plus 120 positions.
struct RenderSizes {
    int lineLength = 200;
    int scanLimit = 250;
};

// The heading texts of the printer the job prints on: 50 characters each,
// blank when the job has no printer record.
using PrinterHeadings = std::array<std::string, 12>;
PrinterHeadings blankHeadings();

// What stays fixed while a job renders its lines.
struct RenderContext {
    const ValueTable& values;
    const ControlCodes& codes;
    const PrinterHeadings& headings;
    RenderSizes sizes{};
    int copyNumber = 1;    // NUMERO-COPIA
    int copySelected = 0;  // COPIA-SELECCIONADA: no job sets it
};

// The rendered work line (line length + 120 characters) of one template line
// under a field-number offset.
std::string renderLine(std::string_view templateLine, const RenderContext& context, int offset);

}  // namespace forms::common
