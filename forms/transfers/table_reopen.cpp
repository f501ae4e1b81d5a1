#include "forms/transfers/table_reopen.h"

#include <map>
#include <optional>

#include "forms/common/commit_outcome.h"
#include "forms/common/file_problem.h"
#include "forms/common/hundredth.h"
#include "forms/common/kitchen/lines_in_print.h"
#include "forms/common/printing/print_reads.h"
#include "forms/common/record_access.h"
#include "forms/common/sales/stock_held.h"
#include "forms/common/sales/stock.h"
#include "forms/common/tables/order_header_start.h"
#include "forms/common/tables/table_hold.h"
#include "platform/data/unit_of_work.h"
#include "platform/log/log.h"
#include "platform/text/fit.h"
#include "platform/values/field.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/inventarios.h"
#include "records/operaciones.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/productos.h"

namespace forms::transfers {

namespace {

using platform::data::OpenMode;
using platform::data::Status;
using records::FacturasR;
using records::FacturasT;
using records::PedidosR;
using records::PedidosT;

constexpr std::string_view kNoPendingDocument = "Mesa no tiene una factura pendiente!";
constexpr std::string_view kDocumentHeld = "Mesa bloqueada por otra estación!";
constexpr std::string_view kReopenedLineNotWritten = "Problemas al actualizar pedidos renglones!";
constexpr std::string_view kProductStockNotBack = "Problemas al actualizar existencias de inventario de productos!";
constexpr std::string_view kNotAnnulled = "Problemas al anular facturas títulos!";
constexpr std::string_view kReopenedHeaderNotWritten = "Problemas al agregar pedidos titulos!";
constexpr std::string_view kMovementsNotBack = "Problemas al anular operaciones de inventario!";

// A new order line: blank, its numbers at zero, then the document line's ranges.
records::Record<PedidosR> lineFrom(std::string_view documentLine) {
    records::Record<PedidosR> line;
    for (const records::FieldInfo& f : PedidosR::fields)
        if (f.kind != records::FieldKind::Text)
            platform::values::moveNumeric(platform::values::Decimal{}, line.mutableBytes().subspan(f.offset, f.length),
                                          {f.decimals, f.isSigned});
    for (const auto& c : records::kDocumentLineToLine)
        std::copy_n(documentLine.begin() + c.documentOffset, c.length, line.mutableBytes().begin() + c.lineOffset);
    return line;
}

// Each document line written back as an order line, under a free time of
// entry, and its stock raised where `products` is given; false at the first
// line not written. `newKeys` takes each document line's key to its order
// line's.
bool restoreLines(platform::data::IndexedFile& lines, const std::vector<std::string>& documentLines,
                  const common::StockFiles* products, common::Reversal& stockBack,
                  std::map<std::string, std::string>& newKeys) {
    for (const auto& documentLine : documentLines) {
        const auto line = lineFrom(documentLine);
        records::RecordRef<PedidosR> area(lines.area());
        area.assign(line.bytes());
        auto outcome = lines.write();
        while (outcome.status == Status::DuplicateKey) {
            const std::string later = common::nextHundredth(area.text(PedidosR::entryTime));
            if (later.empty()) break;
            area.setText(PedidosR::entryTime, later);
            outcome = lines.write();
        }
        if (!outcome.ok()) return false;
        const records::ConstRecordRef<FacturasR> sold(documentLine);
        newKeys.emplace(sold.key(0), area.key(0));
        if (products)
            common::raiseProductStock(*products, sold.text(FacturasR::productCode), sold.number(FacturasR::quantity),
                                      stockBack);
    }
    return true;
}

// The table's order header, started afresh and carrying the document's ranges.
bool writeHeader(platform::data::IndexedFile& headers, platform::values::Clock& clock, const std::string& table,
                 const std::string& documentImage) {
    records::Record<PedidosT> header;
    common::startOrderHeader(header, clock, table);
    for (const auto& c : records::kDocumentToOrderHeader)
        std::copy_n(documentImage.begin() + c.documentOffset, c.length, header.mutableBytes().begin() + c.headerOffset);
    records::RecordRef<PedidosT>(headers.area()).assign(header.bytes());
    return headers.write().ok();
}

// A stock that would not fit its field with the quantity back is left as
// it is, logged and told once; the reopen goes on. A stock record held
// elsewhere or refused stopped the reopen where it happened (stock.h).
void reportFailures(ReopenResult& out, const std::string& table, const common::Reversal& reversal,
                    std::string_view message) {
    if (reversal.failures.empty()) return;
    for (const auto& f : reversal.failures) platform::log::error("reabrir mesa " + table + ": " + f);
    out.messages.emplace_back(message);
}

}  // namespace

ReopenResult reopenDocument(const platform::data::DataContext& data, platform::values::Clock& clock,
                            std::string_view documentId, std::string_view tableCode, const ReopenSwitches& switches) {
    ReopenResult out;
    const std::string table = platform::text::fit(tableCode, static_cast<std::size_t>(FacturasT::tableCode.length));
    auto refuse = [&](std::string_view message) {
        out.messages.emplace_back(message);
        return out;
    };

    // The header again, under its lock: still this table's and unpaid.
    common::HeldRecord<FacturasT> document(data, documentId, platform::data::LockMode::TryWith);
    // The document gone, paid or held elsewhere may be another station's
    // work on a table whose lock this station lost: that is told first.
    if (!document.held() || document.record().text(FacturasT::status) != " " ||
        document.record().text(FacturasT::tableCode) != table)
        common::stopIfTableLostNow(data);
    if (document.heldElsewhere()) return refuse(kDocumentHeld);
    if (!document.held() || document.record().text(FacturasT::status) != " " ||
        document.record().text(FacturasT::tableCode) != table) {
        if (!document.held() && !document.outcome().ok() && document.outcome().status != Status::NotFound)
            platform::log::error("reabrir mesa " + table + ": " + common::fileProblem(document.file()));
        return refuse(kNoPendingDocument);
    }
    const std::string documentImage(document.bytes());

    // Every file first; nothing is written before all are open and the lines read.
    std::vector<std::string> documentLines;
    if (!common::forEachDocumentLine(data, documentId, [&](const records::ConstRecordRef<FacturasR>& line) {
            documentLines.emplace_back(line.bytes());
        }))
        return refuse(common::readProblemMessage(FacturasR::file));
    common::OpenFile lines(data, PedidosR::file, OpenMode::Update);
    common::OpenFile headers(data, PedidosT::file, OpenMode::Update);
    common::OpenFile products(data, records::Productos::file, OpenMode::Update);
    std::optional<common::OpenFile> movements, items;
    if (switches.inventory) {
        movements.emplace(data, records::Operaciones::file, OpenMode::Update);
        items.emplace(data, records::Inventarios::file, OpenMode::Update);
    }
    for (common::OpenFile* f :
         {&lines, &headers, &products, movements ? &*movements : nullptr, items ? &*items : nullptr})
        if (f && !f->ok())
            return refuse(common::readProblemMessage(f->file().entry().name, f->opened()));
    // The kitchen tickets in print of the document's lines come back with them.
    common::LinesInPrint inPrint(data, common::KitchenSource::Document, documentId);
    if (!inPrint.read()) return refuse(common::readProblemMessage(inPrint.unreadFile()));

    // The stock it gives back is held first: the unit then waits for no
    // stock record with its write turn taken.
    std::vector<std::string> productCodes;
    if (switches.productStock)
        for (const std::string& line : documentLines)
            productCodes.emplace_back(records::ConstRecordRef<FacturasR>(line).text(FacturasR::productCode));
    const common::StockHeld stockHeld(
        data, std::move(productCodes),
        switches.inventory ? common::StockHeld::movementItems(data, documentId) : std::vector<std::string>{});
    // Steps 1 to 4 in one unit: a refused line, annulment or header rolls
    // the whole reopen back, so the lines never stand on the table beside
    // a document still issued.
    platform::data::UnitOfWork unit(data);
    auto rollBack = [&](std::string_view message, const std::string& what) {
        platform::log::error("reabrir mesa " + table + ": documento " + std::string(documentId) + ": " + what +
                             "; nada se escribió");
        out.annulled = false;
        out.messages.emplace_back(message);
        return out;
    };

    // 1. The lines back, each under a free time of entry, and their stock.
    common::Reversal stockBack;
    const common::StockFiles productFiles{products.file(), movements ? items->file() : products.file(),
                                          movements ? movements->file() : products.file()};
    std::map<std::string, std::string> newKeys;
    if (!restoreLines(lines.file(), documentLines, switches.productStock ? &productFiles : nullptr, stockBack, newKeys))
        return rollBack(kReopenedLineNotWritten, common::fileProblem(lines.file()));
    if (!inPrint.handOver({common::KitchenSource::Order, table, table}, newKeys))
        return rollBack(kReopenedLineNotWritten, "las comandas en impresión no volvieron a la mesa");
    reportFailures(out, table, stockBack, kProductStockNotBack);

    // 2. The document annulled; refused, the reopen stops here.
    document.record().setText(FacturasT::status, "A");
    if (!document.rewrite().ok()) return rollBack(kNotAnnulled, "no se anuló");
    out.annulled = true;

    // 3. The order header rebuilt, unless the table has one already.
    if (common::findByKey<PedidosT>(headers.file(), table)) out.messages.emplace_back(kReopenedHeaderNotWritten);
    else if (!writeHeader(headers.file(), clock, table, documentImage))
        return rollBack(kReopenedHeaderNotWritten, "el encabezado del pedido no se grabó");

    // 4. The document's movements given back.
    if (switches.inventory) {
        common::Reversal reversal;
        common::reverseMovements({products.file(), items->file(), movements->file()}, documentId, reversal);
        reportFailures(out, table, reversal, kMovementsNotBack);
    }
    const common::Committed done =
        common::commitUnit(unit, "reabrir mesa " + table + ": documento " + std::string(documentId),
                           {"Mesa " + table, "reabierta"});
    // On disk or not, nobody can tell (or refused): the station tells the
    // cashier; nothing is claimed here, and no credit note prints for a
    // document that may stand issued.
    if (common::toldByStation(done)) out.annulled = false;
    return out;
}

}  // namespace forms::transfers
