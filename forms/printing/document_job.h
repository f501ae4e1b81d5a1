// The template print job of a stored document, shared by the document form
// (FACTURAS-T/R of the open desks) and the history document form
// (HISTORICO-T/R of the closed ones): the desk chosen by kind, its checks,
// the templates, the printer, the document, the values the form fills, the
// sizes against the form's areas, the copies, the file written whole and
// the printer command before + name + after with both length items.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "forms/common/printing/print_templates.h"
#include "forms/common/printing/print_values.h"
#include "forms/printing/document_values.h"
#include "forms/printing/print_items.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/context.h"
#include "records/cajas.h"
#include "records/facturas_t.h"
#include "records/record.h"

namespace platform::forms {
class Form;
}

namespace forms::printing {

struct DocumentJob {
    std::string_view headerFile;  // FACTURAS-T or HISTORICO-T
    std::string_view linesFile;   // named when the values could not be read
    bool compactKind;             // kind "N" prints with desk 09
    common::PageCapacity capacity;
    bool dropNoPrintFooter;
};

// The form's values of one document; nullopt when its lines could not be read.
using FillDocumentValues = std::function<std::optional<FilledValues>(
    const records::Record<records::FacturasT>& document, const records::Record<records::Cajas>& desk)>;

// The whole job for `reference` and `kind`; every refusal is a message box
// of the form. The value table is cleared before `fill` runs.
void printStoredDocument(platform::forms::Form& form, platform::forms::Context& context, PrintItems& items,
                         platform::data::IndexedFile& printers, common::ValueTable& values, std::string_view reference,
                         char kind, const DocumentJob& job, const FillDocumentValues& fill);

}  // namespace forms::printing
