// frmImprimirDocumentoH: the history document job, step by step, on the
// print core with the history's sizes (20/50/20 lines, 600 values). The
// refusals added to the job's own (a template missing, a file that cannot be
// read or written, a command that cannot run, a table not on file) say so.
#include "forms/printing/frmImprimirDocumentoH.h"

#include <vector>

#include "forms/common/message_title.h"
#include "forms/common/print_command.h"
#include "forms/common/print_copy.h"
#include "forms/common/print_notice.h"
#include "forms/common/print_output.h"
#include "forms/common/print_reads.h"
#include "forms/common/print_templates.h"
#include "forms/common/shared_files.h"
#include "forms/printing/history_values.h"
#include "platform/data/data_context.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/paths/paths.h"
#include "platform/values/text_length.h"
#include "records/historico_r.h"
#include "records/historico_t.h"
#include "records/impresoras.h"
#include "records/items/order_entry.h"
#include "records/mesas.h"

namespace forms::printing {

using common::ReadResult;
using common::StatusRule;
using records::Cajas;
using records::ConstRecordRef;
using records::Impresoras;

namespace {

constexpr int kCommandLine = 240;
constexpr common::PageCapacity kCapacity{20, 20, 2, 50, 50};

int count(const records::Record<Cajas>& desk, const records::UnsignedField<Cajas>& field) {
    return static_cast<int>(platform::values::wholePart(desk.number(field)));
}

}  // namespace

void FrmImprimirDocumentoH::bindSharedItems(platform::forms::Context& context) {
    items_.bind(context);
    ivaDecreto2602_ = context.service<platform::items::Registry>().bind(records::items::kIvaDecreto2602);
}

void FrmImprimirDocumentoH::bindSharedFiles(platform::forms::Context& context) {
    impresoras_ = &common::bindSharedFile(context, Impresoras::file);
}

void FrmImprimirDocumentoH::notice(std::string_view utf8Text, std::string_view title) {
    common::printNotice(form(), utf8Text, title);
}

void FrmImprimirDocumentoH::frmImprimirDocumentoH_Opened() {
    ctl(lbldocumento).setCaption(items_.referencia07.text());
    IMPRIMIRDOCUMENTO(items_.referencia07.view(), items_.tipoFactura.view()[0]);
    closeForm();
}

void FrmImprimirDocumentoH::IMPRIMIRDOCUMENTO(std::string_view reference, char kind) {
    const auto& data = context().service<platform::data::DataContext>();
    const auto& paths = context().service<platform::data::StationPaths>();
    const std::string_view title = common::kMessageTitle;
    const common::PrintTitles titles{title, "QV (frmImprimirDocumento)", "FrmImprimirDocumento - ImprimirDocumento"};
    const common::PrintNotice notices = [this](std::string_view text, std::string_view t) { notice(text, t); };

    const std::string deskCode = common::printingDesk(kind, reference, items_.reg07Par.view(), false);
    const auto desk = common::checkedDesk(data, deskCode, notices, titles);
    if (!desk) return;
    if (desk->digit(Cajas::documentsPrinted) == 0) return;
    if (ConstRecordRef<records::Mesas>(items_.reg08Par.view()).digit(records::Mesas::noPrintSwitch) == 1)
        return notice("Mesa tiene en configuración no imprime documento!", title);

    const auto templates = common::loadTemplates(paths, deskCode);
    if (!templates) return notice(common::templateMessage(templates), title);

    // A printer not on file leaves a blank record: no headings, no command.
    const ReadResult printer = common::LEERIMPRESORA(
        *impresoras_, common::plainLastDigit(desk->code(Cajas::documentPrinter)), StatusRule::character('1'));
    if (printer == ReadResult::Failed) return notice(common::readFailureMessage(Impresoras::file), title);
    if (printer == ReadResult::Missing) notice("Impresora asignada a caja no existe!", "QV - frmImprimirDocumento");

    const auto document = common::checkedDocument(data, reference, notices, titles, records::HistoricoT::file);
    if (!document) return;
    const std::string fileName = *common::documentFileName(reference, ".TXT");

    values_.clear();
    const auto filled = fillHistoryValues(data,
                                          {reference, *document, *desk, items_.reg07Par.view(),
                                           items_.regEmpPar.view(), items_.regUsrPar.view(), ivaDecreto2602_.view()},
                                          values_);
    if (!filled) return notice(common::readFailureMessage(records::HistoricoR::file), title);

    const common::PageSizes sizes{count(*desk, Cajas::headerLines), filled->items, count(*desk, Cajas::linesPerItem),
                                  count(*desk, Cajas::footerLines)};
    if (!common::sizesFit(sizes, kCapacity)) return notice("Tamaños del documento inválidos!", title);
    if (filled->copies == 0) return notice("Nro. de copias es Cero (0)!", title);

    const common::PrinterHeadings headings = common::printerHeadings(impresoras_->record());
    const common::RenderContext render{values_, common::documentCodes(), headings};
    const common::Page page = common::assemblePage(templates.templates, sizes);
    const common::CopyOptions options{common::LineForm::Trimmed, kind == 'A', false};
    std::vector<std::string> lines;
    for (int copy = 1; copy <= filled->copies; ++copy) common::writeCopy(page, render, options, lines);
    if (!common::writeWholeFile(paths, fileName, lines)) return notice(common::writeFailureMessage(fileName), title);

    const ConstRecordRef<Impresoras> printerRecord(impresoras_->record());
    const auto command = common::composePrinterCommand(printerRecord.text(Impresoras::commandBefore), fileName,
                                                       printerRecord.text(Impresoras::commandAfter), kCommandLine);
    platform::values::storeLength(items_.tamanoComando1.bytes(), command.beforeLength);
    platform::values::storeLength(items_.tamanoComando.bytes(), command.afterLength);
    if (!common::startPrinterCommand(common::formStartCommand(form()), command))
        notice(common::kInvalidCommands, title);
}

const platform::forms::EventTable<FrmImprimirDocumentoH> FrmImprimirDocumentoH::events = {
    {on::frmImprimirDocumentoH_Opened, &FrmImprimirDocumentoH::frmImprimirDocumentoH_Opened},
};

}  // namespace forms::printing

OSTREL_FORM_PROGRAM(forms::printing::FrmImprimirDocumentoH);
