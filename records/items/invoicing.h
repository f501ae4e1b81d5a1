// Invoicing items: the answers the order screen's invoicing reads from the
// forms it opens, and what it tells the fiscal drivers.
//
//   ITEM                LENGTH  CONTENT
//   TIPO-FISCAL              1  what a fiscal driver prints: "1" an invoice,
//                               "2" a credit note, of REFERENCIA-07
//   RESPUESTA-FISCAL         1  the fiscal status check's answer: "1" ready,
//                               any digit value 0 (a blank too) not ready
//   DOCUMENTO-PAGADO         2  "SI" once the payment form took the payment;
//                               the caller sets "NO" before it opens the form
//   DATOS-CLIENTE-LEC        1  the fiscal-desk copy's customer switch: the
//                               fiscal desk's CAJAS byte 41, "0" without desk
#pragma once

#include <array>
#include <string_view>

#include "records/items/conventions.h"

namespace records::items {

inline constexpr ItemDecl kTipoFiscal{"TIPO-FISCAL", 1};
inline constexpr ItemDecl kRespuestaFiscal{"RESPUESTA-FISCAL", 1};
inline constexpr ItemDecl kDocumentoPagado{"DOCUMENTO-PAGADO", 2};
inline constexpr ItemDecl kDatosClienteLec{"DATOS-CLIENTE-LEC", 1};

inline constexpr std::array invoicingItems{kTipoFiscal, kRespuestaFiscal, kDocumentoPagado, kDatosClienteLec};
static_assert(validFamily(invoicingItems));

inline constexpr std::string_view kFiscalInvoice = "1";
inline constexpr std::string_view kFiscalReady = "1";

}  // namespace records::items
