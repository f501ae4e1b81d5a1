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

// The document browsers' credit note of a voided document: its own table,
// where "TFHKA" prints through frmImprimirDT230 and "THHKA" has no row.
//
//   "BIXOLON 270", "BIXOLON 350"  frmImprimirBixolon
//   "DT 230", "TFHKA"             frmImprimirDT230
//   "PP9" / "BMC" / "EPSON" / "BEMATECH"  frmImprimirPP9 / Bmc / Epson / Bematech
//
// Nothing for any other model ("<NINGUNA>" included): no credit note.
std::optional<std::string_view> creditNoteFormFor(std::string_view model);

// The document browsers' reprint: the rows of the invoicing table without
// "TFHKA" decide whether the document prints and as what kind, but a reprint
// never issues a second fiscal document, so every row that applies prints
// through the non-fiscal form: TIPO-FACTURA "P" on a no-sale table, "1"
// otherwise. The non-fiscal form is frmImprimirDisenador when the desk prints
// designed layouts, else frmImprimirDocumento, or frmImprimirDocumentoH for a
// document of a closed desk. Nothing for a model outside the table.
std::optional<PrintForm> reprintFormFor(std::string_view model, bool noSaleTable, bool designedLayout, bool history);

// The models asked for their readiness (frmStatusFiscal) where the station's
// desk says so: "BIXOLON 270" and "BIXOLON 350".
bool isStatusCheckedModel(std::string_view model);

// The message shown when a known document is left unprinted for an unknown model.
inline constexpr std::string_view kUnknownPrinterModel = "Modelo de impresora desconocido, documento no impreso!";

}  // namespace forms::common
