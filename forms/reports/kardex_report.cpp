// The kardex; see kardex_report.h.
#include "forms/reports/kardex_report.h"

#include <optional>
#include <vector>

#include "forms/common/record_access.h"
#include "forms/common/reports/report_file.h"
#include "forms/common/reports/report_heading.h"
#include "forms/common/reports/report_masks.h"
#include "forms/reports/kardex_figures.h"
#include "platform/data/data_context.h"
#include "platform/text/fit.h"
#include "records/grupos.h"
#include "records/productos.h"

namespace forms::reports {

using common::ReportLine;
using platform::data::Spacing;
using platform::values::Decimal;
using records::ConstRecordRef;
using records::Productos;

namespace {

constexpr std::size_t kKardexRule = 40;
// Five integer places, the units always shown: zero prints "0.00".
constexpr std::string_view kQuantityMask = "ZZZZ9.99";
constexpr std::string_view kMissingGroup = "???..";

// A one-digit switch read by value: "1" and "A" read 1, blank and "0" read 0.
int digitValue(std::string_view field) { return static_cast<unsigned char>(field.front()) & 0x0F; }

// Nine characters: five integer places blank-led, ".", two decimals (the
// third dropped) and "-" for a value below zero; stars when it does not fit.
std::string quantityText(const Decimal& value) {
    // The mask gives eight characters and the sign takes the ninth place. An overflow therefore
    // returns nine stars by itself, with no sign asked for, so the next column keeps its position.
    const std::string shown = common::printedOrStars(value, kQuantityMask);
    if (shown.front() == '*') return std::string(9, '*');
    return shown + common::printedSign(value, kQuantityMask);
}

// Where the walk starts and what it compares with the range's end.
struct Walk {
    std::size_t key = 0;
    std::string from;
    std::optional<std::string> to;  // none: no range end
};

// The upper bound is fitted to the same width that orderField() returns for that order, because
// the two are compared byte by byte as whole fields. A code bound of "20" therefore leaves out
// code "200", whose third byte sorts after a blank.
Walk walkOf(const KardexRequest& r) {
    const std::string from = platform::text::fit(r.rangeFrom, 50);
    const bool bounded = !platform::text::isBlank(r.rangeTo);
    switch (r.order) {
        case 1:
            return {0, from.substr(0, 20), bounded ? std::optional(platform::text::fit(r.rangeTo, 20)) : std::nullopt};
        case 2: return {1, from, bounded ? std::optional(platform::text::fit(r.rangeTo, 50)) : std::nullopt};
        case 3:
            // Blanks after the ten group bytes start the walk at the beginning of that group. The
            // upper bound holds the group alone, so the last group is listed whole.
            return {2, from.substr(0, 10) + std::string(50, ' '),
                    bounded ? std::optional(platform::text::fit(r.rangeTo, 10)) : std::nullopt};
        // An order outside 1 to 3 ignores both ends of the range and starts from the lowest code.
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

// The stock test drops negative stock as well as positive. The status is judged by its digit: 1 is
// dropped when only active products are wanted, 0 when only deactivated ones are. Any other digit,
// such as 2, passes both filters.
bool leftOut(const ConstRecordRef<Productos>& p, const KardexRequest& r) {
    if (r.onlyWithoutStock && !platform::values::isZero(p.number(Productos::stock))) return true;
    const int status = digitValue(p.text(Productos::status));
    return (r.status == 2 && status == 1) || (r.status == 3 && status == 0);
}

std::string groupName(const platform::data::DataContext& data, std::string_view group) {
    const auto found = common::findByKey<records::Grupos>(data, group);
    // A deactivated group prints the same mark as one not on file, widened to the 30 columns the
    // group line gives it.
    if (!found || found->digit(records::Grupos::status) == 1) return platform::text::fit(kMissingGroup, 30);
    return std::string(found->text(records::Grupos::groupName));
}

// A product the report lists, as the walk met it.
struct Listed {
    std::string code, name, group;
};

// One reading of the files pays once the run lists this share of the
// products on file (one in eight); fewer products walk their own lines.
constexpr std::size_t kOnePassShare = 8;

bool readsInOnePass(KardexReading reading, const KardexRequest& r, std::size_t listed, common::OpenFile& products) {
    // Dates that rule out the single reading win even over a forced OnePass, since the figures
    // would differ.
    if (!onePassAgrees(r) || reading == KardexReading::EachProduct) return false;
    if (reading == KardexReading::OnePass) return true;
    std::size_t onFile = 0;
    eachStored(products, [&](std::string_view) { ++onFile; });
    // With 10 products listed, 80 on file choose the single reading and 81 choose the walks. A
    // count cut short by a read error is not noticed here; the caller checks the product file
    // again straight afterwards.
    return listed * kOnePassShare >= onFile;
}

// The products the request lists, in the order of the walk.
std::vector<Listed> listedProducts(common::OpenFile& products, const KardexRequest& request) {
    std::vector<Listed> listed;
    if (!products.ok()) return listed;
    const Walk walk = walkOf(request);
    common::KeyOrder<Productos> walkOrder(products.file(), walk.from, walk.key);
    while (const auto* product = walkOrder.next()) {
        if (leftOut(*product, request)) continue;
        // The walk follows the compared field, so the first product past the bound ends the list.
        // The bound itself is included.
        if (walk.to && orderField(*product, request.order) > *walk.to) break;
        listed.push_back({std::string(product->bytesOf(Productos::productCode)),
                          std::string(product->bytesOf(Productos::productName)),
                          std::string(product->bytesOf(Productos::groupCode))});
    }
    return listed;
}

}  // namespace

bool buildKardexReport(platform::forms::Context& context, const KardexRequest& request, KardexReading reading) {
    const common::ReportHeading heading = common::reportHeading(context);
    common::ReportFile report(context, kKardexReportName);
    if (!report.ok()) return false;
    const auto& data = context.service<platform::data::DataContext>();
    common::OpenFile products(data, Productos::file);
    KardexSources sources(data);
    const auto allReadable = [&] {
        for (auto* file : sources.all())
            if (!report.readable(*file)) return false;
        return true;
    };
    if (!report.readable(products) || !allReadable()) return false;

    const std::vector<Listed> listed = listedProducts(products, request);
    const bool onePass = !listed.empty() && readsInOnePass(reading, request, listed.size(), products);
    // A failed read can end the product walk or the count early and look like the end of the file,
    // so the file is checked again before anything is printed.
    if (!report.readable(products)) return false;
    std::optional<KardexFigures> figures;
    if (onePass) {
        std::vector<std::string> codes;
        for (const Listed& p : listed) codes.push_back(p.code);
        figures = kardexFiguresInOnePass(sources, codes, request);
        // If the files still pass the check, the run is abandoned here, so an incomplete reading
        // never leaves a report.
        if (!figures) {
            if (allReadable()) report.abandon("kardex: lectura incompleta");
            return false;
        }
    }
    // One object serves the whole run, because it remembers the document statuses it has read from
    // one product to the next.
    KardexProductWalk walk(sources);

    std::string previousGroup(10, ' ');
    for (const Listed& product : listed) {
        // The heading waits for the first product, so an empty list writes neither heading nor
        // closing feed.
        if (&product == &listed.front()) {
            const std::string period = common::periodLine(request.dateFromText, request.dateToText);
            common::writeReportHeading(
                report, heading, "** Reporte de Kardex Lineal  **", {period},
                {"Cod.  Nombre del Producto               ", "Inicial   Entradas   Salidas     Final  "}, kKardexRule);
        }
        if (request.order == 3 && product.group != previousGroup) {
            report.write(ReportLine().put(3, 32, groupName(data, product.group)), Spacing::Two);
            previousGroup = product.group;
        }
        report.write(ReportLine().put(3, 7, product.code).put(9, 32, product.name), Spacing::One);
        // The look-up uses the full product code, not the few characters printed, and at() needs
        // an entry for every listed product, even one without movements.
        const KardexQuantities q = figures ? figures->at(product.code) : walk(product.code, request);
        if (!figures && !allReadable()) return false;
        // The closing comes from the unrounded sums, not the printed ones: 1.005 opening and 1.005
        // entries print as 1.00 and 1.00, yet the final quantity prints 2.01.
        const Decimal closing = q.opening + q.entries - q.exits;
        report.write(ReportLine()
                         .put(3, quantityText(q.opening))
                         .put(13, quantityText(q.entries))
                         .put(23, quantityText(q.exits))
                         .put(33, quantityText(closing)),
                     Spacing::One);
    }
    if (!listed.empty()) report.feed(Spacing::Ten);
    return report.finish();
}

}  // namespace forms::reports
