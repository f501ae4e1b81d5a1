#include "forms/orderdialogs/frmDescuentoTotal.h"

#include "forms/common/file_problem.h"
#include "forms/common/message_title.h"
#include "forms/common/tables/order_header_start.h"
#include "forms/common/record_access.h"
#include "forms/orderdialogs/line_lookup.h"
#include "forms/orderdialogs/order_discount.h"
#include "platform/data/data_context.h"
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

void FrmDescuentoTotal::say(std::string_view utf8Message, int style) {
    showMessage(platform::text::cp(utf8Message), common::kMessageTitle, style);
}

void FrmDescuentoTotal::apply() {
    const Decimal discount = percentageOf(ctl(txtDescuento));
    const Decimal surcharge = percentageOf(ctl(txtRecargo));
    pv::moveNumeric(discount, descuento_.bytes(), {2, true});
    pv::moveNumeric(surcharge, recargo_.bytes(), {2, true});
    if (aboveZero(discount) && aboveZero(surcharge)) {
        say("No se puede aplicar descuento y recargo a la vez!", kStyleExclamation);
        return;
    }
    if (!applyToLines(discount, surcharge)) return;
    if (aboveZero(discount) || aboveZero(surcharge)) keepInHeader(discount, surcharge);
}

// The table's lines in entry order; false when the file could not be read.
bool FrmDescuentoTotal::applyToLines(Decimal discount, Decimal surcharge) {
    common::OpenFile file(context().service<platform::data::DataContext>(), PedidosR::file, OpenMode::Update);
    if (!file.ok()) {
        say(lineFileProblem(file.opened()), kStyleStop);
        return false;
    }
    const std::string table = platform::text::fit(mesaLectura_.view(), PedidosR::tableCode.length);
    std::vector<records::Record<PedidosR>> lines;
    {
        common::KeyOrder<PedidosR> order(file.file(), table + "00000000");
        const auto* line = order.next();
        if (!line) return true;  // nothing at or after the table: "NO" stays
        descuentoAplicado_.set(items::kYes);
        for (; line && line->text(PedidosR::tableCode) == table; line = order.next()) lines.emplace_back(line->bytes());
    }
    const auto change = [&](Decimal price) {
        return aboveZero(discount) ? discountedPrice(price, discount) : surchargedPrice(price, surcharge);
    };
    if (!aboveZero(discount) && !aboveZero(surcharge)) return true;
    for (auto& line : lines) {
        const Decimal price = change(line.number(PedidosR::unitPrice));
        line.move(PedidosR::unitPrice, price);
        line.move(PedidosR::lineAmount, pv::truncate(pv::abs(line.number(PedidosR::quantity)) * price, 2));
        // The price with tax follows, so the tax taken from list prices stays the line's.
        line.move(PedidosR::listPrice, change(line.number(PedidosR::listPrice)));
        file->setRecord(line.bytes());
        if (!file->rewrite().ok()) {
            say("No actualiza renglones con descuento!", kStyleExclamation);
            break;
        }
    }
    return true;
}

void FrmDescuentoTotal::keepInHeader(Decimal discount, Decimal surcharge) {
    common::OpenFile file(context().service<platform::data::DataContext>(), PedidosT::file, OpenMode::Update);
    if (!file.ok()) {
        say(common::readProblemMessage(PedidosT::file, file.opened()), kStyleStop);
        return;
    }
    const auto found = common::findByKey<PedidosT>(file.file(), mesaLectura_.view());
    records::RecordRef<PedidosT> header(file->area());
    if (!found) {
        if (!found.notFound()) {
            say(common::readProblemMessage(PedidosT::file, found.outcome), kStyleStop);
            return;
        }
        common::startOrderHeader(header, context().service<pv::Clock>(), mesaLectura_.view());
    }
    const HeaderPercentages held{pv::abs(header.number(PedidosT::discountPercentage)),
                                 pv::abs(header.number(PedidosT::surchargePercentage))};
    const HeaderPercentages now = combinedPercentages(held, discount, surcharge);
    header.move(PedidosT::discountPercentage, now.discount);
    header.move(PedidosT::surchargePercentage, now.surcharge);
    if (found) {
        if (!file->rewrite().ok()) say("Problemas al actualizar Pedidos Titulos!", kStyleStop);
    } else if (!file->write().ok()) {
        say("Problemas al agregar pedidos titulos!", kStyleStop);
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
