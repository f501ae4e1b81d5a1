// The order shown again: lines, sums and header; see order_display.h.
#include "forms/order/order_display.h"

#include <optional>
#include <string>

#include "forms/common/commit_outcome.h"
#include "forms/common/order/order_header.h"
#include "forms/common/order/order_held.h"
#include "forms/common/record_access.h"
#include "forms/common/tables/table_hold.h"
#include "forms/order/line_repricing.h"
#include "platform/data/indexed_file.h"
#include "platform/data/unit_of_work.h"
#include "platform/text/fit.h"
#include "records/pedidos_r.h"
#include "records/productos.h"

namespace forms::order {

namespace {

namespace pv = platform::values;
using platform::data::IndexedFile;
using platform::data::OpenMode;
using records::ConstRecordRef;
using records::Empresas;
using records::PedidosR;
using records::Productos;
using records::RecordRef;

constexpr int kLineNumbers = 1000;
constexpr std::string_view kLinesNotUpdated = "Problemas al actualizar pedidos renglones!";

// The table's lines in line-number order, as stored.
std::vector<std::string> readLines(IndexedFile& lines, std::string_view table) {
    std::vector<std::string> found;
    RecordRef<PedidosR> area(lines.area());
    area.clear();
    area.setText(PedidosR::lineTableCode, table);
    area.setCode(PedidosR::lineNumber, "000");
    // A read that failed ends the operation in the data layer: a table is
    // never shown short and written back with the totals of what was read.
    if (!lines.start(PedidosR::byLineNumber).ok()) return found;
    const std::string key(area.text(PedidosR::lineTableCode));
    while (lines.readNext().ok() && area.text(PedidosR::tableCode) == key) found.emplace_back(lines.record());
    return found;
}

// The product of a line, read into `products`' area; null when not on file.
std::optional<ConstRecordRef<Productos>> productOf(IndexedFile& products, std::string_view code) {
    if (!products.isOpen()) return std::nullopt;
    RecordRef<Productos> area(products.area());
    area.clear();
    area.setText(Productos::productCode, code);
    if (!products.read().ok()) return std::nullopt;
    return ConstRecordRef<Productos>(products.record());
}

ShownLine rowOf(const ConstRecordRef<PedidosR>& line, int number, bool amountsShown) {
    ShownLine row;
    row.number = number;
    row.onlyNumber = line.digit(PedidosR::comboComponentFlag) == 1;
    row.quantity = line.number(PedidosR::quantity);
    row.description = std::string(line.text(PedidosR::productText));
    if (amountsShown) row.amount = line.number(PedidosR::lineAmount);
    row.priceNumber = line.digit(PedidosR::priceNumber);
    return row;
}

// The lines the showing changed, rewritten as one unit: all on file or
// none, and on a server they carry the table's lock like every other write
// of the table, so a table lost to another station is refused (told as
// lost) and nothing lands on it. A refusal of the stopped station is the
// station's to tell; a refusal of the file ends the operation where it
// happens (platform/data/write_failed.h), a refused record (a line gone,
// held elsewhere) is told in the form's words.
void rewriteChanged(const platform::data::DataContext& data, IndexedFile& lines,
                    const std::vector<std::string>& changed, std::string_view table, OrderDisplay& out) {
    platform::data::UnitOfWork unit(data);
    const std::string what = "renglones de la mesa " + std::string(platform::text::trimRight(table)) + " al mostrarla";
    for (const std::string& image : changed) {
        lines.setRecord(image);
        const platform::data::FileOutcome rewritten = lines.rewrite();
        if (rewritten.ok()) continue;
        if (common::toldByStation(rewritten)) return;
        common::stopIfTableLostNow(data);
        out.messages.push_back(kLinesNotUpdated);
        return;
    }
    (void)common::commitUnit(unit, what);
}

// The lines: repriced, renumbered, rewritten; their figures gathered. Lines
// to rewrite are rewritten under `held`, the order's header and lines taken
// first and kept by the caller until the header has followed them.
void recomputeLines(const platform::data::DataContext& data, const OrderFacts& facts,
                    std::optional<Decimal> storedFactor, common::OrderFigures& figures, OrderDisplay& out,
                    std::optional<common::OrderHeld>& held) {
    IndexedFile lines(data, PedidosR::file);
    if (!lines.open(OpenMode::Update).ok()) return;
    IndexedFile products(data, Productos::file);
    const bool repricing = facts.company.digit(Empresas::repricingOnDisplay) == 1;
    if (repricing) (void)products.open(OpenMode::ReadOnly);
    const RepricingFacts repricingFacts{facts.company, facts.tableRecord, storedFactor};
    const bool amountsShown = facts.user.digit(records::Usuarios::noEquivalent) != 1;

    std::vector<std::string> changed;
    for (const std::string& image : readLines(lines, facts.table)) {
        lines.setRecord(image);
        RecordRef<PedidosR> line(lines.area());
        if (repricing) {
            const auto product = productOf(products, line.text(PedidosR::productCode));
            repriceLine(line, product ? &*product : nullptr, repricingFacts);
        }
        out.lineCounter = (out.lineCounter + 1) % kLineNumbers;
        out.lastLineNumber = out.lineCounter;
        line.setCode(PedidosR::lineNumber, lineNumberText(out.lineCounter));
        const ConstRecordRef<PedidosR> shown(lines.record());
        out.lines.push_back(rowOf(shown, out.lineCounter, amountsShown));
        figures.add(shown);
        if (shown.digit(PedidosR::groupFlag) == 0) out.lastFlag0LineNumber = out.lineCounter;
        // A line the showing left as it was is not written again: the file
        // would hold the same bytes. Most showings change none and open no unit.
        if (lines.record() != image) changed.emplace_back(lines.record());
    }
    if (products.isOpen()) (void)products.close();
    if (!changed.empty()) {
        // A record another station holds stops the showing here, nothing
        // written: never lines rewritten under a header that cannot follow.
        held.emplace(data, facts.table);
        if (held->held()) rewriteChanged(data, lines, changed, facts.table, out);
        else out.messages.push_back(kLinesNotUpdated);  // outside an operation: nothing thrown
    }
    (void)lines.close();  // the unit answered; the close commits nothing
}

std::optional<Decimal> converted(const OrderFacts& facts, Decimal total) {
    const Decimal adjustment = facts.company.number(Empresas::equivalentAdjustment);
    std::optional<Decimal> shown;
    if (facts.company.digit(Empresas::referenceEquivalentShown) == 1)
        shown = common::convertedTotal(total, facts.company.number(Empresas::referenceValue), adjustment);
    if (facts.company.digit(Empresas::currency1EquivalentShown) == 1)
        shown = common::convertedTotal(total, facts.company.number(Empresas::currency1ExchangeFactor), adjustment);
    return shown;
}

}  // namespace

std::string lineNumberText(int number) {
    std::string text = std::to_string(((number % kLineNumbers) + kLineNumbers) % kLineNumbers);
    return std::string(3 - text.size(), '0') + text;
}

OrderDisplay showOrder(const platform::data::DataContext& data, pv::Clock& clock, const OrderFacts& facts) {
    OrderDisplay out;
    common::HeaderKeeper header(data, facts.table);
    out.headerFound = header.found();
    common::OrderFigures figures(facts);
    std::optional<common::OrderHeld> held;  // from the lines' rewrite to the header's
    recomputeLines(data, facts, header.storedFactor(), figures, out, held);
    out.totals = figures.totals();
    out.decreeRate = figures.decreeRate();
    out.decreeActive = figures.decreeActive();

    common::HeaderKeeper::Kept kept = header.keep(clock, facts, out.totals, figures.headerDecreeRate());
    out.header.assign(kept.header);
    for (common::Words& message : kept.messages) out.messages.push_back(std::move(message));
    out.converted = converted(facts, out.totals.total);
    return out;
}

}  // namespace forms::order
