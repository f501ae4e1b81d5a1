// The arithmetic of an order's totals, apart from files and controls: line
// sums, service, tax, total, the rounding to a hundred and the converted
// total. Amounts carry 2 decimals; every cut and rounding is the one named.
#pragma once

#include <optional>
#include <vector>

#include "platform/values/decimal.h"

namespace forms::common {

using platform::values::Decimal;

// What the totals take from one order line.
struct LineFigures {
    Decimal quantity;            // 3 decimals, signed
    Decimal amount;              // line amount
    Decimal taxRate;             // percent; not above zero = exempt
    Decimal listPrice;           // list unit price with tax
    bool serviceExempt = false;  // description starting "* "
};

enum class TaxCase {
    ByLineRates,   // each taxable rate's base taxed at that rate
    ListPriceTax,  // the sum of the lines' list-price tax
};

// What the totals take from the company, the desk and the table.
struct TotalsRules {
    bool tableChargesService = false;
    Decimal tableServicePercentage;  // 2 decimals; zero takes the desk's
    Decimal deskServicePercentage;   // whole percent
    TaxCase taxCase = TaxCase::ByLineRates;
    bool roundTotal = false;  // to a hundred
};

struct OrderTotals {
    Decimal subtotal, taxableBase, exemptBase, service, tax, total;
    int servicePercentage = 0;  // whole percent, 0 when the table charges none
};

// The list-price tax of a line: list price x quantity - amount, half up to
// cents, its sign kept; zero when the line has no list price.
Decimal listPriceTax(const LineFigures& line);

OrderTotals computeTotals(const std::vector<LineFigures>& lines, const TotalsRules& rules);

// The total without its decimals, to the nearest hundred, 50 going up. A
// total of 99.999.999.950,00 or more has no room for the next hundred and is
// left as it is (logged).
Decimal roundToHundred(Decimal total);

// total / divisor cut to 3 decimals, plus the adjustment, rounded half away
// to 2 decimals; 0,00 for a zero divisor.
Decimal convertedTotal(Decimal total, Decimal divisor, Decimal adjustment);

}  // namespace forms::common
