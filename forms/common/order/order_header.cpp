// Header upkeep: see order_header.h.
#include "forms/common/order/order_header.h"

#include <string>

#include "forms/common/commit_outcome.h"
#include "forms/common/counters.h"
#include "forms/common/record_access.h"
#include "forms/common/tables/order_header_start.h"
#include "forms/common/tables/table_hold.h"
#include "platform/data/status.h"
#include "platform/data/unit_of_work.h"
#include "platform/text/fit.h"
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
    // A header that could not be read is never taken for a new order's: the
    // failed read ended the operation there.
    if (!file_.open(OpenMode::Update).ok()) return;
    RecordRef<PedidosT> area(file_.area());
    area.clear();
    area.setText(PedidosT::tableCode, table);
    found_ = file_.read().ok();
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
    const bool numbering = file_.isOpen() && (!found_ || pv::isZero(totals.total));
    // An unchanged header is not written again, and a header that cannot be
    // written takes no number.
    if (file_.isOpen() && (numbering || !found_ || file_.record() != asRead_)) {
        if (!found_ || holdForRewrite(facts, totals, decreeRate)) write(numbering, facts, kept);
        else kept.messages.emplace_back(kNotUpdated);  // outside an operation: held elsewhere, or gone
    }
    if (file_.isOpen()) (void)file_.close();  // the unit answered; the close commits nothing
    kept.header = file_.record();
    return kept;
}

// A found header to rewrite is read again under its lock, held from there
// to its rewrite, and takes the figures on the record as it now stands: it
// is never rewritten on the unheld read the figures were first stored on.
// Another station's hold ends the operation at the read (the one failure
// value); outside one it answers false, as it does for a header gone.
bool HeaderKeeper::holdForRewrite(const OrderFacts& facts, const OrderTotals& totals, std::string_view decreeRate) {
    RecordRef<PedidosT> h(file_.area());
    h.assign(asRead_);
    if (!file_.read(0, platform::data::LockMode::With).ok()) {
        h.assign(asRead_);
        return false;
    }
    storeFigures(h, facts, totals, decreeRate);
    return true;
}

// The number drawn and the header written in one unit of its own, so that a
// header refused takes its number back (no number is skipped) and, on a
// server, the write proves the table's lock as every write on a held table
// does. The draw is the unit's first write: the counters record is locked
// before anything is written, never waited for with the data's turn held.
// A refusal of the stopped station, or of the lost lock, is the station's to
// tell.
void HeaderKeeper::write(bool numbering, const OrderFacts& facts, Kept& kept) {
    RecordRef<PedidosT> h(file_.area());
    const std::string numberAsRead(h.code(PedidosT::orderNumber));
    const std::string what = "encabezado de la mesa " + std::string(platform::text::trimRight(facts.table));
    const std::string_view own = found_ ? kNotUpdated : kNotAdded;
    bool committed = false;
    {
        platform::data::UnitOfWork unit(data_);
        bool going = true;
        if (numbering) {
            // A number that cannot be drawn ends the opening here (the draw
            // stops it, told once): the header is never written without it.
            const auto draw = drawCounter(data_, CounterKind::Order);
            going = draw.drawn();
            if (going) h.setCode(PedidosT::orderNumber, draw.number);
            else kept.messages.emplace_back(counterMessage(draw.result));
        }
        if (going) {
            const platform::data::FileOutcome written = found_ ? file_.rewrite() : file_.write();
            // Refused for its record (held elsewhere, gone): the form's words.
            // The files' refusals end the operation at the write
            // (platform/data/write_failed.h).
            if (!written.ok()) {
                going = false;
                if (!toldByStation(written)) {
                    stopIfTableLostNow(data_);
                    kept.messages.push_back(own);
                }
            }
        }
        if (going) committed = commitUnit(unit, what) == Committed::Done;
    }
    // A number the unit did not keep is not shown as the order's.
    if (!committed) h.setCode(PedidosT::orderNumber, numberAsRead);
}

std::string HeaderKeeper::keepFigures(const OrderFacts& facts, const OrderFigures& figures) {
    if (!found_) return {};
    storeFigures(RecordRef<PedidosT>(file_.area()), facts, figures.totals(), figures.headerDecreeRate());
    if (file_.record() == asRead_ || file_.rewrite().ok()) return {};
    stopIfTableLostNow(data_);
    return std::string(kNotUpdated);
}

}  // namespace forms::common
