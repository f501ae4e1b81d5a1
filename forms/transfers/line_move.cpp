#include "forms/transfers/line_move.h"

#include <cstdio>

#include "forms/common/commit_outcome.h"
#include "forms/common/file_problem.h"
#include "forms/common/hundredth.h"
#include "forms/common/kitchen/lines_in_print.h"
#include "forms/common/printing/print_reads.h"
#include "forms/common/record_access.h"
#include "forms/common/tables/table_hold.h"
#include "platform/data/unit_of_work.h"
#include "platform/log/log.h"
#include "platform/text/fit.h"
#include "platform/values/decimal.h"
#include "records/pedidos_r.h"

namespace forms::transfers {

namespace {

using platform::data::OpenMode;
using platform::data::Status;
using records::PedidosR;
using namespace platform::values;

constexpr std::string_view kLineMissing = "Renglón no existe!";
constexpr std::string_view kLineNotRemoved = "Problemas al eliminar renglón!";
constexpr std::string_view kTooManyLines = "La mesa no puede tener más de 999 renglones!";
constexpr int kMostLines = 999;

const Decimal kOne{1000, 3};

bool isWhole(Decimal quantity) { return rescale(quantity, 3).units % 1000 == 0; }

std::string secondKey(const std::string& table, int number) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d", number % 1000);
    return table + digits;
}

Decimal amountOf(const records::Record<PedidosR>& line) {
    return abs(truncate(line.number(PedidosR::unitPrice) * line.number(PedidosR::quantity), 2));
}

}  // namespace

std::string moveLine(const platform::data::DataContext& data, platform::values::Clock& clock, const LineMove& move) {
    const auto width = static_cast<std::size_t>(PedidosR::tableCode.length);
    const std::string giving = platform::text::fit(move.giving, width);
    const std::string receiving = platform::text::fit(move.receiving, width);

    common::OpenFile lines(data, PedidosR::file, OpenMode::Update);
    common::stopIfMissing(PedidosR::file, lines.opened());
    const std::string key = secondKey(giving, move.lineNumber);
    const auto chosen = common::findByKey<PedidosR>(lines.file(), key, PedidosR::byLineNumber);
    if (!chosen) {
        if (!chosen.notFound()) platform::log::error("mover renglón: " + common::fileProblem(lines.file()));
        else common::stopIfTableLostNow(data);
        return std::string(kLineMissing);
    }
    if (move.receivingCount >= kMostLines) return std::string(kTooManyLines);

    // One unit of a whole quantity of two or more; anything else goes whole.
    const Decimal quantity = chosen->number(PedidosR::quantity);
    const bool oneUnit = !move.wholeLines && isWhole(quantity) && quantity > kOne;

    records::Record<PedidosR> moved = *chosen;
    moved.setText(PedidosR::tableCode, receiving);
    moved.setText(PedidosR::lineTableCode, receiving);
    std::string time(moved.text(PedidosR::entryTime));
    clock.readTime(time);
    moved.setText(PedidosR::entryTime, time);
    moved.move(PedidosR::quantity, oneUnit ? kOne : abs(quantity));
    moved.move(PedidosR::lineAmount, amountOf(moved));
    moved.move(PedidosR::lineNumber, Decimal{move.receivingCount + 1, 0});

    // A kitchen ticket in print that stays behind (it carries other lines
    // of the giving table, or the rest of this one) covers what moved, the
    // new line written sent on its slot, unless it is drawn again for what
    // stays: the new line is then pending. One left with nothing goes along.
    common::LinesInPrint inPrint(data, common::KitchenSource::Order, giving);
    if (!inPrint.read()) common::stopUnread(inPrint.unreadFile());
    const std::string movedKey(chosen->key(0));
    std::vector<int> covered = inPrint.coveredWhenLeaving(movedKey, oneUnit);
    if (move.redraw) std::erase_if(covered, [&](int slot) { return move.redraw->drawsAgain(slot, movedKey); });
    common::markSent(moved, covered);

    // The new line and the giving line's change commit together in one
    // unit: a refusal on the way rolls both back, so the quantity never
    // stands on both tables.
    platform::data::UnitOfWork unit(data);
    auto refuse = [&](std::string_view message) {
        platform::log::error("mover renglón de " + giving + " a " + receiving + ": " +
                             common::fileProblem(lines.file()) + "; nada se escribió");
        unit.rollback();
        // A line gone or changed under the move: the table's lock first.
        common::stopIfTableLostNow(data);
        return std::string(message);
    };
    records::RecordRef<PedidosR> area(lines->area());
    area.assign(moved.bytes());
    auto written = lines->write();
    while (written.status == Status::DuplicateKey) {
        const std::string later = common::nextHundredth(area.text(PedidosR::entryTime));
        if (later.empty()) break;
        area.setText(PedidosR::entryTime, later);
        written = lines->write();
    }
    // A file or a disk that refuses a write ended the operation there.
    if (!written.ok()) return refuse(move.writeRefused);
    const std::string newKey(area.key(0));

    const auto again = common::findByKey<PedidosR>(lines.file(), key, PedidosR::byLineNumber);
    if (!again) return refuse(kLineMissing);
    records::Record<PedidosR> rest = *again;
    const Decimal left = rest.number(PedidosR::quantity) - kOne;
    area.assign(rest.bytes());
    bool done = false;
    if (oneUnit && left > Decimal{0, 0}) {
        area.move(PedidosR::quantity, left);
        rest.move(PedidosR::quantity, left);
        area.move(PedidosR::lineAmount, amountOf(rest));
        done = lines->rewrite().ok();
    } else {
        done = lines->remove().ok();
    }
    if (!done) return refuse(kLineNotRemoved);
    if (!inPrint.lineLeaves(movedKey, oneUnit,
                            common::LinesInPrint::Destination{common::KitchenSource::Order, receiving, receiving},
                            newKey))
        return refuse(move.writeRefused);
    // On disk or not, nobody can tell (or refused): the station tells the
    // operator. Nothing is claimed here: the unit joins the caller's, whose
    // commit says what moved once the whole of it is on file.
    (void)common::commitUnit(unit, "mover renglón de " + giving + " a " + receiving);
    return {};
}

}  // namespace forms::transfers
