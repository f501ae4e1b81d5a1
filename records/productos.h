// PRODUCTOS: the products.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    20  product code (primary key); "900" and "901" stamp times
//       21    50  product name (key 2, duplicates); "COMENTARIO" asks a text
//       71    10  group code (a GRUPOS code) \ key 3 (bytes 71-130,
//       81    50  name again                / duplicates): a group's
//                                             products by name
//      131    50  short text (kitchen tickets fold attached lines by it)
//      181     1  tax code: 1..4 pick the tax rate of a new line
//      182    13  price 1 without tax; the price block holds for price
//                 number n = 1, 2, 3 (at 182, 234, 287) the price, the
//                 price with tax, the currency price and the currency price
//                 with tax, 13 digits with 2 decimals each
//      286     1  price-number switch: 1 lets the user choose the price number
//      339     1  kitchen-order switch: 1 prints the lines on kitchen orders
//      340     3  printer number 1; 2, 3 and 4 follow at 343, 346, 349
//      353     1  quantity switch: 1 asks the quantity at each sale
//      354     1  ask-price switch: 1 types the price at each sale (an
//                 indexed line, following the exchange factor of currency 1)
//      355     1  time-stamp switch of the products "900" and "901"
//      356    20  follow-on product: added right after this one
//      376     1  take-away-only switch
//      377    15  recipe component 1, an INVENTARIOS code (with 5 blanks);
//                 component i (1..20) at 377 + 15(i-1); the recipe ends at
//                 the first blank one
//      677     7  quantity of component 1 per unit, signed, at the
//                 inventory scale; component i at 677 + 7(i-1)
//     1078     1  weighed-product switch: the quantity comes from the scale
//     1079    15  combo component code i (1..10) at 1079 + 15(i-1)
//     1379     8  combo component quantity i (1..10) at 1379 + 8(i-1),
//                 signed, 3 decimals
//     1939    80  picture of the product's button
//     2019    50  second description, copied to every line
//     2069     3  block hours of the table block, signed
//     2092     1  no-service switch: the line's description starts "* "
//     2093     1  zero-price switch: a typed price of zero is accepted
//     2120    13  product stock, signed, 2 decimals
//     2133     1  plate switch: the sales-by-product report counts its lines as plates
//     2134     1  stock-exempt switch
//     2135     1  hide-components switch (combo lines show only their number)
//     2136     6  allowed areas: up to six area codes, one character each
//     2142     2  side-dish count the grid asks for after the product
//
// Records of 5134 bytes; the fillers are carried unchanged. Update-mode
// reads wait up to 2 s for another station's hold, as on counters: the
// stock is read under lock and rewritten.
#pragma once

#include <array>
#include <string_view>

#include "records/layout.h"

namespace records {

struct Productos;

namespace products_layout {
constexpr int comboComponents = 10;
constexpr int printers = 4;
constexpr TextField<Productos> comboCode(int i) { return {"comboCode", 1079 + 15 * (i - 1), 15}; }
constexpr SignedField<Productos> comboQuantity(int i) { return {"comboQuantity", 1379 + 8 * (i - 1), 8, 3}; }
constexpr CodeField<Productos> printer(int i) { return {"printer", 340 + 3 * (i - 1), 3}; }
constexpr int recipeComponents = 20;
constexpr TextField<Productos> recipeComponent(int i) { return {"recipeComponent", 377 + 15 * (i - 1), 15}; }
constexpr SignedField<Productos> recipeQuantity(int i) { return {"recipeQuantity", 677 + 7 * (i - 1), 7}; }
}  // namespace products_layout

struct Productos {
    using Layout = Productos;
    using Price = UnsignedField<Productos>;
    using Digit = DigitField<Productos>;
    static constexpr std::string_view file = "PRODUCTOS";
    static constexpr int length = 5134;
    static constexpr int comboComponents = products_layout::comboComponents;
    static constexpr int printers = products_layout::printers;
    static constexpr int recipeComponents = products_layout::recipeComponents;
    static constexpr bool counter = true;

    static constexpr TextField<Productos> status{"status", 0, 1};
    static constexpr TextField<Productos> productCode{"productCode", 1, 20};
    static constexpr TextField<Productos> productName{"productName", 21, 50};
    static constexpr TextField<Productos> groupCode{"groupCode", 71, 10};
    static constexpr TextField<Productos> groupKeyName{"groupKeyName", 81, 50};
    static constexpr TextField<Productos> shortText{"shortText", 131, 50};
    static constexpr Digit taxCode{"taxCode", 181};
    static constexpr Price price1{"price1", 182, 13, 2};
    static constexpr Price price1WithTax{"price1WithTax", 195, 13, 2};
    static constexpr Price currencyPrice1{"currencyPrice1", 208, 13, 2};
    static constexpr Price currencyPrice1WithTax{"currencyPrice1WithTax", 221, 13, 2};
    static constexpr Price price2{"price2", 234, 13, 2};
    static constexpr Price price2WithTax{"price2WithTax", 247, 13, 2};
    static constexpr Price currencyPrice2{"currencyPrice2", 260, 13, 2};
    static constexpr Price currencyPrice2WithTax{"currencyPrice2WithTax", 273, 13, 2};
    static constexpr Digit choosePriceNumber{"choosePriceNumber", 286};
    static constexpr Price price3{"price3", 287, 13, 2};
    static constexpr Price price3WithTax{"price3WithTax", 300, 13, 2};
    static constexpr Price currencyPrice3{"currencyPrice3", 313, 13, 2};
    static constexpr Price currencyPrice3WithTax{"currencyPrice3WithTax", 326, 13, 2};
    static constexpr Digit kitchenOrder{"kitchenOrder", 339};
    // Kitchen printer i (1..4).
    static constexpr CodeField<Productos> printer(int i) { return products_layout::printer(i); }
    static constexpr Digit askQuantity{"askQuantity", 353};
    static constexpr Digit askPrice{"askPrice", 354};
    static constexpr Digit timeStamp{"timeStamp", 355};
    static constexpr TextField<Productos> followOn{"followOn", 356, 20};
    static constexpr Digit takeAwayOnly{"takeAwayOnly", 376};
    // Recipe component i, 1..20, and its quantity per unit.
    static constexpr TextField<Productos> recipeComponent(int i) { return products_layout::recipeComponent(i); }
    static constexpr SignedField<Productos> recipeQuantity(int i) { return products_layout::recipeQuantity(i); }
    static constexpr Digit weighed{"weighed", 1078};
    // Combo component i (1..10).
    static constexpr TextField<Productos> comboCode(int i) { return products_layout::comboCode(i); }
    static constexpr SignedField<Productos> comboQuantity(int i) { return products_layout::comboQuantity(i); }
    static constexpr TextField<Productos> picture{"picture", 1939, 80};
    static constexpr TextField<Productos> secondDescription{"secondDescription", 2019, 50};
    static constexpr SignedField<Productos> blockHours{"blockHours", 2069, 3};
    static constexpr Digit noService{"noService", 2092};
    static constexpr Digit zeroPrice{"zeroPrice", 2093};
    static constexpr SignedField<Productos> stock{"stock", 2120, 13, 2};
    static constexpr Digit plate{"plate", 2133};
    static constexpr Digit stockExempt{"stockExempt", 2134};
    static constexpr Digit hideComponents{"hideComponents", 2135};
    static constexpr TextField<Productos> allowedAreas{"allowedAreas", 2136, 6};
    static constexpr UnsignedField<Productos> sideDishCount{"sideDishCount", 2142, 2};

    // The name that makes a product a free comment, and the time-charge codes.
    static constexpr std::string_view commentName = "COMENTARIO";
    static constexpr std::string_view startTimeCode = "900";
    static constexpr std::string_view endTimeCode = "901";

    static constexpr auto fields = [] {
        constexpr auto single = fieldList(
            status, productCode, productName, groupCode, groupKeyName, shortText, taxCode, price1, price1WithTax, currencyPrice1,
            currencyPrice1WithTax, price2, price2WithTax, currencyPrice2, currencyPrice2WithTax, choosePriceNumber,
            price3, price3WithTax, currencyPrice3, currencyPrice3WithTax, kitchenOrder, askQuantity, askPrice,
            timeStamp, followOn, takeAwayOnly, weighed, picture, secondDescription, noService, zeroPrice, stock,
            plate, stockExempt, hideComponents, allowedAreas, sideDishCount, blockHours);
        std::array<FieldInfo, single.size() + printers + 2 * comboComponents + 2 * recipeComponents> all{};
        std::size_t n = 0;
        for (const FieldInfo& f : single) all[n++] = f;
        for (int i = 1; i <= printers; ++i) all[n++] = products_layout::printer(i);
        for (int i = 1; i <= comboComponents; ++i) all[n++] = products_layout::comboCode(i);
        for (int i = 1; i <= comboComponents; ++i) all[n++] = products_layout::comboQuantity(i);
        for (int i = 1; i <= recipeComponents; ++i) all[n++] = products_layout::recipeComponent(i);
        for (int i = 1; i <= recipeComponents; ++i) all[n++] = products_layout::recipeQuantity(i);
        return all;
    }();
    static constexpr auto fillers = fillerList(
        Filler<Productos>{"unused352", 352, 1},
        Filler<Productos>{"unused817", 817, 261}, Filler<Productos>{"unused1229", 1229, 150},
        Filler<Productos>{"unused1459", 1459, 480}, Filler<Productos>{"unused2072", 2072, 20},
        Filler<Productos>{"unused2094", 2094, 26},
        Filler<Productos>{"rest", 2144, 2990});
    static constexpr auto keys = keyList(primaryKey(productCode), duplicatesKey(productName),
                                         duplicatesKey(groupCode, groupKeyName));
};
static_assert(checkLayout<Productos>());

}  // namespace records
