/*
 * Adds up quantity, amount, tax and number of lines per product code, either from sales documents
 * or from open orders. Both entry points read headers to choose documents, pass over those with
 * status "A", and hand the key of each one kept to addLines(), which scans its lines into one
 * shared map. Open-desk headers are all read before any line, while history and orders alternate
 * between a header and its lines. A read error puts its text in `problem` and returns nullopt, so
 * partial sums never reach the caller.
 */
#include "forms/reports/product_sales_figures.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "forms/common/record_access.h"
#include "forms/common/reports/report_file.h"
#include "platform/values/field.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/historico_r.h"
#include "records/historico_t.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/record.h"

namespace forms::reports {

using common::OpenFile;
using platform::values::Decimal;
using records::ConstRecordRef;

namespace {

constexpr std::size_t kProductCodeLength = 20;
constexpr std::size_t kDocumentIdLength = 10;
// The document id inside the date-and-id key of a history header: the lines
// of a history document are found by it.
constexpr std::size_t kHistoryIdOffset = 19;
// The history headers' keys by date and id, and by closing number.
constexpr std::size_t kDateKey = 1;
constexpr std::size_t kClosingKey = 6;
// The key numbers are positions in the record's key table. If that table is reordered so that a
// position starts at another field, the build stops instead of the walk following the wrong order.
static_assert(records::HistoricoT::keys[kDateKey].offset == records::HistoricoT::dateAndId.offset &&
              records::HistoricoT::keys[kClosingKey].offset == records::HistoricoT::closingNumber.offset);

// Adds one counted line: exact sums, the line's tax cut to the cent.
void addLine(ProductFigures& figures, const Decimal& quantity, const Decimal& amount, const Decimal& rate) {
    figures.quantity = figures.quantity + quantity;
    figures.amount = figures.amount + amount;
    // Cutting happens per line, before the sum, so the result can be lower than the tax on the
    // total. Two lines of 0.99 at 13 give 0.1287 each, cut to 0.12, and add 0.24; the tax on 1.98
    // would be cut to 0.25.
    figures.tax = figures.tax +
                  platform::values::truncate(*platform::values::divide(amount * rate, Decimal{100, 0}, 4), 2);
    ++figures.lines;
}

// A number of digits by their values, as the system compares numeric texts.
std::int64_t valueOf(std::string_view digits) {
    // Leading zeros do not matter, so "7" equals "0007", and an empty text reads 0.
    std::int64_t value = 0;
    for (char c : digits) value = value * 10 + platform::values::digitOf(c);
    return value;
}

// True means the file could not be read, and only then is `problem` written.
bool failed(OpenFile& file, std::string& problem) {
    if (common::readFine(file)) return false;
    problem = common::unreadFile(file);
    return true;
}

// The lines of one document, or one order, read once from `lineKey` on while
// their first `sameLength` key bytes stay those of `lineKey`.
template <class Line>
bool addLines(OpenFile& lines, std::string_view lineKey, std::size_t sameLength, FiguresByProduct& figures,
              std::string& problem) {
    // The record area is shared by successive calls, so it is cleared of the previous document
    // before the starting key is set.
    records::RecordRef<Line> area(lines->area());
    area.clear();
    area.setKey(0, lineKey);
    const auto scanned = lines->scan([&](std::string_view bytes) {
        const ConstRecordRef<Line> line(bytes);
        // The key after the prefix is the line's own part. For id "0100000123" the scan starts at
        // "0100000123000" and stops at the first line with another id, so a document without lines
        // adds nothing.
        if (line.key(0).substr(0, sameLength) != lineKey.substr(0, sameLength)) return false;
        addLine(figures[std::string(line.text(Line::productCode))], line.number(Line::quantity),
                line.number(Line::lineAmount), line.number(Line::taxRate));
        return true;
    });
    if (scanned.ok()) return true;
    problem = common::unreadFile(lines);
    return false;
}

// The desk is the two digits after the header's first byte. A request of "00" takes every desk,
// and "3" matches "03".
bool deskCounts(const ProductSalesRequest& request, std::string_view header) {
    const std::int64_t desk = valueOf(request.desk);
    return desk == 0 || desk == valueOf(header.substr(1, 2));
}

// SUMACAJAABIERTA: every document of the open desks, from "0000000000".
bool openDeskDocuments(const platform::data::DataContext& data, const ProductSalesRequest& request,
                       FiguresByProduct& figures, std::string& problem) {
    using records::FacturasR;
    using records::FacturasT;
    OpenFile headers(data, FacturasT::file);
    OpenFile lines(data, FacturasR::file);
    // Unreadable files are ruled out first; a file that is still not open after that counts as
    // empty and gives no figures, without an error.
    if (failed(headers, problem) || failed(lines, problem)) return false;
    if (!headers.ok() || !lines.ok()) return true;
    // The headers first, in one read; then each counted document's lines.
    records::RecordRef<FacturasT>(headers->area()).setKey(0, std::string(kDocumentIdLength, '0'));
    // The ids are copied out, since the scan hands over only a view of each header.
    std::vector<std::string> counted;
    const auto scanned = headers->scan([&](std::string_view bytes) {
        const ConstRecordRef<FacturasT> header(bytes);
        if (header.text(FacturasT::status) != "A" && deskCounts(request, bytes))
            counted.emplace_back(bytes.substr(1, kDocumentIdLength));
        return true;
    });
    if (!scanned.ok()) {
        problem = common::unreadFile(headers);
        return false;
    }
    for (const std::string& id : counted)
        if (!addLines<FacturasR>(lines, id + "000", kDocumentIdLength, figures, problem)) return false;
    return true;
}

// SUMACIERRES and SUMAFECHAS: the history headers from `start` on key
// `key`, those that are "A" passed over; then `skip` passes over a header
// (the hour bounds), the desk filter, and `past` ends the walk at a header.
bool historyDocuments(const platform::data::DataContext& data, const ProductSalesRequest& request, std::size_t key,
                      std::string_view start,
                      const std::function<bool(const ConstRecordRef<records::HistoricoT>&)>& skip,
                      const std::function<bool(const ConstRecordRef<records::HistoricoT>&)>& past,
                      FiguresByProduct& figures, std::string& problem) {
    using records::HistoricoR;
    using records::HistoricoT;
    OpenFile headers(data, HistoricoT::file);
    OpenFile lines(data, HistoricoR::file);
    if (failed(headers, problem) || failed(lines, problem)) return false;
    if (!headers.ok() || !lines.ok()) return true;
    common::KeyOrder<HistoricoT> walk(headers.file(), start, key);
    while (const auto* header = walk.next()) {
        // These tests come before `past`, so a header passed over never ends the walk. That costs
        // some extra reads but adds nothing to the figures.
        if (header->text(HistoricoT::status) == "A" || skip(*header) || !deskCounts(request, header->bytes())) continue;
        if (past(*header)) return true;
        const std::string id(header->bytes().substr(kHistoryIdOffset, kDocumentIdLength));
        if (!addLines<HistoricoR>(lines, id + "000", kDocumentIdLength, figures, problem)) return false;
    }
    // The walk returns null both at the end of the file and on a failed read; this check tells
    // them apart.
    return !failed(headers, problem);
}

}  // namespace

std::optional<FiguresByProduct> documentFigures(const platform::data::DataContext& data,
                                                const ProductSalesRequest& request, std::string& problem) {
    using records::HistoricoT;
    using Header = ConstRecordRef<HistoricoT>;
    FiguresByProduct figures;
    bool read = true;
    switch (request.origin) {
        case SalesOrigin::OpenDesk: read = openDeskDocuments(data, request, figures, problem); break;
        case SalesOrigin::Closings: {
            // The last closing is compared by value and is itself included.
            const std::int64_t last = valueOf(request.closingTo);
            read = historyDocuments(
                data, request, kClosingKey, request.closingFrom, [](const Header&) { return false; },
                [&](const Header& h) { return valueOf(h.text(HistoricoT::closingNumber)) > last; }, figures, problem);
            break;
        }
        case SalesOrigin::Dates:
            // The ten zeros after the date start the walk at the first document of that day.
            read = historyDocuments(
                data, request, kDateKey, request.dateFrom + std::string(kDocumentIdLength, '0'),
                [&](const Header& h) {
                    // The hours limit only the first and last day, both ends included. From the
                    // 1st at 08:00 to the 3rd at 18:00, a document of the 2nd at 07:00 counts.
                    // Times are compared as text, so the request must write them as the header
                    // does.
                    const std::string_view date = h.bytes().substr(HistoricoT::dateAndId.offset, 8);
                    const std::string_view time = h.text(HistoricoT::documentTime);
                    return (date == request.dateFrom && time < request.hourFrom) ||
                           (date == request.dateTo && time > request.hourTo);
                },
                [&](const Header& h) { return h.bytes().substr(HistoricoT::dateAndId.offset, 8) > request.dateTo; },
                figures, problem);
            break;
    }
    if (!read) return std::nullopt;
    return figures;
}

std::optional<FiguresByProduct> openOrderFigures(const platform::data::DataContext& data, std::string& problem) {
    using records::PedidosR;
    using records::PedidosT;
    FiguresByProduct figures;
    OpenFile headers(data, PedidosT::file);
    OpenFile lines(data, PedidosR::file);
    if (failed(headers, problem) || failed(lines, problem)) return std::nullopt;
    if (!headers.ok() || !lines.ok()) return figures;
    constexpr std::size_t kTableLength = 20;
    // Orders are found by table code. The walk starts at twenty zeros, and the eight zeros added
    // below start at the first line of each table's order.
    common::KeyOrder<PedidosT> walk(headers.file(), std::string(kTableLength, '0'));
    while (const auto* header = walk.next()) {
        if (header->text(PedidosT::status) == "A") continue;
        const std::string table(header->text(PedidosT::tableCode));
        if (!addLines<PedidosR>(lines, table + "00000000", kTableLength, figures, problem)) return std::nullopt;
    }
    // Without this check, a walk cut short by a read error would pass for a complete one.
    if (failed(headers, problem)) return std::nullopt;
    return figures;
}

}  // namespace forms::reports
