// Storing the payment's outcome on the bill header: the header is read again
// under a record lock and takes only the payment's own fields, so that a
// change another station made meanwhile (an annulment, a customer) is kept.
// Each operation answers the failure message (UTF-8), empty when stored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/data/data_context.h"
#include "records/facturas_t.h"
#include "records/pedidos_t.h"
#include "records/record.h"

namespace forms::payment {

inline constexpr std::string_view kDocumentRefused = "Problemas al actualizar facturas titulos!";
inline constexpr std::string_view kOrderRefused = "Problemas al actualizar Pedidos Títulos!";
inline constexpr std::string_view kNotPending = "Documento no está pendiente de pago!";
inline constexpr std::string_view kReceivablesRefused = "Problemas al actualizar cuentas por cobrar!";

struct Stored {
    std::string_view failure;                                     // empty: stored (or unsure)
    std::optional<records::Record<records::FacturasT>> document;  // the header as stored
    // The station tells the commit (forms/common/commit_outcome.h: not made
    // sure on disk, or refused by the stopped station): the caller says
    // nothing of its own and goes no further.
    bool unsure = false;
};

// A pending document paid: status "C", the cashier (the user key), the rows,
// received, change and tip of `paid`.
Stored storeDocumentPayment(const platform::data::DataContext& data, records::ConstRecordRef<records::FacturasT> paid,
                            std::string_view cashier);

// An order paid before invoicing: its rows, received, change and tip.
std::string_view storeOrderPayment(const platform::data::DataContext& data,
                                   records::ConstRecordRef<records::PedidosT> paid);

// A pending document sent to receivables: status "P", rows cleared, received,
// change and tip zero, and its "FA" movement written at `time` (HHMMSScc; a
// key taken moves to the next free hundredth); both or neither (or unsure).
// A missing CUENTASPORCOBRAR is created empty.
Stored sendToReceivables(const platform::data::DataContext& data, std::string_view documentKey, std::string time);

}  // namespace forms::payment
