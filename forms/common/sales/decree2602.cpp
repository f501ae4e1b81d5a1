#include "forms/common/sales/decree2602.h"

#include <utility>
#include <vector>

#include "forms/common/commit_outcome.h"
#include "forms/common/order/order_held.h"
#include "forms/common/record_access.h"
#include "platform/data/unit_of_work.h"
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
    // The order's header and lines held before the lines are read: they are
    // re-taxed in a unit of their own, ahead of the header's, so a record
    // held elsewhere stops the walk here with nothing written.
    const OrderHeld order(data, table);
    if (!order.held()) {
        // Outside an operation nothing is thrown: told as a refused rewrite.
        outcome.refused = true;
        outcome.told = kDecreeRewriteFailed;
        return outcome;
    }
    OpenFile file(data, PedidosR::file, platform::data::OpenMode::Update);
    if (!file.ok()) return outcome;
    // Every line read and its rate worked out before the unit, which only writes.
    std::string from = platform::text::fit(table, PedidosR::lineTableCode.length);
    from += "000";
    std::optional<std::string> itemText;
    std::vector<records::Record<PedidosR>> changed;
    {
        KeyOrder<PedidosR> lines(file.file(), from, PedidosR::byLineNumber);
        while (const auto* line = lines.next()) {
            if (line->text(PedidosR::tableCode) != from.substr(0, PedidosR::tableCode.length)) break;
            const auto rate = walkedRate(walk, line->number(PedidosR::taxRate), facts);
            if (!rate) continue;
            itemText = decreeItemText(*rate);
            records::Record<PedidosR> retaxed(line->bytes());
            retaxed.move(PedidosR::taxRate, *rate);
            if (retaxed.bytes() != line->bytes()) changed.push_back(std::move(retaxed));
        }
    }
    if (changed.empty()) {
        outcome.itemText = std::move(itemText);
        return outcome;
    }
    const std::string what = "IVA del decreto en la mesa " + std::string(platform::text::trimRight(table));
    platform::data::UnitOfWork unit(data);
    for (const auto& line : changed) {
        file->setRecord(line.bytes());
        const platform::data::FileOutcome rewritten = file->rewrite();
        if (rewritten.ok()) continue;
        outcome.refused = true;
        if (toldByStation(rewritten)) return outcome;
        // A line another station holds: the files' refusals end the
        // operation at the write (platform/data/write_failed.h).
        outcome.told = kDecreeRewriteFailed;
        return outcome;
    }
    if (commitUnit(unit, what) != Committed::Done) {
        outcome.refused = true;
        return outcome;
    }
    outcome.itemText = std::move(itemText);
    return outcome;
}

}  // namespace forms::common
