// BORRARPRONTO's road, step by step; see document_print.h. The refusals added
// to the procedure's own (a template missing, a file that cannot be read or
// written, a command that cannot run) leave no file behind or start nothing.
#include "forms/order/document_print.h"

#include <string>
#include <vector>

#include "forms/common/kitchen/lines_in_print.h"
#include "forms/common/printing/print_command.h"
#include "forms/common/printing/print_copy.h"
#include "forms/common/printing/print_output.h"
#include "forms/common/printing/print_reads.h"
#include "forms/common/printing/print_templates.h"
#include "platform/values/text_length.h"
#include "records/document_ref.h"
#include "records/impresoras.h"
#include "records/mesas.h"

namespace forms::order {

using common::ReadResult;
using common::StatusRule;
using records::Cajas;
using records::ConstRecordRef;
using records::Impresoras;

namespace {

constexpr std::string_view kJobTitle = "QV - frmPedidos";
// Heads the notices about page sizes, copies and a command that does not start; the other refusals
// written out below use kJobTitle.
constexpr std::string_view kSizeTitle = "QV";
constexpr int kCommandLine = 240;
constexpr int kValues = 600;
constexpr common::TemplateLimits kLimits{21, 2, 20};
constexpr common::PageCapacity kCapacity{15, 20, 2, 99, 50};

}  // namespace

// Runs from checks to file to command: a return before writeWholeFile writes no ticket file, and
// nothing is started until the whole file is written.
void printStoredDocument(const DocumentPrintServices& s, std::string_view documentId, char kind) {
    const common::PrintNotice& notice = s.notice;
    const std::string prefix = common::plainLastDigit(records::DocumentRef::fromStored(documentId).desk());
    const common::PrintTitles titles{kJobTitle, kJobTitle, "FrmPedidos - BorrarPronto"};
    // For kind '9' the print switch, printer, page sizes and copies thus all come from desk 09,
    // while prefix still picks the templates.
    const auto desk = common::checkedDesk(s.data, kind == '9' ? std::string("09") : prefix, notice, titles);
    if (!desk) return;
    if (desk->digit(Cajas::documentsPrinted) == 0) return notice("Caja tiene en configuración no imprime!", kJobTitle);
    // The switch is read from the table record the caller passes in, not from a table looked up
    // through the document.
    if (ConstRecordRef<records::Mesas>(s.reg08Par).digit(records::Mesas::noPrintSwitch) == 1)
        return notice("Mesa tiene en configuración no imprime documento!", kJobTitle);

    const auto templates = common::loadTemplates(s.paths, prefix, kLimits);
    if (!templates) return notice(common::templateMessage(templates), kJobTitle);

    const ReadResult printer = common::LEERIMPRESORA(
        s.printers, common::plainLastDigit(desk->code(Cajas::documentPrinter)), StatusRule::character('1'));
    // The two failures part here: an unreadable printer file goes to stopUnread, while a missing
    // printer is only told and the job goes on to write the file.
    if (printer == ReadResult::NoFile) common::stopUnread(Impresoras::file);
    if (printer == ReadResult::Missing) notice("Impresora asignada a caja no existe!", kJobTitle);

    const auto document = common::checkedDocument(s.data, documentId, notice, titles);
    if (!document) return;
    const std::string fileName = *common::documentFileName(documentId, ".TXT");

    common::ValueTable values(kValues, 50);
    // Filled before the page is measured, because the item count it returns is one of the page
    // sizes.
    const auto items = fillOrderScreenValues(s.data, {documentId, *document, *desk, s.regEmpPar, s.regUsrPar}, values);
    if (!items) common::stopUnread(records::FacturasR::file);

    // Keeps the whole part of a desk number, so that sizes and copies are plain counts.
    const auto count = [&](const records::UnsignedField<Cajas>& f) {
        return static_cast<int>(platform::values::wholePart(desk->number(f)));
    };
    const common::PageSizes sizes{count(Cajas::headerLines), *items, count(Cajas::linesPerItem),
                                  count(Cajas::footerLines)};
    // Must come before assemblePage: the item count depends on the document, so a long one can
    // exceed kCapacity even on a well-configured desk.
    if (!common::sizesFit(sizes, kCapacity)) return notice("Tamaños del documento inválidos!", kSizeTitle);
    const int copies = count(Cajas::copies);
    // With zero copies the loop below would not run, and a file without lines would be written and
    // sent.
    if (copies == 0) return notice("Nro. de copias es Cero (0)!", kSizeTitle);

    const ConstRecordRef<Impresoras> printerRecord(s.printers.record());
    const common::PrinterHeadings headings = common::printerHeadings(printerRecord.bytes());
    const common::RenderContext render{values, common::orderScreenCodes(), headings};
    const common::Page page = common::assemblePage(templates.templates, sizes);
    std::vector<std::string> lines;
    // The copies share one list of lines, so a desk set to 2 gets both in a single file, printed
    // by a single command.
    for (int copy = 1; copy <= copies; ++copy)
        common::writeCopy(page, render, {common::LineForm::Fixed250, false, false}, lines);
    if (!common::writeWholeFile(s.paths, fileName, lines))
        return notice(common::writeFailureMessage(fileName), kJobTitle);

    const auto command = common::composePrinterCommand(printerRecord.text(Impresoras::commandBefore), fileName, "",
                                                       kCommandLine);
    // Stored before the missing-printer return, so the item is updated in that case too.
    platform::values::storeLength(s.tamanoComando.bytes(), command.beforeLength);
    if (printer == ReadResult::Missing) return;  // already said; the file stays written
    if (!common::startPrinterCommand(s.start, command)) notice(common::kInvalidCommands, kSizeTitle);
}

}  // namespace forms::order
