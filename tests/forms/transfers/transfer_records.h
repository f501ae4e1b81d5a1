// Record builders for the transfer tests: tables with their discount and
// one-cent switch, order headers and priced order lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "records/mesas.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/record.h"

namespace transferstest {

using platform::values::Decimal;

inline std::string table(std::string_view code, std::int64_t discountHundredths = 0, bool oneCent = false,
                         char status = ' ', std::string_view area = "A") {
    using records::Mesas;
    records::Record<Mesas> r;
    r.mutableBytes()[0] = status;
    r.setText(Mesas::tableCode, code);
    r.setText(Mesas::tableName, std::string("MESA ") + std::string(code));
    r.setText(Mesas::areaCode, area);
    r.move(Mesas::discountPercentage, Decimal{discountHundredths, 2});
    r.setDigit(Mesas::noChargeSwitch, oneCent ? 1 : 0);
    return std::string(r.bytes());
}

inline std::string order(std::string_view tableCode, std::string_view waiter, std::int64_t subtotalCents,
                         std::string_view customer = {}) {
    using records::PedidosT;
    records::Record<PedidosT> r;
    r.setText(PedidosT::tableCode, tableCode);
    r.setCode(PedidosT::waiterCode, waiter);
    r.move(PedidosT::subtotal, Decimal{subtotalCents, 2});
    r.setText(PedidosT::customerCode, customer);
    r.setText(PedidosT::preBillFlag, PedidosT::preBillPending);
    return std::string(r.bytes());
}

inline std::string line(std::string_view tableCode, std::string_view time, int number, std::int64_t qtyThousandths,
                        std::int64_t priceCents, int sent = 0) {
    using records::PedidosR;
    records::Record<PedidosR> r;
    r.setText(PedidosR::tableCode, tableCode);
    r.setText(PedidosR::entryTime, time);
    r.setText(PedidosR::lineTableCode, tableCode);
    r.move(PedidosR::lineNumber, Decimal{number, 0});
    r.setText(PedidosR::productCode, "P1");
    r.move(PedidosR::quantity, Decimal{qtyThousandths, 3});
    r.move(PedidosR::unitPrice, Decimal{priceCents, 2});
    r.move(PedidosR::lineAmount, platform::values::truncate(Decimal{qtyThousandths * priceCents, 5}, 2));
    r.setDigit(PedidosR::sentFlag1, sent);
    return std::string(r.bytes());
}

}  // namespace transferstest

#include "records/ambientes.h"
#include "records/consecutivos.h"
#include "records/facturas_t.h"
#include "records/usuarios.h"

namespace transferstest {

inline std::string area(std::string_view code, std::string_view name) {
    records::Record<records::Ambientes> r;
    r.setText(records::Ambientes::areaCode, code);
    r.setText(records::Ambientes::areaName, name);
    return std::string(r.bytes());
}

inline std::string unpaidDocument(std::string_view id, std::string_view tableCode) {
    using records::FacturasT;
    records::Record<FacturasT> r;
    r.mutableBytes()[0] = ' ';
    r.setCode(FacturasT::issuingDesk, id.substr(0, 2));
    r.setCode(FacturasT::documentNumber, id.substr(2));
    r.setText(FacturasT::dateAndId, std::string("20261214") + std::string(id));
    r.setText(FacturasT::tableCode, tableCode);
    r.setDate(FacturasT::documentDate, "20261214");
    return std::string(r.bytes());
}

// The logged-in user, with the right digit of "MUDAR MESA DESC" and the
// table-settlement restriction.
inline std::string user(char moveDiscountRight, char settleBar = '0') {
    using records::Usuarios;
    records::Record<Usuarios> r;
    r.setText(Usuarios::accessCode, "1111");
    r.setText(Usuarios::userName, "JOSE PEREZ");
    r.mutableBytes()[static_cast<std::size_t>(Usuarios::rightMoveTableDiscount.offset)] = moveDiscountRight;
    r.mutableBytes()[static_cast<std::size_t>(Usuarios::settleTablesBar.offset)] = settleBar;
    return std::string(r.bytes());
}

// The counters record, the next order number 8.
inline std::string counters() {
    using records::Consecutivos;
    records::Record<Consecutivos> r;
    r.setKey(0, Consecutivos::recordKey);
    for (const auto& f : Consecutivos::fields)
        if (f.name.ends_with("Counter")) std::fill_n(r.mutableBytes().begin() + f.offset, f.length, '0');
    const std::string_view next = "00000008";
    std::copy(next.begin(), next.end(), r.mutableBytes().begin() + Consecutivos::orderCounter.offset);
    return std::string(r.bytes());
}

}  // namespace transferstest
