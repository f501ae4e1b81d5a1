// frmImprimirDocumento: the document print job, step by step. The refusals
// added to the job's own (a template missing, a file that cannot be read or
// written, a command that cannot run) say so and leave no file behind.
#include "forms/printing/frmImprimirDocumento.h"

#include <vector>

#include "forms/common/message_title.h"
#include "forms/common/print_command.h"
#include "forms/common/print_copy.h"
#include "forms/common/print_notice.h"
#include "forms/common/print_output.h"
#include "forms/common/print_reads.h"
#include "forms/common/print_templates.h"
#include "forms/common/shared_files.h"
#include "forms/printing/document_values.h"
#include "platform/data/data_context.h"
#include "platform/forms/program_list.h"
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
constexpr common::PageCapacity kCapacity{20, 20, 2, 99, 200};

}  // namespace

void FrmImprimirDocumento::bindSharedItems(platform::forms::Context& context) { items_.bind(context); }

void FrmImprimirDocumento::bindSharedFiles(platform::forms::Context& context) {
    impresoras_ = &common::bindSharedFile(context, Impresoras::file);
}

void FrmImprimirDocumento::notice(std::string_view utf8Text, std::string_view title) {
    common::printNotice(form(), utf8Text, title);
}

void FrmImprimirDocumento::frmImprimirDocumento_Opened() {
    ctl(lbldocumento).setCaption(items_.referencia07.text());
    IMPRIMIRDOCUMENTO(items_.referencia07.view(), items_.tipoFactura.view()[0]);
    closeForm();
}

void FrmImprimirDocumento::IMPRIMIRDOCUMENTO(std::string_view reference, char kind) {
    const auto& data = context().service<platform::data::DataContext>();
    const auto& paths = context().service<platform::data::StationPaths>();
    const std::string_view title = common::kMessageTitle;
    const common::PrintTitles titles{title, "QV (frmImprimirDocumento)", "FrmImprimirDocumento - ImprimirDocumento"};
    const common::PrintNotice notices = [this](std::string_view text, std::string_view t) { notice(text, t); };

    // The desk whose configuration applies.
    const std::string deskCode = common::printingDesk(kind, reference, items_.reg07Par.view(), true);
    const auto desk = common::checkedDesk(data, deskCode, notices, titles);
    if (!desk) return;
    if (desk->digit(Cajas::documentsPrinted) == 0) return;
    if (ConstRecordRef<records::Mesas>(items_.reg08Par.view()).digit(records::Mesas::noPrintSwitch) == 1)
        return notice("Mesa tiene en configuración no imprime documento!", title);

    const auto templates = common::loadTemplates(paths, deskCode);
    if (!templates) return notice(common::templateMessage(templates), title);

    const ReadResult printer = common::LEERIMPRESORA(
        *impresoras_, common::plainLastDigit(desk->code(Cajas::documentPrinter)), StatusRule::character('1'));
    if (printer == ReadResult::Failed) return notice(common::readFailureMessage(Impresoras::file), title);
    if (printer == ReadResult::Missing) notice("Impresora asignada a caja no existe!", "QV - frmImprimirDocumento");

    const auto document = common::checkedDocument(data, reference, notices, titles);
    if (!document) return;
    const std::string fileName = *common::documentFileName(reference, ".TXT");

    values_.clear();
    const DocumentFacts facts{
        reference, *document, *desk, items_.reg07Par.view(), items_.regEmpPar.view(), items_.regUsrPar.view()};
    const auto filled = LLENARVALORES(data, facts, kind == 'N', values_);
    if (!filled) return notice(common::readFailureMessage(records::FacturasR::file), title);

    const common::PageSizes sizes{static_cast<int>(platform::values::wholePart(desk->number(Cajas::headerLines))),
                                  filled->items,
                                  static_cast<int>(platform::values::wholePart(desk->number(Cajas::linesPerItem))),
                                  static_cast<int>(platform::values::wholePart(desk->number(Cajas::footerLines)))};
    if (!common::sizesFit(sizes, kCapacity)) return notice("Tamaños del documento inválidos!", title);
    if (filled->copies == 0) return notice("Nro. de copias es Cero (0)!", title);

    const ConstRecordRef<Impresoras> printerRecord(impresoras_->record());
    const common::PrinterHeadings headings = common::printerHeadings(printerRecord.bytes());
    const common::RenderContext render{values_, common::documentCodes(), headings};
    const common::Page page = common::assemblePage(templates.templates, sizes);
    const common::CopyOptions options{common::LineForm::Trimmed, kind == 'A', true};
    std::vector<std::string> lines;
    for (int copy = 1; copy <= filled->copies; ++copy) common::writeCopy(page, render, options, lines);
    if (!common::writeWholeFile(paths, fileName, lines)) return notice(common::writeFailureMessage(fileName), title);

    const auto command = common::composePrinterCommand(printerRecord.text(Impresoras::commandBefore), fileName,
                                                       printerRecord.text(Impresoras::commandAfter), kCommandLine);
    platform::values::storeLength(items_.tamanoComando1.bytes(), command.beforeLength);
    platform::values::storeLength(items_.tamanoComando.bytes(), command.afterLength);
    if (!common::startPrinterCommand(common::formStartCommand(form()), command))
        notice(common::kInvalidCommands, title);
}

const platform::forms::EventTable<FrmImprimirDocumento> FrmImprimirDocumento::events = {
    {on::frmImprimirDocumento_Opened, &FrmImprimirDocumento::frmImprimirDocumento_Opened},
};

}  // namespace forms::printing

OSTREL_FORM_PROGRAM(forms::printing::FrmImprimirDocumento);
