// A document's void, its writes together; see document_void.h.
#include "forms/documents/document_void.h"

#include <optional>
#include <utility>
#include <vector>

#include "forms/common/commit_outcome.h"
#include "forms/common/missing_file.h"
#include "records/document_ref.h"
#include "forms/common/kitchen/lines_in_print.h"
#include "forms/common/printing/print_reads.h"
#include "forms/common/record_access.h"
#include "forms/common/sales/stock_held.h"
#include "platform/data/unit_of_work.h"
#include "platform/log/log.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/inventarios.h"
#include "records/operaciones.h"
#include "records/productos.h"

namespace forms::documents {

namespace {

using platform::data::LockMode;
using platform::data::OpenMode;
using platform::data::Status;
using records::FacturasR;
using records::FacturasT;

// The refusal a header's status calls for, or Voided when it may be voided.
VoidResult byStatus(char status) {
    if (status == FacturasT::annulled) return VoidResult::AlreadyVoided;
    if (status == FacturasT::sentToReceivables) return VoidResult::SentToReceivables;
    return VoidResult::Voided;
}


// A file the void writes, opened for update: a missing one stops the void.
void openRequired(std::optional<common::OpenFile>& file, const platform::data::DataContext& data,
                  std::string_view name) {
    file.emplace(data, name, OpenMode::Update);
    if (!file->ok()) common::stopAtMissingFile(name);
}

}  // namespace

VoidSwitches voidSwitches(std::string_view companyRecord, std::string_view stationDeskRecord) {
    const records::ConstRecordRef<records::Empresas> company(companyRecord);
    const records::ConstRecordRef<records::Cajas> desk(stationDeskRecord);
    return {.movements = company.digit(records::Empresas::inventoryPostingA) == 1 &&
                         desk.digit(records::Cajas::inventoryPostingC) == 1 &&
                         company.digit(records::Empresas::inventoryPostingB) != 1,
            .productStock = company.digit(records::Empresas::stockControl) == 1};
}

VoidOutcome checkVoidable(const platform::data::DataContext& data, const DocumentFiles& files,
                          std::string_view documentId) {
    common::OpenFile headers(data, files.headers);
    if (!headers.ok()) return {VoidResult::Missing, {}};
    const auto header = common::findByKey<FacturasT>(headers.file(), documentId);
    if (!header) return {VoidResult::Missing, {}};
    return {byStatus(header->text(FacturasT::status)[0]), {}};
}

VoidOutcome voidDocument(const platform::data::DataContext& data, const DocumentFiles& files,
                         std::string_view documentId, const VoidSwitches& switches) {
    // Every file open, and the lines read, before anything is written.
    common::OpenFile headers(data, files.headers, OpenMode::Update);
    if (!headers.ok()) return {VoidResult::Missing, {}};
    std::optional<common::OpenFile> movements, items, products;
    if (switches.movements) {
        openRequired(movements, data, records::Operaciones::file);
        openRequired(items, data, records::Inventarios::file);
    }
    std::vector<std::pair<std::string, platform::values::Decimal>> lines;
    if (switches.productStock) {
        openRequired(products, data, records::Productos::file);
        common::OpenFile lineFile(data, files.lines);  // missing: a document without lines
        if (lineFile.ok()) {
            common::KeyOrder<FacturasR> order(lineFile.file(), std::string(documentId) + "000");
            while (const auto* line = order.next()) {
                if (line->key().substr(0, documentId.size()) != documentId) break;
                lines.emplace_back(line->text(FacturasR::productCode), line->number(FacturasR::quantity));
            }
        }
    }

    // The header under its lock, checked again: another station may have
    // voided it, or sent it to receivables, since the list was read. One
    // another station holds ends the void here, with nothing written (the
    // data layer's failure).
    const auto header = common::findByKey<FacturasT>(headers.file(), documentId, 0, LockMode::With);
    if (!header) return {VoidResult::Missing, {}};
    VoidOutcome out;
    out.result = byStatus(header->text(FacturasT::status)[0]);
    if (out.result != VoidResult::Voided) {
        headers->releaseLock();
        return out;
    }
    // The document's kitchen tickets still in print leave print with the
    // void: nothing of a voided document is for the kitchen to cook.
    common::LinesInPrint inPrint(data, common::KitchenSource::Document, documentId);
    if (!inPrint.read()) common::stopAtMissingFile(inPrint.unreadFile());
    // The stock it gives back is held first: the unit then waits for no
    // stock record with its write turn taken.
    std::vector<std::string> productCodes;
    if (switches.productStock)
        for (const auto& [code, quantity] : lines) productCodes.push_back(code);
    const common::StockHeld stockHeld(
        data, std::move(productCodes),
        switches.movements ? common::StockHeld::movementItems(data, documentId) : std::vector<std::string>{});
    // The mark, the stock back and the tickets out of print commit together,
    // or nothing does.
    platform::data::UnitOfWork unit(data);
    records::RecordRef<FacturasT>(headers->area()).setText(FacturasT::status, std::string(1, FacturasT::annulled));
    if (!headers->rewrite().ok() || !inPrint.handOver({common::KitchenSource::Document, std::string(documentId), {}}, {})) {
        platform::log::error("anular documento " + std::string(documentId) + ": título sin marcar (" +
                             std::string(headers->last().code()) + ")");
        headers->releaseLock();
        out.result = VoidResult::NotMarked;
        return out;
    }

    // Stock given back only by the void that marked the header.
    if (switches.movements)
        common::reverseMovements({products ? products->file() : items->file(), items->file(), movements->file()},
                                 documentId, out.reversal);
    if (switches.productStock) {
        platform::data::IndexedFile& p = products->file();
        for (const auto& [code, quantity] : lines)
            common::raiseProductStock({p, items ? items->file() : p, movements ? movements->file() : p}, code, quantity,
                                      out.reversal);
    }
    const common::Committed committed =
        common::commitUnit(unit, "anular documento " + std::string(documentId),
                           {"Documento " + records::DocumentRef::fromStored(documentId).shown(), "anulado"});
    if (committed != common::Committed::Done) {
        out.result = common::toldByStation(committed) ? VoidResult::Unsure : VoidResult::NotMarked;
        out.reversal = {};
        return out;
    }
    for (const auto& f : out.reversal.failures)
        platform::log::error("anular documento " + std::string(documentId) + ": " + f);
    return out;
}

}  // namespace forms::documents
