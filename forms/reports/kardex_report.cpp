// The kardex; see kardex_report.h.
#include "forms/reports/kardex_report.h"

#include <optional>
#include <unordered_map>

#include "forms/common/record_access.h"
#include "forms/common/reports/report_file.h"
#include "forms/common/reports/report_heading.h"
#include "forms/common/reports/report_masks.h"
#include "platform/data/data_context.h"
#include "platform/text/fit.h"
#include "records/detalles.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/grupos.h"
#include "records/historico_r.h"
#include "records/historico_t.h"
#include "records/productos.h"

namespace forms::reports {

using common::ReportLine;
using platform::data::Spacing;
using platform::values::Decimal;
using records::ConstRecordRef;
using records::Detalles;
using records::FacturasR;
using records::FacturasT;
using records::Productos;

namespace {

constexpr std::size_t kRule = 40;
// Five integer places, the units always shown: zero prints "0.00".
constexpr std::string_view kQuantityMask = "ZZZZ9.99";
constexpr std::string_view kMissingGroup = "???..";

// A one-digit switch read by value: "1" and "A" read 1, blank and "0" read 0.
int digitValue(std::string_view field) { return static_cast<unsigned char>(field.front()) & 0x0F; }

// Nine characters: five integer places blank-led, ".", two decimals (the
// third dropped) and "-" for a value below zero; stars when it does not fit.
std::string quantityText(const Decimal& value) {
    const std::string shown = common::printedOrStars(value, kQuantityMask);
    if (shown.front() == '*') return std::string(9, '*');
    return shown + common::printedSign(value, kQuantityMask);
}

struct Quantities {
    Decimal opening{0, 3}, entries{0, 3}, exits{0, 3};
};

// The status of each document header met in a run, read once.
class HeaderStatus {
public:
    explicit HeaderStatus(common::OpenFile& file) : file_(file) {}
    // A header not found counts as valid; only an annulled one ("A") does not.
    bool annulled(std::string_view documentId) {
        const std::string id(documentId);
        if (auto it = known_.find(id); it != known_.end()) return it->second;
        bool isAnnulled = false;
        if (file_.ok()) {
            const auto header = common::findByKey<FacturasT>(file_.file(), id);
            isAnnulled = header && header->text(FacturasT::status) == "A";
        }
        return known_[id] = isAnnulled;
    }

private:
    common::OpenFile& file_;
    std::unordered_map<std::string, bool> known_;
};

struct Sources {
    common::OpenFile& openLines;
    common::OpenFile& historyLines;
    common::OpenFile& movements;
    HeaderStatus& openHeaders;
    HeaderStatus& historyHeaders;
};

std::string documentId(const ConstRecordRef<FacturasR>& line) {
    return std::string(line.code(FacturasR::issuingDesk)) + std::string(line.code(FacturasR::documentNumber));
}

// The open desks' sales of the product: exits, whatever their date.
void openSales(Sources& s, std::string_view product, Quantities& q) {
    if (!s.openLines.ok()) return;
    common::KeyOrder<FacturasR> lines(s.openLines.file(), product, 2);
    while (const auto* line = lines.next()) {
        if (line->bytesOf(FacturasR::productCode) != product) break;
        if (line->text(FacturasR::status) == "A" || s.openHeaders.annulled(documentId(*line))) continue;
        q.exits = q.exits + line->number(FacturasR::quantity);
    }
}

// History's sales: before the start into the opening, in the period exits;
// the scan ends after the first line dated past the end.
void historySales(Sources& s, std::string_view product, const KardexRequest& r, Quantities& q) {
    if (!s.historyLines.ok()) return;
    common::KeyOrder<FacturasR> lines(s.historyLines.file(), std::string(product) + "00000000", 3);
    while (const auto* line = lines.next()) {
        if (line->bytesOf(FacturasR::productKey4) != product) break;
        if (line->text(FacturasR::status) == "A") continue;
        const std::string_view date = line->bytesOf(FacturasR::issueDate);
        if (!s.historyHeaders.annulled(documentId(*line))) {
            const Decimal quantity = line->number(FacturasR::quantity);
            if (date < r.dateFrom) q.opening = q.opening - quantity;
            else if (date <= r.dateTo) q.exits = q.exits + quantity;
        }
        if (date > r.dateTo) break;
    }
}

// The back office's movements: kind 31 enters, 32 leaves, others count nothing.
void movements(Sources& s, std::string_view product, const KardexRequest& r, Quantities& q) {
    if (!s.movements.ok()) return;
    common::KeyOrder<Detalles> records(s.movements.file(), std::string(product) + "00000000", 2);
    while (const auto* m = records.next()) {
        if (m->bytesOf(Detalles::productCode) != product) break;
        if (m->text(Detalles::status) == "A") continue;
        const std::string_view date = m->bytesOf(Detalles::movementDate);
        const auto kind = m->number(Detalles::kind).units;
        const Decimal quantity = m->number(Detalles::quantity);
        const bool entry = kind == Detalles::entry, exit = kind == Detalles::exit;
        if (entry || exit) {
            if (date < r.dateFrom) q.opening = entry ? q.opening + quantity : q.opening - quantity;
            else if (date <= r.dateTo) (entry ? q.entries : q.exits) = (entry ? q.entries : q.exits) + quantity;
        }
        if (date > r.dateTo) break;
    }
}

// Where the walk starts and what it compares with the range's end.
struct Walk {
    std::size_t key = 0;
    std::string from;
    std::optional<std::string> to;  // none: no range end
};

Walk walkOf(const KardexRequest& r) {
    const std::string from = platform::text::fit(r.rangeFrom, 50);
    const bool bounded = !platform::text::isBlank(r.rangeTo);
    switch (r.order) {
        case 1:
            return {0, from.substr(0, 20), bounded ? std::optional(platform::text::fit(r.rangeTo, 20)) : std::nullopt};
        case 2: return {1, from, bounded ? std::optional(platform::text::fit(r.rangeTo, 50)) : std::nullopt};
        case 3:
            return {2, from.substr(0, 10) + std::string(50, ' '),
                    bounded ? std::optional(platform::text::fit(r.rangeTo, 10)) : std::nullopt};
        default: return {0, "", std::nullopt};
    }
}

std::string_view orderField(const ConstRecordRef<Productos>& p, int order) {
    switch (order) {
        case 1: return p.bytesOf(Productos::productCode);
        case 2: return p.bytesOf(Productos::productName);
        default: return p.bytesOf(Productos::groupCode);
    }
}

bool leftOut(const ConstRecordRef<Productos>& p, const KardexRequest& r) {
    if (r.onlyWithoutStock && !platform::values::isZero(p.number(Productos::stock))) return true;
    const int status = digitValue(p.text(Productos::status));
    return (r.status == 2 && status == 1) || (r.status == 3 && status == 0);
}

std::string groupName(const platform::data::DataContext& data, std::string_view group) {
    const auto found = common::findByKey<records::Grupos>(data, group);
    if (!found || found->digit(records::Grupos::status) == 1) return platform::text::fit(kMissingGroup, 30);
    return std::string(found->text(records::Grupos::groupName));
}

}  // namespace

bool buildKardexReport(platform::forms::Context& context, const KardexRequest& request) {
    const common::ReportHeading heading = common::reportHeading(context);
    common::ReportFile report(context, kKardexReportName);
    if (!report.ok()) return false;
    const auto& data = context.service<platform::data::DataContext>();
    common::OpenFile products(data, Productos::file), movementFile(data, Detalles::file),
        historyLines(data, records::HistoricoR::file), openLines(data, FacturasR::file),
        historyHeaders(data, records::HistoricoT::file), openHeaders(data, FacturasT::file);
    for (auto* file : {&products, &movementFile, &historyLines, &openLines, &historyHeaders, &openHeaders})
        if (!report.readable(*file)) return false;
    HeaderStatus openStatus(openHeaders), historyStatus(historyHeaders);
    Sources sources{openLines, historyLines, movementFile, openStatus, historyStatus};

    const Walk walk = walkOf(request);
    std::string previousGroup(10, ' ');
    bool any = false;
    if (products.ok()) {
        common::KeyOrder<Productos> walkOrder(products.file(), walk.from, walk.key);
        while (const auto* product = walkOrder.next()) {
            if (leftOut(*product, request)) continue;
            if (walk.to && orderField(*product, request.order) > *walk.to) break;
            if (!any) {
                const std::string period = common::periodLine(request.dateFromText, request.dateToText);
                common::writeReportHeading(
                    report, heading, "** Reporte de Kardex Lineal  **", {period},
                    {"Cod.  Nombre del Producto               ", "Inicial   Entradas   Salidas     Final  "}, kRule);
                any = true;
            }
            const std::string code(product->bytesOf(Productos::productCode));
            const std::string_view group = product->bytesOf(Productos::groupCode);
            if (request.order == 3 && group != previousGroup) {
                report.write(ReportLine().put(3, 32, groupName(data, group)), Spacing::Two);
                previousGroup = std::string(group);
            }
            report.write(ReportLine().put(3, 7, code).put(9, 32, product->bytesOf(Productos::productName)),
                         Spacing::One);
            Quantities q;
            openSales(sources, code, q);
            historySales(sources, code, request, q);
            movements(sources, code, request, q);
            for (auto* file : {&openLines, &historyLines, &movementFile, &openHeaders, &historyHeaders})
                if (!report.readable(*file)) return false;
            const Decimal closing = q.opening + q.entries - q.exits;
            report.write(ReportLine()
                             .put(3, quantityText(q.opening))
                             .put(13, quantityText(q.entries))
                             .put(23, quantityText(q.exits))
                             .put(33, quantityText(closing)),
                         Spacing::One);
        }
        if (!report.readable(products)) return false;
    }
    if (any) report.feed(Spacing::Ten);
    return report.finish();
}

}  // namespace forms::reports
