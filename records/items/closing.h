// Cash-desk closing items: what the options menu hands to the closing form.
//
//   ITEM          LENGTH  CONTENT
//   TIPO-CIERRE       20  the kind of cut: "CORTE X" (report only) or
//                         "CORTE Z" (the closing of the desk), blank-padded
//   CAJA-GLOBAL-EXTERNAL       2  the desk the receivables and report forms
//                                 opened next work for (the user's default desk)
//   IMPRESORA-PARA-CORTESXZ    2  last two digits of the cut printer's code;
//                                 its record is "0" + these digits
//   TIPO-CONSULTA             20  the document browsers' mode: "ANULAR
//                                 DOCUMENTO" or "REIMPRIMIR DOCUMENTO"
//   ORIGENREPORTEVDOCUMENTOS  20  caller tag of the sales-by-document report
//   ORIGENREPORTEVPRODUCTOS   20  caller tag of the sales-by-product report
//   ORIGENREPORTEMOVIMIENTOS  20  caller tag of the inventory-movements report
#pragma once

#include <array>
#include <string_view>

#include "records/items/conventions.h"
#include "records/items/reports.h"  // ORIGENREPORTEMOVIMIENTOS, the kardex's caller tag

namespace records::items {

inline constexpr ItemDecl kTipoCierre{"TIPO-CIERRE", 20};

inline constexpr ItemDecl kCajaGlobalExternal{"CAJA-GLOBAL-EXTERNAL", 2};
inline constexpr ItemDecl kImpresoraParaCortesXZ{"IMPRESORA-PARA-CORTESXZ", 2};
inline constexpr ItemDecl kTipoConsulta{"TIPO-CONSULTA", 20};
inline constexpr ItemDecl kOrigenReporteVDocumentos{"ORIGENREPORTEVDOCUMENTOS", 20};
inline constexpr ItemDecl kOrigenReporteVProductos{"ORIGENREPORTEVPRODUCTOS", 20};

inline constexpr std::array closingItems{kTipoCierre,
                                         kCajaGlobalExternal,
                                         kImpresoraParaCortesXZ,
                                         kTipoConsulta,
                                         kOrigenReporteVDocumentos,
                                         kOrigenReporteVProductos,
                                         kOrigenReporteMovimientos};
static_assert(validFamily(closingItems));

// TIPO-CIERRE values.
struct TipoCierre {
    static constexpr std::string_view partialCut = "CORTE X";
    static constexpr std::string_view totalCut = "CORTE Z";
};

// TIPO-CONSULTA values.
struct TipoConsulta {
    static constexpr std::string_view voidDocument = "ANULAR DOCUMENTO";
    static constexpr std::string_view reprintDocument = "REIMPRIMIR DOCUMENTO";
};

// The caller tag of a report opened by the closing or the options menu.
inline constexpr std::string_view kClosingReportTag = "CIERRE DE CAJA";

}  // namespace records::items
