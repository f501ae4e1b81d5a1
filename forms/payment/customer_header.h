// The customer of an order (PEDIDOS-T by table) or of a document (FACTURAS-T
// by id) as the customer data dialog reads it on opening and writes it on
// acceptance: the customer code and the decree-2602 payment form byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "forms/common/record_access.h"
#include "platform/data/data_context.h"
#include "records/facturas_t.h"
#include "records/pedidos_t.h"

namespace forms::payment {

enum class HeaderKind { Order, Document };

struct HeaderCustomer {
    bool found = false;
    std::string code;       // 12 characters, blanks when not found
    char decreeByte = ' ';  // as stored
};

HeaderCustomer readHeaderCustomer(const platform::data::DataContext& data, HeaderKind kind, std::string_view key);

// The header held against other stations while the guard lives, taken
// before the unit that stores the customer writes anything: one another
// station holds ends the operation here (the one failure value), nothing
// written; putHeaderCustomer() then reads it again under this station's
// hold. A header not there holds nothing.
class HeldHeader {
public:
    HeldHeader(const platform::data::DataContext& data, HeaderKind kind, std::string_view key);

private:
    std::optional<common::HeldRecord<records::PedidosT>> order_;
    std::optional<common::HeldRecord<records::FacturasT>> document_;
};

// Reads the header again under lock and changes only its customer code and
// decree byte. Answers the failure message (UTF-8), empty when rewritten.
std::string putHeaderCustomer(const platform::data::DataContext& data, HeaderKind kind, std::string_view key,
                              std::string_view code, char decreeForm);

}  // namespace forms::payment
