// The doubles' procedures; see test_doubles.h.
#include <fstream>

#include "forms/common/done_before_failure.h"
#include "forms/common/record_access.h"
#include "platform/data/data_context.h"
#include "platform/items/registry.h"
#include "platform/log/log.h"
#include "platform/text/ascii.h"
#include "platform/text/fit.h"
#include "records/items/customers.h"
#include "records/items/invoicing.h"
#include "records/items/table_context.h"
#include "records/pedidos_t.h"
#include "records/record.h"
#include "tests/support/doubles/doubles_parts.h"
#include "tests/support/doubles/test_doubles.h"

namespace ostrel::testing::doubles {

namespace {

using platform::forms::Ev;
using records::PedidosT;
using platform::values::Decimal;
namespace items = records::items;

platform::items::Item bound(platform::forms::Context& context, const platform::items::ItemDecl& decl) {
    return context.service<platform::items::Registry>().bind(decl);
}

// Trailing blanks are trimmed before comparing, so an item padded to its width still matches the
// bare word.
bool reads(const platform::items::Item& item, std::string_view value) {
    return platform::text::trimRight(item.view()) == value;
}

}  // namespace

// The name is taken relative to the context's working folder. A missing or completely empty file
// gives nullopt, while a file whose first line is blank gives an empty string; callers treat the
// two differently. Line ends from either convention are removed.
std::optional<std::string> answer(platform::forms::Context& context, std::string_view name) {
    std::ifstream in(context.service<platform::data::DataContext>().workdir / std::filesystem::path(name));
    std::string line;
    if (!in || !std::getline(in, line)) return std::nullopt;
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    return line;
}

// Pays an order in full without asking anything. The origin item must read PEDIDO, the answer file
// must not refuse, and the table's header must be held; otherwise the form closes with the record
// and the paid item untouched.
void PaymentDouble::frmCancelacion_Opened() {
    auto& ctx = context();
    const auto origin = bound(ctx, items::kOrigenCancelacion);
    if (!reads(origin, "PEDIDO")) {
        platform::log::warning("FRMCANCELACION (doble): DOCUMENTO-A-CANCELAR=\"" +
                               std::string(bound(ctx, items::kDocumentoACancelar).view()) + "\", sin cobrar");
        closeForm();
        return;
    }
    // Only the exact line "NO" refuses. Without an answer file the optional compares unequal, so
    // payment goes ahead.
    if (answer(ctx, kPaymentAnswer) == "NO") {
        platform::log::warning("FRMCANCELACION (doble): sin cobrar");
        closeForm();
        return;
    }
    forms::common::HeldRecord<PedidosT> header(ctx.service<platform::data::DataContext>(),
                                               bound(ctx, items::kMesaLectura).view());
    if (!header.held()) {
        platform::log::warning("FRMCANCELACION (doble): sin pedido, sin cobrar");
        closeForm();
        return;
    }
    auto r = header.record();
    // The whole total goes into the first payment row, with no surcharge or change: a total of
    // 25.00 gives amountPaid 25.00, keptAmount 25.00 and changeGiven 0.
    const Decimal total = r.number(PedidosT::total);
    const auto row = PedidosT::paymentRow(1);
    r.setDigit(row.type, 1);
    r.setCode(row.paymentForm, "001");
    r.setDigit(row.surchargeFlag, 0);
    r.move(row.surchargePercentage, Decimal{});
    r.move(row.surchargeAmount, Decimal{});
    r.move(row.amountPaid, total);
    r.move(PedidosT::keptAmount, total);
    r.move(PedidosT::changeGiven, Decimal{});
    r.move(PedidosT::keptWithIgtf, Decimal{});
    // The paid item is set only once the rewrite has succeeded, so the form that opened this one
    // never sees a payment that was not stored.
    if (header.rewrite().ok()) {
        bound(ctx, items::kDocumentoPagado).set(items::kYes);
        platform::log::warning("FRMCANCELACION (doble): cobrado en efectivo");
        // As the payment form says of its commit, before a later failure of the action.
        forms::common::tellFailuresAfterDone(
            "Pago de la mesa " + std::string(platform::text::trimRight(bound(ctx, items::kMesaLectura).view())),
            "grabado");
    }
    closeForm();
}

void FiscalStatusDouble::frmStatusFiscal_Opened() {
    const auto given = answer(context(), kFiscalAnswer);
    // Only the first character counts, so "2 x" answers "2". A missing file or blank first line
    // falls back to kFiscalReady.
    const std::string value = given && !given->empty() ? given->substr(0, 1) : std::string(items::kFiscalReady);
    bound(context(), items::kRespuestaFiscal).set(value);
    platform::log::warning("FRMSTATUSFISCAL (doble): RESPUESTA-FISCAL=\"" + value + "\"");
    closeForm();
}

// Stores the answer file's line as the customer code of the order header named by kMesaLectura,
// and only when kActualizacionCliente reads PEDIDO. A blank first line is still an answer and
// writes an empty code.
void CustomerDouble::frmDatosCliente_Opened() {
    auto& ctx = context();
    const auto customer = answer(ctx, kCustomerAnswer);
    if (!customer || !reads(bound(ctx, items::kActualizacionCliente), "PEDIDO")) {
        platform::log::warning("FRMDATOSCLIENTE (doble): sin cliente");
        closeForm();
        return;
    }
    forms::common::HeldRecord<PedidosT> header(ctx.service<platform::data::DataContext>(),
                                               bound(ctx, items::kMesaLectura).view());
    // A header that cannot be held, or a rewrite that fails, closes the form with no log line, so
    // the "cliente" message appears only for a stored code.
    if (header.held()) {
        header.record().setText(PedidosT::customerCode, *customer);
        if (header.rewrite().ok()) platform::log::warning("FRMDATOSCLIENTE (doble): cliente \"" + *customer + "\"");
    }
    closeForm();
}

// Each table ties a form's Opened event to its one procedure, and every path through those
// procedures ends in closeForm, so a double does its work on opening and does not wait for input.
const platform::forms::EventTable<PaymentDouble> PaymentDouble::events = {
    {"frmCancelacion", Ev::Opened, &PaymentDouble::frmCancelacion_Opened},
};
const platform::forms::EventTable<FiscalStatusDouble> FiscalStatusDouble::events = {
    {"frmStatusFiscal", Ev::Opened, &FiscalStatusDouble::frmStatusFiscal_Opened},
};
const platform::forms::EventTable<CustomerDouble> CustomerDouble::events = {
    {"frmDatosCliente", Ev::Opened, &CustomerDouble::frmDatosCliente_Opened},
};

}  // namespace ostrel::testing::doubles
