#include "forms/kitchen/void_job.h"

#include "forms/common/counters.h"
#include "forms/common/kitchen/kitchen_print.h"
#include "forms/common/kitchen/kitchen_values.h"
#include "forms/common/message_title.h"
#include "forms/common/printing/print_command.h"
#include "forms/common/printing/print_copy.h"
#include "forms/common/printing/print_output.h"
#include "forms/common/printing/print_reads.h"
#include "forms/kitchen/ticket_notice.h"
#include "platform/forms/message.h"
#include "platform/forms/runtime.h"
#include "platform/log/log.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "platform/values/clock.h"
#include "platform/values/text_length.h"
#include "records/empresas.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"

namespace forms::kitchen {
namespace {

namespace common = forms::common;
using common::ReadResult;
using common::StatusRule;
using platform::forms::kStyleExclamation;
using platform::forms::kStyleStop;
using records::Cajas;
using records::ConstRecordRef;
using records::Impresoras;
using records::PedidosR;
using records::PedidosT;

constexpr int kReasonAt = 272;
constexpr int kReasonLength = 120;

// The removed line's printer for the slot, 0 when it gets no ticket.
int voidPrinter(const ConstRecordRef<PedidosR>& line, int slot) {
    if (line.digit(PedidosR::kitchenOrderFlag) != 1) return 0;
    const bool sent = slot == 1 ? line.digit(PedidosR::sentFlag1) == 1 : line.digit(PedidosR::sentFlag2) == 1;
    if (!sent) return 0;
    return static_cast<int>(
        platform::values::wholePart(line.number(slot == 1 ? PedidosR::printer1 : PedidosR::printer2)));
}

// The ticket's values: the order's header, then the removed line as its one
// item; false when the header's values could not be read.
bool fillVoidValues(platform::forms::Form& form, JobItems& items, const VoidJobKind& kind,
                    const records::Record<PedidosT>& header, const records::Record<Cajas>& desk,
                    common::ValueTable& values) {
    const auto& data = form.runtime().context().service<platform::data::DataContext>();
    common::KitchenHeaderFacts facts;
    facts.regUsrPar = items.regUsrPar.view();
    facts.regEmpPar = items.regEmpPar.view();
    facts.date = std::string(items.fechaSistema.view());
    if (!form.runtime().context().service<platform::values::Clock>().readTime(facts.time)) facts.time = "00000000";
    facts.tableCode = std::string(header.text(PedidosT::tableCode));
    facts.waiterCode = std::string(header.code(PedidosT::waiterCode));
    facts.customerCode = std::string(header.text(PedidosT::customerCode));
    facts.subtotal = header.number(PedidosT::subtotal);
    facts.service = header.number(PedidosT::service);
    facts.tax = header.number(PedidosT::tax);
    facts.total = header.number(PedidosT::total);
    facts.fifth = header.number(PedidosT::exemptBase);
    const auto amount = kind.firstSlot ? &common::kitchenLongAmount : &common::kitchenAmount;
    if (!common::fillKitchenHeader(data, facts, {amount, true}, values)) return false;
    values.set(30, "");
    values.set(12, items.usuarioQueAutoriza.view());
    const std::string_view reason = items.regAnulacion.view().substr(kReasonAt, kReasonLength);
    if (kind.firstSlot && !platform::text::isBlank(reason)) values.setLiteral(21, reason);
    const ConstRecordRef<PedidosR> line(items.regAnulacion.view());
    const bool decimals = desk.digit(Cajas::kitchenQuantityDecimals) != 0;
    const auto quantity = line.number(PedidosR::quantity);
    values.setLiteral(102, line.text(PedidosR::productCode));
    values.setLiteral(103, line.text(PedidosR::productText));
    values.set(104, common::kitchenQuantity(quantity, decimals));
    values.set(105, amount(line.number(PedidosR::unitPrice)));
    values.set(106, amount(line.number(PedidosR::lineAmount)));
    values.set(107, amount(line.number(PedidosR::listPrice)));
    values.set(108, amount(common::extendedAmount(line.number(PedidosR::listPrice), quantity)));
    values.set(109, amount(line.number(PedidosR::taxRate)));
    return true;
}

}  // namespace

void runVoidJob(platform::forms::Form& form, JobItems& items, platform::data::IndexedFile& printers,
                const VoidJobKind& kind) {
    const auto& data = form.runtime().context().service<platform::data::DataContext>();
    const auto& paths = form.runtime().context().service<platform::data::StationPaths>();
    const std::string_view title = common::kMessageTitle;
    auto notice = [&](std::string_view text, std::string_view t, int style = kStyleExclamation) {
        ticketNotice(form, text, t, style);
    };

    const std::string deskCode(items.cajaLectura.view());
    const auto desk = common::LEERCAJA(data, deskCode, StatusRule::character('1'));
    if (desk.result == ReadResult::Failed) return notice(common::readFailureMessage(Cajas::file), title);
    if (!desk.found()) return notice("Caja no existe!", kind.deskTitle);
    if (ConstRecordRef<Cajas>(items.reg07Par.view()).digit(Cajas::voidTicketsPrinted) == 0) return;
    const ConstRecordRef<records::Empresas> company(items.regEmpPar.view());
    if (company.digit(records::Empresas::kitchenPrinting) == 0) return;
    const auto order = common::LEERPEDIDO(data, items.mesaLectura.view(), StatusRule::character('*'));
    if (order.result == ReadResult::Failed) return notice(common::readFailureMessage(PedidosT::file), title);
    if (!order.found()) return notice("Pedido no existe!", title);
    const auto templates = common::loadKitchenTemplates(paths, deskCode);
    if (!templates) return notice(common::kKitchenTemplateMissing, title);

    const ConstRecordRef<PedidosR> line(items.regAnulacion.view());
    const int printerNumber = voidPrinter(line, kind.slot);
    if (printerNumber <= 0) return;
    const std::string printerKey(line.code(kind.slot == 1 ? PedidosR::printer1 : PedidosR::printer2));
    const ReadResult printer = common::LEERIMPRESORA(printers, printerKey, StatusRule::value(1));
    if (printer == ReadResult::Failed) return notice(common::readFailureMessage(Impresoras::file), title);
    if (printer == ReadResult::Missing) return notice(common::kKitchenPrinterMissing, title);
    const records::Record<Impresoras> printerRecord(printers.record());

    common::ValueTable values(common::kKitchenEntries, common::kKitchenEntryWidth);
    if (!fillVoidValues(form, items, kind, order.record, desk.record, values)) return;

    const int printerCode = printerNumber % 100;
    const auto draw = common::drawCounter(data, common::CounterKind::Kitchen, common::kitchenCounterFor(printerCode));
    if (!draw.drawn()) return notice(common::kitchenCounterMessage(draw.result), title, kStyleStop);
    const common::KitchenSizes sizes = common::kitchenSizes(desk.record);
    if (const auto refusal = common::kitchenSizeRefusal(sizes, 1); !refusal.empty()) return notice(refusal, title);

    const std::string fileName = common::voidTicketName(printerCode, draw.number);
    const ConstRecordRef<Impresoras> printerView(printerRecord.bytes());
    const common::PrinterHeadings headings = common::printerHeadings(printerView);
    const common::KitchenRender render{templates.templates, values, common::voidCodes(), headings,
                                       common::voidTitle(common::voidCodes())};
    if (!common::writeWholeFile(paths, fileName, common::kitchenTicketLines(render, sizes, 1))) {
        platform::log::warning("Anulación: impresora " + printerKey + ", no se pudo grabar " +
                               platform::text::cp1252ToUtf8(fileName));
        return notice(common::kKitchenPrintFailed, title);
    }
    const auto command = common::composePrinterCommand(printerView.text(Impresoras::commandBefore), fileName, {},
                                                       common::kKitchenCommandWidth);
    platform::values::storeLength(items.tamanoComando.bytes(), command.beforeLength);
    if (!command.fits) return notice(common::kInvalidCommands, title);
    if (!common::startPrinterCommand(common::formStartCommand(form), command)) {
        platform::log::warning("Anulación: impresora " + printerKey + ", archivo " +
                               platform::text::cp1252ToUtf8(fileName) + ": el comando no arrancó");
        notice(common::kKitchenPrintFailed, title);
    }
}

}  // namespace forms::kitchen
