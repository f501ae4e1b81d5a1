// Customer items: what the customer data dialog, the customer look-up and
// their callers (the order screen, the payment form, the document browsers,
// invoice generation, receivables) hand to each other. The dialog also reads
// and sets the decree-2602 items of records/items/order_entry.h.
//
//   ITEM                    LENGTH  CONTENT
//   ACTUALIZACION-CLIENTE        8  caller tag of the dialog: "PEDIDO  " (the
//                                   order of MESA-LECTURA) or "FACTURA " (the
//                                   document DOCUMENTO-FISCAL), compared whole
//   DOCUMENTO-FISCAL            10  a FACTURAS-T id (desk 2 digits, number 8)
//   CLIENTE-TRAIDO              12  the code chosen in the look-up, or blanks
//   EXISTE-CLIENTE               1  "1"/"0": the dialog's last look-up found the code
//   VARIABLE                    12  the dialog's code at acceptance
//   TAMANO-VARIABLE              2  its significant length, 2 digits
#pragma once

#include <array>
#include <string_view>

#include "records/items/conventions.h"
#include "records/items/order_entry.h"

namespace records::items {

inline constexpr ItemDecl kActualizacionCliente{"ACTUALIZACION-CLIENTE", 8};
inline constexpr ItemDecl kDocumentoFiscal{"DOCUMENTO-FISCAL", 10};
inline constexpr ItemDecl kClienteTraido{"CLIENTE-TRAIDO", 12};
inline constexpr ItemDecl kExisteCliente{"EXISTE-CLIENTE", 1};
inline constexpr ItemDecl kVariable{"VARIABLE", 12};
inline constexpr ItemDecl kTamanoVariable{"TAMANO-VARIABLE", 2};

inline constexpr std::array customerItems{kActualizacionCliente, kDocumentoFiscal, kClienteTraido,
                                          kExisteCliente,        kVariable,        kTamanoVariable};
static_assert(validFamily(customerItems));

// ACTUALIZACION-CLIENTE values, 8 characters each.
inline constexpr std::string_view kForOrder = "PEDIDO  ";
inline constexpr std::string_view kForDocument = "FACTURA ";

// EXISTE-CLIENTE values.
inline constexpr std::string_view kCustomerFound = "1";
inline constexpr std::string_view kCustomerNotFound = "0";

// FORMA-PAGO-2602 values (records/items/order_entry.h): none chosen,
// electronic means, cash.
inline constexpr char kDecreeNone = '0';
inline constexpr char kDecreeElectronic = '1';
inline constexpr char kDecreeCash = '2';

}  // namespace records::items
