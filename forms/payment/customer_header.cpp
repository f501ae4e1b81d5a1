#include "forms/payment/customer_header.h"

#include "forms/payment/customer_entry.h"
#include "platform/data/indexed_file.h"
#include "records/facturas_t.h"
#include "records/pedidos_t.h"
#include "records/record.h"

namespace forms::payment {

using platform::data::IndexedFile;
using platform::data::LockMode;
using platform::data::OpenMode;
using platform::data::Status;

namespace {

// The same steps over either header layout.
template <class L>
HeaderCustomer readCustomerOf(const platform::data::DataContext& data, std::string_view key) {
    HeaderCustomer header;
    header.code = std::string(kCodeWidth, ' ');
    IndexedFile file(data, L::file);
    if (!file.open(OpenMode::ReadOnly).ok()) return header;
    records::RecordRef<L> area(file.area());
    area.setKey(0, key);
    if (file.read().ok()) {
        header.found = true;
        header.code = std::string(area.text(L::customerCode));
        header.decreeByte = area.bytesOf(L::decreePaymentForm).front();
    }
    file.close();
    return header;
}

template <class L>
std::string_view putCustomerOn(const platform::data::DataContext& data, std::string_view key, std::string_view code,
                               char decreeForm, std::string_view notOnFile, std::string_view refused) {
    IndexedFile file(data, L::file);
    if (!file.open(OpenMode::Update).ok()) return notOnFile;
    records::RecordRef<L> area(file.area());
    area.setKey(0, key);
    const auto read = file.read(0, LockMode::With);
    std::string_view message;
    if (!read.ok()) {
        message = read.status == Status::Locked ? refused : notOnFile;
    } else {
        area.setText(L::customerCode, fitted(code, kCodeWidth));
        area.setDigit(L::decreePaymentForm, decreeForm - '0');
        if (!file.rewrite().ok()) message = refused;
    }
    file.close();
    return message;
}

constexpr std::string_view kOrderRefused = "Problemas al actualizar el cliente en pedidos títulos!";
constexpr std::string_view kDocumentMissing =
    "Problemas al actualizar el cliente en facturas títulos por no existir documento fiscal!";
constexpr std::string_view kDocumentRefused = "Problemas al actualizar el cliente en facturas títulos!";

}  // namespace

HeaderCustomer readHeaderCustomer(const platform::data::DataContext& data, HeaderKind kind, std::string_view key) {
    return kind == HeaderKind::Order ? readCustomerOf<records::PedidosT>(data, key)
                                     : readCustomerOf<records::FacturasT>(data, key);
}

std::string_view putHeaderCustomer(const platform::data::DataContext& data, HeaderKind kind, std::string_view key,
                                   std::string_view code, char decreeForm) {
    if (kind == HeaderKind::Order)
        return putCustomerOn<records::PedidosT>(data, key, code, decreeForm, kOrderRefused, kOrderRefused);
    return putCustomerOn<records::FacturasT>(data, key, code, decreeForm, kDocumentMissing, kDocumentRefused);
}

}  // namespace forms::payment
