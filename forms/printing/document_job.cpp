/*
 * Prints one stored document through the desk's templates, as a straight run of steps in which a
 * refusal returns at once. The desk, table, templates, printer and document are checked first;
 * then the caller's fill callback loads the value table and gives the item and copy counts. Those
 * counts size the page and drive the copy loop, so nothing about the page can be settled before
 * the fill. The text file is written before the printer command is started, since the command
 * names that file.
 */
#include "forms/printing/document_job.h"

#include <string>
#include <vector>

#include "forms/common/missing_file.h"
#include "forms/common/message_title.h"
#include "forms/common/printing/print_command.h"
#include "forms/common/printing/print_copy.h"
#include "forms/common/printing/print_notice.h"
#include "forms/common/printing/print_output.h"
#include "forms/common/printing/print_reads.h"
#include "platform/data/data_context.h"
#include "platform/paths/paths.h"
#include "platform/values/text_length.h"
#include "records/impresoras.h"
#include "records/mesas.h"

namespace forms::printing {

using common::ReadResult;
using common::StatusRule;
using records::Cajas;
using records::ConstRecordRef;
using records::Impresoras;

namespace {

constexpr int kCommandLine = 240;

}  // namespace

void printStoredDocument(platform::forms::Form& form, platform::forms::Context& context, PrintItems& items,
                         platform::data::IndexedFile& printers, common::ValueTable& values, std::string_view reference,
                         char kind, const DocumentJob& job, const FillDocumentValues& fill) {
    const auto& data = context.service<platform::data::DataContext>();
    const auto& paths = context.service<platform::data::StationPaths>();
    const std::string_view title = common::kMessageTitle;
    const common::PrintTitles titles{title, "QV (frmImprimirDocumento)", "FrmImprimirDocumento - ImprimirDocumento"};
    const common::PrintNotice notice = [&form](const platform::operation::Words& words, std::string_view t) {
        common::printNotice(form, words, t);
    };

    // The desk whose configuration applies.
    const std::string deskCode = common::printingDesk(kind, reference, items.reg07Par.view(), job.compactKind);
    const auto desk = common::checkedDesk(data, deskCode, notice, titles);
    if (!desk) return;
    // A desk that prints no documents ends the job without a message, unlike the table's switch
    // just below, which tells the user.
    if (desk->digit(Cajas::documentsPrinted) == 0) return;
    if (ConstRecordRef<records::Mesas>(items.reg08Par.view()).digit(records::Mesas::noPrintSwitch) == 1)
        return notice("Mesa tiene en configuración no imprime documento!", title);

    // The templates belong to the desk chosen by printingDesk, which need not be the station's own
    // desk in reg07Par.
    const auto templates = common::loadTemplates(paths, deskCode);
    if (!templates) return notice(common::templateMessage(templates), title);

    // A printer not on file leaves a blank record: no headings, no command.
    const ReadResult printer = common::LEERIMPRESORA(
        printers, common::plainLastDigit(desk->code(Cajas::documentPrinter)), StatusRule::character('1'));
    // The two failures differ: an absent printer file stops the job here, while a printer without
    // a record only gives a notice. In that second case the job goes on, writes the document file
    // and ends before the command.
    if (printer == ReadResult::NoFile) common::stopAtMissingFile(Impresoras::file);
    if (printer == ReadResult::Missing) notice("Impresora asignada a caja no existe!", "QV - frmImprimirDocumento");

    const auto document = common::checkedDocument(data, reference, notice, titles, job.headerFile);
    if (!document) return;
    const std::string fileName = *common::documentFileName(reference, ".TXT");

    // The fillers write only the blocks of the lines they print. Without the clearing, blocks left
    // from a longer document would stay in the table behind a shorter one.
    values.clear();
    // The callback decides between full and compact lines. Its result is dereferenced from here
    // on, so the code relies on stopAtMissingFile not returning.
    const auto filled = fill(*document, *desk);
    if (!filled) common::stopAtMissingFile(job.linesFile);  // the lines could not be walked

    // Header, footer and lines per item come from the desk's configuration; the item count comes
    // from the fill, so it already leaves out lines that were skipped.
    const common::PageSizes sizes{common::deskCount(*desk, Cajas::headerLines), filled->items,
                                  common::deskCount(*desk, Cajas::linesPerItem),
                                  common::deskCount(*desk, Cajas::footerLines)};
    // Has to come before assemblePage, so that a page larger than the form's areas is refused and
    // not built.
    if (!common::sizesFit(sizes, job.capacity)) return notice("Tamaños del documento inválidos!", title);
    // With zero copies the loop below would not run, and a file without any document text would be
    // written and sent to the printer.
    if (filled->copies == 0) return notice("Nro. de copias es Cero (0)!", title);

    const common::PrinterHeadings headings = common::printerHeadings(printers.record());
    const common::RenderContext render{values, common::documentCodes(), headings};
    const common::Page page = common::assemblePage(templates.templates, sizes);
    const common::CopyOptions options{common::LineForm::Trimmed, kind == 'A', job.dropNoPrintFooter};
    // One buffer takes all the copies. With 3 copies writeCopy runs three times, but the file is
    // written once and the command started once.
    std::vector<std::string> lines;
    for (int copy = 1; copy <= filled->copies; ++copy) common::writeCopy(page, render, options, lines);
    if (!common::writeWholeFile(paths, fileName, lines)) return notice(common::writeFailureMessage(fileName), title);

    const ConstRecordRef<Impresoras> printerRecord(printers.record());
    const auto command = common::composePrinterCommand(printerRecord.text(Impresoras::commandBefore), fileName,
                                                       printerRecord.text(Impresoras::commandAfter), kCommandLine);
    // The names do not show the pairing: tamanoComando1 takes the length of the part before the
    // file name, tamanoComando that of the part after it. Both are stored even when the printer
    // has no record.
    platform::values::storeLength(items.tamanoComando1.bytes(), command.beforeLength);
    platform::values::storeLength(items.tamanoComando.bytes(), command.afterLength);
    if (printer == ReadResult::Missing) return;  // already said; the file stays written
    if (!common::startPrinterCommand(common::formStartCommand(form), command)) notice(common::kInvalidCommands, title);
}

}  // namespace forms::printing
