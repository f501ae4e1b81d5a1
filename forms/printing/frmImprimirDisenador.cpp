// frmImprimirDisenador: the designed-layout job. The printer is the one the
// caller read into the shared IMPRESORAS area; a blank area, or one whose
// status is "1", has no command and ends at "Comandos de impresora inválidos!".
#include "forms/printing/frmImprimirDisenador.h"

#include "forms/common/missing_file.h"
#include "forms/common/message_title.h"
#include "forms/common/printing/print_command.h"
#include "forms/common/printing/print_notice.h"
#include "forms/common/printing/print_output.h"
#include "forms/common/printing/print_reads.h"
#include "forms/common/record_access.h"
#include "forms/common/shared_files.h"
#include "forms/printing/designer_script.h"
#include "platform/data/data_context.h"
#include "platform/forms/program_list.h"
#include "platform/paths/paths.h"
#include "platform/values/text_length.h"
#include "records/historico_r.h"
#include "records/historico_t.h"
#include "records/impresoras.h"
#include "records/mesas.h"

namespace forms::printing {

using common::ReadResult;
using common::StatusRule;
using records::Cajas;
using records::ConstRecordRef;
using records::Impresoras;

namespace {
// Limit handed to composePrinterCommand; the template job works with its own limit of 240.
constexpr int kDesignerCommandLine = 120;
}

void FrmImprimirDisenador::bindSharedItems(platform::forms::Context& context) { items_.bind(context); }

// Keeps a pointer to the shared printer file, whose record area IMPRIMIRDISENADOR reads without a
// check for null. This binding must therefore come before the form opens.
void FrmImprimirDisenador::bindSharedFiles(platform::forms::Context& context) {
    impresoras_ = &common::bindSharedFile(context, Impresoras::file);
}

void FrmImprimirDisenador::notice(const platform::operation::Words& words, std::string_view title) {
    common::printNotice(form(), words, title);
}

// The whole job runs inside the opening event. Refusals return here after their notice, so the
// form closes itself after a refused job as well as after a printed one.
void FrmImprimirDisenador::frmImprimirDisenador_Opened() {
    ctl(lbldocumento).setCaption(items_.referencia07.text());
    IMPRIMIRDISENADOR(items_.referencia07.view(), items_.tipoFactura.view()[0]);
    closeForm();
}

// Writes a script for the designed layout in place of a finished page: no templates, no value
// table and no copy loop. The order is desk and table checks, finding the document, script, file,
// then printer command.
void FrmImprimirDisenador::IMPRIMIRDISENADOR(std::string_view reference, char kind) {
    const auto& data = context().service<platform::data::DataContext>();
    const std::string_view title = common::kMessageTitle;
    const common::PrintTitles titles{title, "QV (frmImprimirDisenador)", "FrmImprimirDisenador - ImprimirDisenador"};
    const common::PrintNotice notices = [this](const platform::operation::Words& words, std::string_view t) { notice(words, t); };

    // The last argument is false, so kind "N" gets no compact desk here, whereas the template job
    // leaves that choice to its caller.
    const std::string deskCode = common::printingDesk(kind, reference, items_.reg07Par.view(), false);
    const auto desk = common::checkedDesk(data, deskCode, notices, titles);
    if (!desk) return;
    // Ends without a message; the form then simply closes.
    if (desk->digit(Cajas::documentsPrinted) == 0) return;
    if (ConstRecordRef<records::Mesas>(items_.reg08Par.view()).digit(records::Mesas::noPrintSwitch) == 1)
        return notice("Mesa tiene en configuración no imprime documento!", title);

    // A document of a closed desk is read from the history, with its lines.
    const auto openDesk = common::findByKey<records::FacturasT>(data, reference);
    // The history is searched only when the open file lacks the document or is not present itself,
    // and it is chosen only when it holds the document. Any other read error, or a document found
    // in neither, leaves FACTURAS-T as the file, so checkedDocument runs against that one.
    const bool closedDesk = !openDesk &&
                            (openDesk.notFound() || openDesk.outcome.status == platform::data::Status::NotPresent) &&
                            common::findByKey<records::HistoricoT>(data, reference);
    // Whichever file is chosen, the record goes on as a FACTURAS-T record in DesignerFacts.
    // HISTORICO-T must therefore keep the same layout for the fields used.
    const auto document = common::checkedDocument(data, reference, notices, titles,
                                                  closedDesk ? records::HistoricoT::file : records::FacturasT::file);
    if (!document) return;
    const std::string fileName = *common::documentFileName(reference, ".COB");
    // The copies setting comes from the desk here, not from the document's table as in the
    // template job, and this method only tests it for zero.
    if (platform::values::isZero(desk->number(Cajas::copies))) return notice("Nro. de copias es Cero (0)!", title);

    // The facts hold a reference to the document and views of the shared items, so these must
    // outlive the call. The lines file has to match the header's choice, or a closed document
    // would be looked up among the open lines.
    const auto script = designerScript(
        data, {reference, *document, items_.reg07Par.view(), items_.regEmpPar.view(), items_.regUsrPar.view(),
               closedDesk ? records::HistoricoR::file : records::FacturasR::file});
    // Names the file that was really read, by the same choice as above. The script is dereferenced
    // next, so this call must not return.
    if (!script) common::stopAtMissingFile(closedDesk ? records::HistoricoR::file : records::FacturasR::file);
    const auto& paths = context().service<platform::data::StationPaths>();
    if (!common::writeWholeFile(paths, fileName, script->lines()))
        return notice(common::writeFailureMessage(fileName), title);

    const ConstRecordRef<Impresoras> printer(impresoras_->record());
    // Tested only after the script file is written, so a printer with status 1 still leaves the
    // file in place. Its two command parts are passed as empty texts.
    const bool usable = printer.bytesOf(Impresoras::status)[0] != '1';
    const auto command = common::composePrinterCommand(usable ? printer.text(Impresoras::commandBefore) : "", fileName,
                                                       usable ? printer.text(Impresoras::commandAfter) : "",
                                                       kDesignerCommandLine);
    // The lengths are stored before the start is tried, so they are set even when the command is
    // refused as invalid.
    platform::values::storeLength(items_.tamanoComando1.bytes(), command.beforeLength);
    platform::values::storeLength(items_.tamanoComando.bytes(), command.afterLength);
    if (!common::startPrinterCommand(common::formStartCommand(form()), command))
        notice(common::kInvalidCommands, "QV Club");
}

// Ties the opening event to its handler; without this entry the job would not be started by
// opening the form.
const platform::forms::EventTable<FrmImprimirDisenador> FrmImprimirDisenador::events = {
    {on::frmImprimirDisenador_Opened, &FrmImprimirDisenador::frmImprimirDisenador_Opened},
};

}  // namespace forms::printing

OSTREL_FORM_PROGRAM(forms::printing::FrmImprimirDisenador);
