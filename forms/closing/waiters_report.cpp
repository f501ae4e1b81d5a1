// The waiters' product sub-report; see waiters_report.h.
#include "forms/closing/waiters_report.h"

#include <algorithm>
#include <map>

#include "forms/common/record_access.h"
#include "platform/values/mask.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/mesoneros.h"

namespace forms::closing {

using common::report::Line;
using common::report::titleLine;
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

std::string quantityLine(std::string_view caption, std::size_t captionWidth, Decimal value) {
    std::string line(common::report::kLineWidth, ' ');
    line.replace(2, captionWidth, padded(caption, captionWidth));
    line.replace(17, kQuantityMask.size(), quantity(value));
    return line;
}

std::vector<Line> heading(const WaitersReportInput& in) {
    std::string title = padded("** Ventas por Mesonero Caja:", 35);
    title.replace(29, 2, padded(in.desk, 2));
    title.replace(33, 2, "**");
    const std::string hyphens(40, '-');
    return {{1, common::report::companyLine(in.companyCode, in.companyName)},
            {1, titleLine(padded(in.taxIdLabel, 10) + " " + padded(in.taxId, 12))},
            {2, titleLine(title)},
            {2, common::report::dateLine(in.workingDate, in.time)},
            {2, titleLine("Caja Abierta")},
            {2, titleLine(hyphens)},
            {1, titleLine("Nombre               Cant.")},
            {1, titleLine(hyphens)}};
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

std::vector<Line> waitersReportLines(const platform::data::DataContext& data, const WaitersReportInput& input) {
    std::vector<Line> out;
    common::OpenFile waiters(data, Mesoneros::file);
    if (!waiters.ok()) return out;
    const auto byWaiter = documentsByWaiter(data, input.desk);
    common::OpenFile lines(data, FacturasR::file);
    const std::string product = padded(input.singleProduct, 5) + std::string(15, ' ');
    Decimal total{};
    bool any = false;
    common::KeyOrder<Mesoneros> order(waiters.file(), "000");
    while (const auto* waiter = order.next()) {
        if (waiter->digit(Mesoneros::status) == 1) continue;
        if (out.empty()) out = heading(input);
        const auto found = byWaiter.find(std::string(waiter->code(Mesoneros::waiterCode)));
        if (found == byWaiter.end()) continue;
        const Decimal sold = soldOn(lines.file(), found->second, product);
        if (platform::values::isZero(sold)) continue;
        total = total + sold;
        any = true;
        out.push_back({1, quantityLine(waiter->text(Mesoneros::waiterName), 14, sold)});
    }
    if (any) {
        out.push_back({1, titleLine(std::string(40, '-'))});
        out.push_back({1, quantityLine("Total.....:", 11, total)});
        out.push_back({10, std::string(common::report::kLineWidth, ' ')});
    }
    return out;
}

}  // namespace forms::closing
