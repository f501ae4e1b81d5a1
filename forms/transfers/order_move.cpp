#include "forms/transfers/order_move.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "forms/common/commit_outcome.h"
#include "forms/common/hundredth.h"
#include "forms/common/kitchen/lines_in_print.h"
#include "forms/common/kitchen/ticket_redraw.h"
#include "forms/common/order/order_held.h"
#include "forms/common/printing/print_reads.h"
#include "forms/common/record_access.h"
#include "forms/common/tables/table_hold.h"
#include "platform/data/indexed_file.h"
#include "platform/data/unit_of_work.h"
#include "platform/log/log.h"
#include "platform/text/fit.h"
#include "records/comandas_impresion.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/temporal_r.h"

namespace forms::transfers {

namespace {

using platform::data::OpenMode;
using platform::data::Status;
using records::PedidosR;
using records::PedidosT;
using records::TemporalR;
using namespace platform::values;

constexpr std::string_view kOriginMissing = "Mesa origen no se encuentra!";
constexpr std::string_view kMovedHeaderNotWritten = "No actualiza pedido con mesa destino!";
constexpr std::string_view kScratchNotWritten = "No actualiza renglones mesa tabla temporal!";
constexpr std::string_view kOriginLinesNotDeleted = "No elimina renglones de pedidos!";
constexpr std::string_view kMovedLineNotWritten = "No actualiza renglones mesa tabla original!";
constexpr std::string_view kOriginHeaderNotDeleted = "No elimina pedido con mesa origen!";
constexpr std::string_view kMoveTooManyLines = "La mesa destino no puede tener más de 999 renglones!";
constexpr std::string_view kTotalTooLarge = "El subtotal de la mesa destino no cabe en su campo!";
constexpr int kMoveMostLines = 999;

std::string tableKey(std::string_view code) {
    return platform::text::fit(code, static_cast<std::size_t>(PedidosR::tableCode.length));
}

// The lines of `table` in time-of-entry order, as whole records.
std::vector<std::string> linesOf(platform::data::IndexedFile& file, const std::string& table) {
    std::vector<std::string> lines;
    common::KeyOrder<PedidosR> order(file, table + "00000000");
    while (const auto* line = order.next()) {
        if (line->text(PedidosR::tableCode) != table) break;
        lines.emplace_back(line->bytes());
    }
    return lines;
}

// The first time of entry at or after `time` that no line in `taken` has;
// empty when the day has none left.
std::string freeTime(std::string_view start, const std::set<std::string, std::less<>>& taken) {
    std::string time(start);
    while (!time.empty() && taken.find(time) != taken.end()) time = common::nextHundredth(time);
    return time;
}

// Writes or deletes `records` by their primary keys in the open file; false
// at the first refusal.
bool writeAll(platform::data::IndexedFile& file, const std::vector<std::string>& records) {
    for (const auto& record : records) {
        records::RecordRef<PedidosR>(file.area()).assign(record);
        if (!file.write().ok()) return false;
    }
    return true;
}

bool removeAll(platform::data::IndexedFile& file, const std::vector<std::string>& records) {
    for (const auto& record : records) {
        records::RecordRef<PedidosR>(file.area()).assign(record);
        if (!file.remove().ok()) return false;
    }
    return true;
}

}  // namespace

DestinationLines countDestinationLines(const platform::data::DataContext& data, std::string_view destination) {
    DestinationLines found;
    common::OpenFile lines(data, PedidosR::file);
    // A missing file holds no lines (one that cannot be opened ended the
    // operation at its open).
    if (!lines.ok()) return found;
    for (const auto& line : linesOf(lines.file(), tableKey(destination))) {
        ++found.count;
        found.total = found.total + records::Record<PedidosR>(line).number(PedidosR::lineAmount);
    }
    return found;
}

LinePrice repriceForTable(Decimal unitPrice, Decimal quantity, Decimal lineAmount, Decimal tableDiscount,
                          bool oneCentPrices) {
    LinePrice price{unitPrice, lineAmount};
    if (!isNegative(tableDiscount) && !isZero(tableDiscount)) {
        // In ten-thousandths: the discount part cut, then the price cut to cents.
        const int128 p = rescale(abs(unitPrice), 2).units;
        const int128 d = rescale(tableDiscount, 2).units;
        const int128 r = d * p / 100;
        price.unitPrice = Decimal{(p * 100 - r) / 100, 2};
        price.lineAmount = abs(truncate(price.unitPrice * quantity, 2));
    }
    if (oneCentPrices) {
        price.unitPrice = Decimal{1, 2};
        price.lineAmount = abs(truncate(price.unitPrice * quantity, 2));
    }
    return price;
}

namespace {

// What a move writes, worked out before its first write.
struct MovePlan {
    std::string to;
    std::vector<std::string> scratchCopies;  // the re-priced copies as on the origin
    std::vector<std::string> copies;         // as written under the destination
    records::Record<PedidosT> header;        // the destination's header after the move
    bool destinationHasHeader = false;
};

// The copies re-priced for the destination and numbered after its own lines
// (a time of entry taken there moves to the next free hundredth), and the
// destination's header with the figures of all its lines. Empty when planned;
// otherwise the refusal's message.
std::string planMove(MovePlan& plan, const std::vector<std::string>& originLines,
                     const std::vector<std::string>& existing, const records::Record<records::Mesas>& destinationTable,
                     const SideService& service) {
    using records::Mesas;
    if (existing.size() + originLines.size() > static_cast<std::size_t>(kMoveMostLines))
        return std::string(kMoveTooManyLines);
    const Decimal discount = destinationTable.number(Mesas::discountPercentage);
    const bool oneCent = destinationTable.digit(Mesas::noChargeSwitch) == 1;
    std::set<std::string, std::less<>> times;
    LineSums sums;
    for (const auto& image : existing) {
        const records::Record<PedidosR> line(image);
        times.emplace(line.text(PedidosR::entryTime));
        sums.add(line);
    }
    int number = static_cast<int>(existing.size());
    for (const auto& image : originLines) {
        records::Record<PedidosR> line(image);
        const auto price = repriceForTable(line.number(PedidosR::unitPrice), line.number(PedidosR::quantity),
                                           line.number(PedidosR::lineAmount), discount, oneCent);
        line.move(PedidosR::unitPrice, price.unitPrice);
        line.move(PedidosR::lineAmount, price.lineAmount);
        line.setText(PedidosR::tableCode, plan.to);
        line.setText(PedidosR::lineTableCode, plan.to);
        plan.scratchCopies.emplace_back(line.bytes());
        const std::string time = freeTime(line.text(PedidosR::entryTime), times);
        if (time.empty()) return std::string(kMovedLineNotWritten);
        line.setText(PedidosR::entryTime, time);
        times.insert(time);
        line.move(PedidosR::lineNumber, Decimal{++number, 0});
        sums.add(line);
        plan.copies.emplace_back(line.bytes());
    }
    plan.header.setText(PedidosT::tableCode, plan.to);
    if (!sums.storeInto(plan.header, service)) return std::string(kTotalTooLarge);
    return {};
}

// The station's scratch copy of the moved lines, in one commit: what the
// first refused write or the commit answered.
platform::data::FileOutcome writeScratch(platform::data::IndexedFile& scratch, const std::vector<std::string>& copies) {
    platform::data::BulkScope together(scratch, platform::data::BulkScope::kWhole);
    for (const auto& image : copies) {
        records::RecordRef<TemporalR>(scratch.area()).assign(image);
        if (const auto written = scratch.write(); !written.ok()) {
            together.abandon();
            return written;
        }
    }
    return together.finish();
}

// The copies written and the origin's lines deleted, inside the move's
// unit. Empty when written; otherwise the message.
std::string writeLines(platform::data::IndexedFile& lines, const MovePlan& plan,
                       const std::vector<std::string>& originLines) {
    // A file or a disk that refuses a write is told as that write.
    if (!writeAll(lines, plan.copies))
        return std::string(kMovedLineNotWritten);
    if (!removeAll(lines, originLines))
        return std::string(kOriginLinesNotDeleted);
    return {};
}

// The destination's header written and the origin's deleted, inside the
// move's unit. Empty when written; otherwise the message.
std::string writeHeaders(platform::data::IndexedFile& headers, const MovePlan& plan,
                         const records::Record<PedidosT>& originHeader) {
    records::RecordRef<PedidosT>(headers.area()).assign(plan.header.bytes());
    if (!(plan.destinationHasHeader ? headers.rewrite() : headers.write()).ok())
        return std::string(kMovedHeaderNotWritten);
    records::RecordRef<PedidosT>(headers.area()).assign(originHeader.bytes());
    if (!headers.remove().ok())
        return std::string(kOriginHeaderNotDeleted);
    return {};
}

}  // namespace

std::string moveOrder(const platform::data::DataContext& data, std::string_view origin,
                      const records::Record<records::Mesas>& destinationTable, const SideService& service) {
    const std::string from = tableKey(origin);
    MovePlan plan;
    plan.to = tableKey(destinationTable.text(records::Mesas::tableCode));

    // Both orders' headers held before anything is read or written: every
    // order operation holds its header first, so neither order changes
    // under the move, and one held elsewhere stops it here with nothing
    // written (the lines and the headers go in one unit below). Outside an
    // operation nothing is thrown: the header that could not be held is
    // told as the one that could not be written.
    const common::OrderHeld giving(data, from, common::OrderHeld::Lines::None);
    if (!giving.held()) return std::string(kOriginHeaderNotDeleted);
    const common::OrderHeld receiving(data, plan.to, common::OrderHeld::Lines::None);
    if (!receiving.held()) return std::string(kMovedHeaderNotWritten);

    // The scratch file of this station, emptied by every move: a file that
    // cannot be made or emptied ends the operation there, as a write.
    {
        platform::data::IndexedFile emptied(data, TemporalR::file);
        (void)emptied.open(OpenMode::Create);
        if (emptied.isOpen()) (void)emptied.close();
    }

    common::OpenFile headers(data, PedidosT::file, OpenMode::Update);
    common::OpenFile lines(data, PedidosR::file, OpenMode::Update);
    common::OpenFile scratch(data, TemporalR::file, OpenMode::Update);
    for (const common::OpenFile* file : {&headers, &lines, &scratch})
        common::stopIfMissing(file == &headers ? PedidosT::file : file == &lines ? PedidosR::file : TemporalR::file,
                              file->opened());

    // Everything is read and worked out before the first write, so each file
    // is written once, in its own short turn: the lines, then the headers.
    const auto originHeader = common::findByKey<PedidosT>(headers.file(), from);
    if (!originHeader) {
        // Gone: another station's work, maybe on a table this one lost.
        common::stopIfTableLostNow(data);
        return std::string(kOriginMissing);
    }
    const auto destinationHeader = common::findByKey<PedidosT>(headers.file(), plan.to);
    plan.destinationHasHeader = static_cast<bool>(destinationHeader);
    plan.header = destinationHeader ? *destinationHeader : *originHeader;
    const auto originLines = linesOf(lines.file(), from);
    if (auto refused = planMove(plan, originLines, linesOf(lines.file(), plan.to), destinationTable, service);
        !refused.empty())
        return refused;

    // The kitchen tickets in print of the origin's lines go with them, drawn
    // again for the destination's table and waiter.
    common::LinesInPrint inPrint(data, common::KitchenSource::Order, from);
    if (!inPrint.read()) common::stopUnread(inPrint.unreadFile());
    common::TicketRedraw redraw(data, from);
    if (!redraw.read()) common::stopUnread(records::ComandasImpresion::file);
    std::map<std::string, std::string> newKeys;
    for (std::size_t i = 0; i < originLines.size(); ++i)
        newKeys.emplace(records::Record<PedidosR>(originLines[i]).key(0),
                        records::Record<PedidosR>(plan.copies[i]).key(0));

    if (!writeScratch(scratch.file(), plan.scratchCopies).ok()) return std::string(kScratchNotWritten);
    // The lines and the headers in one unit: the order is under exactly one
    // table, whatever happens; a refusal rolls the whole move back.
    platform::data::UnitOfWork unit(data);
    std::string refused = writeLines(lines.file(), plan, originLines);
    if (refused.empty()) refused = writeHeaders(headers.file(), plan, *originHeader);
    if (!refused.empty()) {
        // A record gone or changed under the move: the table's lock first.
        common::stopIfTableLostNow(data);
        return refused;
    }
    if (!inPrint.handOver({common::KitchenSource::Order, plan.to, plan.to}, newKeys) || !redraw.redraw({plan.to}))
        return std::string(kMovedLineNotWritten);
    // On disk or not, nobody can tell (or refused): the station tells the
    // cashier; nothing is claimed here.
    (void)common::commitUnit(unit, "mudar mesa " + from + " a " + plan.to,
                             {"Pedido de la mesa " + std::string(platform::text::trimRight(from)),
                              "mudado a la mesa " + std::string(platform::text::trimRight(plan.to))});
    return {};
}

}  // namespace forms::transfers
