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
// titles, its value code, its line width and files, its credit note's
// templates and heading, its relay and the program step after the files.
// The one-file families write every section into the command file and start
// their program without waiting; the monitor's family writes its desk's
// "BEMAFI32.CMD" once the monitor took the previous one.
#pragma once

#include <chrono>
#include <string_view>

#include "forms/common/fiscal/fiscal_values.h"
#include "platform/data/indexed_file.h"

namespace platform::forms {
class Form;
}

namespace forms::common {

// Which value code fills the job's table (fiscal_values.h,
// fiscal_family_values.h).
enum class FiscalValueSet { Bixolon, Epson, Bmc, Bematech };

// How the relay is chosen: by the company's per-station switch or the desk's
// (the Bixolon family), by the desk's switch alone (BMC), never.
enum class FiscalRelay { CompanyOrDesk, DeskOnly, None };

// What follows the files: the two sends waited on (and the read-back when
// the desk asks for it); "FISCAL.EXE" or "BMC.EXE" started; nothing, a
// monitor program taking the file.
enum class FiscalProgramStep { WaitSends, StartFiscalExe, StartBmcExe, MonitorFile };

struct FiscalFamily {
    std::string_view deskTitle;      // "Caja no existe!"
    std::string_view printerTitle;   // "Impresora asignada a caja no existe!"
    std::string_view documentTitle;  // the missing document's text
    std::string_view documentMissing = "Documento no existe!";
    std::string_view program{};  // the characters before a send's command
    FiscalValueSet values = FiscalValueSet::Bixolon;
    FiscalFillRules fill{};
    int valueWidth = kFiscalEntryWidth;
    bool controlCode2 = false;              // the control codes include 2
    int lineWidth = 56;                     // every command line this wide
    bool footerToPayments = true;           // digit-first footer lines to ".PAG", no other footer line
    bool blankCommentOneLine = true;        // a line without comment: one template line per item
    std::string_view creditNoteTemplate{};  // a credit note's template code; empty: the desk's
    int creditNoteHeading = 0;              // a credit note's heading lines; 0: the desk's
    bool creditNoteMark = false;            // a credit note: "D" over heading line 1, one line more
    bool fixedPriceStart = false;           // always the low ten price digits, whatever the printer says
    FiscalRelay relay = FiscalRelay::CompanyOrDesk;
    bool blankAfterRelay = false;  // a relayed send's command starts with a blank
    FiscalProgramStep step = FiscalProgramStep::WaitSends;
};

// What the job reads from the form's shared items.
struct FiscalRequest {
    std::string_view reference;  // REFERENCIA-07
    std::string_view kind;       // TIPO-FISCAL: "1" invoice, "2" credit note
    std::string_view reg07Par, reg08Par, regEmpPar, regUsrPar, regIvaPar, configuracionLocal;
};

inline constexpr std::string_view kPrinterBusy = "Impresora fiscal ocupada por otra estación, intente de nuevo!";

// How long a job waits for the monitor program to take the previous command
// file of its folder, replaceable in tests (provide one in the context).
struct FiscalHandoffWait {
    std::chrono::milliseconds limit{10'000};
};

// The whole job; `printers` is the form's shared IMPRESORAS file.
void runFiscalJob(platform::forms::Form& form, const FiscalFamily& family, const FiscalRequest& request,
                  platform::data::IndexedFile& printers);

}  // namespace forms::common
