// PRODUCTOS: the products.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    20  product code (primary key)
//       21    50  product name (key 2, duplicates)
//       71    10  group code (a GRUPOS code) \ key 3 (bytes 71-130,
//       81    50  name again                / duplicates): a group's
//                                             products by name
//      182    13  price 1 without tax; the price block holds for price
//                 number n = 1, 2, 3 (at 182, 234, 287) the price, the
//                 price with tax, the currency price and the currency price
//                 with tax, 13 digits with 2 decimals each
//      354     1  ask-price switch: 1 types the price at each sale (an
//                 indexed line, following the exchange factor of currency 1)
//      377    15  recipe component 1, an INVENTARIOS code (with 5 blanks);
//                 component i (1..20) at 377 + 15(i-1); the recipe ends at
//                 the first blank one
//      677     7  quantity of component 1 per unit, signed, at the
//                 inventory scale; component i at 677 + 7(i-1)
//     2069     3  block hours of the table block, signed
//     2120    13  product stock, signed, 2 decimals
//     2134     1  stock-exempt switch: 1 keeps no stock of its own
//
// Update-mode reads wait up to 2 s for another station's hold, as on
// counters: the stock is read under lock and rewritten.
// Records of 5134 bytes; the fillers are carried unchanged.
#pragma once

#include <array>
#include <string_view>

#include "records/layout.h"

namespace records {

struct Productos;

namespace products_layout {
inline constexpr int recipeComponents = 20;
constexpr TextField<Productos> component(int i) { return {"recipeComponent", 377 + 15 * (i - 1), 15}; }
constexpr SignedField<Productos> componentQuantity(int i) { return {"recipeQuantity", 677 + 7 * (i - 1), 7}; }
}  // namespace products_layout

struct Productos {
    using Layout = Productos;
    using Price = UnsignedField<Productos>;
    static constexpr std::string_view file = "PRODUCTOS";
    static constexpr int length = 5134;

    static constexpr TextField<Productos> status{"status", 0, 1};
    static constexpr TextField<Productos> productCode{"productCode", 1, 20};
    static constexpr TextField<Productos> productName{"productName", 21, 50};
    static constexpr TextField<Productos> groupCode{"groupCode", 71, 10};
    static constexpr TextField<Productos> groupKeyName{"groupKeyName", 81, 50};
    static constexpr Price price1{"price1", 182, 13, 2};
    static constexpr Price price1WithTax{"price1WithTax", 195, 13, 2};
    static constexpr Price currencyPrice1{"currencyPrice1", 208, 13, 2};
    static constexpr Price currencyPrice1WithTax{"currencyPrice1WithTax", 221, 13, 2};
    static constexpr Price price2{"price2", 234, 13, 2};
    static constexpr Price price2WithTax{"price2WithTax", 247, 13, 2};
    static constexpr Price currencyPrice2{"currencyPrice2", 260, 13, 2};
    static constexpr Price currencyPrice2WithTax{"currencyPrice2WithTax", 273, 13, 2};
    static constexpr Price price3{"price3", 287, 13, 2};
    static constexpr Price price3WithTax{"price3WithTax", 300, 13, 2};
    static constexpr Price currencyPrice3{"currencyPrice3", 313, 13, 2};
    static constexpr Price currencyPrice3WithTax{"currencyPrice3WithTax", 326, 13, 2};
    static constexpr DigitField<Productos> askPrice{"askPrice", 354};
    static constexpr int recipeComponents = products_layout::recipeComponents;
    // Component i, 1..20.
    static constexpr TextField<Productos> recipeComponent(int i) { return products_layout::component(i); }
    static constexpr SignedField<Productos> recipeQuantity(int i) { return products_layout::componentQuantity(i); }
    static constexpr SignedField<Productos> blockHours{"blockHours", 2069, 3};
    static constexpr SignedField<Productos> productStock{"productStock", 2120, 13, 2};
    static constexpr DigitField<Productos> stockExempt{"stockExempt", 2134};
    static constexpr bool counter = true;

    static constexpr auto namedFields = fieldList(status, productCode, productName, groupCode, groupKeyName, price1,
                                                  price1WithTax, currencyPrice1, currencyPrice1WithTax, price2,
                                                  price2WithTax, currencyPrice2, currencyPrice2WithTax, price3,
                                                  price3WithTax, currencyPrice3, currencyPrice3WithTax, askPrice,
                                                  blockHours, productStock, stockExempt);
    static constexpr auto fields = [] {
        std::array<FieldInfo, namedFields.size() + 2 * recipeComponents> all{};
        std::size_t n = 0;
        for (const FieldInfo& f : namedFields) all[n++] = f;
        for (int i = 1; i <= recipeComponents; ++i) all[n++] = products_layout::component(i);
        for (int i = 1; i <= recipeComponents; ++i) all[n++] = products_layout::componentQuantity(i);
        return all;
    }();
    static constexpr auto fillers =
        fillerList(Filler<Productos>{"gap131", 131, 51}, Filler<Productos>{"gap286", 286, 1},
                   Filler<Productos>{"gap339", 339, 15}, Filler<Productos>{"gap355", 355, 22},
                   Filler<Productos>{"gap817", 817, 1252}, Filler<Productos>{"gap2072", 2072, 48},
                   Filler<Productos>{"gap2133", 2133, 1}, Filler<Productos>{"rest", 2135, 2999});
    static constexpr auto keys =
        keyList(primaryKey(productCode), duplicatesKey(productName), duplicatesKey(groupCode, groupKeyName));
};
static_assert(checkLayout<Productos>());

}  // namespace records
