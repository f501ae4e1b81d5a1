// The payment types as the printed documents name them: the label of the
// payment summary (field 070) and the code collected in field 071 at its
// place. Types 1 to 7; type 8 and any other digit print nothing.
#pragma once

#include <array>
#include <string_view>

namespace forms::printing {

struct PaymentType {
    std::string_view label;
    std::string_view code;
    int position;      // 1-based, in field 71
    bool paymentLine;  // fills a payment-line slot of the live document
};

inline constexpr std::array<PaymentType, 7> kPaymentTypes{{{"EFECTIVO", "EF/", 1, true},
                                                           {"CHEQUES", "CH/", 10, false},
                                                           {"TARJETA DEBITO", "TD/", 7, true},
                                                           {"TARJETA CREDITO", "TC/", 4, true},
                                                           {"BONOS", "BO/", 13, false},
                                                           {"OTROS", "OT", 16, false},
                                                           {"DIVISAS", "OI", 16, true}}};

}  // namespace forms::printing
