// The pricing of a new order line, as functions over the in-memory copy of
// the product record: the product's tax rate (with the decree substitution),
// a typed price, the table's discount, surcharge and token price, the indexed
// price 1, the unit price of a price number (local or from the foreign
// price), the line amount, the stock test, the minutes of a time charge and
// the code read from a scanned or keyed code. The order screen only
// sequences them with its dialogs.
//
// Every amount is exact decimal arithmetic; the cuts and roundings are the
// ones named. An amount that no longer fits the 11 integer digits of a price
// field makes the function answer false (the product is refused), and an
// amount a discount of more than 100 % would make negative becomes 0.00.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/values/decimal.h"
#include "records/productos.h"
#include "records/record.h"
#include "records/tasasiva.h"

namespace forms::order {

using platform::values::Decimal;
using ProductCopy = records::RecordRef<records::Productos>;
using ProductView = records::ConstRecordRef<records::Productos>;

// What the decree substitution reads.
struct DecreeState {
    bool on = false;  // company switch and ACTIVA-2602 both 1
    Decimal threshold;
    Decimal subtotal;  // the order's subtotal as last shown
};

// The rate of tax category 1..4; nothing for another category.
std::optional<Decimal> categoryRate(int category, records::ConstRecordRef<records::Tasasiva> rates);

// The product's rate: its category's rate, replaced by the decree rate (rate 2
// below the threshold, rate 3 at or above it) when the decree is on and the
// rate is not zero. Nothing for a category outside 1..4.
std::optional<Decimal> productVatRate(int category, records::ConstRecordRef<records::Tasasiva> rates,
                                      const DecreeState& decree);

// (100 + rate) / 100 cut to 2 decimals, and the line's divisor cut to 3.
Decimal vatFactor(Decimal rate);
Decimal lineVatDivisor(Decimal rate);

// A typed price into the local amounts of price numbers 1 to 3: with prices
// that include tax the price with tax is the typed one and the price is the
// typed one over the tax factor, cut; without, only the price is the typed one.
bool applyTypedPrice(ProductCopy product, Decimal typed, bool pricesIncludeTax, Decimal rate);

struct TableTerms {
    Decimal discount;    // applied when above zero
    Decimal surcharge;   // applied when above zero
    bool token = false;  // every base amount 0.01, the tax amounts times the factor
};

// The table's terms on the price block. Price number 3 and the foreign
// amounts of price number 2 take no discount or surcharge.
bool applyTableTerms(ProductCopy product, const TableTerms& terms, Decimal rate);

// Price 1 := price 1 with tax x factor / divisor, half up to cents.
bool applyIndexedPrice(ProductCopy product, Decimal exchangeFactor, Decimal lineRate);

struct PriceFacts {
    bool foreignPrices = false;  // company prices in foreign currency 1
    bool pricesIncludeTax = false;
    Decimal exchangeFactor;
    bool token = false;  // the table's token price: always local
    bool typed = false;  // a typed price: always local
};

struct UnitPrice {
    Decimal net;
    Decimal withTax;
};

// The unit prices of price number `number` (1..3) for a line at `lineRate`;
// nothing when the result does not fit.
std::optional<UnitPrice> unitPrice(ProductView product, int number, Decimal lineRate, const PriceFacts& facts);

// |unit price x quantity| half up to cents.
Decimal lineAmount(Decimal unitPrice, Decimal quantity);

// True when the quantity is more than the stock.
bool stockRefuses(Decimal quantity, Decimal stock);

// Whole minutes from `start` to `end` (HHMMSS): seconds decide only whether
// the end is later, equal times give 0, an earlier end runs over midnight.
int elapsedMinutes(std::string_view start, std::string_view end);

// A code as typed or keyed: a code with the scale prefix in its first
// character carries the product code and the weight (2 + 3 decimals).
struct ScannedCode {
    std::string code;                   // 20 characters
    std::optional<std::string> weight;  // 5 digits
};
// `firmLayout`: the prefix, five code characters, five weight digits and one
// more; otherwise the prefix, three characters, three code characters, five
// weight digits and one more.
ScannedCode decodeProductCode(std::string_view text, char prefix, bool firmLayout);

}  // namespace forms::order
