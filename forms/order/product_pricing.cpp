// The pricing of a new order line; see product_pricing.h.
#include "forms/order/product_pricing.h"

#include <array>

#include "forms/common/sales/decree2602.h"
#include "platform/text/fit.h"

namespace forms::order {

namespace {

using records::Productos;
using records::Tasasiva;
using platform::values::divide;
using platform::values::pow10;
using platform::values::roundHalfAway;
using platform::values::truncate;

const Decimal kHundred{100, 0};
const Decimal kZero{0, 2};

// At most eleven digits before the decimal point: 99999999999.99 fits and 100000000000.00 does
// not.
bool fitsPrice(Decimal value) { return platform::values::abs(value) < pow10(11); }

// x / y with enough decimals that a half-up rounding to cents is exact.
Decimal quotient(Decimal x, Decimal y) { return divide(x, y, 10).value_or(kZero); }

// A negative amount is stored as zero, but one that is too large is refused and the field left
// alone. Callers that store several fields stop at the first refusal, with the earlier fields
// already changed, so a false result means the product copy must not be used for pricing.
bool store(ProductCopy product, const records::UnsignedField<Productos>& field, Decimal value) {
    if (platform::values::isNegative(value)) value = kZero;
    if (!fitsPrice(value)) return false;
    product.move(field, value);
    return true;
}

// The only amounts a table's discount or surcharge changes. Level 3 and the currency prices of
// level 2 are not among them.
const std::array<const records::UnsignedField<Productos>*, 6> kTermAmounts{
    &Productos::price1,        &Productos::currencyPrice1,        &Productos::price2,
    &Productos::price1WithTax, &Productos::currencyPrice1WithTax, &Productos::price2WithTax};

const std::array<const records::UnsignedField<Productos>*, 6> kBaseAmounts{
    &Productos::price1,         &Productos::currencyPrice1, &Productos::price2,
    &Productos::currencyPrice2, &Productos::price3,         &Productos::currencyPrice3};

const std::array<const records::UnsignedField<Productos>*, 6> kTaxAmounts{
    &Productos::price1WithTax,         &Productos::currencyPrice1WithTax, &Productos::price2WithTax,
    &Productos::currencyPrice2WithTax, &Productos::price3WithTax,         &Productos::currencyPrice3WithTax};

// References to field descriptors, which outlive any Level, so it can be returned by value.
struct Level {
    const records::UnsignedField<Productos>& net;
    const records::UnsignedField<Productos>& withTax;
    const records::UnsignedField<Productos>& foreign;
    const records::UnsignedField<Productos>& foreignWithTax;
};

Level level(int number) {
    switch (number) {
        case 2:
            return {Productos::price2, Productos::price2WithTax, Productos::currencyPrice2,
                    Productos::currencyPrice2WithTax};
        case 3:
            return {Productos::price3, Productos::price3WithTax, Productos::currencyPrice3,
                    Productos::currencyPrice3WithTax};
        // Any number other than 2 or 3 prices at level 1.
        default:
            return {Productos::price1, Productos::price1WithTax, Productos::currencyPrice1,
                    Productos::currencyPrice1WithTax};
    }
}

// amount -/+ amount x percentage / 100 (kept to 4 decimals), cut to cents.
bool adjust(ProductCopy product, Decimal percentage, int sign) {
    for (const auto* field : kTermAmounts) {
        const Decimal amount = product.number(*field);
        // Both cuts drop digits and never round up: 10.55 less 15% has a change of 1.5825, leaving
        // 8.9675, stored as 8.96. With a surcharge, 12.1325 is stored as 12.13.
        const Decimal change = truncate(*divide(amount * percentage, kHundred, 4), 4);
        if (!store(product, *field, truncate(sign > 0 ? amount + change : amount - change, 2))) return false;
    }
    return true;
}

}  // namespace

std::optional<Decimal> categoryRate(int category, records::ConstRecordRef<Tasasiva> rates) {
    switch (category) {
        case 1: return rates.number(Tasasiva::rate1);
        case 2: return rates.number(Tasasiva::rate2);
        case 3: return rates.number(Tasasiva::rate3);
        case 4: return rates.number(Tasasiva::rate4);
        // None marks an unknown category, which callers must tell apart from a known category
        // whose rate is zero.
        default: return std::nullopt;
    }
}

std::optional<Decimal> productVatRate(int category, records::ConstRecordRef<Tasasiva> rates,
                                      const DecreeState& decree) {
    auto rate = categoryRate(category, rates);
    // The decree never taxes an exempt product: a zero rate is returned as it is, as is an unknown
    // category. Any other category's rate gives way to the decree's.
    if (!rate || !decree.on || platform::values::isZero(*rate)) return rate;
    return common::decreeRate({rates, decree.threshold, decree.subtotal, true});
}

// Two decimals here against three in lineVatDivisor: a rate of 8.12 gives 1.08 and 1.081. The two
// are not interchangeable, since swapping them shifts prices by cents.
Decimal vatFactor(Decimal rate) { return truncate(*divide(kHundred + rate, kHundred, 2), 2); }

Decimal lineVatDivisor(Decimal rate) { return truncate(*divide(kHundred + rate, kHundred, 3), 3); }

bool applyTypedPrice(ProductCopy product, Decimal typed, bool pricesIncludeTax, Decimal rate) {
    Decimal net = typed;
    // A typed 10.00 with tax at 16.00 is 10.00 / 1.16 = 8.6206..., cut to 8.62.
    if (pricesIncludeTax && !platform::values::isZero(rate)) net = truncate(quotient(typed, vatFactor(rate)), 2);
    // All three levels receive the typed price, so the level chosen later for the line makes no
    // difference. When prices exclude tax, the amounts with tax keep what they held.
    for (int n = 1; n <= 3; ++n) {
        const Level amounts = level(n);
        if (!store(product, amounts.net, net)) return false;
        if (pricesIncludeTax && !store(product, amounts.withTax, typed)) return false;
    }
    return true;
}

bool applyTableTerms(ProductCopy product, const TableTerms& terms, Decimal rate) {
    // The surcharge applies to the discounted amount: 100.00 with 10% off is 90.00, and 10% on top
    // gives 99.00, not 100.00.
    if (terms.discount > kZero && !adjust(product, terms.discount, -1)) return false;
    if (terms.surcharge > kZero && !adjust(product, terms.surcharge, +1)) return false;
    if (!terms.token) return true;
    const Decimal factor = vatFactor(rate);
    // Every net amount, in both currencies, becomes 0.01, whatever the discount and surcharge left
    // there.
    for (const auto* field : kBaseAmounts) product.move(*field, Decimal{1, 2});
    for (const auto* field : kTaxAmounts)
        if (!store(product, *field, truncate(product.number(*field) * factor, 2))) return false;
    return true;
}

bool applyIndexedPrice(ProductCopy product, Decimal exchangeFactor, Decimal lineRate) {
    // Works from the first price with tax and changes price1 alone: 11.60 at a factor of 40.00 and
    // a rate of 16.00 is 464.00 / 1.160 = 400.00.
    const Decimal value = quotient(product.number(Productos::price1WithTax) * exchangeFactor, lineVatDivisor(lineRate));
    return store(product, Productos::price1, roundHalfAway(value, 2));
}

std::optional<UnitPrice> unitPrice(ProductView product, int number, Decimal lineRate, const PriceFacts& facts) {
    const Level amounts = level(number);
    const Decimal foreign = product.number(amounts.foreign);
    // A typed price or a token has already set the net amounts, so the currency price must not
    // replace them. A zero net currency price also falls through to the product's own amounts.
    if (facts.foreignPrices && !platform::values::isZero(foreign) && !facts.token && !facts.typed) {
        const Decimal foreignWithTax = product.number(amounts.foreignWithTax);
        // With tax included, 2.32 at 36.50 is 84.68, and divided by 1.160 gives 73.00.
        const Decimal net = facts.pricesIncludeTax
                                ? roundHalfAway(
                                      quotient(foreignWithTax * facts.exchangeFactor, lineVatDivisor(lineRate)), 2)
                                : roundHalfAway(foreign * facts.exchangeFactor, 2);
        if (!fitsPrice(net)) return std::nullopt;
        // The second amount stays in the currency, unconverted, as fromCurrencyPrice later keeps
        // it in the line's list price.
        return UnitPrice{net, foreignWithTax};
    }
    return UnitPrice{product.number(amounts.net), product.number(amounts.withTax)};
}

// The sign is dropped: -2 at 3.50 gives 7.00.
Decimal lineAmount(Decimal unit, Decimal quantity) { return roundHalfAway(platform::values::abs(unit * quantity), 2); }

// Asking for exactly the stock left is allowed.
bool stockRefuses(Decimal quantity, Decimal stock) { return quantity > stock; }

// Both times must begin with HHMMSS in digits; being of fixed width, they compare correctly as
// text. Seconds decide which is earlier but are not counted, so 101559 to 101600 is 1 minute.
int elapsedMinutes(std::string_view start, std::string_view end) {
    auto minuteOfDay = [](std::string_view hhmmss) {
        return ((hhmmss[0] - '0') * 10 + (hhmmss[1] - '0')) * 60 + (hhmmss[2] - '0') * 10 + (hhmmss[3] - '0');
    };
    const std::string_view s = start.substr(0, 6), e = end.substr(0, 6);
    if (s == e) return 0;
    if (s < e) return minuteOfDay(e) - minuteOfDay(s);
    // An earlier end belongs to the next day: 235000 to 001000 is 1440 - 1430 + 10 = 20. A span of
    // more than a day cannot be recognised.
    return 1440 - minuteOfDay(s) + minuteOfDay(e);
}

ScannedCode decodeProductCode(std::string_view text, char prefix, bool firmLayout) {
    // Padding to 15 makes every fixed position below exist, however short the text. A blank prefix
    // means no code is treated as prefixed.
    const std::string barcode = platform::text::fit(text, 15);
    const bool prefixed = barcode[0] == prefix && prefix != ' ';
    auto digits = [](std::string_view s) { return s.find_first_not_of("0123456789") == std::string_view::npos; };
    ScannedCode scanned{platform::text::fit(text, 20), std::nullopt};
    if (firmLayout) {
        // The character after the weight must be present, so shorter codes stay whole. With prefix
        // '2', "212345006781" gives code 12345 and weight 00678.
        if (prefixed && barcode[11] != ' ') {
            scanned.code = platform::text::fit(barcode.substr(1, 5), 20);
            if (digits(barcode.substr(6, 5))) scanned.weight = barcode.substr(6, 5);
        }
    } else if (prefixed && barcode[12] != ' ') {
        // This layout skips three characters after the prefix: "2000123004505" gives code 123 and
        // weight 00450. A weight with a non-digit is left out, though the shortened code still
        // stands.
        scanned.code = platform::text::fit(barcode.substr(4, 3), 20);
        if (digits(barcode.substr(7, 5))) scanned.weight = barcode.substr(7, 5);
    }
    return scanned;
}

}  // namespace forms::order
