#include "forms/orderdialogs/frmDescuentoTotal.h"

#include <optional>

#include "forms/common/commit_outcome.h"
#include "forms/common/message_title.h"
#include "forms/common/order/order_held.h"
#include "forms/common/shown_words.h"
#include "forms/common/tables/order_header_start.h"
#include "forms/common/record_access.h"
#include "forms/common/tables/table_hold.h"
#include "forms/orderdialogs/line_lookup.h"
#include "forms/orderdialogs/order_discount.h"
#include "platform/data/data_context.h"
#include "platform/data/unit_of_work.h"
#include "platform/forms/keys.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "platform/values/clock.h"
#include "platform/values/field.h"
#include "records/items/order_context.h"
#include "records/items/order_entry.h"
#include "records/items/table_context.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"

namespace forms::orderdialogs {

namespace {

namespace items = records::items;
namespace pv = platform::values;
using platform::data::OpenMode;
using platform::forms::kStyleExclamation;
using platform::forms::kStyleStop;
using records::PedidosR;
using records::PedidosT;

// What a percentage box holds: two integer digits and two decimals, no sign.
Decimal percentageOf(const platform::forms::Control& box) { return pv::truncate(pv::abs(box.number()), 2); }

bool aboveZero(Decimal value) { return Decimal{0, 0} < value; }

constexpr const char* kLinesNotDiscounted = "No actualiza renglones con descuento!";

}  // namespace

void FrmDescuentoTotal::bindSharedItems(platform::forms::Context& context) {
    auto& registry = context.service<platform::items::Registry>();
    mesaLectura_ = registry.bind(items::kMesaLectura);
    descuentoAplicado_ = registry.bind(items::kDescuentoAplicado);
    descuento_ = registry.bind(items::kDescuento);
    recargo_ = registry.bind(items::kRecargo);
}

void FrmDescuentoTotal::frmDescuentoTotal_Opened() {
    descuentoAplicado_.set(items::kNo);
    ctl(txtDescuento).setFocus();
}

void FrmDescuentoTotal::txtDescuento_KeyPress(platform::forms::EventArgs& e) {
    if (e.key == platform::forms::kKeyEnter) ctl(txtRecargo).setFocus();
    else if (e.key == platform::forms::kKeyEsc) closeForm();
}

void FrmDescuentoTotal::txtRecargo_KeyPress(platform::forms::EventArgs& e) {
    if (e.key == platform::forms::kKeyEnter) ctl(btnAplicar).setFocus();
}

void FrmDescuentoTotal::button_KeyPress(platform::forms::EventArgs& e) {
    if (e.key == platform::forms::kKeyEsc) closeForm();
}

void FrmDescuentoTotal::btnSalir_Click() { closeForm(); }

void FrmDescuentoTotal::btnAplicar_Click() {
    apply();
    closeForm();
}

void FrmDescuentoTotal::say(const common::Words& words, int style) {
    common::showWords(form(), words, common::kMessageTitle, style);
}

// Everything is read and worked out first; then the lines and the header are
// written in one unit, and only then is anything told.
void FrmDescuentoTotal::apply() {
    const Decimal discount = percentageOf(ctl(txtDescuento));
    const Decimal surcharge = percentageOf(ctl(txtRecargo));
    pv::moveNumeric(discount, descuento_.bytes(), {2, true});
    pv::moveNumeric(surcharge, recargo_.bytes(), {2, true});
    if (aboveZero(discount) && aboveZero(surcharge)) {
        say("No se puede aplicar descuento y recargo a la vez!", kStyleExclamation);
        return;
    }
    const auto& data = context().service<platform::data::DataContext>();
    // The order's header is held before its lines are read: every order
    // operation holds it first, so the lines and the header written below
    // are the ones read, and one held elsewhere stops the change here with
    // nothing written. Nothing to apply holds nothing.
    const bool applying = aboveZero(discount) || aboveZero(surcharge);
    std::optional<common::OrderHeld> order;
    if (applying) {
        order.emplace(data, mesaLectura_.view(), common::OrderHeld::Lines::None);
        if (!order->held()) return;
    }
    common::OpenFile lineFile(data, PedidosR::file, OpenMode::Update);
    common::stopIfMissing(PedidosR::file, lineFile.opened());
    std::vector<records::Record<PedidosR>> lines = readLines(lineFile.file());
    if (!applying) return;
    changeLines(lines, discount, surcharge);

    common::OpenFile headerFile(data, PedidosT::file, OpenMode::Update);
    common::stopIfMissing(PedidosT::file, headerFile.opened());
    const auto found = common::findByKey<PedidosT>(headerFile.file(), mesaLectura_.view());
    records::Record<PedidosT> header;
    if (found) header = *found;
    else common::startOrderHeader(records::RecordRef<PedidosT>(header), context().service<pv::Clock>(),
                                  mesaLectura_.view());
    const HeaderPercentages held{pv::abs(header.number(PedidosT::discountPercentage)),
                                 pv::abs(header.number(PedidosT::surchargePercentage))};
    const HeaderPercentages now = combinedPercentages(held, discount, surcharge);
    header.move(PedidosT::discountPercentage, now.discount);
    header.move(PedidosT::surchargePercentage, now.surcharge);

    // A file or disk that refused a write is named with its cause (a
    // stopped station by its own message); a failed commit is the form's.
    std::string refused;
    {
        platform::data::UnitOfWork unit(data);
        for (const auto& line : lines) {
            lineFile->setRecord(line.bytes());
            if (!lineFile->rewrite().ok()) {
                refused = std::string(kLinesNotDiscounted);
                break;
            }
        }
        if (refused.empty()) {
            headerFile->setRecord(header.bytes());
            if (!(found ? headerFile->rewrite() : headerFile->write()).ok())
                refused = found ? "Problemas al actualizar Pedidos Titulos!" : "Problemas al agregar pedidos titulos!";
        }
        if (refused.empty()) {
            const std::string table(platform::text::trimRight(mesaLectura_.view()));
            // On file: a failure showing the order again says so first.
            (void)common::commitUnit(
                unit, "descuento en la mesa " + table,
                {(aboveZero(discount) ? "Descuento de la mesa " : "Recargo de la mesa ") + table, "grabado"});
        }
    }
    if (refused.empty()) return;
    common::stopIfTableLostNow(data);
    say(common::Words(refused), kStyleStop);
}

// The table's lines in entry order; DESCUENTO-APLICADO "SI" once the file
// holds a line at or after the table.
std::vector<records::Record<PedidosR>> FrmDescuentoTotal::readLines(platform::data::IndexedFile& file) {
    const std::string table = platform::text::fit(mesaLectura_.view(), PedidosR::tableCode.length);
    std::vector<records::Record<PedidosR>> lines;
    common::KeyOrder<PedidosR> order(file, table + "00000000");
    const auto* line = order.next();
    if (!line) return lines;  // nothing at or after the table: "NO" stays
    descuentoAplicado_.set(items::kYes);
    for (; line && line->text(PedidosR::tableCode) == table; line = order.next()) lines.emplace_back(line->bytes());
    return lines;
}

// Each line's unit price and price with tax lowered or raised, its amount
// recomputed.
void FrmDescuentoTotal::changeLines(std::vector<records::Record<PedidosR>>& lines, Decimal discount,
                                    Decimal surcharge) {
    const auto change = [&](Decimal price) {
        return aboveZero(discount) ? discountedPrice(price, discount) : surchargedPrice(price, surcharge);
    };
    for (auto& line : lines) {
        const Decimal price = change(line.number(PedidosR::unitPrice));
        line.move(PedidosR::unitPrice, price);
        line.move(PedidosR::lineAmount, pv::truncate(pv::abs(line.number(PedidosR::quantity)) * price, 2));
        // The price with tax follows, so the tax taken from list prices stays the line's.
        line.move(PedidosR::listPrice, change(line.number(PedidosR::listPrice)));
    }
}

const platform::forms::EventTable<FrmDescuentoTotal> FrmDescuentoTotal::events = {
    {on::frmDescuentoTotal_Opened, &FrmDescuentoTotal::frmDescuentoTotal_Opened},
    {on::txtDescuento_KeyPress, &FrmDescuentoTotal::txtDescuento_KeyPress},
    {on::txtRecargo_KeyPress, &FrmDescuentoTotal::txtRecargo_KeyPress},
    {on::btnAplicar_KeyPress, &FrmDescuentoTotal::button_KeyPress},
    {on::btnSalir_KeyPress, &FrmDescuentoTotal::button_KeyPress},
    {on::btnSalir_Click, &FrmDescuentoTotal::btnSalir_Click},
    {on::btnAplicar_Click, &FrmDescuentoTotal::btnAplicar_Click},
};

}  // namespace forms::orderdialogs

OSTREL_FORM_PROGRAM(forms::orderdialogs::FrmDescuentoTotal);
