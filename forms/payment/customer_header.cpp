#include "forms/payment/customer_header.h"

#include "forms/common/record_access.h"
#include "forms/common/tables/table_hold.h"
#include "forms/payment/customer_entry.h"
#include "platform/text/fit.h"
#include "records/facturas_t.h"
#include "records/pedidos_t.h"
#include "records/record.h"

namespace forms::payment {

namespace {

// The same steps over either header layout.
template <class L>
HeaderCustomer readCustomerOf(const platform::data::DataContext& data, std::string_view key) {
    HeaderCustomer header;
    header.code = std::string(kCodeWidth, ' ');
    if (const auto found = common::findByKey<L>(data, key)) {
        header.found = true;
        header.code = std::string(found->text(L::customerCode));
        header.decreeByte = found->bytesOf(L::decreePaymentForm).front();
    }
    return header;
}

template <class L>
std::string putCustomerOn(const platform::data::DataContext& data, std::string_view key, std::string_view code,
                          char decreeForm, std::string_view notOnFile, std::string_view refused) {
    common::HeldRecord<L> header(data, key);
    if (!header.held()) {
        // A header gone or held elsewhere may be another station's work on
        // a table whose lock this station lost: that is told first.
        common::stopIfTableLostNow(data);
        return std::string(header.heldElsewhere() ? refused : notOnFile);
    }
    header.record().setText(L::customerCode, platform::text::fit(code, kCodeWidth));
    header.record().setDigit(L::decreePaymentForm, decreeForm - '0');
    const platform::data::FileOutcome written = header.rewrite();
    // Refused for its record; a file or disk that refused the rewrite ended
    // the operation there (platform/data/write_failed.h).
    if (written.ok()) return {};
    common::stopIfTableLostNow(data);
    return std::string(refused);
}

constexpr std::string_view kOrderCustomerRefused = "Problemas al actualizar el cliente en pedidos títulos!";
constexpr std::string_view kDocumentMissing =
    "Problemas al actualizar el cliente en facturas títulos por no existir documento fiscal!";
constexpr std::string_view kDocumentCustomerRefused = "Problemas al actualizar el cliente en facturas títulos!";

}  // namespace

HeldHeader::HeldHeader(const platform::data::DataContext& data, HeaderKind kind, std::string_view key) {
    if (kind == HeaderKind::Order) order_.emplace(data, key);
    else document_.emplace(data, key);
}

HeaderCustomer readHeaderCustomer(const platform::data::DataContext& data, HeaderKind kind, std::string_view key) {
    return kind == HeaderKind::Order ? readCustomerOf<records::PedidosT>(data, key)
                                     : readCustomerOf<records::FacturasT>(data, key);
}

std::string putHeaderCustomer(const platform::data::DataContext& data, HeaderKind kind, std::string_view key,
                              std::string_view code, char decreeForm) {
    if (kind == HeaderKind::Order)
        return putCustomerOn<records::PedidosT>(data, key, code, decreeForm, kOrderCustomerRefused,
                                                kOrderCustomerRefused);
    return putCustomerOn<records::FacturasT>(data, key, code, decreeForm, kDocumentMissing, kDocumentCustomerRefused);
}

}  // namespace forms::payment
