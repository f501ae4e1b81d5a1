// frmPedidos: SELECCIONARPRODUCTO, the one road of every product into the
// order. The product is read, admitted for the table, the user and the area,
// priced (typed price, table terms, price number), asked for what it needs
// (comment, quantity, weight, time charge), checked (stock, price) and written
// as a new line built from a cleared record; then the pole display, the
// follow-on product (a new pass) or the combo's components, and the quantity
// and the service mark reset for the next product. A refusal ends the call
// with its message and leaves no line; the quantity then stays armed. A
// line, or a combo's components, and the order's lines and header worked out
// again for them are written in one unit, after every dialog.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "forms/common/authorization.h"
#include "forms/common/commit_outcome.h"
#include "forms/common/counters.h"
#include "forms/common/order/order_held.h"
#include "forms/common/hundredth.h"
#include "forms/common/message_title.h"
#include "forms/common/order/order_header.h"
#include "forms/common/printing/pole_display.h"
#include "forms/common/record_access.h"
#include "forms/order/frmPedidos.h"
#include "forms/order/frmPedidos_parts.h"
#include "forms/order/order_display.h"
#include "forms/order/product_pricing.h"
#include "forms/order/scale_reading.h"
#include "platform/data/data_context.h"
#include "platform/data/unit_of_work.h"
#include "platform/forms/form.h"
#include "platform/forms/message.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "platform/values/clock.h"
#include "platform/values/field.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/items/conventions.h"
#include "records/items/order_entry.h"
#include "records/items/product_entry.h"
#include "records/mesas.h"
#include "records/tasasiva.h"
#include "records/usuarios.h"

namespace forms::order {

namespace {

using platform::forms::kStyleExclamation;
using platform::values::Decimal;
using records::Cajas;
using records::ConstRecordRef;
using records::Empresas;
using records::Grupos;
using records::Mesas;
using records::PedidosR;
using records::Productos;
using records::RecordRef;
using records::Usuarios;
namespace items = records::items;

constexpr int kMaxLineNumber = 999;
// A frozen or coarse clock can leave many lines on one time: the write looks
// for the next free hundredth across a whole day.
constexpr int kKeyRetries = 8640000;

bool blank(std::string_view text) { return platform::text::trimRight(text).empty(); }

Decimal itemNumber(const platform::items::Item& item, int decimals) {
    return platform::values::readNumeric(item.view(), {decimals, false});
}

// A digit field written as plain digits, whatever the field's sign.
void setPlain(RecordRef<PedidosR> line, const records::NumericField<PedidosR>& field, Decimal value) {
    platform::values::moveNumeric(
        platform::values::abs(value),
        line.mutableBytes().subspan(static_cast<std::size_t>(field.offset), static_cast<std::size_t>(field.length)),
        {field.decimals, false});
}

std::string quantityText(Decimal quantity) {
    std::string digits(8, '0');
    platform::values::moveNumeric(platform::values::abs(quantity), digits, {3, false});
    return digits;
}

}  // namespace

std::string FrmPedidos::clockTime() {
    std::string time(8, '0');
    if (!context().service<platform::values::Clock>().readTime(time)) time = std::string(8, '0');
    return time;
}

void FrmPedidos::refuse(std::string_view utf8Message) {
    showMessage(platform::text::cp(utf8Message), common::kMessageTitle, kStyleExclamation);
}

DecreeState FrmPedidos::newLineDecree() const {
    const ConstRecordRef<Empresas> company(regEmpPar_.view());
    return {company.digit(Empresas::decree2602) == 1 && platform::values::digitOf(activa2602_.view().front()) == 1,
            company.number(Empresas::decree2602AmountLimit),
            ConstRecordRef<records::PedidosT>(orderHeader_).number(records::PedidosT::subtotal)};
}

// The rate of a new line: its category's rate, zero at a desk or table that
// charges no tax (and for a category outside 1 to 4).
Decimal FrmPedidos::lineRate(int category) const {
    if (ConstRecordRef<Cajas>(reg07Par_.view()).digit(Cajas::vatSwitch) == 0 ||
        ConstRecordRef<Mesas>(reg08Par_.view()).digit(Mesas::taxSwitch) == 0)
        return Decimal{0, 2};
    return categoryRate(category, ConstRecordRef<records::Tasasiva>(regIvaPar_.view())).value_or(Decimal{0, 2});
}

// The decree rate in place of a taxed line's rate while the decree applies.
Decimal FrmPedidos::withDecree(Decimal rate) const {
    const DecreeState decree = newLineDecree();
    if (!decree.on || platform::values::isZero(rate)) return rate;
    return common::decreeRate(
        {ConstRecordRef<records::Tasasiva>(regIvaPar_.view()), decree.threshold, decree.subtotal, true});
}

void FrmPedidos::SELECCIONARPRODUCTO() {
    std::vector<std::string> added;
    productWritten_ = false;
    for (;;) {
        const LineWrite written = addProduct();
        if (added.empty()) productWritten_ = written == LineWrite::Written;
        if (written == LineWrite::Refused) return;
        const ConstRecordRef<Productos> product(entry_.product);
        const std::string code(product.text(Productos::productCode));
        added.push_back(code);
        if (common::poleDisplayInUse(ConstRecordRef<Empresas>(regEmpPar_.view()),
                                     ConstRecordRef<Cajas>(reg07Par_.view()), configuracionLocal_.view()))
            common::IMPRIMERENGLONVISOR(form(), context().service<platform::data::StationPaths>(), product,
                                        ConstRecordRef<PedidosR>(entry_.line),
                                        ConstRecordRef<records::PedidosT>(orderHeader_),
                                        ConstRecordRef<Cajas>(reg07Par_.view()));
        if (written == LineWrite::Failed) break;
        const std::string followOn(product.text(Productos::followOn));
        if (!blank(followOn) && followOn != code) {
            if (std::find(added.begin(), added.end(), followOn) != added.end()) {
                refuse("Productos enlazados forman un ciclo!");
                break;
            }
            if (product.digit(Productos::weighed) == 1) cantidadDefecto_.set(items::kOneUnit);
            entry_.product.setText(Productos::productCode, followOn);
            continue;
        }
        if (!blank(product.text(Productos::comboCode(1))) && blank(followOn)) expandCombo();
        break;
    }
    cantidadDefecto_.set(items::kOneUnit);
    quitarPorcentaje_.set("0");
}

// Steps 1 to 9: one product to one written line, or a refusal.
FrmPedidos::LineWrite FrmPedidos::addProduct() {
    entry_.agregarProducto.set(items::kYes);
    if (!readProduct() || !admitProduct()) return LineWrite::Refused;
    readGroup(entry_.product.text(Productos::groupCode));

    RecordRef<Productos> product(entry_.product);
    const ConstRecordRef<records::Tasasiva> rates(regIvaPar_.view());
    const auto rate = productVatRate(product.digit(Productos::taxCode), rates, newLineDecree());
    if (!rate) {
        refuse("Producto con categoría de impuesto inválida!");
        return LineWrite::Refused;
    }
    const ConstRecordRef<Empresas> company(regEmpPar_.view());
    const bool typed = product.digit(Productos::askPrice) == 1;
    if (typed && !typePrice(*rate)) return LineWrite::Refused;

    const ConstRecordRef<Mesas> table(reg08Par_.view());
    const bool token = table.bytesOf(Mesas::noChargeSwitch) == "1";
    if (!applyTableTerms(product,
                         {table.number(Mesas::discountPercentage), table.number(Mesas::surchargePercentage), token},
                         *rate)) {
        refuse("Producto con precio inválido!");
        return LineWrite::Refused;
    }
    if (!askWhatTheProductNeeds()) return LineWrite::Refused;
    if (!buildLine(typed, token)) return LineWrite::Refused;
    if (!checkLine()) return LineWrite::Refused;
    completeLine();
    return writeLinesAndOrder({&entry_.line}, "Problemas al agregar en pedidos renglones!");
}

bool FrmPedidos::readProduct() {
    RecordRef<Productos> product(entry_.product);
    const std::string code(product.text(Productos::productCode));
    const auto found = common::findByKey<Productos>(data(), code);
    if (found) {
        entry_.product = *found;
    } else {
        product.setText(Productos::followOn, "");
    }
    entry_.productoExiste.set(found ? "1" : "0");
    if (!found || platform::values::digitOf(product.text(Productos::status).front()) == 1) {
        if (platform::values::digitOf(entry_.vieneConEnter.view().front()) == 0)
            refuse("Producto no existe o está desactivado!");
        return false;
    }
    return true;
}

bool FrmPedidos::admitProduct() {
    const ConstRecordRef<Productos> product(entry_.product);
    const ConstRecordRef<Mesas> table(reg08Par_.view());
    const bool ordinaryTable = table.digit(Mesas::takeAwaySwitch) == 0;
    if (product.digit(Productos::takeAwayOnly) == 1 && ordinaryTable) {
        refuse("Producto sólo es para mesas de llevar!");
        return false;
    }
    if (ConstRecordRef<Usuarios>(regUsrPar_.view()).digit(Usuarios::cashierUser) == 1 &&
        ConstRecordRef<Empresas>(regEmpPar_.view()).digit(Empresas::cashiersLoadNoTable) == 1 && ordinaryTable) {
        refuse("Usuario cajero no puede cargar productos en mesas de no llevar!");
        return false;
    }
    const std::string_view areas = product.text(Productos::allowedAreas);
    const char area = ambienteSeleccionado_.view().front();
    const bool restricted = std::any_of(areas.begin(), areas.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (restricted && areas.find(area) == std::string_view::npos) {
        refuse("Producto no permitido en este ambiente!");
        return false;
    }
    return true;
}

// The group's attached-line flag; "0" when the group is not on file (the
// rest of the area keeps the group read before).
void FrmPedidos::readGroup(std::string_view groupCode) {
    const auto found = common::findByKey<Grupos>(data(), groupCode);
    if (found) entry_.group = *found;
    else entry_.group.setDigit(Grupos::attachedLineFlag, 0);
}

// The typed price, with a supervisor's word where the user's digit asks.
bool FrmPedidos::typePrice(Decimal rate) {
    entry_.precioLectura.set(items::PrecioLectura::none);
    if (common::authorize(form(), "MODIFICAR PRECIOS")) openForm(programs::FRMPRECIO);
    const Decimal price = itemNumber(entry_.precioLectura, 2);
    RecordRef<Productos> product(entry_.product);
    if (platform::values::isZero(price) && product.digit(Productos::zeroPrice) != 1) return false;
    const bool withTax = ConstRecordRef<Empresas>(regEmpPar_.view()).digit(Empresas::pricesInCurrency1) == 1;
    if (!applyTypedPrice(product, price, withTax, rate)) {
        refuse("Producto con precio inválido!");
        return false;
    }
    return true;
}

// Comment, quantity, weight and time charge.
bool FrmPedidos::askWhatTheProductNeeds() {
    RecordRef<Productos> product(entry_.product);
    if (product.text(Productos::productName) == platform::text::fit(Productos::commentName, 50)) {
        openForm(programs::FRMCOMENTARIO);
        if (!blank(entry_.productoComentario.view()))
            product.setText(Productos::productName, entry_.productoComentario.view());
    }
    const ConstRecordRef<Cajas> desk(reg07Par_.view());
    if (product.digit(Productos::askQuantity) == 1 || desk.digit(Cajas::quantityPerProduct) == 1) {
        openForm(programs::FRMCANTIDAD);
        if (itemReads(entry_.agregarProducto, items::kNo)) return false;
    }
    if (product.digit(Productos::weighed) == 1 && desk.digit(Cajas::scaleReading) == 1) {
        const auto weight = readScale([this](std::string_view line) { return form().runCommandAndWait(line); },
                                      context().service<platform::data::StationPaths>(), desk.code(Cajas::deskCode),
                                      kScaleTries, scalePause_);
        if (!weight) {
            refuse("Balanza no responde!");
            return false;
        }
        cantidadDefecto_.set("000" + *weight);
    }
    const std::string code(platform::text::trimRight(product.text(Productos::productCode)));
    if (product.digit(Productos::timeStamp) != 1 ||
        (code != Productos::startTimeCode && code != Productos::endTimeCode))
        return true;
    const std::string now = clockTime();
    std::string name(product.text(Productos::productName));
    name.replace(14, 5, now.substr(0, 2) + ":" + now.substr(2, 2));
    product.setText(Productos::productName, name);
    if (code == Productos::endTimeCode) {
        const auto start = tableStartTime();
        if (!start) {
            refuse("Mesa no tiene hora de entrada!");
            return false;
        }
        cantidadDefecto_.set(quantityText(Decimal{elapsedMinutes(*start, now), 0}));
    }
    return true;
}

// The time of entry of the table's latest "900" line.
std::optional<std::string> FrmPedidos::tableStartTime() {
    common::OpenFile file(data(), PedidosR::file);
    std::optional<std::string> start;
    common::KeyOrder<PedidosR> lines(file.file(), mesaLectura_.view());
    while (const auto* line = lines.next()) {
        if (line->text(PedidosR::tableCode) != mesaLectura_.view().substr(0, PedidosR::tableCode.length)) break;
        if (platform::text::trimRight(line->text(PedidosR::productCode)) == Productos::startTimeCode)
            start = std::string(line->text(PedidosR::entryTime));
    }
    return start;
}

// Identity, description, quantity, tax rate, price number and unit price.
bool FrmPedidos::buildLine(bool typed, bool token) {
    if (lineCounter_ + 1 > kMaxLineNumber) {
        refuse("Pedido no admite más de 999 renglones!");
        return false;
    }
    RecordRef<Productos> product(entry_.product);
    RecordRef<PedidosR> line(entry_.line);
    line.clear();
    ++lineCounter_;
    line.setText(PedidosR::tableCode, mesaLectura_.view());
    line.setText(PedidosR::lineTableCode, mesaLectura_.view());
    line.setCode(PedidosR::lineNumber, lineNumberText(lineCounter_));
    line.setText(PedidosR::productCode, product.text(Productos::productCode));
    if (product.digit(Productos::noService) == 1) quitarPorcentaje_.set("1");
    const std::string_view name = product.text(Productos::productName);
    if (platform::values::digitOf(quitarPorcentaje_.view().front()) == 0) line.setText(PedidosR::productText, name);
    else
        line.setText(PedidosR::productText, std::string(PedidosR::serviceExemptMark) + std::string(name.substr(0, 48)));
    line.setText(PedidosR::secondDescription, product.text(Productos::secondDescription));
    setPlain(line, PedidosR::quantity, itemNumber(cantidadDefecto_, 3));

    const Decimal rate = lineRate(product.digit(Productos::taxCode));
    line.move(PedidosR::taxRate, rate);

    const ConstRecordRef<Empresas> company(regEmpPar_.view());
    const Decimal factor = company.number(Empresas::currency1ExchangeFactor);
    if (company.digit(Empresas::currency1EquivalentShown) == 1 && !typed && !applyIndexedPrice(product, factor, rate)) {
        refuse("Producto con precio inválido!");
        return false;
    }
    const std::string saved(nroPrecioDefecto_.view());
    if (product.digit(Productos::choosePriceNumber) == 1) openForm(programs::FRMESCOGERPRECIO);
    int number = platform::values::digitOf(nroPrecioDefecto_.view().front());
    if (number < 1 || number > 3) number = 1;
    nroPrecioDefecto_.set(saved);
    const auto price = unitPrice(ConstRecordRef<Productos>(entry_.product), number, rate,
                                 {company.digit(Empresas::currency1PricesAndAmounts) == 1,
                                  company.digit(Empresas::pricesInCurrency1) == 1, factor, token, typed});
    if (!price) {
        refuse("Producto con precio inválido!");
        return false;
    }
    line.move(PedidosR::unitPrice, price->net);
    line.move(PedidosR::listPrice, price->withTax);
    line.setDigit(PedidosR::priceNumber, number);
    return true;
}

// The stock and price checks.
bool FrmPedidos::checkLine() {
    const ConstRecordRef<Empresas> company(regEmpPar_.view());
    const ConstRecordRef<Cajas> desk(reg07Par_.view());
    const ConstRecordRef<Productos> product(entry_.product);
    const ConstRecordRef<PedidosR> line(entry_.line);
    const bool checks = company.digit(Empresas::stockControl) == 1 &&
                        ConstRecordRef<Usuarios>(regUsrPar_.view()).digit(Usuarios::noStockCheck) != 1;
    if (checks && desk.digit(Cajas::stockCheckOnSale) != 1 && product.digit(Productos::stockExempt) != 1 &&
        stockRefuses(platform::values::readNumeric(cantidadDefecto_.view(), {3, false}),
                     product.number(Productos::stock))) {
        refuse("Producto no tiene existencia suficiente!");
        return false;
    }
    if (checks && desk.digit(Cajas::priceCheckOnSale) != 1 &&
        platform::values::isZero(line.number(PedidosR::unitPrice))) {
        refuse("Producto con precio inválido!");
        return false;
    }
    return true;
}

// Decree rate, kitchen data, group flag, amount, time of entry, combo link.
void FrmPedidos::completeLine() {
    RecordRef<PedidosR> line(entry_.line);
    const ConstRecordRef<Productos> product(entry_.product);
    line.move(PedidosR::taxRate, withDecree(line.number(PedidosR::taxRate)));
    line.setDigit(PedidosR::kitchenOrderFlag, product.digit(Productos::kitchenOrder));
    setPrinters(line, product);
    line.setDigit(PedidosR::groupFlag, ConstRecordRef<Grupos>(entry_.group).digit(Grupos::attachedLineFlag));
    line.move(PedidosR::lineAmount, lineAmount(line.number(PedidosR::unitPrice), line.number(PedidosR::quantity)));
    line.move(PedidosR::reservedAmount, Decimal{0, 0});
    line.setText(PedidosR::entryTime, clockTime());
    line.setDigit(PedidosR::comboComponentFlag, 0);
    const bool combo = !blank(product.text(Productos::comboCode(1))) && blank(product.text(Productos::followOn));
    entry_.comboLinkTime = combo ? clockTime() : std::string(8, '0');
    line.setText(PedidosR::comboLinkTime, entry_.comboLinkTime);
}

// The table's own printers in slots 1 and 2 (slots 3 and 4 empty), else
// the product's four; every slot not yet sent.
void FrmPedidos::setPrinters(RecordRef<PedidosR> line, ConstRecordRef<Productos> product) const {
    const ConstRecordRef<Mesas> table(reg08Par_.view());
    const auto tablePrinter = platform::values::readNumeric(table.code(Mesas::firstKitchenPrinter), {0, true});
    const std::array slots{&PedidosR::printer1, &PedidosR::printer2, &PedidosR::printer3, &PedidosR::printer4};
    for (int i = 1; i <= 4; ++i) {
        std::string printer(product.code(Productos::printer(i)));
        if (tablePrinter > Decimal{0, 0})
            printer = i == 1   ? std::string(table.code(Mesas::firstKitchenPrinter))
                      : i == 2 ? std::string(table.code(Mesas::secondKitchenPrinter))
                               : "000";
        line.setCode(*slots[static_cast<std::size_t>(i - 1)], printer);
    }
    for (const auto* flag : {&PedidosR::sentFlag1, &PedidosR::sentFlag2, &PedidosR::sentFlag3, &PedidosR::sentFlag4})
        line.setDigit(*flag, 0);
}

// The line written; a time of entry another line holds takes the next free
// hundredth. False for any other refusal.
bool FrmPedidos::writeLine(records::Record<PedidosR>& record) {
    common::OpenFile file(data(), PedidosR::file, platform::data::OpenMode::Update);
    RecordRef<PedidosR> line(record);
    if (!file.ok()) return false;
    for (int attempt = 0; attempt < kKeyRetries; ++attempt) {
        file->setRecord(line.bytes());
        const auto outcome = file->write();
        if (outcome.ok()) return true;
        if (outcome.status != platform::data::Status::DuplicateKey) return false;
        const std::string later = common::nextHundredth(line.text(PedidosR::entryTime));
        if (later.empty()) return false;  // no later hundredth today
        line.setText(PedidosR::entryTime, later);
    }
    return false;
}

// The new lines written and the order worked out again (its lines and its
// header, an order number drawn for a new one) in one unit, then shown: a
// kill leaves the lines with their header or neither. A line refused shows
// `message`, and the order as it is on file is shown again. A commit not
// made sure on disk is told by the station alone.
FrmPedidos::LineWrite FrmPedidos::writeLinesAndOrder(const std::vector<records::Record<PedidosR>*>& records,
                                                     std::string_view message) {
    OrderDisplay shown;
    std::optional<common::Committed> committed;
    {
        // The header the unit rewrites is held before anything is written
        // (a header another station holds stops the entry there, told in
        // the data layer's words).
        const common::OrderHeld order(data(), mesaLectura_.view(), common::OrderHeld::Lines::None);
        if (!order.held()) return LineWrite::Failed;
        // A new order draws its number after its lines are written: the
        // counters record is taken first, waiting with nothing written.
        const common::CountersHeld counters(data(), common::mayTakeOrderNumber(data(), mesaLectura_.view()));
        if (!counters.ok()) {
            const std::string_view drawMessage = common::counterMessage(counters.result());
            proveTableHeld();
            refuse(drawMessage.empty() ? message : drawMessage);
            MOSTRARPEDIDO();
            return LineWrite::Failed;
        }
        platform::data::UnitOfWork unit(data());
        const bool written = std::all_of(records.begin(), records.end(),
                                         [this](records::Record<PedidosR>* record) { return writeLine(*record); });
        const std::string what = "renglón nuevo en la mesa " + std::string(mesaLectura_.view());
        if (written) {
            shown = recomputeOrder();
            committed = common::commitUnit(unit, what,
                                           records.size() == 1 ? common::Saved{"Renglón", "grabado"}
                                                               : common::Saved{"Renglones", "grabados"});
        }
    }
    if (committed) {
        presentOrder(shown);
        return committed == common::Committed::Done ? LineWrite::Written : LineWrite::Failed;
    }
    // A line refused for its record is told in the form's words, once the
    // table's lock is proved; the files' refusals ended the operation at the
    // write (platform/data/write_failed.h).
    proveTableHeld();
    showMessage(platform::text::cp(message), common::kMessageTitle, kStyleExclamation);
    MOSTRARPEDIDO();
    return LineWrite::Failed;
}

// The combo's components, each a line of its own after the combo's line.
void FrmPedidos::expandCombo() {
    const records::Record<Productos> combo = entry_.product;
    const ConstRecordRef<Productos> comboView(combo);
    const Decimal comboQuantity = itemNumber(cantidadDefecto_, 3);
    const int priceNumber = ConstRecordRef<PedidosR>(entry_.line).digit(PedidosR::priceNumber);
    std::vector<records::Record<PedidosR>> components;
    for (int i = 1; i <= Productos::comboComponents; ++i) {
        const std::string_view code = comboView.text(Productos::comboCode(i));
        if (blank(code)) break;
        const auto found = common::findByKey<Productos>(data(), code);
        if (found) entry_.product = *found;
        readGroup(found ? found->text(Productos::groupCode) : entry_.product.text(Productos::groupCode));
        if (!found || platform::values::digitOf(entry_.product.text(Productos::status).front()) == 1) {
            refuse("Producto del combo no existe!");
            break;
        }
        const ConstRecordRef<Productos> component(entry_.product);
        RecordRef<PedidosR> line(components.emplace_back());
        ++lineCounter_;
        line.setText(PedidosR::tableCode, mesaLectura_.view());
        line.setText(PedidosR::lineTableCode, mesaLectura_.view());
        line.setCode(PedidosR::lineNumber, lineNumberText(lineCounter_));
        line.setText(PedidosR::productCode, code);
        line.setText(PedidosR::productText, component.text(Productos::productName));
        setPlain(line, PedidosR::quantity,
                 platform::values::truncate(comboQuantity * comboView.number(Productos::comboQuantity(i)), 3));
        line.move(PedidosR::unitPrice, Decimal{0, 2});
        line.move(PedidosR::lineAmount, Decimal{0, 2});
        line.move(PedidosR::listPrice, Decimal{0, 2});
        line.move(PedidosR::reservedAmount, Decimal{0, 0});
        line.move(PedidosR::taxRate, withDecree(lineRate(component.digit(Productos::taxCode))));
        line.setDigit(PedidosR::kitchenOrderFlag, component.digit(Productos::kitchenOrder));
        setPrinters(line, component);
        line.setDigit(PedidosR::groupFlag, ConstRecordRef<Grupos>(entry_.group).digit(Grupos::attachedLineFlag));
        line.setText(PedidosR::secondDescription, component.text(Productos::secondDescription));
        line.setDigit(PedidosR::priceNumber, priceNumber);
        line.setDigit(PedidosR::comboComponentFlag, comboView.digit(Productos::hideComponents));
        line.setText(PedidosR::comboLinkTime, entry_.comboLinkTime);
        const std::string now = clockTime();
        const std::string later = common::laterHundredth(now, i);
        line.setText(PedidosR::entryTime, later.empty() ? now : later);
    }
    entry_.product = combo;
    std::vector<records::Record<PedidosR>*> written;
    for (auto& component : components) written.push_back(&component);
    writeLinesAndOrder(written, "Problemas al agregar combos en pedidos renglones!");
}

}  // namespace forms::order
