// Header upkeep: see order_header.h.
#include "forms/order/order_header.h"

#include <string>

#include "forms/common/commit_outcome.h"
#include "forms/common/counters.h"
#include "forms/common/file_problem.h"
#include "forms/common/record_access.h"
#include "forms/common/tables/order_header_start.h"
#include "forms/order/order_display.h"
#include "records/pedidos_t.h"

namespace forms::order {

namespace {

namespace pv = platform::values;
using platform::data::OpenMode;
using records::Empresas;
using records::PedidosT;
using records::RecordRef;

// Writes into the file's own record area, so it must run after prepareNew, which would clear these
// figures.
void storeFigures(RecordRef<PedidosT>& h, const OrderFacts& facts, const OrderTotals& t, Decimal appliedRate) {
    h.setText(PedidosT::tableCode, facts.table);
    h.setCode(PedidosT::waiterCode, facts.waiter);
    h.move(PedidosT::taxableBase, t.taxableBase);
    h.move(PedidosT::exemptBase, t.exemptBase);
    h.move(PedidosT::subtotal, t.subtotal);
    h.move(PedidosT::servicePercentage, Decimal{t.servicePercentage, 0});
    h.move(PedidosT::service, t.service);
    h.move(PedidosT::tax, t.tax);
    h.move(PedidosT::appliedTaxRate, appliedRate);
    h.move(PedidosT::total, t.total);
}

// The rate kept at 567: the decree rate under the decree, else rate 1.
Decimal appliedRate(const OrderFacts& facts, std::string_view decreeRate) {
    // The decree rate arrives as text digits and is parsed here; the rate record is not consulted
    // while the company's decree switch is on.
    if (facts.company.digit(Empresas::decree2602) == 1) return pv::readNumeric(decreeRate, pv::NumericShape{2, false});
    return facts.rates.number(records::Tasasiva::rate1);
}

std::optional<Decimal> converted(const OrderFacts& facts, Decimal total) {
    const Decimal adjustment = facts.company.number(Empresas::equivalentAdjustment);
    std::optional<Decimal> shown;
    // The second test overrides the first: with both switches on, the conversion by currency 1
    // replaces the one by the reference value. With neither on, the result stays empty.
    if (facts.company.digit(Empresas::referenceEquivalentShown) == 1)
        shown = convertedTotal(total, facts.company.number(Empresas::referenceValue), adjustment);
    if (facts.company.digit(Empresas::currency1EquivalentShown) == 1)
        shown = convertedTotal(total, facts.company.number(Empresas::currency1ExchangeFactor), adjustment);
    return shown;
}

}  // namespace

HeaderKeeper::HeaderKeeper(const platform::data::DataContext& data, std::string_view table)
    : data_(data), file_(data, PedidosT::file) {
    // A header that could not be read is never taken for a new order's.
    if (!file_.open(OpenMode::Update).ok()) {
        common::stopIfFailed(file_);
        // Should control get this far, found_ is false and the file closed: keep still computes a
        // header image for the screen, but draws no number and writes nothing.
        return;
    }
    RecordRef<PedidosT> area(file_.area());
    area.clear();
    area.setText(PedidosT::tableCode, table);
    // A read that is not ok can mean no such header or a file failure. The check on the next line
    // separates the two before found_ is relied on.
    found_ = file_.read().ok();
    common::stopIfFailed(file_);
    // The copy is what keep compares against to decide whether a rewrite is needed.
    if (found_) asRead_ = file_.record();
}

std::optional<Decimal> HeaderKeeper::storedFactor() const {
    if (!found_) return std::nullopt;
    // Reads the live record area, so it must be called before keep, which overwrites this field
    // with the current factor.
    return records::ConstRecordRef<PedidosT>(file_.record()).number(PedidosT::currency1Factor);
}

// A cleared record: blanks, zero numbers, no payment rows, decree payment
// form "0", the creation time and pre-bill flag "N".
void HeaderKeeper::prepareNew(pv::Clock& clock, std::string_view table) {
    common::startOrderHeader(RecordRef<PedidosT>(file_.area()), clock, table);
}

void HeaderKeeper::keep(pv::Clock& clock, const OrderFacts& facts, OrderDisplay& out, std::string_view decreeRate) {
    // The caller must have filled the totals in `out` before this call. For a new table the area
    // is first reset, then receives the figures, number and factors.
    if (!found_) prepareNew(clock, facts.table);
    RecordRef<PedidosT> h(file_.area());
    storeFigures(h, facts, out.totals, appliedRate(facts, decreeRate));

    // A header that cannot be written takes no number.
    if (file_.isOpen() && (!found_ || pv::isZero(out.totals.total))) {
        const auto draw = common::drawCounter(data_, common::CounterKind::Order);
        // A draw that yields nothing leaves the order number as it stood, and the header is still
        // written below.
        if (draw.drawn()) h.setCode(PedidosT::orderNumber, draw.number);
        if (const auto message = common::counterMessage(draw.result); !message.empty())
            out.messages.push_back(common::tellingFailureOr(message));
    }
    // Keeping the factor of the moment is what stops an indexed line from moving twice: at the
    // next showing moveIndexed finds the stored factor equal to the current one and returns.
    h.move(PedidosT::currency1Factor, pv::abs(facts.company.number(Empresas::currency1ExchangeFactor)));
    h.move(PedidosT::currency2Factor, pv::abs(facts.company.number(Empresas::currency2ExchangeFactor)));

    if (file_.isOpen()) {
        // An unchanged header is not written again; a refusal of the stopped
        // station is the station's to tell.
        const auto refused = [](const platform::data::FileOutcome& written) {
            return !written.ok() && !common::toldByStation(written);
        };
        // The write happens inside the condition, so the order of the operands matters: found_
        // must be tested first, or an existing header would be written as new. As found_ does not
        // change here, at most one of write and rewrite runs.
        if (!found_ && refused(file_.write()))
            out.messages.push_back(
                common::tellingFailure(common::writeRefusalMessage(file_, "Problemas al agregar pedidos titulos!")));
        if (found_ && file_.record() != asRead_ && refused(file_.rewrite()))
            out.messages.push_back(
                common::tellingFailure(common::writeRefusalMessage(file_, "Problemas al actualizar Pedidos Titulos!")));
        (void)file_.close();  // the write answered; the close commits nothing
    }
    // Taken whether or not the file opened or accepted the record, so the caller gets the computed
    // header even after a refusal.
    out.header.assign(file_.record());
    out.converted = converted(facts, out.totals.total);
}

}  // namespace forms::order
