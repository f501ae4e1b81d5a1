// Header upkeep: see order_header.h.
#include "forms/common/order/order_header.h"

#include <string>

#include "forms/common/commit_outcome.h"
#include "forms/common/counters.h"
#include "forms/common/file_problem.h"
#include "forms/common/record_access.h"
#include "forms/common/tables/order_header_start.h"
#include "platform/data/status.h"
#include "records/pedidos_t.h"

namespace forms::common {

namespace {

namespace pv = platform::values;
using platform::data::OpenMode;
using records::Empresas;
using records::PedidosT;
using records::RecordRef;

constexpr std::string_view kNotAdded = "Problemas al agregar pedidos titulos!";
constexpr std::string_view kNotUpdated = "Problemas al actualizar Pedidos Titulos!";

// The rate kept at 567: the decree rate under the decree, else rate 1.
Decimal appliedRate(const OrderFacts& facts, std::string_view decreeRate) {
    if (facts.company.digit(Empresas::decree2602) == 1) return pv::readNumeric(decreeRate, pv::NumericShape{2, false});
    return facts.rates.number(records::Tasasiva::rate1);
}

// What the header keeps of its lines and of the moment, the number aside.
void storeFigures(RecordRef<PedidosT> h, const OrderFacts& facts, const OrderTotals& t, std::string_view decreeRate) {
    h.setText(PedidosT::tableCode, facts.table);
    h.setCode(PedidosT::waiterCode, facts.waiter);
    h.move(PedidosT::taxableBase, t.taxableBase);
    h.move(PedidosT::exemptBase, t.exemptBase);
    h.move(PedidosT::subtotal, t.subtotal);
    h.move(PedidosT::servicePercentage, Decimal{t.servicePercentage, 0});
    h.move(PedidosT::service, t.service);
    h.move(PedidosT::tax, t.tax);
    h.move(PedidosT::appliedTaxRate, appliedRate(facts, decreeRate));
    h.move(PedidosT::total, t.total);
    h.move(PedidosT::currency1Factor, pv::abs(facts.company.number(Empresas::currency1ExchangeFactor)));
    h.move(PedidosT::currency2Factor, pv::abs(facts.company.number(Empresas::currency2ExchangeFactor)));
}

}  // namespace

bool mayTakeOrderNumber(const platform::data::DataContext& data, std::string_view table) {
    const auto found = findByKey<PedidosT>(data, table);
    return !found || pv::isZero(found->number(PedidosT::total));
}

HeaderKeeper::HeaderKeeper(const platform::data::DataContext& data, std::string_view table)
    : data_(data), file_(data, PedidosT::file) {
    // A header that could not be read is never taken for a new order's.
    if (!file_.open(OpenMode::Update).ok()) {
        failed_ = platform::data::isFailure(file_.last().status);
        return;
    }
    RecordRef<PedidosT> area(file_.area());
    area.clear();
    area.setText(PedidosT::tableCode, table);
    found_ = file_.read().ok();
    failed_ = platform::data::isFailure(file_.last().status);
    if (found_) asRead_ = file_.record();
}

std::optional<Decimal> HeaderKeeper::storedFactor() const {
    if (!found_) return std::nullopt;
    return records::ConstRecordRef<PedidosT>(file_.record()).number(PedidosT::currency1Factor);
}

HeaderKeeper::Kept HeaderKeeper::keep(pv::Clock& clock, const OrderFacts& facts, const OrderTotals& totals,
                                      std::string_view decreeRate) {
    Kept kept;
    if (!found_) startOrderHeader(RecordRef<PedidosT>(file_.area()), clock, facts.table);
    RecordRef<PedidosT> h(file_.area());
    storeFigures(h, facts, totals, decreeRate);

    // A header that cannot be written takes no number.
    if (file_.isOpen() && (!found_ || pv::isZero(totals.total))) {
        const auto draw = drawCounter(data_, CounterKind::Order);
        if (draw.drawn()) h.setCode(PedidosT::orderNumber, draw.number);
        if (const auto message = counterMessage(draw.result); !message.empty())
            kept.messages.push_back(failureWordsOr(message));
    }

    if (file_.isOpen()) {
        // An unchanged header is not written again; a refusal of the stopped
        // station is the station's to tell.
        const auto refused = [](const platform::data::FileOutcome& written) {
            return !written.ok() && !toldByStation(written);
        };
        if (!found_ && refused(file_.write()))
            kept.messages.push_back(failureWords(writeRefusalMessage(file_, kNotAdded)));
        if (found_ && file_.record() != asRead_ && refused(file_.rewrite()))
            kept.messages.push_back(failureWords(writeRefusalMessage(file_, kNotUpdated)));
        (void)file_.close();  // the write answered; the close commits nothing
    }
    kept.header = file_.record();
    return kept;
}

std::string HeaderKeeper::keepFigures(const OrderFacts& facts, const OrderFigures& figures) {
    if (failed_) return readProblemMessage(file_);
    if (!found_) return {};
    storeFigures(RecordRef<PedidosT>(file_.area()), facts, figures.totals(), figures.headerDecreeRate());
    if (file_.record() != asRead_ && !file_.rewrite().ok()) return writeRefusalMessage(file_, kNotUpdated);
    return {};
}

}  // namespace forms::common
