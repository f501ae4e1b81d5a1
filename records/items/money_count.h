// Money-count items: what the count form keeps between its procedures, and
// the look-up flag the count and the closing set when a desk is chosen.
//
//   ITEM              LENGTH  CONTENT
//   EXISTE-REGISTRO        1  "1" the record looked up was on file, "0" it was
//                             not; other forms set it for their own look-ups
//   ARREGLO              180  the face values of the denominations the count
//                             form loaded, 20 entries of 9 digits
//   INDICE-ADICIONAL       2  the additional amount box (01..07) the count's
//                             keypad types into
//
// The count's keypad row is the payment form's INDICE-TEXTO
// (records/items/payment.h).
#pragma once

#include <array>
#include <string_view>

#include "records/items/conventions.h"

namespace records::items {

inline constexpr ItemDecl kExisteRegistro{"EXISTE-REGISTRO", 1};
inline constexpr ItemDecl kArreglo{"ARREGLO", 180};
inline constexpr ItemDecl kIndiceAdicional{"INDICE-ADICIONAL", 2};

inline constexpr std::array moneyCountItems{kExisteRegistro, kArreglo, kIndiceAdicional};
static_assert(validFamily(moneyCountItems));

// EXISTE-REGISTRO values.
inline constexpr std::string_view kRecordFound = "1";
inline constexpr std::string_view kRecordMissing = "0";

struct Arreglo;
namespace arreglo_layout {
constexpr UnsignedField<Arreglo> entry(int i) { return {"faceValue", 9 * (i - 1), 9, 3}; }
}  // namespace arreglo_layout

// ARREGLO: entry i (1..20), a face value of 6 integer and 3 decimal digits.
struct Arreglo {
    using Layout = Arreglo;
    static constexpr std::string_view file = kArreglo.name;
    static constexpr int length = 180;
    static constexpr auto keys = kNoKeys;
    static constexpr int entries = 20;

    static constexpr UnsignedField<Arreglo> faceValue(int i) { return arreglo_layout::entry(i); }

    static constexpr auto fields = [] {
        std::array<FieldInfo, entries> all{};
        for (int i = 1; i <= entries; ++i) all[static_cast<std::size_t>(i - 1)] = arreglo_layout::entry(i);
        return all;
    }();
};
static_assert(checkItemLayout<Arreglo>());

}  // namespace records::items
