/*
 * Works out a payment in one short-lived object: TOTALIZARRECIBIDO builds it, and run() clears the
 * derived amounts, takes the boxes in order, settles change or tip and fills the labels.
 * Everything is written to r_, which starts from a copy of the bill, so the caller's inputs stay
 * as they were. Later steps read what earlier ones left there, above all the totals per payment
 * type and the rewritten box texts, so the order of the steps matters. The free functions at the
 * end hold arithmetic that needs none of this state.
 */
#include "forms/payment/payment_totals.h"

#include <algorithm>

#include "forms/common/sales/amount_fit.h"
#include "forms/common/sales/conversor.h"
#include "platform/text/fit.h"

namespace forms::payment {

using platform::values::abs;
using platform::values::divide;
using platform::values::isNegative;
using platform::values::isZero;
using platform::values::roundHalfAway;
using platform::values::truncate;

namespace {

constexpr std::size_t kLiteralWidth = 25;
constexpr std::string_view kTooLarge = common::kAmountTooLarge;
constexpr std::string_view kZeroFactor = "Factor de cambio en cero, monto no convertido!";
const Decimal kZero{0, 2};
const Decimal kMaxAmount{static_cast<platform::values::int128>(9'999'999'999'999), 2};

Decimal cents(Decimal value) { return truncate(value, 2); }

// One pass of the loop: box i read, converted when typed in a currency,
// charged its surcharge and added to the totals.
class Totalling {
public:
    // Company and entry are held by reference and must outlive the object; only the bill is
    // copied.
    Totalling(const BillFacts& bill, const CompanyFacts& company, const EntryFacts& entry)
        : company_(company), entry_(entry) {
        r_.bill = bill;
        r_.totals.fill(kZero);
    }

    // The result is moved out at the end, so one object serves one run.
    TotallingResult run() {
        clearResults();
        const int count = std::clamp(entry_.count, 0, kBoxes);
        for (int i = 1; i <= count; ++i) pass(i);
        changeOrTip();
        showChangeAndTip();
        showTotalToPay();
        return std::move(r_);
    }

private:
    BillFacts& bill() { return r_.bill; }
    // Rows and boxes are numbered from 1 here and stored from 0; i must be at least 1.
    RowFacts& row(int i) { return r_.bill.rows[static_cast<std::size_t>(i - 1)]; }
    // A text this run has already rewritten wins over the one entered, so changeOrTip sees
    // converted, raised or emptied boxes as they now stand.
    std::string_view boxNow(int i) const {
        const auto& changed = r_.boxes[static_cast<std::size_t>(i - 1)];
        return changed ? std::string_view(*changed) : std::string_view(entry_.boxes[static_cast<std::size_t>(i - 1)]);
    }
    void setBox(int i, std::string text) { r_.boxes[static_cast<std::size_t>(i - 1)] = std::move(text); }
    // Only the notice and the empty text are recorded; pass must return straight after, before the
    // amount reaches any total. The notice is kept as a view, so it has to be a constant text.
    void refuse(int i, std::string_view message) {
        r_.refusals.push_back(message);
        setBox(i, "");
    }

    void clearResults() {
        bill().received = bill().change = bill().tip = kZero;
        for (RowFacts& r : bill().rows) r.paid = kZero;
        // An edited box gives up the surcharge charged on its old amount.
        for (int i = 1; i <= kBoxes; ++i) {
            const auto at = static_cast<std::size_t>(i - 1);
            // Trailing blanks do not count as an edit. An unchanged box keeps its surcharge, and
            // that nonzero surcharge is what stops pass from charging it again.
            if (platform::text::trimRight(entry_.boxes[at]) != platform::text::trimRight(entry_.lastTotalled[at]))
                row(i).surcharge = kZero;
        }
    }

    void pass(int i) {
        RowFacts& r = row(i);
        if (!common::conversorKeepsEveryDigit(boxNow(i), ',', common::kPaymentPowerDigits)) {
            refuse(i, kTooLarge);
            return;
        }
        Decimal amount = boxAmount(boxNow(i));
        // The surcharge is recorded here but not added to the box. With factor 36,50 and 3 %, a
        // typed 10 becomes 365,00 with a surcharge of 10,95, if the bill is at least 365,00; the
        // nonzero surcharge then keeps the raising step below from applying.
        if (entry_.manual1 && entry_.currency1Box == i && r.type == 7 && !isZero(amount)) {
            if (!convertTyped(i, amount, company_.factor1, std::nullopt)) return;
            r.surcharge = surchargeOf(base(amount), r.percentage);
        }
        if (entry_.manual2 && entry_.currency2Box == i && !isZero(amount)) {
            if (!convertTyped(i, amount, company_.factor1, company_.factor2)) return;
        }
        // Charged once, and the box is raised by it: 500,00 against a bill of 400,00 at 3 % is
        // charged on 400,00, giving 12,00 and a box of 512,00.
        if (r.surchargeFlag == 1 && !isZero(r.percentage) && !isZero(amount) && isZero(r.surcharge)) {
            const Decimal charged = surchargeOf(base(amount), r.percentage);
            const Decimal raised = cents(amount + charged);
            if (!fitsAmount(raised)) {
                refuse(i, kTooLarge);
                return;
            }
            r.surcharge = abs(charged);
            amount = abs(raised);
            setBox(i, boxText(amount));
        }
        // Tested before anything is added, so a refused box leaves no trace in the sums. No amount
        // is negative, so each type's total is at most the received sum and needs no test of its
        // own.
        if (!fitsAmount(bill().received + amount)) {
            r.surcharge = kZero;
            refuse(i, kTooLarge);
            return;
        }
        if (r.type >= 1 && r.type <= kTypes) {
            auto& total = r_.totals[static_cast<std::size_t>(r.type - 1)];
            total = total + amount;
        }
        // Only type 7 surcharges count as IGTF; other rows keep theirs in the row and in the
        // raised amount.
        if (r.type == 7) igtf() = igtf() + r.surcharge;
        bill().received = bill().received + amount;
        r.paid = r.paid + amount;
        r_.labels.totalRecibido = r_.labels.totalRecibido + amount;
    }

    // A foreign amount typed by hand into local currency, cut to cents: × the
    // multiplier (currency 1), or × factor 1 ÷ factor 2 (currency 2).
    bool convertTyped(int i, Decimal& amount, Decimal factor, std::optional<Decimal> divisor) {
        // Factor and divisor must be above zero, which also guarantees that divide has a result to
        // dereference. For currency 2, a typed 20 with factors 36,50 and 0,80 gives 730 ÷ 0,80 =
        // 912,50. The caller's amount changes only on success.
        if (!isNegative(factor) && !isZero(factor) && (!divisor || (!isNegative(*divisor) && !isZero(*divisor)))) {
            const Decimal product = amount * factor;
            const Decimal local = divisor ? *divide(product, *divisor, 2) : cents(product);
            if (fitsAmount(local)) {
                amount = local;
                setBox(i, boxText(amount));
                return true;
            }
            refuse(i, kTooLarge);
            return false;
        }
        refuse(i, kZeroFactor);
        return false;
    }

    // An amount at or above the bill is charged on the bill total only.
    Decimal base(Decimal amount) const { return amount < r_.bill.total ? amount : r_.bill.total; }
    // The slot after the eight payment types holds the IGTF.
    Decimal& igtf() { return r_.totals[kTypes]; }

    // Cash alone above the bill gives change and discards every other form of
    // payment; otherwise what is paid beyond the bill and its IGTF is tip.
    void changeOrTip() {
        const Decimal cash = r_.totals[0];
        // Strictly above: cash equal to the bill takes the tip path. With a bill of 100,00, cash
        // of 150,00 and a card row of 30,00, change is 50,00, the card row is cleared and received
        // becomes 150,00.
        if (cash > bill().total) {
            bill().change = cents(cash - bill().total);
            for (int i = 1; i <= kRows; ++i) {
                RowFacts& r = row(i);
                if (r.type == 1) continue;
                r.surchargeFlag = 0;
                r.surcharge = r.paid = kZero;
                // The last row has no box, so the index is tested before boxNow is asked for its
                // text.
                if (i <= kBoxes && !platform::text::trimRight(boxNow(i)).empty()) setBox(i, "");
            }
            // Starts after cash and runs through the IGTF slot, so no surcharge of a discarded row
            // stays in the amount to pay.
            for (std::size_t t = 1; t < r_.totals.size(); ++t) r_.totals[t] = kZero;
            bill().received = cash;
            r_.labels.totalRecibido = cash;
            return;
        }
        Decimal paid = kZero;
        for (int t = 0; t < kTypes; ++t) paid = paid + r_.totals[static_cast<std::size_t>(t)];
        // Bill 100,00, IGTF 3,00 and 110,00 paid leave a tip of 7,00; a shortfall leaves zero.
        const Decimal surplus = paid - bill().total - igtf();
        bill().tip = surplus > kZero ? cents(surplus) : kZero;
    }

    void showChangeAndTip() {
        Labels& l = r_.labels;
        l.vuelto = bill().change;
        l.propina = bill().tip;
        // Change and tip are never both above zero, since changeOrTip returns once it has given
        // change.
        l.vueltoMasPropina = bill().change + bill().tip;
        const Decimal all = bill().change + bill().tip + bill().percentageAmount;
        l.vueltoPropinaPorcentaje = all;
        r_.vueltoLec = entry_.changeWithTipAndPercentage ? abs(all) : bill().change;
        l.igtf = igtf();
    }

    void showTotalToPay() {
        Labels& l = r_.labels;
        l.totalPagar = bill().total + igtf();
        const Decimal balance = bill().total + igtf() - bill().received;
        if (company_.referenceShown) l.vr = display(bill().total, company_.reference, std::nullopt, "V.R.", true);
        // Runs after the reference value and replaces it when both switches are on.
        if (company_.currency1Shown) l.vr = display(bill().total, company_.factor1, std::nullopt, "V.R.", true);
        l.faltante = balance > kZero ? balance : kZero;
        l.hideCurrencyLabels = !company_.referenceShown && !company_.currency1Shown;
        if (company_.currenciesShown) {
            const Decimal c1 = r_.totals[6];
            const Decimal c2 = r_.totals[7];
            l.divisas1 = c1 > kZero ? display(c1, company_.factor1, std::nullopt, "Divisas 1", false) : kZero;
            // Undoes the typed conversion: 912,50 ÷ 36,50 × 0,80 = 20,00, before any addend.
            l.divisas2 = c2 > kZero ? display(c2, company_.factor1, company_.factor2, "Divisas 2", false) : kZero;
        }
    }

    Decimal display(Decimal amount, Decimal divisor, std::optional<Decimal> multiplier, std::string_view what,
                    bool unsignedField) {
        const auto converted = convertForDisplay(amount, divisor, multiplier, company_.addend);
        if (!converted) {
            r_.logs.push_back(std::string(what) + ": divisor en cero, se muestra 0");
            return kZero;
        }
        if (!fitsAmount(abs(*converted))) {
            r_.logs.push_back(std::string(what) + ": monto demasiado grande, se muestra 0");
            return kZero;
        }
        return unsignedField ? abs(*converted) : *converted;
    }

    const CompanyFacts& company_;
    const EntryFacts& entry_;
    TotallingResult r_;
};

}  // namespace

TotallingResult TOTALIZARRECIBIDO(const BillFacts& bill, const CompanyFacts& company, const EntryFacts& entry) {
    return Totalling(bill, company, entry).run();
}

// A sign typed into a box is skipped like any other character: amounts read
// from the boxes are never negative.
Decimal boxAmount(std::string_view text) {
    return abs(
        common::conversor(text.substr(0, std::min(text.size(), kLiteralWidth)), ',', common::kPaymentPowerDigits));
}

std::string boxText(Decimal amount) {
    // Rescaling gives whole amounts their two decimals, so 5 is written "5,00".
    std::string text = platform::values::toString(platform::values::rescale(truncate(amount, 2), 2));
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::optional<Decimal> convertForDisplay(Decimal amount, Decimal divisor, std::optional<Decimal> multiplier,
                                         Decimal addend) {
    // The cut comes before the multiplier and the addend: 100 ÷ 36,50 becomes 2,739, which with no
    // multiplier and a zero addend rounds to 2,74.
    auto q = divide(amount, divisor, 3);
    if (!q) return std::nullopt;
    Decimal s = *q;
    if (multiplier) s = s * *multiplier;
    s = roundHalfAway(s + addend, 2);
    if (isZero(s)) s = kZero;
    return s;
}

Decimal surchargeOf(Decimal base, Decimal percentage) {
    // Four decimals are kept so the final rounding sees the half cent: 33,50 at 3 % is 1,0050,
    // rounded to 1,01.
    const auto quotient = divide(base * percentage, Decimal{100, 0}, 4);
    return roundHalfAway(*quotient, 2);
}

Decimal amountDue(Decimal billTotal, Decimal igtf, Decimal box1, Decimal otherCurrency1Boxes, Decimal currency2Box) {
    // Comes out negative when the boxes already exceed the bill and its IGTF.
    const Decimal due = billTotal + igtf - box1 - otherCurrency1Boxes - currency2Box;
    return isZero(due) ? kZero : cents(due);
}

bool fitsAmount(Decimal amount) { return abs(amount) <= kMaxAmount; }

}  // namespace forms::payment
