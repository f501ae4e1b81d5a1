// Line repricing: see line_repricing.h.
#include "forms/order/line_repricing.h"

namespace forms::order {

namespace {

namespace pv = platform::values;
using pv::Decimal;
using records::ConstRecordRef;
using records::Empresas;
using records::PedidosR;
using records::Productos;

// Holds field descriptors of Productos, not amounts, so one choice of level serves whichever
// product is read later.
struct LevelPrices {
    Productos::Price currencyNet, currencyWithTax;
};

// A price number outside 1 to 3 gives none, and fromCurrencyPrice then leaves the line untouched.
// This differs from level() in product_pricing.cpp, which falls back to level 1.
std::optional<LevelPrices> levelPrices(int priceNumber) {
    switch (priceNumber) {
        case 1: return LevelPrices{Productos::currencyPrice1, Productos::currencyPrice1WithTax};
        case 2: return LevelPrices{Productos::currencyPrice2, Productos::currencyPrice2WithTax};
        case 3: return LevelPrices{Productos::currencyPrice3, Productos::currencyPrice3WithTax};
        default: return std::nullopt;
    }
}

Decimal r2(Decimal value) { return pv::roundHalfAway(value, 2); }
Decimal t3(Decimal value) { return pv::truncate(value, 3); }

void setAmount(records::RecordRef<PedidosR>& line, Decimal unitPrice) {
    line.move(PedidosR::unitPrice, unitPrice);
    line.move(PedidosR::lineAmount, r2(unitPrice * line.number(PedidosR::quantity)));
}

// From the product's currency price of the line's level.
void fromCurrencyPrice(records::RecordRef<PedidosR>& line, const ConstRecordRef<Productos>& product,
                       const ConstRecordRef<Empresas>& company, Decimal factor) {
    const auto prices = levelPrices(line.digit(PedidosR::priceNumber));
    // The net currency price decides even when the branch below works from the price with tax: if
    // it is zero, the line keeps its price.
    if (!prices || pv::isZero(product.number(prices->currencyNet))) return;
    Decimal unitPrice;
    if (company.digit(Empresas::pricesInCurrency1) == 1) {
        // A rate of 16.00 gives 1.160. Dividing by the constant 100 cannot fail, so the result is
        // dereferenced unchecked.
        const Decimal divisor = t3(*pv::divide(line.number(PedidosR::taxRate) + Decimal{100, 0}, Decimal{100, 0}, 3));
        const auto quotient = pv::divide(product.number(prices->currencyWithTax) * factor, divisor, 3);
        unitPrice = r2(quotient ? *quotient : Decimal{0, 2});
    } else {
        unitPrice = r2(product.number(prices->currencyNet) * factor);
    }
    // The list price stays in the currency: the factor is not applied to it.
    line.move(PedidosR::listPrice, product.number(prices->currencyWithTax));
    setAmount(line, unitPrice);
}

// From the factor the header kept to the current one.
void moveIndexed(records::RecordRef<PedidosR>& line, Decimal stored, Decimal factor) {
    // A factor of zero or less cannot be divided by, and an equal one must leave the record's
    // bytes alone, or showOrder would rewrite the line.
    if (stored <= Decimal{0, 2} || stored == factor) return;
    // The price passes through whole cents of the currency: 10.00 stored at 36.50 becomes 0.27,
    // and at 40.00 it returns as 10.80.
    const Decimal inCurrency = r2(t3(*pv::divide(line.number(PedidosR::unitPrice), stored, 3)));
    setAmount(line, r2(inCurrency * factor));
}

}  // namespace

void repriceLine(records::RecordRef<PedidosR> line, const ConstRecordRef<Productos>* product,
                 const RepricingFacts& facts) {
    if (product == nullptr) return;
    const Decimal factor = facts.company.number(Empresas::currency1ExchangeFactor);
    if (facts.company.digit(Empresas::currency1PricesAndAmounts) == 1 &&
        facts.table.digit(records::Mesas::noChargeSwitch) != 1)
        fromCurrencyPrice(line, *product, facts.company, factor);
    if (product->digit(Productos::askPrice) == 1 && facts.storedFactor) moveIndexed(line, *facts.storedFactor, factor);
}

}  // namespace forms::order
