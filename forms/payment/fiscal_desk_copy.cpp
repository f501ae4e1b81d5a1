// The fiscal-desk copy; see fiscal_desk_copy.h.
#include "forms/payment/fiscal_desk_copy.h"

#include <vector>

#include "forms/common/commit_outcome.h"
#include "forms/common/counters.h"
#include "forms/common/record_access.h"
#include "platform/data/unit_of_work.h"
#include "platform/log/log.h"
#include "records/cajas.h"
#include "records/document_ref.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/temporal_fr.h"
#include "platform/values/whole_number.h"

namespace forms::payment {

using records::DocumentRef;
using records::FacturasR;
using records::FacturasT;
using platform::data::OpenMode;

namespace {

DeskCopy refusal(std::string message, bool stop = false) { return {{}, std::move(message), stop}; }

// The copy as the log names it; a commit the station tells (unsure or
// refused) leaves the copy saying nothing of its own.
std::string copyNamed(std::string_view sourceId) {
    return "copia a caja fiscal del documento " + DocumentRef::fromStored(sourceId).shown();
}

// The id of a header of `desk` that is a copy of `sourceId`. A file that
// failed stops the copy (ReadFailed): it is never taken for "no copy".
std::string copyOf(const platform::data::DataContext& data, std::string_view desk, std::string_view sourceId) {
    common::OpenFile headers(data, FacturasT::file);
    common::KeyOrder<FacturasT> order(headers.file(), desk);
    while (const auto* header = order.next()) {
        if (header->code(FacturasT::issuingDesk) != desk) break;
        if (header->text(FacturasT::sourceDocument) == sourceId)
            return std::string(header->code(FacturasT::documentId));
    }
    return {};
}

bool anyLineOf(const platform::data::DataContext& data, std::string_view id) {
    common::OpenFile lines(data, FacturasR::file);
    common::KeyOrder<FacturasR> order(lines.file(), std::string(id) + "000");
    const auto* line = order.next();
    return line != nullptr && line->code(FacturasR::documentId) == id;
}

// The source's lines under the new id, gathered in the station's TEMPORAL-FR.
bool gatherLines(const platform::data::DataContext& data, std::string_view sourceId, std::string_view newId,
                 std::vector<std::string>& gathered) {
    platform::data::IndexedFile scratch(data, records::TemporalFr::file);
    common::OpenFile lines(data, FacturasR::file);
    common::KeyOrder<FacturasR> order(lines.file(), std::string(sourceId) + "000");
    if (!scratch.openCreatingMissing().ok() || !lines.ok() || !scratch.removeAll().ok()) return false;
    while (const auto* line = order.next()) {
        if (line->code(FacturasR::documentId) != sourceId) break;
        records::Record<FacturasR> renamed(line->bytes());
        renamed.setCode(FacturasR::documentId, newId);
        const std::string copy(renamed.bytes());
        scratch.setRecord(copy);
        if (!scratch.write().ok()) return false;
        gathered.push_back(copy);
    }
    return scratch.close().ok();
}

}  // namespace

DeskCopy copyToFiscalDesk(const platform::data::DataContext& data, std::string_view reg07Par,
                          std::string_view sourceId) {
    using records::Cajas;
    const records::ConstRecordRef<Cajas> station(reg07Par);
    const std::string fiscalDesk(station.code(Cajas::fiscalDesk));
    const auto number = platform::values::wholeNumber(fiscalDesk);
    const bool numeric = number && fiscalDesk.find(' ') == std::string::npos;
    const int desk = numeric ? static_cast<int>(*number) : 0;
    if (numeric && station.code(Cajas::deskCode) == fiscalDesk)
        return refusal("Caja del documento es la misma que la caja fiscal!", true);
    if (desk < 1 || desk > 9) return refusal("Caja " + fiscalDesk + " no tiene consecutivo de documentos!", true);

    const auto source = common::findByKey<FacturasT>(data, sourceId);
    if (!source || source->text(FacturasT::status) == "*") return refusal("Documento Original no se encuentra!");
    if (source->code(FacturasT::issuingDesk) == fiscalDesk)
        return refusal("Caja del documento es la misma que la caja fiscal!", true);
    if (source->text(FacturasT::status) == "A") return refusal("Documento anulado, no se genera factura!");
    if (const std::string copy = copyOf(data, fiscalDesk, sourceId); !copy.empty())
        return refusal("Documento ya tiene factura fiscal " + DocumentRef::fromStored(copy).shown() + "!");

    // The number, the lines and the header commit together, or none of them.
    platform::data::UnitOfWork unit(data);
    const auto draw = common::drawCounter(data, common::CounterKind::Document, desk);
    if (!draw.drawn()) return refusal(std::string(common::counterMessage(draw.result)), true);
    const std::string newId = fiscalDesk + draw.number;
    if (common::findByKey<FacturasT>(data, newId) || anyLineOf(data, newId)) {
        // The number stays drawn: the next copy takes the one after it.
        const common::Committed drawn = common::commitUnit(unit, copyNamed(sourceId));
        if (common::toldByStation(drawn)) return {};
        return refusal("Documento " + DocumentRef::fromStored(newId).shown() + " ya existe! Revise consecutivos.");
    }

    const std::string incomplete = "Documento " + DocumentRef::fromStored(newId).shown() +
                                   " incompleto, no se imprime. Avise al supervisor!";
    std::vector<std::string> gathered;
    if (!gatherLines(data, sourceId, newId, gathered)) return refusal(incomplete);
    common::OpenFile lines(data, FacturasR::file, OpenMode::Update);
    common::OpenFile headers(data, FacturasT::file, OpenMode::Update);
    if (!lines.ok() || !headers.ok()) return refusal(incomplete);
    for (const auto& line : gathered) {
        lines->setRecord(line);
        if (!lines->write().ok()) return refusal(incomplete);
    }
    records::Record<FacturasT> header(source->bytes());
    header.setCode(FacturasT::documentId, newId);
    std::copy(newId.begin(), newId.end(), header.mutableBytes().begin() + 19);
    header.setText(FacturasT::sourceDocument, sourceId);
    headers->setRecord(header.bytes());
    if (!headers->write().ok()) return refusal(incomplete);
    const common::Committed done =
        common::commitUnit(unit, copyNamed(sourceId), {"Documento " + DocumentRef::fromStored(newId).shown(), "grabado"});
    if (common::toldByStation(done)) return {};
    platform::log::info("Copia fiscal del documento " + DocumentRef::fromStored(sourceId).shown() + " como " +
                        DocumentRef::fromStored(newId).shown());
    return {newId, {}, false};
}

}  // namespace forms::payment
