// An order header's figures from its lines: see order_figures.h.
#include "forms/common/order/order_figures.h"

namespace forms::common {

namespace {

using records::Cajas;
using records::ConstRecordRef;
using records::Empresas;
using records::PedidosR;
using records::Tasasiva;

}  // namespace

LineFigures lineFigures(const ConstRecordRef<PedidosR>& line) {
    return LineFigures{line.number(PedidosR::quantity), line.number(PedidosR::lineAmount),
                       line.number(PedidosR::taxRate), line.number(PedidosR::listPrice),
                       line.text(PedidosR::productText).starts_with(PedidosR::serviceExemptMark)};
}

TotalsRules totalsRules(const OrderFacts& facts) {
    TotalsRules rules;
    rules.tableChargesService = facts.tableRecord.digit(records::Mesas::serviceSwitch) == 1;
    rules.tableServicePercentage = facts.tableRecord.number(records::Mesas::servicePercentage);
    rules.deskServicePercentage = facts.desk.number(Cajas::defaultServicePercentage);
    const bool decree = facts.company.digit(Empresas::decree2602) == 1;
    const bool listPrice = facts.desk.digit(Cajas::lineRecomputation) == 1 &&
                           facts.company.digit(Empresas::currency1PricesAndAmounts) != 1;
    // The decree outranks the desk's recomputation switch: with both on, the tax still goes by the
    // lines' own rates.
    rules.taxCase = !decree && listPrice ? TaxCase::ListPriceTax : TaxCase::ByLineRates;
    rules.roundTotal = facts.company.digit(Empresas::roundOrderTotal) == 1;
    return rules;
}

// Holds a reference to the facts, so they must outlive this object. The decree switch is read once
// here, while totals() reads the facts again at each call.
OrderFigures::OrderFigures(const OrderFacts& facts)
    : facts_(facts), decree_(facts.company.digit(Empresas::decree2602) == 1) {}

void OrderFigures::add(const ConstRecordRef<PedidosR>& line) {
    // Kept before the decree test, because the totals need the line whether or not the decree
    // applies.
    lines_.push_back(lineFigures(line));
    if (!decree_) return;
    const Decimal rate = line.number(PedidosR::taxRate);
    const records::UnsignedField<Tasasiva>* periodRates[] = {&Tasasiva::rate1, &Tasasiva::rate2, &Tasasiva::rate3};
    for (int i = 0; i < 3; ++i) {
        // There is no break after a match: if the second and third rates are equal, the third
        // decides. A line matching none leaves an earlier line's choice standing.
        if (facts_.rates.number(*periodRates[i]) != rate) continue;
        // Skips the field's first byte and takes the next four, so bytes 01600 would give 1600.
        decreeRate_ = std::string(facts_.rates.bytesOf(*periodRates[i]).substr(1, 4));
        decreeActive_ = std::string_view(i == 0 ? "0" : "1");
    }
}

OrderTotals OrderFigures::totals() const { return computeTotals(lines_, totalsRules(facts_)); }

std::string_view OrderFigures::headerDecreeRate() const {
    // The view points into this object or into the facts' text, so use it before the next add()
    // and while both exist.
    return decreeRate_ ? std::string_view(*decreeRate_) : facts_.decreeRate;
}

}  // namespace forms::common
