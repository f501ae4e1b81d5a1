// frmImprimirPrecuenta: the pre-bill job, step by step. Besides its own
// refusals, a template missing, a file that cannot be read or written and a
// command that cannot run each say so; the order is marked last.
#include "forms/printing/frmImprimirPrecuenta.h"

#include <array>
#include <vector>

#include "forms/common/commit_outcome.h"
#include "forms/common/missing_file.h"
#include "forms/common/message_title.h"
#include "forms/common/printing/print_command.h"
#include "forms/common/printing/print_copy.h"
#include "forms/common/printing/print_notice.h"
#include "forms/common/printing/print_output.h"
#include "forms/common/printing/print_reads.h"
#include "forms/common/printing/print_templates.h"
#include "forms/common/record_access.h"
#include "forms/common/shared_files.h"
#include "forms/common/tables/table_hold.h"
#include "forms/printing/prebill_values.h"
#include "platform/data/data_context.h"
#include "platform/data/unit_of_work.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/paths/paths.h"
#include "platform/text/fit.h"
#include "platform/values/field.h"
#include "platform/values/text_length.h"
#include "records/impresoras.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/mesas.h"
#include "records/pedidos_r.h"

namespace forms::printing {

using common::ReadResult;
using common::StatusRule;
using records::Cajas;
using records::ConstRecordRef;
using records::Impresoras;
using records::PedidosT;

namespace {

constexpr int kPrebillCommandLine = 240;
constexpr std::string_view kUpdateTitle = "QV - FRMIMPRIMIRPRECUENTA";
constexpr common::TemplateLimits kTemplateLimits{15, 2, 20};
constexpr common::PageCapacity kCapacity{15, 20, 2, kPreBillGroups, 50};
constexpr std::array<std::string_view, 4> kFiscalModels{"BIXOLON 270", "BIXOLON 350", "DT 230", "PP9"};

char safeNameCharacter(char c) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool digit = c >= '0' && c <= '9';
    return letter || digit || c == '-' || c == '_' ? c : '_';
}

std::string safeName(std::string_view text, std::size_t length) {
    std::string name(text.substr(0, std::min(length, text.size())));
    name.resize(length, ' ');
    for (char& c : name) c = safeNameCharacter(c);
    return name;
}

}  // namespace

std::string preBillFileName(std::string_view tableCode, std::string_view createdTime) {
    return "DOCUMENTOS\\" + safeName(tableCode, 2) + "-" + safeName(createdTime, 8) + ".PRE";
}

bool fiscalModel(std::string_view model) {
    std::string padded(model.substr(0, std::min<std::size_t>(20, model.size())));
    padded.resize(20, ' ');
    for (std::string_view fiscal : kFiscalModels) {
        std::string name(fiscal);
        name.resize(20, ' ');
        if (padded == name) return true;
    }
    return false;
}

void FrmImprimirPrecuenta::bindSharedItems(platform::forms::Context& context) {
    items_.bind(context);
    auto& registry = context.service<platform::items::Registry>();
    mesaLectura_ = registry.bind(records::items::kMesaLectura);
    fechaSistema_ = registry.bind(records::items::kFechaSistema);
}

void FrmImprimirPrecuenta::bindSharedFiles(platform::forms::Context& context) {
    impresoras_ = &common::bindSharedFile(context, Impresoras::file);
}

void FrmImprimirPrecuenta::notice(const platform::operation::Words& words, std::string_view title) {
    common::printNotice(form(), words, title);
}

void FrmImprimirPrecuenta::frmImprimirPrecuenta_Opened() {
    ctl(lbldocumento).setCaption(mesaLectura_.text());
    IMPRIMIRPRECUENTA(mesaLectura_.view());
    closeForm();
}

void FrmImprimirPrecuenta::IMPRIMIRPRECUENTA(std::string_view tableCode) {
    const auto& data = context().service<platform::data::DataContext>();
    const auto& paths = context().service<platform::data::StationPaths>();
    const std::string_view title = common::kMessageTitle;

    // The format desk the station names for pre-bills.
    const std::string deskCode = common::plainLastDigit(
        ConstRecordRef<Cajas>(items_.reg07Par.view()).code(Cajas::preBillDesk));
    const auto desk = common::LEERCAJA(data, deskCode, StatusRule::character('1'));
    if (desk.result == ReadResult::NoFile) common::stopAtMissingFile(Cajas::file);
    if (!desk.found()) return notice("Caja formato no existe!", title);
    if (ConstRecordRef<records::Mesas>(items_.reg08Par.view()).digit(records::Mesas::noPrintSwitch) == 1)
        return notice("Mesa tiene en configuración no imprime documento!", title);

    const auto templates = common::loadTemplates(paths, deskCode, kTemplateLimits);
    if (!templates) return notice(common::templateMessage(templates), title);

    // A printer not on file leaves a blank record: no model, no command.
    const ReadResult printer = common::LEERIMPRESORA(
        *impresoras_, common::plainLastDigit(desk.record.code(Cajas::documentPrinter)), StatusRule::character('1'));
    if (printer == ReadResult::NoFile) common::stopAtMissingFile(Impresoras::file);
    if (printer == ReadResult::Missing) notice("Impresora asignada a caja no existe!", "QV - fmrImprimirPrecuenta");

    // The order, read only: the mark waits for the print.
    const auto read = common::LEERPEDIDO(data, tableCode, StatusRule::character('*'));
    if (read.result == ReadResult::NoFile) common::stopAtMissingFile(PedidosT::file);
    if (!read.found()) {
        common::stopIfTableLostNow(data);
        return notice("Mesa no existe!", title);
    }
    const records::Record<PedidosT>& order = read.record;

    values_.clear();
    const auto items = fillPreBillValues(data,
                                         {order, desk.record, items_.reg07Par.view(), items_.regEmpPar.view(),
                                          items_.regUsrPar.view(), fechaSistema_.view(), items_.referencia07.view()},
                                         values_);
    if (!items) common::stopAtMissingFile(records::PedidosR::file);  // the lines could not be walked

    const std::string fileName = preBillFileName(order.text(PedidosT::tableCode), order.text(PedidosT::createdTime));
    const common::PageSizes sizes{common::deskCount(desk.record, Cajas::headerLines), *items,
                                  common::deskCount(desk.record, Cajas::linesPerItem),
                                  common::deskCount(desk.record, Cajas::footerLines)};
    if (!common::sizesFit(sizes, kCapacity)) return notice("Tamaños del documento inválidos!", title);
    const int copies = platform::values::digitOf(desk.record.bytesOf(Cajas::copies)[0]);
    if (copies == 0) return notice("Nro. de copias es Cero (0)!", title);

    const common::PrinterHeadings headings = common::printerHeadings(impresoras_->record());
    const common::RenderContext render{values_, common::documentCodes(), headings};
    const common::Page page = common::assemblePage(templates.templates, sizes);
    std::vector<std::string> lines;
    for (int copy = 1; copy <= copies; ++copy) common::writeCopy(page, render, {}, lines);
    // Paper cannot be taken back: the table's lock is proved with the server
    // first, so that no pre-bill prints for a table another station holds
    // (a lock that died without a sound passes the screen's look), and the
    // order's header the print marks is held before anything is written or
    // printed: one another station holds stops the pre-bill here, in the one
    // shape, with no file and no paper.
    common::stopIfTableLostNow(data);
    common::HeldRecord<PedidosT> header(data, tableCode);
    if (!header.held()) {
        common::stopIfTableLostNow(data);
        return notice("Mesa no existe!", title);
    }
    if (!common::writeWholeFile(paths, fileName, lines)) return notice(common::writeFailureMessage(fileName), title);

    // A missing printer was said already: the file stays written, unprinted and unmarked.
    if (printer == ReadResult::Missing) return;
    if (!startPrint(fileName)) return notice(common::kInvalidCommands, title);
    if (markPrinted(header, tableCode)) return;
    common::stopIfTableLostNow(data);
    notice(platform::operation::Words("Problemas al actualizar pedido marcando precuenta impresa!"), kUpdateTitle);
}

bool FrmImprimirPrecuenta::startPrint(std::string_view fileName) {
    const ConstRecordRef<Impresoras> printer(impresoras_->record());
    const auto start = common::formStartCommand(form());
    if (fiscalModel(printer.text(Impresoras::model)))
        return start("BIXOLON.EXE SendFileCmd(" + std::string(fileName) + ") > x.lst");
    const auto command = common::composePrinterCommand(printer.text(Impresoras::commandBefore), fileName, "",
                                                       kPrebillCommandLine);
    platform::values::storeLength(items_.tamanoComando.bytes(), command.beforeLength);
    return common::startPrinterCommand(start, command);
}

bool FrmImprimirPrecuenta::markPrinted(common::HeldRecord<PedidosT>& order, std::string_view tableCode) {
    const auto& data = context().service<platform::data::DataContext>();
    // A write on the table the order screen holds: in a unit of its own, so
    // that it proves the table's lock (a lock lost stops it here, told).
    platform::data::UnitOfWork unit(data);
    order.record().setText(PedidosT::preBillFlag, PedidosT::preBillPrinted);
    if (!order.rewrite().ok()) return false;
    // Unsure or refused, the station told the cashier: nothing more is said.
    (void)common::commitUnit(unit, "precuenta " + std::string(platform::text::trimRight(tableCode)),
                             {"Precuenta de la mesa " + std::string(platform::text::trimRight(tableCode)), "impresa"});
    return true;
}

const platform::forms::EventTable<FrmImprimirPrecuenta> FrmImprimirPrecuenta::events = {
    {on::frmImprimirPrecuenta_Opened, &FrmImprimirPrecuenta::frmImprimirPrecuenta_Opened},
};

}  // namespace forms::printing

OSTREL_FORM_PROGRAM(forms::printing::FrmImprimirPrecuenta);
