// The fiscal number written back into the invoice header; see fiscal_readback.h.
#include "forms/common/fiscal/fiscal_readback.h"

#include "forms/common/record_access.h"
#include "platform/log/log.h"
#include "records/document_ref.h"
#include "records/facturas_t.h"
#include "records/historico_t.h"

namespace forms::common {
namespace {

using records::FacturasT;

constexpr std::size_t kFiscalNumberKey = 5;

// The id of another header of `file` holding `number` under `serial`.
template <class L>
std::optional<std::string> holderOf(const platform::data::DataContext& data, std::string_view reference,
                                    std::string_view number, std::string_view serial) {
    OpenFile file(data, L::file);
    if (!file.ok()) return std::nullopt;
    KeyOrder<L> order(file.file(), number, kFiscalNumberKey);
    while (const auto* header = order.next()) {
        if (header->text(FacturasT::fiscalNumber) != number) break;
        const std::string_view id = header->code(FacturasT::documentId);
        if (id != reference && header->text(FacturasT::fiscalData).substr(0, 10) == serial) return std::string(id);
    }
    return std::nullopt;
}

template <class L>
std::optional<std::string> writeNumber(const platform::data::DataContext& data, std::string_view reference,
                                       const S1Answer& answer) {
    HeldRecord<L> header(data, reference);
    if (!header.held()) return std::string("Problemas al actualizar datos fiscales en facturas títulos!");
    auto record = header.record();
    record.setText(FacturasT::fiscalNumber, answer.number);
    record.setText(FacturasT::fiscalData, answer.serial + answer.counter);
    if (!header.rewrite().ok()) return std::string("Problemas al actualizar datos fiscales en facturas títulos!");
    platform::log::info("Número fiscal " + answer.number + " en el documento " +
                        records::DocumentRef::fromStored(reference).shown());
    return std::nullopt;
}

}  // namespace

std::string noFiscalNumberMessage(std::string_view reference) {
    return "No se obtuvo el número fiscal del documento " + records::DocumentRef::fromStored(reference).shown() + "!";
}

std::optional<std::string> storeFiscalNumber(const platform::data::DataContext& data, std::string_view reference,
                                             const S1Answer& answer, bool fromHistory) {
    auto holder = holderOf<FacturasT>(data, reference, answer.number, answer.serial);
    if (!holder) holder = holderOf<records::HistoricoT>(data, reference, answer.number, answer.serial);
    if (holder)
        return "Número fiscal " + answer.number + " ya asignado al documento " +
               records::DocumentRef::fromStored(*holder).shown() + ", revise la impresora fiscal!";

    return fromHistory ? writeNumber<records::HistoricoT>(data, reference, answer)
                       : writeNumber<FacturasT>(data, reference, answer);
}

}  // namespace forms::common
