#include "forms/transfers/chosen_line_move.h"

#include "forms/common/commit_outcome.h"
#include "forms/common/counters.h"
#include "forms/common/kitchen/lines_in_print.h"
#include "forms/common/order/order_held.h"
#include "forms/common/printing/print_reads.h"
#include "platform/data/unit_of_work.h"
#include "platform/log/log.h"
#include "platform/operation/operation.h"
#include "platform/text/fit.h"
#include "records/comandas_impresion.h"

namespace forms::transfers {

namespace {

// Nothing more is written or listed once the station has stopped taking
// writes (a failed read or write ended the operation where it happened).
bool mayGoOn() { return !platform::data::writesStopped(); }

void append(std::vector<std::string>& to, const std::vector<std::string>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

ChosenLineMove moveChosenLine(const platform::data::DataContext& data, platform::values::Clock& clock,
                              const LineMove& move, const SideRequest& origin, const SideRequest& destination) {
    ChosenLineMove out;
    // The giving table's kitchen tickets in print, drawn again once the line
    // and both headers are written, for the tables and waiters they now go to.
    common::TicketRedraw redraw(data, move.giving);
    if (!redraw.read()) common::stopUnread(records::ComandasImpresion::file);
    LineMove redrawn = move;
    redrawn.redraw = &redraw;
    {
        // Both sides' headers and lines, which the move and the refreshes
        // rewrite, are held before anything is written: one another station
        // holds stops the move there, told once, with nothing moved.
        const common::OrderHeld giving(data, origin.table);
        if (!giving.held()) return out;
        const common::OrderHeld receiving(data, destination.table);
        if (!receiving.held()) return out;
        // A side without a header draws its order number after the line is
        // moved: the counters record is taken first, waiting with nothing
        // written.
        const common::CountersHeld counters(data, sideMayTakeNumber(data, origin.table) ||
                                                      sideMayTakeNumber(data, destination.table));
        if (!counters.ok()) {
            out.problem = std::string(move.writeRefused);
            return out;
        }
        // The move's own unit and both refreshes' join this one.
        platform::data::UnitOfWork unit(data);
        out.problem = moveLine(data, clock, redrawn);
        if (out.problem.empty()) {
            SideRefresh moved = refreshSide(data, clock, origin.table, origin.settings);
            std::optional<SideRefresh> other;
            if (unit.problem().empty()) other = refreshSide(data, clock, destination.table, destination.settings);
            // A ticket's record refused rolls the whole move back.
            if (unit.problem().empty() && !redraw.redraw({std::string(move.giving), std::string(move.receiving)}))
                unit.rollback();
            const common::Committed done = common::commitUnit(
                unit, "mover renglón de " + std::string(move.giving) + " a " + std::string(move.receiving),
                {"Renglón", "movido a la mesa " + std::string(platform::text::trimRight(move.receiving))});
            if (done == common::Committed::Done) {
                out.origin = std::move(moved);
                out.destination = std::move(other);
                return out;
            }
            if (common::toldByStation(done)) return out;
            append(out.messages, moved.messages);
            if (other) append(out.messages, other->messages);
            if (out.messages.empty()) out.problem = std::string(move.writeRefused);
        }
    }
    if (!mayGoOn()) return out;
    out.origin = refreshSide(data, clock, origin.table, origin.settings);
    out.destination = refreshSide(data, clock, destination.table, destination.settings);
    return out;
}

}  // namespace forms::transfers
