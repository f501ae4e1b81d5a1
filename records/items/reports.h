// Sales and inventory report items: the calendar's answer, the look-ups'
// answers and the caller tag of the kardex.
//
//   ITEM                     LENGTH  CONTENT
//   FECHA-LECTURA                 8  a day as YYYYMMDD: written by the calendar
//                                    when the user picks a day; every caller
//                                    presets it from its date box first
//   GRUPO-TRAIDO                 10  the group code a group look-up chose
//   ORIGENREPORTEMOVIMIENTOS     20  caller tag of the kardex report
#pragma once

#include <array>
#include <string_view>

#include "records/items/conventions.h"

namespace records::items {

inline constexpr ItemDecl kFechaLectura{"FECHA-LECTURA", 8};
inline constexpr ItemDecl kGrupoTraido{"GRUPO-TRAIDO", 10};
inline constexpr ItemDecl kOrigenReporteMovimientos{"ORIGENREPORTEMOVIMIENTOS", 20};

inline constexpr std::array reportItems{kFechaLectura, kGrupoTraido, kOrigenReporteMovimientos};
static_assert(validFamily(reportItems));

}  // namespace records::items
