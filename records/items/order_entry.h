// Order-entry items: the working values the order screen keeps for the
// product entry and hands to the forms it opens (kitchen orders, the
// decree-2602 tax, the whole-order discount).
//
//   ITEM                  LENGTH  CONTENT
//   CANTIDAD-DEFECTO           8  quantity of the next product, 5 + 3 decimals
//   NRO-PRECIO-DEFECTO         1  price number of the next product, "1".."3"
//   QUITAR-PORCENTAJE          1  "1": the next product bears no service
//   IVA-DECRETO-2602           4  the decree tax rate, 2 decimals ("1600")
//   ACTIVA-2602                1  "1" when the decree rate is not rate 1
//   FORMA-PAGO-2602            1  decree payment form of the open order
//   DESCUENTO                  5  whole-order discount percentage, signed
//   RECARGO                    5  whole-order surcharge percentage, signed
//   TIPO-FACTURA               1  what the print forms print: "2" kitchen orders
//   CAJA-LECTURA               2  the desk the print forms print for
//   REFERENCIA-07             10  the document the print forms work on: the
//                                 issuing desk's 2 digits and the 8-digit number
#pragma once

#include <array>
#include <string_view>

#include "records/items/conventions.h"

namespace records::items {

inline constexpr ItemDecl kCantidadDefecto{"CANTIDAD-DEFECTO", 8};
inline constexpr ItemDecl kNroPrecioDefecto{"NRO-PRECIO-DEFECTO", 1};
inline constexpr ItemDecl kQuitarPorcentaje{"QUITAR-PORCENTAJE", 1};
inline constexpr ItemDecl kIvaDecreto2602{"IVA-DECRETO-2602", 4};
inline constexpr ItemDecl kActiva2602{"ACTIVA-2602", 1};
inline constexpr ItemDecl kFormaPago2602{"FORMA-PAGO-2602", 1};
inline constexpr ItemDecl kDescuento{"DESCUENTO", 5};
inline constexpr ItemDecl kRecargo{"RECARGO", 5};
inline constexpr ItemDecl kTipoFactura{"TIPO-FACTURA", 1};
inline constexpr ItemDecl kCajaLectura{"CAJA-LECTURA", 2};
inline constexpr ItemDecl kReferencia07{"REFERENCIA-07", 10};

inline constexpr std::array orderEntryItems{kCantidadDefecto, kNroPrecioDefecto, kQuitarPorcentaje, kIvaDecreto2602,
                                            kActiva2602,      kFormaPago2602,    kDescuento,        kRecargo,
                                            kTipoFactura,     kCajaLectura,      kReferencia07};
static_assert(validFamily(orderEntryItems));

// Values the order screen sets.
inline constexpr std::string_view kOneUnit = "00001000";
inline constexpr std::string_view kFirstPriceNumber = "1";
inline constexpr std::string_view kKitchenOrders = "2";
// TIPO-FACTURA of the print forms: the document of the desk, a no-sale
// table's document, and the kitchen orders of an issued document.
inline constexpr std::string_view kDeskDocument = "1";
inline constexpr std::string_view kNoSaleDocument = "P";
inline constexpr std::string_view kDocumentKitchenOrders = "3";

}  // namespace records::items
