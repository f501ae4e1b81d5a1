// The job of a fiscal driver form: one stored document rendered through the
// desk's templates into its command files, sent to the fiscal printer (on
// this station or through the relay) and, when the station's desk asks for
// it, its fiscal number read back into the header.
//
// Order: the bad-input checks; the desk, its print switch and the table's;
// the templates; the printer (missing: said, the job goes on with a blank
// record); the document; the values; the sizes and the copies; the relay
// choice; then the files, written whole, and the commands. Every refusal is
// a message box and leaves no file and runs no command. Relayed jobs of one
// printer hold its IMPRESORAS record from the first send to the read-back.
//
// A family (forms/common/fiscal_families.h) is a set of parameters: its
// titles, the program before its commands, its own value entries and its
// credit note's templates.
#pragma once

#include <string_view>

#include "forms/common/fiscal_values.h"
#include "platform/data/indexed_file.h"

namespace platform::forms {
class Form;
}

namespace forms::common {

struct FiscalFamily {
    std::string_view deskTitle;      // "Caja no existe!"
    std::string_view printerTitle;   // "Impresora asignada a caja no existe!"
    std::string_view documentTitle;  // "Documento no existe!"
    std::string_view program;        // the characters before a send's command
    FiscalFillRules fill{};
    std::string_view creditNoteTemplate{};  // a credit note's template code; empty: the desk's
    int creditNoteHeading = 0;              // a credit note's heading lines; 0: the desk's
    bool fixedPriceStart = false;           // always the low ten price digits, whatever the printer says
    bool blankAfterRelay = false;           // a relayed send's command starts with a blank
};

// What the job reads from the form's shared items.
struct FiscalRequest {
    std::string_view reference;  // REFERENCIA-07
    std::string_view kind;       // TIPO-FISCAL: "1" invoice, "2" credit note
    std::string_view reg07Par, reg08Par, regEmpPar, regUsrPar, regIvaPar, configuracionLocal;
};

inline constexpr std::string_view kPrinterBusy = "Impresora fiscal ocupada por otra estación, intente de nuevo!";

// The whole job; `printers` is the form's shared IMPRESORAS file.
void runFiscalJob(platform::forms::Form& form, const FiscalFamily& family, const FiscalRequest& request,
                  platform::data::IndexedFile& printers);

}  // namespace forms::common
