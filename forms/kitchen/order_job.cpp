/*
 * Runs one kitchen print job from the shared items: it checks the desk, table and company
 * switches, loads the templates, reads the document or order header, and hands a KitchenJob the
 * setup and the slots to pass over. KitchenJob works through OrderJobHooks for what depends on the
 * form, such as header values, item rules, messages and commands. The profile passed in carries
 * the differences between the calling forms. A check that fails ends the job before KitchenJob
 * starts, so the order of the checks decides which message the user sees.
 */
#include "forms/kitchen/order_job.h"

#include "forms/common/file_problem.h"
#include "forms/common/kitchen/lines_in_print.h"
#include "forms/common/kitchen/kitchen_job.h"
#include "forms/common/kitchen/kitchen_print.h"
#include "forms/common/kitchen/kitchen_values.h"
#include "forms/common/message_title.h"
#include "forms/common/printing/print_header_values.h"
#include "forms/common/printing/print_reads.h"
#include "forms/common/record_access.h"
#include "forms/common/tables/table_hold.h"
#include "forms/kitchen/ticket_notice.h"
#include "platform/forms/message.h"
#include "platform/forms/runtime.h"
#include "platform/log/log.h"
#include "platform/paths/paths.h"
#include "platform/values/clock.h"
#include "platform/values/field.h"
#include "platform/values/text_length.h"
#include "records/document_ref.h"
#include "records/empresas.h"
#include "records/facturas_t.h"
#include "records/mesas.h"
#include "records/pedidos_t.h"

namespace forms::kitchen {
namespace {

namespace common = forms::common;
using common::KitchenSource;
using common::ReadResult;
using common::StatusRule;
using platform::values::Decimal;
using records::Cajas;
using records::ConstRecordRef;
using records::Empresas;
using records::FacturasT;
using records::Impresoras;
using records::PedidosT;

// Entry 23: the total times the order's exchange factor times 10, divided by
// the company's divisor, in cents rounded half away from zero; blank (and a
// log line) at a divisor of 0.
void convertedTotal(common::ValueTable& values, Decimal total, Decimal factor, Decimal divisor) {
    // The signs of divisor and factor are dropped, while the total keeps its own. Both enter as
    // raw units without their decimal places, so the result depends on the scale their record
    // fields store.
    const auto d = platform::values::abs(divisor).units;
    if (d == 0) {
        platform::log::info("Comanda: divisor de conversión en cero; el total convertido queda en blanco");
        return;
    }
    // With a total of 12.50, factor units of 200 and divisor units of 400: 1250 * 200 * 10 =
    // 2,500,000, divided by 400 is 6250 cents, and entry 23 shows 62.50. Rescaling the total to
    // two places is what makes its units cents.
    const auto cents = platform::values::rescale(total, 2).units * platform::values::abs(factor).units * 10;
    const auto quotient = platform::values::divide(Decimal{cents, 0}, Decimal{d, 0}, 1);
    // Entry 23 stays unset here as well, but without a log line.
    if (!quotient) return;
    values.set(23, common::kitchenAmount(Decimal{platform::values::roundHalfAway(*quotient, 0).units, 2}));
}

// The job's view of its header (order or document) and the station.
class OrderJobHooks final : public common::KitchenJobHooks {
public:
    // Form, items, profile, display callback and desk record are held by reference and must
    // outlive the hooks; in runOrderJob they last until job.run has returned. The header is an
    // owned string because fillHeader lays its record views over these bytes.
    OrderJobHooks(platform::forms::Form& form, JobItems& items, const OrderJobProfile& profile, KitchenSource source,
                  std::string header, const DisplayTicket& display, const records::Record<Cajas>& desk)
        : form_(form),
          items_(items),
          profile_(profile),
          source_(source),
          header_(std::move(header)),
          display_(display),
          desk_(desk) {}

    // header_ holds a FACTURAS-T or a PEDIDOS-T record and source_ tells which, so the two must
    // always be set together. A false from fillKitchenHeader is passed on at once, and the entries
    // after it stay unset.
    bool fillHeader(common::ValueTable& values, const Printer& printer) override {
        const auto& data = form_.runtime().context().service<platform::data::DataContext>();
        common::KitchenHeaderFacts facts;
        facts.regUsrPar = items_.regUsrPar.view();
        facts.regEmpPar = items_.regEmpPar.view();
        facts.time = timeOfDay();
        Decimal factor;
        if (source_ == KitchenSource::Document) {
            const ConstRecordRef<FacturasT> h(header_);
            // The field holds date and id together; only its first eight characters are the date.
            facts.date = std::string(h.text(FacturasT::dateAndId).substr(0, 8));
            facts.tableCode = std::string(h.text(FacturasT::tableCode));
            facts.waiterCode = std::string(h.code(FacturasT::waiterCode));
            facts.customerCode = std::string(h.text(FacturasT::customerCode));
            facts.servicePercentage = static_cast<int>(platform::values::wholePart(h.number(FacturasT::servicePercentage)));
            facts.subtotal = h.number(FacturasT::subtotal);
            facts.service = h.number(FacturasT::service);
            facts.tax = h.number(FacturasT::tax);
            facts.total = h.number(FacturasT::total);
            facts.fifth = h.number(FacturasT::exemptBase);
            factor = h.number(FacturasT::referenceValue);
        } else {
            const ConstRecordRef<PedidosT> h(header_);
            // An order is dated with the shared system date, not from its own record.
            facts.date = std::string(items_.fechaSistema.view());
            facts.tableCode = std::string(h.text(PedidosT::tableCode));
            facts.waiterCode = std::string(h.code(PedidosT::waiterCode));
            facts.customerCode = std::string(h.text(PedidosT::customerCode));
            facts.servicePercentage = static_cast<int>(platform::values::wholePart(h.number(PedidosT::servicePercentage)));
            facts.subtotal = h.number(PedidosT::subtotal);
            facts.service = h.number(PedidosT::service);
            facts.tax = h.number(PedidosT::tax);
            facts.total = h.number(PedidosT::total);
            facts.fifth = h.number(PedidosT::exemptBase);
            factor = h.number(PedidosT::currency1Factor);
        }
        if (!common::fillKitchenHeader(data, facts, {&common::kitchenAmount, false}, values)) return false;
        const auto reference = records::DocumentRef::fromStored(items_.referencia07.view());
        common::fillReferenceValues(reference, values);
        const bool document = source_ == KitchenSource::Document;
        // Entries 44 and 49 take the same value. A document sets both; an order never sets 44, and
        // sets 49 only when the profile asks for it.
        if (document) values.set(44, reference.lastTwo());
        if (document || profile_.orderEntry49) values.set(49, reference.lastTwo());
        if (profile_.sendEntries) {
            const ConstRecordRef<Empresas> company(items_.regEmpPar.view());
            convertedTotal(values, facts.total, factor, company.number(Empresas::equivalentAdjustment));
            values.set(80, printer.text(Impresoras::printerName));
        }
        return true;
    }

    common::KitchenItemRules itemRules(const Printer& printer) override {
        const ConstRecordRef<Cajas> station(items_.reg07Par.view());
        common::KitchenItemRules rules;
        // Folding needs the profile, a document and the station's digit at 1 together, so the
        // lines of an order are never folded.
        rules.fold = profile_.fold && source_ == KitchenSource::Document &&
                     station.digit(Cajas::dependentLineForm) == 1;
        rules.commentRule = profile_.commentRule;
        rules.commentQuantity = station.digit(Cajas::commentProductsOnKitchenOrders) == 1;
        rules.groupQuantity = station.digit(Cajas::dependentLinesOnKitchenOrders) == 1;
        // Decimals follow the desk of CAJA-LECTURA, while the station switches above come from
        // REG-07-PAR; the two records can differ. Any digit but 0 turns decimals on, where the
        // other switches need exactly 1.
        rules.decimals = desk_.digit(Cajas::kitchenQuantityDecimals) != 0;
        rules.monitor = printer.digit(Impresoras::kitchenMonitorFlag) == 1 &&
                        ConstRecordRef<Empresas>(items_.regEmpPar.view()).digit(Empresas::kitchenMonitor) == 1;
        return rules;
    }

    // For the number 00001234, entry 48 gets 34 and entry 95 gets 1234. The number needs eight
    // characters for full entries; with fewer than six, substr throws std::out_of_range.
    void fillNumber(common::ValueTable& values, std::string_view number) override {
        values.set(48, number.substr(6, 2));
        if (profile_.sendEntries) values.set(95, number.substr(4, 4));
    }

    // Mind the crossing: the earlier length goes to TAMANO-COMANDO1, the last one to
    // TAMANO-COMANDO.
    void storeCommandLengths(int before, int last) override {
        platform::values::storeLength(items_.tamanoComando1.bytes(), before);
        platform::values::storeLength(items_.tamanoComando.bytes(), last);
    }

    bool displayTicket(const Printer& printer, int printerCode, int slot) override {
        // An empty callback counts as success; otherwise the callback's own answer is returned.
        return !display_ || display_(printer, printerCode, slot);
    }

    void notice(const common::Words& words, int style) override {
        ticketNotice(form_, words, common::kMessageTitle, style);
    }
    int runAndWait(std::string_view line) override { return form_.runtime().runCommand(line, true); }
    // Reads into a local so that a failed clock read cannot spoil lastTime_. On failure the last
    // good time is returned, or 00000000 if there has been none.
    std::string timeOfDay() override {
        std::string time;
        if (form_.runtime().context().service<platform::values::Clock>().readTime(time)) lastTime_ = time;
        return lastTime_;
    }

private:
    platform::forms::Form& form_;
    JobItems& items_;
    const OrderJobProfile& profile_;
    KitchenSource source_;
    std::string header_;
    const DisplayTicket& display_;
    const records::Record<Cajas>& desk_;
    std::string lastTime_ = "00000000";
};

// Gives the slots in the order they are passed over. A profile with a slot of its own settles it:
// slot 2 gives {2}, whatever the company or table says. Slot 0 means the choice is made from the
// records.
std::vector<int> slotPasses(const JobItems& items, const OrderJobProfile& profile,
                            const platform::data::DataContext& data) {
    if (profile.slot != 0) return {profile.slot};
    const ConstRecordRef<Empresas> company(items.regEmpPar.view());
    const ConstRecordRef<records::Mesas> current(items.reg08Par.view());
    // The pair 3 and 4 is considered only when the company's singleKitchenCopy digit is 1 and the
    // table in REG-08-PAR has no first kitchen printer (0). Any other combination prints on slots
    // 1 and 2.
    if (company.digit(Empresas::singleKitchenCopy) != 1 ||
        platform::values::wholePart(current.number(records::Mesas::firstKitchenPrinter)) != 0)
        return {1, 2};
    // The table of MESA-LECTURA; one not on file reads its second-pair switch as 0.
    const auto table = common::findByKey<records::Mesas>(data, items.mesaLectura.view());
    // A read that fails counts like a table not on file and gives slots 1 and 2.
    const bool secondPair = table && table->digit(records::Mesas::takeAwaySwitch) == 1;
    return secondPair ? std::vector<int>{3, 4} : std::vector<int>{1, 2};
}

}  // namespace

// Only the first character counts: "3" means a document, anything else an order. The empty test
// must come first, as tipoFactura[0] may not be read on an empty view.
bool documentJob(std::string_view tipoFactura) {
    return !tipoFactura.empty() && platform::values::digitOf(tipoFactura[0]) == 3;
}

void runOrderJob(platform::forms::Form& form, JobItems& items, platform::data::IndexedFile& printers,
                 const OrderJobProfile& profile, const DisplayTicket& display) {
    const auto& data = form.runtime().context().service<platform::data::DataContext>();
    const auto& paths = form.runtime().context().service<platform::data::StationPaths>();
    const std::string_view title = common::kMessageTitle;
    // Returns void, so a refusal can show its message and leave runOrderJob in one statement.
    auto notice = [&](const common::Words& text, std::string_view t) {
        ticketNotice(form, text, t, platform::forms::kStyleExclamation);
    };

    const std::string deskCode(items.cajaLectura.view());
    const auto desk = common::LEERCAJA(data, deskCode, StatusRule::character('1'));
    // An unreadable CAJAS file is dealt with before the message for a desk that is not on file.
    if (desk.result == ReadResult::NoFile) common::stopUnread(Cajas::file);
    if (!desk.found()) return notice("Caja no existe!", profile.deskTitle);
    // This is the switch of the desk in CAJA-LECTURA; the form has already tested the one of the
    // station in REG-07-PAR.
    if (desk.record.digit(Cajas::kitchenOrdersPrinted) == 0)
        return notice("Caja tiene en configuración no imprime!", title);
    // Looks at REG-08-PAR, not at the table named by MESA-LECTURA, so the caller has to keep the
    // two in step.
    if (profile.tableCheck &&
        ConstRecordRef<records::Mesas>(items.reg08Par.view()).digit(records::Mesas::noPrintSwitch) == 1)
        return notice("Mesa tiene en configuración no imprime documento!", title);
    const ConstRecordRef<Empresas> company(items.regEmpPar.view());
    // With the company's switch at 0 the job ends without a message.
    if (company.digit(Empresas::kitchenPrinting) == 0) return;

    common::KitchenJobSetup setup;
    const auto templates = common::loadKitchenTemplates(paths, deskCode);
    if (!templates) return notice(common::kKitchenTemplateMissing, title);
    setup.templates = templates.templates;

    // Decides both the file and the key: a document is read by REFERENCIA-07, an order by
    // MESA-LECTURA.
    const bool document = documentJob(items.tipoFactura.view());
    std::string header;
    if (document) {
        const auto read = common::LEERDOCUMENTO(data, items.referencia07.view(), StatusRule::character('*'));
        if (read.result == ReadResult::NoFile) common::stopUnread(FacturasT::file);
        if (!read.found()) return notice("Documento no existe!", profile.documentTitle);
        // Copied because the read result ends with this block, while the hooks need the bytes for
        // the whole job.
        header = std::string(read.record.bytes());
    } else {
        const auto read = common::LEERPEDIDO(data, items.mesaLectura.view(), StatusRule::character('*'));
        if (read.result == ReadResult::NoFile) common::stopUnread(PedidosT::file);
        if (!read.found()) {
            // Gone: another station's work, maybe on a table this one lost.
            common::stopIfTableLostNow(data);
            return notice("Pedido no existe!", title);
        }
        header = std::string(read.record.bytes());
    }

    setup.source = document ? KitchenSource::Document : KitchenSource::Order;
    // The owner is the key the header was read by, whereas tableCode is MESA-LECTURA for both
    // kinds.
    setup.owner = std::string(document ? items.referencia07.view() : items.mesaLectura.view());
    setup.tableCode = std::string(items.mesaLectura.view());
    setup.desk = deskCode;
    setup.deskRecord = desk.record;
    setup.companyMonitor = company.digit(Empresas::kitchenMonitor) == 1;
    setup.fixedFirm = profile.fixedFirm && common::isFixedFirm(company.text(Empresas::companyName));
    setup.afterText = profile.afterText;
    setup.displays = profile.displays;
    // Holds only for documents, and only if both the profile and the station ask for it.
    setup.perLine = profile.perLine && document &&
                    ConstRecordRef<Cajas>(items.reg07Par.view()).digit(Cajas::kitchenPassesPerLine) == 1;

    // The hooks refer to setup.deskRecord, so setup must stay declared before them and outlive
    // them. header is moved from here and must not be used again.
    OrderJobHooks hooks(form, items, profile, setup.source, std::move(header), display, setup.deskRecord);
    common::KitchenJob job(data, paths, printers, setup, hooks);
    job.run(slotPasses(items, profile, data));
}

}  // namespace forms::kitchen
