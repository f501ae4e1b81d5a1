// The job of a fiscal driver form; see fiscal_job.h.
#include "forms/common/fiscal/fiscal_job.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "forms/common/missing_file.h"
#include "forms/common/fiscal/fiscal_commands.h"
#include "forms/common/fiscal/fiscal_family_values.h"
#include "forms/common/fiscal/fiscal_readback.h"
#include "forms/common/fiscal/fiscal_relay.h"
#include "forms/common/fiscal/fiscal_status.h"
#include "forms/common/fiscal/fiscal_values.h"
#include "forms/common/printing/print_copy.h"
#include "forms/common/printing/print_notice.h"
#include "forms/common/printing/print_output.h"
#include "forms/common/printing/print_reads.h"
#include "forms/common/printing/print_templates.h"
#include "forms/common/record_access.h"
#include "platform/data/data_context.h"
#include "platform/forms/form.h"
#include "platform/forms/runtime.h"
#include "platform/items/registry.h"
#include "platform/log/log.h"
#include "platform/paths/paths.h"
#include "platform/run/command_runner.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "records/document_ref.h"
#include "records/empresas.h"
#include "records/historico_t.h"
#include "records/impresoras.h"
#include "records/items/startup.h"
#include "records/mesas.h"

namespace forms::common {

using platform::operation::Words;
using records::Cajas;
using records::ConstRecordRef;
using records::Impresoras;

namespace {

constexpr std::string_view kTitle = "QV";
constexpr TemplateLimits kFiscalTemplates{15, 2, 20};
constexpr PageCapacity kFiscalCapacity{15, 20, 2, 50, 50};
constexpr auto kHoldRetry = std::chrono::milliseconds(100);

PrinterHeadings headingsOf(std::string_view printerRecord) {
    const ConstRecordRef<Impresoras> printer(printerRecord);
    PrinterHeadings headings;
    for (int n = 1; n <= Impresoras::headings; ++n)
        headings[static_cast<std::size_t>(n - 1)] = std::string(printer.text(Impresoras::heading(n)));
    return headings;
}

// The printer's record held against the other stations' relayed jobs,
// asked again every tenth of a second until `limit` has passed.
class PrinterHold {
public:
    PrinterHold(const platform::data::DataContext& data, std::string_view printerCode,
                std::chrono::milliseconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        bool waiting = false;
        for (;;) {
            hold_.emplace(data, printerCode, platform::data::LockMode::TryWith);
            if (!hold_->heldElsewhere()) return;
            hold_.reset();
            if (!waiting)
                platform::log::info("Impresora fiscal " + std::string(printerCode) +
                                    " en uso por otra estación: se espera");
            waiting = true;
            const auto now = std::chrono::steady_clock::now();
            if (now >= until) return;
            std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kHoldRetry, until - now));
        }
    }
    // Held, or not to be held (no record); false: another station kept it.
    bool ok() const { return hold_.has_value(); }

private:
    std::optional<HeldRecord<Impresoras>> hold_;
};

class Job {
public:
    Job(platform::forms::Form& form, const FiscalFamily& family, const FiscalRequest& request,
        platform::data::IndexedFile& printers)
        : form_(form),
          family_(family),
          request_(request),
          printers_(printers),
          data_(form.runtime().context().service<platform::data::DataContext>()),
          paths_(form.runtime().context().service<platform::data::StationPaths>()),
          values_(kFiscalEntries, family.valueWidth) {}

    void run();

private:
    void notice(const Words& words, std::string_view title) {
        platform::log::info("Impresión fiscal " + std::string(request_.reference) + ": " + words.text);
        printNotice(form_, words, title);
    }
    int wait(std::string_view line) {
        const int exit = form_.runCommandAndWait(line);
        platform::log::info("Comando fiscal \"" + platform::text::cp1252ToUtf8(line) + "\" terminó con " +
                            std::to_string(exit));
        return exit;
    }
    void send(std::string_view fileName, const std::optional<std::string>& relay) {
        const std::string command = "SendFileCmd(" + std::string(fileName) + ") > x.lst";
        wait(fiscalLine(std::string(family_.program) + command, (family_.blankAfterRelay ? " " : "") + command, relay));
    }
    // Starts `line` without waiting; false (said and logged) when it could not be started.
    bool start(std::string_view line, std::string_view program) {
        if (form_.runtime().runCommand(line, false) == platform::run::kNotStarted) {
            notice(notStartedMessage(program), kTitle);
            return false;
        }
        return true;
    }
    std::optional<FiscalFill> fill(const FiscalDocument& facts) {
        switch (family_.values) {
            case FiscalValueSet::Epson: return fillEpsonValues(data_, facts, values_);
            case FiscalValueSet::Bmc: return fillBmcValues(data_, facts, values_);
            case FiscalValueSet::Bematech: return fillBematechValues(data_, facts, values_);
            case FiscalValueSet::Bixolon: break;
        }
        return fillFiscalValues(data_, facts, values_);
    }
    bool relayed(const records::Record<Cajas>& desk) const {
        switch (family_.relay) {
            case FiscalRelay::CompanyOrDesk: return relayChosen(request_.regEmpPar, request_.configuracionLocal, desk);
            case FiscalRelay::DeskOnly: return desk.digit(Cajas::sharedFiscalPrinter) == 1;
            case FiscalRelay::None: break;
        }
        return false;
    }
    // The company's name split, set to 40 in the station's shared record.
    void resetNameSplit() {
        auto company = form_.runtime().context().service<platform::items::Registry>().bind(records::items::kRegEmpPar);
        std::string bytes(company.view());
        const auto& field = records::Empresas::fiscalLineWidth;
        if (bytes.size() < static_cast<std::size_t>(field.offset + field.length)) return;
        bytes.replace(static_cast<std::size_t>(field.offset), 2, "40");
        company.set(bytes);
    }
    void sendBixolon(const std::string& documentFile, const std::string& paymentFile,
                     const std::optional<std::string>& relay, ReadResult printer, const std::string& printerCode,
                     const ConstRecordRef<Impresoras>& printerView, bool creditNote, bool fromHistory);

    // The steps of run(), each nothing (or false) once the job has stopped and said why.
    struct Checked {
        std::string deskCode;
        records::Record<Cajas> desk;
        bool creditNote = false;
    };
    struct Printer {
        std::string code;
        ReadResult read;
        std::string record;  // blanks when the printer is missing
    };
    struct Document {
        records::Record<records::FacturasT> record;
        bool fromHistory = false;
    };
    struct Layout {
        PageSizes sizes;
        bool marked = false;  // a credit note's "D" heading line
        int copies = 0;
    };
    struct CommandFields {
        bool relay = false;
        std::optional<std::string> station;
        std::string bmc;
    };
    // Says `text` and stops: nothing of any step's result.
    std::nullopt_t stop(const Words& words, std::string_view title) {
        notice(words, title);
        return std::nullopt;
    }
    std::optional<Checked> checkRequest();
    std::optional<Printer> readPrinter(const records::Record<Cajas>& desk);
    std::optional<Document> readDocument();
    std::optional<Layout> pageLayout(const Checked& checked, const FiscalFill& filled, const TemplateLoad& templates);
    std::optional<CommandFields> commandFields(const records::Record<Cajas>& desk,
                                               const ConstRecordRef<Impresoras>& printer);
    bool monitorReady(const std::string& documentFile);
    void handOver(const CommandFields& fields, const Printer& printer, const std::string& documentFile,
                  const std::string& paymentFile, const std::vector<std::string>& paymentLines, bool creditNote,
                  bool fromHistory);

    platform::forms::Form& form_;
    const FiscalFamily& family_;
    const FiscalRequest& request_;
    platform::data::IndexedFile& printers_;
    const platform::data::DataContext& data_;
    const platform::data::StationPaths& paths_;
    ValueTable values_;
};

// The request, its desk and its table checked; nothing when the job stops
// (the reason said).
std::optional<Job::Checked> Job::checkRequest() {
    const auto reference = records::DocumentRef::parse(request_.reference);
    if (!reference) return stop(family_.documentMissing, family_.documentTitle);
    if (request_.kind != "1" && request_.kind != "2") return stop("Tipo de documento fiscal inválido!", kTitle);

    const PrintTitles titles{kTitle, family_.deskTitle, family_.documentTitle};
    const PrintNotice notices = [this](const Words& words, std::string_view title) { notice(words, title); };
    std::string deskCode(reference->desk());
    const auto desk = checkedDesk(data_, deskCode, notices, titles);
    if (!desk) return std::nullopt;
    if (desk->digit(Cajas::documentsPrinted) == 0)
        return stop("Caja tiene en configuración no imprime documento!", kTitle);
    if (ConstRecordRef<records::Mesas>(request_.reg08Par).digit(records::Mesas::noPrintSwitch) == 1)
        return stop("Mesa tiene en configuración no imprime documento!", kTitle);
    return Checked{std::move(deskCode), *desk, request_.kind == "2"};
}

// The desk's printer; a missing one is said and read as a blank record: no
// headings, no folder, no wait.
std::optional<Job::Printer> Job::readPrinter(const records::Record<Cajas>& desk) {
    Printer printer{plainLastDigit(desk.code(Cajas::documentPrinter)), ReadResult::Missing, {}};
    printer.read = LEERIMPRESORA(printers_, printer.code, StatusRule::character('1'));
    if (printer.read == ReadResult::NoFile) stopAtMissingFile(Impresoras::file);
    if (printer.read == ReadResult::Missing) notice("Impresora asignada a caja no existe!", family_.printerTitle);
    printer.record = printer.read == ReadResult::Found ? std::string(printers_.record())
                                                       : std::string(Impresoras::length, ' ');
    return printer;
}

// The document, from the history when its desk is closed.
std::optional<Job::Document> Job::readDocument() {
    const std::string_view reference = request_.reference;
    const auto read = LEERDOCUMENTO(data_, reference, StatusRule::character('*'));
    if (read.result == ReadResult::NoFile) stopAtMissingFile(records::FacturasT::file);
    if (read.found()) return Document{read.record, false};
    const auto old = findByKey<records::HistoricoT>(data_, reference);
    if (old && old->text(records::HistoricoT::status) != "*")
        return Document{records::Record<records::FacturasT>(old->bytes()), true};
    return stop(family_.documentMissing, family_.documentTitle);
}

// The page's sizes from the desk (and the family's credit-note heading);
// nothing when they do not fit or no copy is asked for.
std::optional<Job::Layout> Job::pageLayout(const Checked& checked, const FiscalFill& filled,
                                           const TemplateLoad& templates) {
    const auto& desk = checked.desk;
    const int deskHeading = deskCount(desk, Cajas::headerLines);
    const bool marked = checked.creditNote && family_.creditNoteMark;
    const int headerLines = checked.creditNote && family_.creditNoteHeading > 0 ? family_.creditNoteHeading
                                                                                : deskHeading + (marked ? 1 : 0);
    const bool oneLine = family_.blankCommentOneLine && filled.blankComment;
    const PageSizes sizes{headerLines, filled.items, oneLine ? 1 : deskCount(desk, Cajas::linesPerItem),
                          deskCount(desk, Cajas::footerLines)};
    const bool itemLinesLoaded = sizes.linesPerItem <= static_cast<int>(templates.templates.item.size());
    if (!sizesFit(sizes, kFiscalCapacity) || sizes.linesPerItem < 1 || !itemLinesLoaded || (marked && deskHeading < 1))
        return stop("Tamaños del documento inválidos!", kTitle);
    const int copies = deskCount(desk, Cajas::copies);
    if (copies == 0) return stop("Nro. de copias es Cero (0)!", kTitle);
    return Layout{sizes, marked, copies};
}

// What goes into a command line, checked before any file is written.
std::optional<Job::CommandFields> Job::commandFields(const records::Record<Cajas>& desk,
                                                     const ConstRecordRef<Impresoras>& printer) {
    CommandFields fields;
    fields.relay = relayed(desk);
    const bool namesStation = family_.step == FiscalProgramStep::StartFiscalExe ||
                              family_.step == FiscalProgramStep::StartBmcExe;
    if (fields.relay || namesStation) {
        fields.station = fiscalStationField(paths_.fiscalStation);
        if (!fields.station) return stop(kNoFiscalStation, kTitle);
    }
    if (family_.step == FiscalProgramStep::StartBmcExe) {
        const auto field = bmcPrinterField(printer.text(Impresoras::bumpBarFolder));
        if (!field) return stop(kBadBmcFolder, kTitle);
        fields.bmc = *field;
    }
    return fields;
}

// The monitor's folder exists (it belongs to the installation: never made
// here) and its last file has been taken.
bool Job::monitorReady(const std::string& documentFile) {
    auto& context = form_.runtime().context();
    const auto limit = context.has<FiscalHandoffWait>() ? context.service<FiscalHandoffWait>().limit
                                                        : FiscalHandoffWait{}.limit;
    const auto mapped = paths_.map(documentFile);
    std::error_code ec;
    if (!mapped || !std::filesystem::is_directory(mapped.path.parent_path(), ec)) {
        notice(writeFailureMessage(documentFile), kTitle);
        return false;
    }
    if (!waitUntilTaken(mapped.path, limit)) {
        notice(monitorBusyMessage(documentFile), kTitle);
        return false;
    }
    return true;
}

void Job::run() {
    const std::string_view reference = request_.reference;
    const auto checked = checkRequest();
    if (!checked) return;
    const bool creditNote = checked->creditNote;
    const std::string& deskCode = checked->deskCode;
    const auto& desk = checked->desk;

    const std::string_view templateCode = creditNote && !family_.creditNoteTemplate.empty() ? family_.creditNoteTemplate
                                                                                            : deskCode;
    const auto templates = loadTemplates(paths_, templateCode, kFiscalTemplates);
    if (!templates) return notice(templateMessage(templates), kTitle);

    const auto printer = readPrinter(desk);
    if (!printer) return;
    const ConstRecordRef<Impresoras> printerView(printer->record);
    const auto document = readDocument();
    if (!document) return;

    values_.clear();
    const FiscalDocument facts{
        reference,
        document->record,
        desk,
        request_.reg07Par,
        request_.regEmpPar,
        request_.regUsrPar,
        request_.regIvaPar,
        family_.fixedPriceStart ? 4 : priceDigitOffset(printerView.text(Impresoras::fiscalAmountWidth)),
        creditNote,
        family_.fill,
        document->fromHistory,
        printer->record};
    const auto filled = fill(facts);
    if (!filled) stopAtMissingFile(records::FacturasR::file);  // the lines could not be walked
    if (!filled->refusal.empty()) return notice(filled->refusal, kTitle);
    if (filled->nameSplitReset) resetNameSplit();

    const auto layout = pageLayout(*checked, *filled, templates);
    if (!layout) return;
    const auto fields = commandFields(desk, printerView);
    if (!fields) return;

    const bool monitor = family_.step == FiscalProgramStep::MonitorFile;
    const std::string documentFile = monitor ? monitorFileName(deskCode)
                                             : *documentFileName(reference, creditNote ? ".NCR" : ".FAC");
    const std::string paymentFile = *documentFileName(reference, ".PAG");
    std::vector<std::string> documentLines;
    std::vector<std::string> paymentLines;
    const PrinterHeadings headings = headingsOf(printer->record);
    const RenderContext render{values_, family_.controlCode2 ? fiscalCodesWith2() : fiscalCodes(), headings};
    const CopyOptions options{fixedLineForm(family_.lineWidth), false, false,
                              family_.footerToPayments ? &paymentLines : nullptr};
    Page page = assemblePage(templates.templates, layout->sizes);
    if (layout->marked) page.header.front() = "D";
    // One pass whatever the count: more would sell every item again in the
    // same open fiscal document.
    writeCopy(page, render, options, documentLines);
    platform::log::info("Impresión fiscal " + std::string(reference) + ": copias " + std::to_string(layout->copies) +
                        ", se escribe una");

    if (monitor && !monitorReady(documentFile)) return;
    if (!writeWholeFile(paths_, documentFile, documentLines)) return notice(writeFailureMessage(documentFile), kTitle);
    handOver(*fields, *printer, documentFile, paymentFile, paymentLines, creditNote, document->fromHistory);
}

// The written file handed to the family's program.
void Job::handOver(const CommandFields& fields, const Printer& printer, const std::string& documentFile,
                   const std::string& paymentFile, const std::vector<std::string>& paymentLines, bool creditNote,
                   bool fromHistory) {
    switch (family_.step) {
        case FiscalProgramStep::WaitSends:
            if (!writeWholeFile(paths_, paymentFile, paymentLines))
                return notice(writeFailureMessage(paymentFile), kTitle);
            if (paymentLines.empty())
                platform::log::info("Impresión fiscal " + std::string(request_.reference) + ": .PAG vacío");
            return sendBixolon(documentFile, paymentFile, fields.relay ? fields.station : std::nullopt, printer.read,
                               printer.code, ConstRecordRef<Impresoras>(printer.record), creditNote, fromHistory);
        case FiscalProgramStep::StartFiscalExe:
            start(fiscalExeLine(platform::text::trimRight(*fields.station), documentFile), "FISCAL.EXE");
            return;
        case FiscalProgramStep::StartBmcExe:
            start(bmcExeLine(*fields.station, documentFile, fields.bmc, fields.relay),
                  fields.relay ? "CLIENT" : "BMC.EXE");
            return;
        case FiscalProgramStep::MonitorFile: return;
    }
}

void Job::sendBixolon(const std::string& documentFile, const std::string& paymentFile,
                      const std::optional<std::string>& relay, ReadResult printer, const std::string& printerCode,
                      const ConstRecordRef<Impresoras>& printerView, bool creditNote, bool fromHistory) {
    const std::string_view reference = request_.reference;
    std::optional<PrinterHold> hold;
    if (relay && printer == ReadResult::Found) {
        hold.emplace(data_, printerCode, printerHoldLimit(form_.runtime().context()));
        if (!hold->ok()) return notice(kPrinterBusy, kTitle);
    }
    send(documentFile, relay);
    const int relayWait = static_cast<int>(platform::values::wholePart(printerView.number(Impresoras::relayWait)));
    if (relay && relayWait > 0) {
        platform::log::info("Impresión fiscal: espera de " + std::to_string(relayWait) + " s");
        fiscalWait(form_.runtime().context()).seconds(relayWait);
    }
    send(paymentFile, relay);

    if (ConstRecordRef<Cajas>(request_.reg07Par).digit(Cajas::fiscalOption) != 1) return;
    const auto answer = requestS1(
        paths_, [this](std::string_view line) { return wait(line); }, relay);
    if (creditNote) return;  // a credit note keeps its header
    if (!answer) return notice(noFiscalNumberMessage(reference), kTitle);
    if (const auto problem = storeFiscalNumber(data_, reference, *answer, fromHistory)) notice(*problem, kTitle);
}

}  // namespace

void runFiscalJob(platform::forms::Form& form, const FiscalFamily& family, const FiscalRequest& request,
                  platform::data::IndexedFile& printers) {
    Job(form, family, request, printers).run();
}

}  // namespace forms::common
