// The fiscal-desk copy; see fiscal_desk_copy.h.
#include "forms/payment/fiscal_desk_copy.h"

#include <vector>

#include "forms/common/counters.h"
#include "forms/common/record_access.h"
#include "platform/log/log.h"
#include "records/cajas.h"
#include "records/document_ref.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/temporal_fr.h"

namespace forms::payment {

using records::DocumentRef;
using records::FacturasR;
using records::FacturasT;
using platform::data::OpenMode;

namespace {

DeskCopy refusal(std::string message, bool stop = false) { return {{}, std::move(message), stop}; }

// The id of a header of `desk` that is a copy of `sourceId`.
std::string copyOf(const platform::data::DataContext& data, std::string_view desk, std::string_view sourceId) {
    common::OpenFile headers(data, FacturasT::file);
    if (!headers.ok()) return {};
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
    if (!lines.ok()) return false;
    common::KeyOrder<FacturasR> order(lines.file(), std::string(id) + "000");
    const auto* line = order.next();
    return line != nullptr && line->code(FacturasR::documentId) == id;
}

// The source's lines under the new id, gathered in the station's TEMPORAL-FR.
bool gatherLines(const platform::data::DataContext& data, std::string_view sourceId, std::string_view newId,
                 std::vector<std::string>& gathered) {
    platform::data::IndexedFile scratch(data, records::TemporalFr::file);
    common::OpenFile lines(data, FacturasR::file);
    if (!scratch.openCreatingMissing().ok() || !lines.ok() || !scratch.removeAll().ok()) return false;
    common::KeyOrder<FacturasR> order(lines.file(), std::string(sourceId) + "000");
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

// Removes the lines of `id` written so far.
void removeLines(platform::data::IndexedFile& lines, const std::vector<std::string>& written) {
    for (const auto& line : written) {
        lines.setRecord(line);
        if (!lines.remove().ok())
            platform::log::error("copia a caja fiscal: renglón sin borrar: " + std::string(line.substr(0, 15)));
    }
}

}  // namespace

DeskCopy copyToFiscalDesk(const platform::data::DataContext& data, std::string_view reg07Par,
                          std::string_view sourceId) {
    using records::Cajas;
    const records::ConstRecordRef<Cajas> station(reg07Par);
    const std::string fiscalDesk(station.code(Cajas::fiscalDesk));
    const bool numeric = fiscalDesk.find_first_not_of("0123456789") == std::string::npos;
    const int desk = numeric ? std::stoi(fiscalDesk) : 0;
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

    const auto draw = common::drawCounter(data, common::CounterKind::Document, desk);
    if (!draw.drawn()) return refusal(std::string(common::counterMessage(draw.result)), true);
    const std::string newId = fiscalDesk + draw.number;
    if (common::findByKey<FacturasT>(data, newId) || anyLineOf(data, newId))
        return refusal("Documento " + DocumentRef::fromStored(newId).shown() + " ya existe! Revise consecutivos.");

    const std::string incomplete = "Documento " + DocumentRef::fromStored(newId).shown() +
                                   " incompleto, no se imprime. Avise al supervisor!";
    std::vector<std::string> gathered;
    if (!gatherLines(data, sourceId, newId, gathered)) return refusal(incomplete);
    common::OpenFile lines(data, FacturasR::file, OpenMode::Update);
    std::vector<std::string> written;
    for (const auto& line : gathered) {
        lines->setRecord(line);
        if (!lines.ok() || !lines->write().ok()) {
            removeLines(lines.file(), written);
            return refusal(incomplete);
        }
        written.push_back(line);
    }

    records::Record<FacturasT> header(source->bytes());
    header.setCode(FacturasT::documentId, newId);
    std::copy(newId.begin(), newId.end(), header.mutableBytes().begin() + 19);
    header.setText(FacturasT::sourceDocument, sourceId);
    common::OpenFile headers(data, FacturasT::file, OpenMode::Update);
    headers->setRecord(header.bytes());
    if (!headers.ok() || !headers->write().ok()) {
        removeLines(lines.file(), written);
        return refusal(incomplete);
    }
    platform::log::info("Copia fiscal del documento " + DocumentRef::fromStored(sourceId).shown() + " como " +
                        DocumentRef::fromStored(newId).shown());
    return {newId, {}, false};
}

}  // namespace forms::payment
