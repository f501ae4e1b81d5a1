#include "forms/transfers/order_move.h"

#include <string>
#include <vector>

#include "forms/common/file_problem.h"
#include "forms/common/hundredth.h"
#include "forms/common/record_access.h"
#include "platform/log/log.h"
#include "platform/text/fit.h"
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
constexpr std::string_view kHeaderNotWritten = "No actualiza pedido con mesa destino!";
constexpr std::string_view kScratchNotWritten = "No actualiza renglones mesa tabla temporal!";
constexpr std::string_view kOriginLinesNotDeleted = "No elimina renglones de pedidos!";
constexpr std::string_view kLineNotWritten = "No actualiza renglones mesa tabla original!";
constexpr std::string_view kOriginHeaderNotDeleted = "No elimina pedido con mesa origen!";
constexpr std::string_view kTooManyLines = "La mesa destino no puede tener más de 999 renglones!";
constexpr std::string_view kTotalTooLarge = "El subtotal de la mesa destino no cabe en su campo!";
constexpr int kMostLines = 999;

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

// Deletes `records` from the open file by their primary keys; the records
// deleted are kept in `deleted` for an undo.
bool removeAll(platform::data::IndexedFile& file, const std::vector<std::string>& records,
               std::vector<std::string>& deleted) {
    for (const auto& record : records) {
        records::RecordRef<PedidosR>(file.area()).assign(record);
        if (!file.remove().ok()) return false;
        deleted.push_back(record);
    }
    return true;
}

void putBack(platform::data::IndexedFile& file, const std::vector<std::string>& records) {
    for (const auto& record : records) {
        records::RecordRef<PedidosR>(file.area()).assign(record);
        if (!file.write().ok()) platform::log::error("mudar mesa: no se pudo reponer un renglón de " + record.substr(1, 20));
    }
}

}  // namespace

DestinationLines countDestinationLines(const platform::data::DataContext& data, std::string_view destination) {
    DestinationLines found;
    common::OpenFile lines(data, PedidosR::file);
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

std::string moveOrder(const platform::data::DataContext& data, std::string_view origin,
                      const records::Record<records::Mesas>& destinationTable) {
    using records::Mesas;
    const std::string from = tableKey(origin);
    const std::string to = tableKey(destinationTable.text(Mesas::tableCode));

    // The scratch file of this station, emptied by every move.
    { common::OpenFile scratch(data, TemporalR::file, OpenMode::Create); }

    common::OpenFile headers(data, PedidosT::file, OpenMode::Update);
    common::OpenFile lines(data, PedidosR::file, OpenMode::Update);
    common::OpenFile scratch(data, TemporalR::file, OpenMode::Update);
    for (const common::OpenFile* file : {&headers, &lines, &scratch}) {
        if (!file->ok()) return common::openProblemMessage(file == &headers  ? PedidosT::file
                                                           : file == &lines ? PedidosR::file
                                                                            : TemporalR::file,
                                                           file->opened());
    }

    const auto originHeader = common::findByKey<PedidosT>(headers.file(), from);
    if (!originHeader) return std::string(kOriginMissing);

    // 1. Copy every origin line, re-priced, under the destination's code.
    const Decimal discount = destinationTable.number(Mesas::discountPercentage);
    const bool oneCent = destinationTable.digit(Mesas::noChargeSwitch) == 1;
    const auto originLines = linesOf(lines.file(), from);
    const auto existing = linesOf(lines.file(), to);
    if (existing.size() + originLines.size() > static_cast<std::size_t>(kMostLines)) return std::string(kTooManyLines);
    std::vector<std::string> copies;
    platform::data::BulkScope scratchTogether(scratch.file(), platform::data::BulkScope::kWhole);
    for (const auto& image : originLines) {
        records::Record<PedidosR> line(image);
        const auto price = repriceForTable(line.number(PedidosR::unitPrice), line.number(PedidosR::quantity),
                                           line.number(PedidosR::lineAmount), discount, oneCent);
        line.move(PedidosR::unitPrice, price.unitPrice);
        line.move(PedidosR::lineAmount, price.lineAmount);
        line.setText(PedidosR::tableCode, to);
        line.setText(PedidosR::lineTableCode, to);
        records::RecordRef<TemporalR>(scratch->area()).assign(line.bytes());
        if (!scratch->write().ok()) return std::string(kScratchNotWritten);
        copies.emplace_back(line.bytes());
    }

    // 2. The destination's subtotal: all its lines after the move.
    Decimal subtotal{0, 2};
    for (const auto& image : existing) subtotal = subtotal + records::Record<PedidosR>(image).number(PedidosR::lineAmount);
    for (const auto& image : copies) subtotal = subtotal + records::Record<PedidosR>(image).number(PedidosR::lineAmount);
    const auto destinationHeader = common::findByKey<PedidosT>(headers.file(), to);
    records::Record<PedidosT> header = destinationHeader ? *destinationHeader : *originHeader;
    header.setText(PedidosT::tableCode, to);
    if (!header.store(PedidosT::subtotal, subtotal)) return std::string(kTotalTooLarge);

    // 3. The copies under the destination, numbered after its own lines. The
    // line writes and deletes commit together (an undo below stays inside).
    platform::data::BulkScope together(lines.file(), platform::data::BulkScope::kWhole);
    std::vector<std::string> written;
    int number = static_cast<int>(existing.size());
    auto undoWritten = [&] {
        std::vector<std::string> ignored;
        removeAll(lines.file(), written, ignored);
    };
    for (auto& image : copies) {
        records::Record<PedidosR> line(image);
        line.move(PedidosR::lineNumber, Decimal{++number, 0});
        auto area = records::RecordRef<PedidosR>(lines->area());
        area.assign(line.bytes());
        auto outcome = lines->write();
        while (outcome.status == Status::DuplicateKey) {
            const std::string later = common::nextHundredth(area.text(PedidosR::entryTime));
            if (later.empty()) break;
            area.setText(PedidosR::entryTime, later);
            outcome = lines->write();
        }
        if (!outcome.ok()) {
            undoWritten();
            return std::string(kLineNotWritten);
        }
        written.emplace_back(area.bytes());
    }

    // 4. The origin's lines go.
    std::vector<std::string> deleted;
    if (!removeAll(lines.file(), originLines, deleted)) {
        putBack(lines.file(), deleted);
        undoWritten();
        return std::string(kOriginLinesNotDeleted);
    }

    // 5. The destination's header, then the origin's header goes, in one commit.
    platform::data::BulkScope headersTogether(headers.file(), platform::data::BulkScope::kWhole);
    records::RecordRef<PedidosT>(headers->area()).assign(header.bytes());
    if (!(destinationHeader ? headers->rewrite() : headers->write()).ok()) {
        putBack(lines.file(), deleted);
        undoWritten();
        return std::string(kHeaderNotWritten);
    }
    records::RecordRef<PedidosT>(headers->area()).assign(originHeader->bytes());
    if (!headers->remove().ok()) {
        platform::log::error("mudar mesa: renglones y encabezado escritos en " + to + "; el encabezado de " + from +
                             " quedó sin renglones");
        return std::string(kOriginHeaderNotDeleted);
    }
    return {};
}

}  // namespace forms::transfers
