/*
 * Turns edited text into an amount in one loop from right to left, and can tell beforehand whether
 * that loop would lose digits. The check repeats the reader's walk, digit counter included, so the
 * two must change together. The other two functions wrap the reader for callers that keep text and
 * amount in items.
 */
#include "forms/common/sales/conversor.h"

#include "platform/items/item.h"
#include "platform/values/field.h"
#include "records/items/product_entry.h"
#include "records/record.h"

namespace forms::common {

using platform::values::Decimal;

namespace {

constexpr std::size_t kExamined = 20;

}  // namespace

// "1.234,56" builds 56, the comma turns it into 0,56, and the digits to its left then add 4, 30,
// 200 and 1000, giving 1234,56.
Decimal conversor(std::string_view literal, char comma, int powerDigits) {
    Decimal amount{0, 2};
    int digits = 0;
    bool minus = false;
    const std::size_t last = std::min(literal.size(), kExamined);
    for (std::size_t i = last; i-- > 0;) {
        const char c = literal[i];
        if (c == '-') minus = true;
        if (c == comma) {
            amount = *platform::values::divide(amount, platform::values::pow10(digits), 2);
            digits = 0;
        } else if (c >= '0' && c <= '9') {
            if (digits < powerDigits) amount = amount + Decimal{c - '0', 0} * platform::values::pow10(digits);
            ++digits;
        }
    }
    return minus ? -amount : amount;
}

bool conversorKeepsEveryDigit(std::string_view text, char comma, int powerDigits) {
    const auto nonZero = [](char c) { return c >= '1' && c <= '9'; };
    const std::size_t last = std::min(text.size(), kExamined);
    for (std::size_t i = last; i < text.size(); ++i)
        if (nonZero(text[i])) return false;
    int digits = 0;
    for (std::size_t i = last; i-- > 0;) {
        const char c = text[i];
        if (c == comma) {
            digits = 0;
        } else if (c >= '0' && c <= '9') {
            // With 10 digits kept, "12345678901" fails at its leading 1, reached with ten digits
            // already counted; a 0 there would pass.
            if (digits >= powerDigits && nonZero(c)) return false;
            ++digits;
        }
    }
    return true;
}

void CONVERSOR(const platform::items::Item& coma, const platform::items::Item& literal, platform::items::Item& cantidad,
               int powerDigits) {
    // An empty item stands for the comma.
    const char separator = coma.view().empty() ? ',' : coma.view().front();
    records::RecordRef<records::items::Cantidad> out(cantidad.bytes());
    out.move(records::items::Cantidad::amount, conversor(literal.view(), separator, powerDigits));
}

Decimal convertAmountText(std::string_view text, platform::items::Item& coma, platform::items::Item& literal,
                          platform::items::Item& cantidad, int powerDigits) {
    coma.set(records::items::kDecimalComma);
    literal.set(text.substr(0, records::items::kLiteral.length));
    CONVERSOR(coma, literal, cantidad, powerDigits);
    // Read back from the item, so the caller gets the amount as the field holds it.
    return records::ConstRecordRef<records::items::Cantidad>(cantidad.view()).number(records::items::Cantidad::amount);
}

}  // namespace forms::common
