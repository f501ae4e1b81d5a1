#include "forms/common/sales/decree2602.h"

#include "forms/common/record_access.h"
#include "platform/text/fit.h"
#include "platform/values/field.h"
#include "records/pedidos_r.h"

namespace forms::common {

using platform::values::Decimal;
using records::PedidosR;
using records::Tasasiva;

Decimal decreeRate(const DecreeFacts& facts) {
    return facts.subtotal < facts.threshold ? facts.rates.number(Tasasiva::rate2) : facts.rates.number(Tasasiva::rate3);
}

std::optional<Decimal> walkedRate(DecreeWalk walk, Decimal rate, const DecreeFacts& facts) {
    if (rate <= Decimal{0, 0}) return std::nullopt;
    if (walk == DecreeWalk::Apply) return facts.active ? decreeRate(facts) : facts.rates.number(Tasasiva::rate1);
    if (rate == facts.rates.number(Tasasiva::rate1)) return decreeRate(facts);
    if (rate == facts.rates.number(Tasasiva::rate2) || rate == facts.rates.number(Tasasiva::rate3))
        return facts.rates.number(Tasasiva::rate1);
    return std::nullopt;
}

std::string decreeItemText(Decimal rate) {
    std::string digits(5, '0');
    platform::values::moveNumeric(rate, digits, {2, false});
    return digits.substr(1);
}

DecreeOutcome retaxOrder(const platform::data::DataContext& data, std::string_view table, DecreeWalk walk,
                         const DecreeFacts& facts) {
    DecreeOutcome outcome;
    OpenFile file(data, PedidosR::file, platform::data::OpenMode::Update);
    if (!file.ok()) return outcome;
    std::string from = platform::text::fit(table, PedidosR::lineTableCode.length);
    from += "000";
    KeyOrder<PedidosR> lines(file.file(), from, PedidosR::byLineNumber);
    records::RecordRef<PedidosR> area(file->area());
    while (const auto* line = lines.next()) {
        if (line->text(PedidosR::tableCode) != from.substr(0, PedidosR::tableCode.length)) break;
        const auto rate = walkedRate(walk, line->number(PedidosR::taxRate), facts);
        if (rate) area.move(PedidosR::taxRate, *rate);
        if (!file->rewrite().ok()) {
            ++outcome.failedRewrites;
            continue;
        }
        if (rate) outcome.itemText = decreeItemText(*rate);
    }
    return outcome;
}

}  // namespace forms::common
