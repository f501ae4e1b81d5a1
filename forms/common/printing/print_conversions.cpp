/*
 * Converts a document total by one shared division step that logs a zero divisor, followed by each
 * conversion's own addend or factor and a final rounding.
 */
#include "forms/common/printing/print_conversions.h"

#include <optional>
#include <string>

#include "platform/log/log.h"

namespace forms::common {
namespace {

using platform::values::divide;
using platform::values::roundHalfAway;

std::optional<Decimal> quotient(Decimal total, Decimal divisor, const char* what) {
    auto q = divide(total, divisor, 3);
    if (!q) platform::log::warning(std::string(what) + ": divisor cero, se imprime cero");
    return q;
}

}  // namespace

Decimal totalInCurrency1(Decimal total, Decimal factor1, Decimal addend) {
    const auto q = quotient(total, factor1, "Total en divisa 1");
    return q ? roundHalfAway(*q + addend, 2) : Decimal{0, 2};
}

Decimal totalInCurrency2(Decimal total, Decimal factor1, Decimal factor2) {
    const auto q = quotient(total, factor1, "Total en divisa 2");
    return q ? roundHalfAway(*q * factor2, 2) : Decimal{0, 2};
}

// With a zero reference value the result is plain zero; the addend is not applied.
Decimal totalInReference(Decimal total, Decimal referenceValue, Decimal addend) {
    const auto q = quotient(total, referenceValue, "Total en valor de referencia");
    return q ? roundHalfAway(*q + addend, 2) : Decimal{0, 2};
}

}  // namespace forms::common
