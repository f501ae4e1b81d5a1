// The payment's totalling, free of any window: from the amount boxes as they
// stand, the bill header's payment rows and the company's exchange factors it
// works out every derived amount of the payment form. The form copies the
// header and the boxes in, runs it, and copies the outcome back (rows,
// received, change and tip into the header; box texts, shared totals and
// labels onto the screen).
//
// Amounts are exact with 2 decimals and fit 13 digits (11 integer): a box
// amount that would not fit, alone or in a sum, is refused with "Monto
// demasiado grande!" and its box emptied, never wrapped. A foreign amount
// typed by hand is refused with "Factor de cambio en cero, monto no
// convertido!" when its factor is zero or below. A display conversion whose
// divisor is 0 shows 0 and is logged.
//
// A row's surcharge belongs to the amount it was charged on: a box whose text
// is no longer what the last totalling left there has its row's surcharge
// cleared before it is read.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/values/decimal.h"

namespace forms::payment {

using platform::values::Decimal;

inline constexpr int kBoxes = 9;  // amount boxes and payment buttons on the screen
inline constexpr int kRows = 10;  // payment rows of a bill header
inline constexpr int kTypes = 8;  // payment types 1 to 8

struct RowFacts {
    int type = 0;
    int surchargeFlag = 0;
    Decimal percentage{0, 2};
    Decimal surcharge{0, 2};
    Decimal paid{0, 2};
};

// The bill header's payment side.
struct BillFacts {
    Decimal total{0, 2};
    Decimal percentageAmount{0, 2};
    Decimal received{0, 2};
    Decimal change{0, 2};
    Decimal tip{0, 2};
    std::array<RowFacts, kRows> rows{};
};

// REG-EMP-PAR's factors and switches.
struct CompanyFacts {
    Decimal factor1{0, 2};    // local currency per unit of currency 1
    Decimal factor2{0, 2};    // units of currency 2 per unit of currency 1
    Decimal reference{0, 2};  // local currency per reference unit
    Decimal addend{0, 2};     // added to every display conversion before rounding
    bool currency1Shown = false;
    bool referenceShown = false;
    bool currenciesShown = false;
};

struct EntryFacts {
    int count = 0;                                   // payment forms loaded, at most kBoxes
    std::array<std::string, kBoxes> boxes{};         // the box texts as they stand
    std::array<std::string, kBoxes> lastTotalled{};  // the texts the last totalling left
    bool manual1 = false;
    bool manual2 = false;
    int currency1Box = 0;  // 0: no row named
    int currency2Box = 0;
    bool changeWithTipAndPercentage = false;  // desk byte 47
};

struct Labels {
    Decimal totalRecibido{0, 2};
    Decimal vuelto{0, 2};
    Decimal propina{0, 2};
    Decimal vueltoMasPropina{0, 2};
    Decimal vueltoPropinaPorcentaje{0, 2};
    Decimal igtf{0, 2};
    Decimal totalPagar{0, 2};
    Decimal faltante{0, 2};
    std::optional<Decimal> vr;  // unchanged when empty
    bool hideCurrencyLabels = false;
    std::optional<Decimal> divisas1, divisas2;  // unchanged when empty
};

struct TotallingResult {
    BillFacts bill;
    // A box the run rewrote: its new text (empty: blanked).
    std::array<std::optional<std::string>, kBoxes> boxes{};
    // MONTO-EFECTIVO-LEC … MONTO-DIVISA2-LEC, then MONTO-IGTF-LEC.
    std::array<Decimal, kTypes + 1> totals{};
    Decimal vueltoLec{0, 2};
    Labels labels;
    std::vector<std::string_view> refusals;  // UTF-8 notices, in order
    std::vector<std::string> logs;
};

TotallingResult TOTALIZARRECIBIDO(const BillFacts& bill, const CompanyFacts& company, const EntryFacts& entry);

// The amount of a box text (CONVERSOR over its first 25 characters, 11
// integer places, without sign).
Decimal boxAmount(std::string_view text);

// An amount as the form writes it into a box: no thousands points, "," before
// two decimals ("1825,00").
std::string boxText(Decimal amount);

// The display conversion: amount ÷ divisor cut to 3 decimals, × multiplier
// when given, + addend, rounded half away from zero to 2 decimals. nullopt
// when the divisor is 0.
std::optional<Decimal> convertForDisplay(Decimal amount, Decimal divisor, std::optional<Decimal> multiplier,
                                         Decimal addend);

// The surcharge of `base` at `percentage` %, rounded half away from zero to cents.
Decimal surchargeOf(Decimal base, Decimal percentage);

// What a payment button fills in: bill total + IGTF − box 1 − the other
// currency-1 boxes − the currency-2 box.
Decimal amountDue(Decimal billTotal, Decimal igtf, Decimal box1, Decimal otherCurrency1Boxes, Decimal currency2Box);

// The largest amount of a payment field: 11 integer digits, 2 decimals.
bool fitsAmount(Decimal amount);

}  // namespace forms::payment
