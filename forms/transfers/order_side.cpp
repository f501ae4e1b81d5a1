#include "forms/transfers/order_side.h"

#include "forms/common/commit_outcome.h"
#include "forms/common/counters.h"
#include "forms/common/file_problem.h"
#include "forms/common/order/order_held.h"
#include "forms/common/record_access.h"
#include "forms/common/tables/order_header_start.h"
#include "forms/common/tables/table_hold.h"
#include "forms/common/tables/table_lines.h"
#include "platform/data/unit_of_work.h"
#include "platform/log/log.h"
#include "platform/text/fit.h"
#include "records/cajas.h"
#include "records/mesas.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"

namespace forms::transfers {

namespace {

using platform::data::OpenMode;
using records::PedidosR;
using records::PedidosT;
using namespace platform::values;

constexpr std::string_view kLineNotRenumbered = "Problemas al actualizar pedidos renglones!";
constexpr std::string_view kHeaderNotWritten = "Problemas al agregar pedidos titulos!";
constexpr std::string_view kHeaderNotRewritten = "Problemas al actualizar Pedidos Titulos!";
constexpr std::string_view kSumTooLarge = "Los totales de la mesa no caben en sus campos!";

// Cents of `amount` × `percent` / 100, cut toward zero.
Decimal percentOf(Decimal amount, Decimal percent) {
    return truncate(*divide(amount * percent, Decimal{100, 0}, 4), 2);
}

}  // namespace

SideService tableService(std::string_view tableRecord, std::string_view deskRecord) {
    using records::Cajas;
    using records::Mesas;
    const records::ConstRecordRef<Mesas> table(tableRecord);
    const records::ConstRecordRef<Cajas> desk(deskRecord);
    return {table.digit(Mesas::serviceSwitch) == 1, table.number(Mesas::servicePercentage),
            static_cast<int>(platform::values::wholePart(desk.number(Cajas::defaultServicePercentage)))};
}

int servicePercentage(const SideService& service) {
    if (!service.charged) return 0;
    if (!isZero(service.tablePercentage)) return static_cast<int>(wholePart(abs(service.tablePercentage)));
    return service.deskPercentage;
}

SideFigures sideFigures(Decimal subtotal, const std::vector<std::pair<Decimal, Decimal>>& taxedByRate,
                        int servicePercent) {
    SideFigures f;
    f.subtotal = subtotal;
    f.service = percentOf(subtotal, Decimal{servicePercent, 0});
    for (const auto& [rate, base] : taxedByRate) f.tax = f.tax + percentOf(base, rate);
    f.total = f.subtotal + f.service + f.tax;
    return f;
}

void LineSums::add(records::ConstRecordRef<PedidosR> line) {
    const Decimal amount = line.number(PedidosR::lineAmount);
    subtotal_ = subtotal_ + amount;
    const Decimal rate = line.number(PedidosR::taxRate);
    if (isZero(rate)) exempt_ = exempt_ + amount;
    else {
        auto& base = taxedByRate_.try_emplace(rescale(rate, 2).units, Decimal{0, 2}).first->second;
        base = base + amount;
    }
}

SideFigures LineSums::figures(const SideService& service) const {
    std::vector<std::pair<Decimal, Decimal>> taxed;
    for (const auto& [rate, base] : taxedByRate_) taxed.emplace_back(Decimal{rate, 2}, base);
    return sideFigures(subtotal_, taxed, servicePercentage(service));
}

bool LineSums::storeInto(records::Record<PedidosT>& header, const SideService& service) const {
    const SideFigures f = figures(service);
    Decimal taxedBase{0, 2};
    for (const auto& [rate, base] : taxedByRate_) taxedBase = taxedBase + base;
    const bool fits = header.store(PedidosT::subtotal, f.subtotal) && header.store(PedidosT::service, f.service) &&
                      header.store(PedidosT::tax, f.tax) && header.store(PedidosT::total, f.total) &&
                      header.store(PedidosT::exemptBase, exempt_) && header.store(PedidosT::taxableBase, taxedBase);
    if (fits) header.move(PedidosT::servicePercentage, Decimal{servicePercentage(service), 0});
    return fits;
}

namespace {

// The table's lines listed and summed, renumbered where their number
// changed (written together, so a table already in order takes no write
// turn); false when they could not be read (told in `out`).
bool listLines(const platform::data::DataContext& data, const std::string& table, SideRefresh& out, LineSums& sums) {
    common::OpenFile lines(data, PedidosR::file, OpenMode::Update);
    common::stopIfMissing(PedidosR::file, lines.opened());
    common::TableLines tableLines = common::readTableLines(lines.file(), table);
    std::vector<records::Record<PedidosR>>& read = tableLines.lines;
    std::vector<records::Record<PedidosR>> renumbered;
    int number = 0;
    for (auto& line : read) {
        ++number;
        out.rows.push_back({number, line.number(PedidosR::quantity), std::string(line.text(PedidosR::productText)),
                            line.number(PedidosR::lineAmount)});
        sums.add(line);
        if (line.number(PedidosR::lineNumber) == Decimal{number, 0}) continue;
        line.move(PedidosR::lineNumber, Decimal{number, 0});
        renumbered.push_back(line);
    }
    if (!renumbered.empty()) {
        bool renumberFailed = false;
        for (const auto& line : renumbered) {
            records::RecordRef<PedidosR>(lines->area()).assign(line.bytes());
            if (!lines->rewrite().ok()) {
                platform::log::error("lista de la mesa " + table + ": " + common::fileProblem(lines.file()));
                if (!renumberFailed) common::stopIfTableLostNow(data);
                if (!renumberFailed) out.messages.emplace_back(kLineNotRenumbered);
                renumberFailed = true;
            }
        }
    }
    return true;
}

// A header for a table that has none: started afresh, with the settings'
// waiter and the customer and percentages of the order it inherits from.
records::Record<PedidosT> newHeader(platform::data::IndexedFile& headers, platform::values::Clock& clock,
                                    const std::string& table, const SideSettings& settings) {
    records::Record<PedidosT> header;
    common::startOrderHeader(header, clock, table);
    header.setCode(PedidosT::waiterCode, settings.waiter);
    if (settings.inheritFrom.empty()) return header;
    if (const auto from = common::findByKey<PedidosT>(headers, settings.inheritFrom)) {
        header.setText(PedidosT::customerCode, from->text(PedidosT::customerCode));
        header.move(PedidosT::discountPercentage, from->number(PedidosT::discountPercentage));
        header.move(PedidosT::surchargePercentage, from->number(PedidosT::surchargePercentage));
    }
    return header;
}

// Commits the refresh's unit. One the station tells (unsure or refused) is
// not told here, nor one the files refused (it ended the operation):
// nothing here claims either way.
void commitOrTell(platform::data::UnitOfWork& unit, const std::string& table) {
    (void)common::commitUnit(unit, "encabezado de la mesa " + table);
}

}  // namespace

bool sideMayTakeNumber(const platform::data::DataContext& data, std::string_view table) {
    return !common::findByKey<PedidosT>(
        data, platform::text::fit(table, static_cast<std::size_t>(PedidosR::tableCode.length)));
}

SideRefresh refreshSide(const platform::data::DataContext& data, platform::values::Clock& clock,
                        std::string_view tableCode, const SideSettings& settings) {
    SideRefresh out;
    const std::string table = platform::text::fit(tableCode, static_cast<std::size_t>(PedidosR::tableCode.length));
    // The renumbering writes before the number is drawn: the counters
    // record is taken first, waiting with nothing written (a caller's unit
    // that wrote already took it before its first write: held here, it is
    // granted at once).
    const common::CountersHeld counters(data, sideMayTakeNumber(data, table));
    // The order held from before its lines are read to the commit (its
    // lines go in the same unit as its header): a record another station
    // holds stops the refresh here, nothing renumbered. Held already by the
    // caller's move, it is granted at once.
    const common::OrderHeld order(data, table, common::OrderHeld::Lines::None);
    if (!order.held()) {
        out.messages.push_back(std::string(kHeaderNotWritten));
        return out;
    }
    if (!counters.ok()) {
        out.messages.push_back(std::string(kHeaderNotWritten));
        return out;
    }
    // The renumbering, the order number's draw and the header commit in one
    // unit; a header refused rolls the draw back with it.
    platform::data::UnitOfWork unit(data);

    LineSums sums;
    if (!listLines(data, table, out, sums)) return out;

    out.figures = sums.figures(settings.service);

    common::OpenFile headers(data, PedidosT::file, OpenMode::Update);
    common::stopIfMissing(PedidosT::file, headers.opened());
    const auto found = common::findByKey<PedidosT>(headers.file(), table);
    if (!found && isZero(out.figures.total)) {
        // The renumbering, if any, is all the unit holds.
        commitOrTell(unit, table);
        return out;
    }

    records::Record<PedidosT> header = found ? *found : newHeader(headers.file(), clock, table, settings);
    const std::string before(header.bytes());
    if (!sums.storeInto(header, settings.service)) {
        out.messages.emplace_back(kSumTooLarge);
        return out;
    }
    // A header that already holds these figures is not written again.
    if (found && header.bytes() == before) {
        commitOrTell(unit, table);
        return out;
    }

    if (!found) {
        // A number that cannot be drawn ends the move here (the draw stops
        // it, told once): no header is written without its number.
        const auto draw = common::drawCounter(data, common::CounterKind::Order);
        if (!draw.drawn()) {
            out.messages.emplace_back(common::counterMessage(draw.result));
            return out;
        }
        header.setCode(PedidosT::orderNumber, draw.number);
    }
    records::RecordRef<PedidosT>(headers->area()).assign(header.bytes());
    const std::string_view refused = found ? kHeaderNotRewritten : kHeaderNotWritten;
    if ((found ? headers->rewrite() : headers->write()).ok()) {
        commitOrTell(unit, table);
        return out;
    }
    // Held elsewhere or gone (the files' refusals stopped at the write): the
    // table's lock is proved before the form's own words.
    common::stopIfTableLostNow(data);
    out.messages.emplace_back(refused);
    return out;
}

}  // namespace forms::transfers
