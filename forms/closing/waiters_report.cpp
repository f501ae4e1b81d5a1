// The waiters' product sub-report; see waiters_report.h.
#include "forms/closing/waiters_report.h"

#include <algorithm>
#include <map>

#include "forms/common/record_access.h"
#include "forms/common/report_file.h"
#include "platform/values/mask.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/mesoneros.h"

namespace forms::closing {

using platform::values::Decimal;
using records::FacturasR;
using records::FacturasT;
using records::Mesoneros;

namespace {

constexpr std::string_view kQuantityMask = "<<<<>.<<<";

std::string padded(std::string_view text, std::size_t width) {
    std::string out(text.substr(0, std::min(text.size(), width)));
    out.resize(width, ' ');
    return out;
}

// The low five integer digits and three decimals; zero prints blank.
std::string quantity(Decimal value) {
    if (platform::values::isZero(value)) return std::string(kQuantityMask.size(), ' ');
    const Decimal whole = platform::values::pow10(5);
    Decimal kept = platform::values::abs(value);
    if (const auto over = platform::values::divide(kept, whole, 0)) kept = kept - *over * whole;
    return platform::values::editPrint(kept, kQuantityMask);
}

common::ReportLine quantityLine(std::string_view caption, std::size_t captionWidth, Decimal value) {
    return common::ReportLine().put(3, 2 + captionWidth, caption).put(18, quantity(value));
}

// Each waiter's documents of the desk that are not annulled, in key order.
std::map<std::string, std::vector<std::string>> documentsByWaiter(const platform::data::DataContext& data,
                                                                   std::string_view desk) {
    std::map<std::string, std::vector<std::string>> byWaiter;
    common::OpenFile file(data, FacturasT::file);
    common::KeyOrder<FacturasT> documents(file.file(), "0000000000");
    while (const auto* doc = documents.next()) {
        if (doc->text(FacturasT::status)[0] == FacturasT::annulled) continue;
        if (desk != "00" && doc->code(FacturasT::issuingDesk) != desk) continue;
        byWaiter[std::string(doc->code(FacturasT::waiterCode))].push_back(std::string(doc->key(0)));
    }
    return byWaiter;
}

Decimal soldOn(platform::data::IndexedFile& lines, const std::vector<std::string>& documents,
               std::string_view product) {
    Decimal sold{};
    for (const std::string& id : documents) {
        common::KeyOrder<FacturasR> order(lines, id + "000");
        while (const auto* line = order.next()) {
            if (line->bytes().substr(1, 10) != id) break;
            if (line->text(FacturasR::productCode) == product) sold = sold + line->number(FacturasR::quantity);
        }
    }
    return sold;
}

}  // namespace

bool writeWaitersReport(const platform::data::StationPaths& paths, const platform::data::DataContext& data,
                        const common::ReportHeading& heading, std::string_view desk, std::string_view singleProduct) {
    using platform::data::Spacing;
    common::ReportFile report(paths, kWaitersReportName);
    common::OpenFile waiters(data, Mesoneros::file);
    if (!waiters.ok()) return report.finish();
    const auto byWaiter = documentsByWaiter(data, desk);
    common::OpenFile lines(data, FacturasR::file);
    const std::string product = padded(singleProduct, 5) + std::string(15, ' ');
    std::string title = padded("** Ventas por Mesonero Caja:", 35);
    title.replace(29, 2, padded(desk, 2));
    title.replace(33, 2, "**");
    Decimal total{};
    bool headed = false, any = false;
    common::KeyOrder<Mesoneros> order(waiters.file(), "000");
    while (const auto* waiter = order.next()) {
        if (waiter->digit(Mesoneros::status) == 1) continue;
        if (!headed) common::writeDeskHeading(report, heading, title, "Nombre               Cant.", 40);
        headed = true;
        const auto found = byWaiter.find(std::string(waiter->code(Mesoneros::waiterCode)));
        if (found == byWaiter.end()) continue;
        const Decimal sold = soldOn(lines.file(), found->second, product);
        if (platform::values::isZero(sold)) continue;
        total = total + sold;
        any = true;
        report.write(quantityLine(waiter->text(Mesoneros::waiterName), 14, sold), Spacing::One);
    }
    if (any) {
        report.write(common::ReportLine().put(3, std::string(40, '-')), Spacing::One);
        report.write(quantityLine("Total.....:", 11, total), Spacing::One);
        report.feed(Spacing::Ten);
    }
    return report.finish();
}

}  // namespace forms::closing
