// Product-entry items: what the order screen and its dialogs hand each other
// while a product is added, and the amount conversion that the payment form,
// the money count and the receivables forms share.
//
//   ITEM                  LENGTH  CONTENT
//   AGREGAR-PRODUCTO           2  "SI" while adding; "NO" cancels the product
//   PRODUCTO-EXISTE            1  "1" the code given was on file, "0" it was not
//   VIENE-CON-ENTER            1  "1" the code came with Enter in the product box
//   PRODUCTO-CON-ENTER        30  the text of the product box at that Enter
//   CODIGO-BARRA              15  the code as typed or keyed, for the scale codes
//   CODIGO-DEFECTO            15  the code keyed on the code keypad
//   PRODUCTO-TRAIDO           20  the code chosen in the product search
//   PRODUCTO-COMENTARIO       50  the comment typed for a comment product
//   PRECIO-LECTURA            13  the price typed, 11 + 2 decimals, unsigned
//   COMA                       1  the decimal separator of an amount text
//   LITERAL                   25  an amount text as typed
//   CANTIDAD                  13  the amount read from it, 11 + 2, signed
#pragma once

#include <array>
#include <string_view>

#include "records/items/conventions.h"

namespace records::items {

inline constexpr ItemDecl kAgregarProducto{"AGREGAR-PRODUCTO", 2};
inline constexpr ItemDecl kProductoExiste{"PRODUCTO-EXISTE", 1};
inline constexpr ItemDecl kVieneConEnter{"VIENE-CON-ENTER", 1};
inline constexpr ItemDecl kProductoConEnter{"PRODUCTO-CON-ENTER", 30};
inline constexpr ItemDecl kCodigoBarra{"CODIGO-BARRA", 15};
inline constexpr ItemDecl kCodigoDefecto{"CODIGO-DEFECTO", 15};
inline constexpr ItemDecl kProductoTraido{"PRODUCTO-TRAIDO", 20};
inline constexpr ItemDecl kProductoComentario{"PRODUCTO-COMENTARIO", 50};
inline constexpr ItemDecl kPrecioLectura{"PRECIO-LECTURA", 13};
inline constexpr ItemDecl kComa{"COMA", 1};
inline constexpr ItemDecl kLiteral{"LITERAL", 25};
inline constexpr ItemDecl kCantidad{"CANTIDAD", 13};

inline constexpr std::array productEntryItems{kAgregarProducto, kProductoExiste, kVieneConEnter,  kProductoConEnter,
                                              kCodigoBarra,     kCodigoDefecto,  kProductoTraido, kProductoComentario,
                                              kPrecioLectura,   kComa,           kLiteral,        kCantidad};
static_assert(validFamily(productEntryItems));

// PRECIO-LECTURA and CANTIDAD: one amount each.
struct PrecioLectura {
    using Layout = PrecioLectura;
    static constexpr std::string_view file = kPrecioLectura.name;
    static constexpr int length = 13;
    static constexpr auto keys = kNoKeys;
    static constexpr UnsignedField<PrecioLectura> price{"price", 0, 13, 2};
    static constexpr auto fields = fieldList(price);
    static constexpr std::string_view none = "0000000000000";
};
static_assert(checkItemLayout<PrecioLectura>());

struct Cantidad {
    using Layout = Cantidad;
    static constexpr std::string_view file = kCantidad.name;
    static constexpr int length = 13;
    static constexpr auto keys = kNoKeys;
    static constexpr SignedField<Cantidad> amount{"amount", 0, 13, 2};
    static constexpr auto fields = fieldList(amount);
};
static_assert(checkItemLayout<Cantidad>());

// CANTIDAD-DEFECTO: the quantity of the next product.
struct CantidadDefecto {
    using Layout = CantidadDefecto;
    static constexpr std::string_view file = "CANTIDAD-DEFECTO";
    static constexpr int length = 8;
    static constexpr auto keys = kNoKeys;
    static constexpr UnsignedField<CantidadDefecto> quantity{"quantity", 0, 8, 3};
    static constexpr auto fields = fieldList(quantity);
};
static_assert(checkItemLayout<CantidadDefecto>());

// Values of the items.
inline constexpr std::string_view kEnterYes = "1";
inline constexpr std::string_view kEnterNo = "0";
inline constexpr std::string_view kDecimalComma = ",";

}  // namespace records::items
