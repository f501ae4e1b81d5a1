// The kardex's quantities; see kardex_figures.h.
#include "forms/reports/kardex_figures.h"

#include <unordered_set>

#include "records/detalles.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/historico_r.h"
#include "records/historico_t.h"

namespace forms::reports {

using common::KeyOrder;
using common::OpenFile;
using platform::values::Decimal;
using records::ConstRecordRef;
using records::Detalles;
using records::FacturasR;
using records::FacturasT;

namespace {

// The keys the walk reads by: the open lines' product code, the history
// lines' product and date, the movements' product and date.
constexpr std::size_t kOpenLinesProductKey = 2;
constexpr std::size_t kHistoryProductDateKey = 3;
constexpr std::size_t kMovementsProductDateKey = 2;
// Ties the key numbers to the record layouts: if the key tables are reordered, the build stops
// instead of the walk reading by another key. Only the offsets are compared, not the lengths.
static_assert(FacturasR::keys[kOpenLinesProductKey].offset == FacturasR::productCode.offset &&
              FacturasR::keys[kHistoryProductDateKey].offset == FacturasR::productKey4.offset &&
              Detalles::keys[kMovementsProductDateKey].offset == Detalles::productCode.offset);
// A dated walk starts at the product's code and this date: a record dated
// lower in byte order (a blank date) is never read.
constexpr std::string_view kFirstDate = "00000000";

// A history line: before the start it lowers the opening, in the period it
// is an exit.
void addSale(KardexQuantities& q, std::string_view date, const Decimal& quantity, const KardexRequest& r) {
    // Dates compare as text, which follows the calendar only while both sides have the same
    // year-first form. For 20240105 to 20240131, a sale of 2 on 20240103 lowers the opening by 2,
    // one of 3 on 20240131 adds 3 to the exits, and one on 20240201 changes nothing.
    if (date < r.dateFrom) q.opening = q.opening - quantity;
    else if (date <= r.dateTo) q.exits = q.exits + quantity;
}

// A movement not annulled: kind 31 enters, 32 leaves, others count nothing.
void addMovement(KardexQuantities& q, const ConstRecordRef<Detalles>& m, const KardexRequest& r) {
    const auto kind = m.number(Detalles::kind).units;
    const bool entry = kind == Detalles::entry;
    if (!entry && kind != Detalles::exit) return;
    const std::string_view date = m.bytesOf(Detalles::movementDate);
    const Decimal quantity = m.number(Detalles::quantity);
    // Before the period both kinds meet in the opening: an entry of 10 and an exit of 4 raise it
    // by 6. Within the period they are summed apart.
    if (date < r.dateFrom) q.opening = entry ? q.opening + quantity : q.opening - quantity;
    else if (date <= r.dateTo) (entry ? q.entries : q.exits) = (entry ? q.entries : q.exits) + quantity;
}

bool annulledLine(const ConstRecordRef<FacturasR>& line) { return line.text(FacturasR::status) == "A"; }

}  // namespace

// Each file is opened on its own and may fail on its own; the readers test ok() and treat a file
// that did not open as having no records.
KardexSources::KardexSources(const platform::data::DataContext& data)
    : openLines(data, FacturasR::file),
      openHeaders(data, FacturasT::file),
      historyLines(data, records::HistoricoR::file),
      historyHeaders(data, records::HistoricoT::file),
      movements(data, Detalles::file) {}

// With the dates in order, records past the end add nothing, so the walk may stop at the first one
// and still match the full pass. Reversed dates break this: from 20240201 to 20240101, sales on
// 20240115 and 20240120 both precede the start, but the walk stops after the first while the full
// pass counts both.
bool onePassAgrees(const KardexRequest& request) { return request.dateFrom <= request.dateTo; }

// Remembers the answer for each document, so a header is searched once however many lines or
// products refer to it. Open and history documents use separate maps, which keeps an id in one
// file from answering for the other. A header that is not found, or whose file did not open,
// counts as not annulled.
bool KardexProductWalk::annulled(OpenFile& headers, std::unordered_map<std::string, bool>& known, std::string_view id) {
    const std::string key(id);
    if (auto it = known.find(key); it != known.end()) return it->second;
    bool isAnnulled = false;
    if (headers.ok()) {
        const auto header = common::findByKey<FacturasT>(headers.file(), key);
        isAnnulled = header && header->text(FacturasT::status) == "A";
    }
    return known[key] = isAnnulled;
}

KardexQuantities KardexProductWalk::operator()(std::string_view product, const KardexRequest& r) {
    KardexQuantities q;
    // The open desks' sales: exits, whatever their date.
    if (sources_.openLines.ok()) {
        KeyOrder<FacturasR> lines(sources_.openLines.file(), product, kOpenLinesProductKey);
        while (const auto* line = lines.next()) {
            // The keys run on into the next product, so the change of code ends the walk. The
            // comparison is on the stored bytes: the product must be passed exactly as the field
            // holds it, padding included.
            if (line->bytesOf(FacturasR::productCode) != product) break;
            // The line's own status is tested first, which spares the header search for annulled
            // lines.
            if (annulledLine(*line) || annulled(sources_.openHeaders, openKnown_, line->bytesOf(FacturasR::documentId)))
                continue;
            q.exits = q.exits + line->number(FacturasR::quantity);
        }
    }
    // History's sales in date order; the walk ends after the first line dated
    // past the end, whatever its header.
    if (sources_.historyLines.ok()) {
        KeyOrder<FacturasR> lines(sources_.historyLines.file(), std::string(product) + std::string(kFirstDate),
                                  kHistoryProductDateKey);
        while (const auto* line = lines.next()) {
            if (line->bytesOf(FacturasR::productKey4) != product) break;
            // An annulled line is skipped before the date test, so it never ends the walk, even
            // when dated past the end.
            if (annulledLine(*line)) continue;
            const std::string_view date = line->bytesOf(FacturasR::issueDate);
            if (!annulled(sources_.historyHeaders, historyKnown_, line->bytesOf(FacturasR::documentId)))
                addSale(q, date, line->number(FacturasR::quantity), r);
            // The test follows the sum because the line just read adds nothing when it is past the
            // end and the dates are in order.
            if (date > r.dateTo) break;
        }
    }
    // The back office's movements in date order, likewise.
    if (sources_.movements.ok()) {
        KeyOrder<Detalles> records(sources_.movements.file(), std::string(product) + std::string(kFirstDate),
                                   kMovementsProductDateKey);
        while (const auto* m = records.next()) {
            if (m->bytesOf(Detalles::productCode) != product) break;
            if (m->text(Detalles::status) == "A") continue;
            addMovement(q, *m, r);
            if (m->bytesOf(Detalles::movementDate) > r.dateTo) break;
        }
    }
    return q;
}

// A file that did not open counts as empty and gives true, as in the product walk; false means
// that a read failed.
bool eachStored(OpenFile& file, const std::function<void(std::string_view)>& visit) {
    if (!file.ok()) return true;
    std::vector<std::string> none;  // the visit keeps nothing
    return file
        ->select(
            [&](std::string_view bytes) {
                visit(bytes);
                // Returning false keeps the record out of the result list, so a whole file passes
                // through without being held in memory.
                return false;
            },
            none)
        .ok();
}

namespace {

using DocumentIds = std::unordered_set<std::string, CodeHash, std::equal_to<>>;

// The ids of the annulled headers of a file.
std::optional<DocumentIds> annulledHeaders(OpenFile& headers) {
    // An unopened header file gives an empty set, so all its lines count, whereas a failed read
    // gives no set at all.
    DocumentIds ids;
    const bool read = eachStored(headers, [&](std::string_view bytes) {
        const ConstRecordRef<FacturasT> header(bytes);
        if (header.text(FacturasT::status) == "A") ids.emplace(header.bytesOf(FacturasT::documentId));
    });
    if (!read) return std::nullopt;
    return ids;
}

// The sums of a listed product, or none.
KardexQuantities* sumsOf(KardexFigures& figures, std::string_view product) {
    const auto it = figures.find(product);
    return it == figures.end() ? nullptr : &it->second;
}

// A line counts when neither it nor its header is annulled; a header not
// found counts as valid.
bool lineCounts(const ConstRecordRef<FacturasR>& line, const DocumentIds& annulledIds) {
    return !annulledLine(line) && !annulledIds.contains(line.bytesOf(FacturasR::documentId));
}

}  // namespace

// Reads each file once from end to end for all the products, where the walk searches by key for
// one product at a time. Any failed read gives nullopt, never partial sums.
std::optional<KardexFigures> kardexFiguresInOnePass(KardexSources& sources, const std::vector<std::string>& products,
                                                    const KardexRequest& r) {
    KardexFigures figures;
    // Every listed product gets an entry, so one without records still appears in the result; a
    // product listed twice shares one entry.
    for (const std::string& product : products) figures.try_emplace(product);
    const auto openAnnulled = annulledHeaders(sources.openHeaders);
    const auto historyAnnulled = annulledHeaders(sources.historyHeaders);
    if (!openAnnulled || !historyAnnulled) return std::nullopt;

    // The three reads are chained, so the first failure skips the rest.
    const bool read = eachStored(sources.openLines,
                                 [&](std::string_view bytes) {
                                     const ConstRecordRef<FacturasR> line(bytes);
                                     auto* q = sumsOf(figures, line.bytesOf(FacturasR::productCode));
                                     if (q && lineCounts(line, *openAnnulled))
                                         q->exits = q->exits + line.number(FacturasR::quantity);
                                 }) &&
                      eachStored(sources.historyLines,
                                 [&](std::string_view bytes) {
                                     const ConstRecordRef<FacturasR> line(bytes);
                                     auto* q = sumsOf(figures, line.bytesOf(FacturasR::productKey4));
                                     const std::string_view date = line.bytesOf(FacturasR::issueDate);
                                     // The lower limit on the date stands in for the walk's
                                     // starting key: a blank date sorts below "00000000" and is
                                     // left out in both. The open lines above have no such test,
                                     // since they count whatever their date.
                                     if (q && date >= kFirstDate && lineCounts(line, *historyAnnulled))
                                         addSale(*q, date, line.number(FacturasR::quantity), r);
                                 }) &&
                      eachStored(sources.movements, [&](std::string_view bytes) {
                          const ConstRecordRef<Detalles> m(bytes);
                          auto* q = sumsOf(figures, m.bytesOf(Detalles::productCode));
                          if (q && m.bytesOf(Detalles::movementDate) >= kFirstDate && m.text(Detalles::status) != "A")
                              addMovement(*q, m, r);
                      });
    if (!read) return std::nullopt;
    return figures;
}

}  // namespace forms::reports
