// The print form of a document by the model of the desk's printer: one table
// for every form that prints a document it has just issued or taken the
// payment of (the order screen, the payment form).
//
//   model (20 characters, whole)        table  item set           form
//   "<NINGUNA>"                          -      TIPO-FACTURA "1"   document form
//   "BIXOLON 270", "BIXOLON 350"         -      TIPO-FISCAL "1"    frmImprimirBixolon
//   "DT 230"                             -      TIPO-FISCAL "1"    frmImprimirDT230
//   "PP9"                                -      TIPO-FISCAL "1"    frmImprimirPP9
//   "BMC"                                -      TIPO-FISCAL "1"    frmImprimirBmc
//   "EPSON"                              -      TIPO-FISCAL "1"    frmImprimirEpson
//   "BEMATECH"                           -      TIPO-FISCAL "1"    frmImprimirBematech
//   any                                  no-sale TIPO-FACTURA "P"  document form
//   "THHKA", "TFHKA"                     -      TIPO-FISCAL "1"    frmImprimirBixolon
//
// "-" is a table whose no-sale switch (MESAS byte 74) is not 1. The document
// form is frmImprimirDisenador when the desk prints designed layouts (CAJAS
// byte 286), otherwise frmImprimirDocumento. A model is compared exactly:
// the text left-aligned, same case, followed by blanks only. The rows
// exclude one another, so one form at most is chosen.
#pragma once

#include <optional>
#include <string_view>

#include "platform/items/item.h"

namespace forms::common {

struct PrintForm {
    std::string_view form;           // the name it is opened by
    platform::items::ItemDecl item;  // TIPO-FACTURA or TIPO-FISCAL
    std::string_view value;          // what the item is set to first
};

// Whether the printer record's model is `text`: the text left-aligned, same
// case, followed by blanks only.
bool isModel(std::string_view model, std::string_view text);

// The form for `model` (the printer record's 20 characters), or nothing for a
// model the table does not know on a table that is not a no-sale table.
std::optional<PrintForm> printFormFor(std::string_view model, bool noSaleTable, bool designedLayout);

// The message shown when a known document is left unprinted for an unknown model.
inline constexpr std::string_view kUnknownPrinterModel = "Modelo de impresora desconocido, documento no impreso!";

}  // namespace forms::common
