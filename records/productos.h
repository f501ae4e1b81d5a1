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
//
// Records of 5134 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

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

    static constexpr auto fields = fieldList(status, productCode, productName, groupCode, groupKeyName, price1,
                                             price1WithTax, currencyPrice1, currencyPrice1WithTax, price2,
                                             price2WithTax, currencyPrice2, currencyPrice2WithTax, price3,
                                             price3WithTax, currencyPrice3, currencyPrice3WithTax, askPrice);
    static constexpr auto fillers =
        fillerList(Filler<Productos>{"gap131", 131, 51}, Filler<Productos>{"gap286", 286, 1},
                   Filler<Productos>{"gap339", 339, 15}, Filler<Productos>{"rest", 355, 4779});
    static constexpr auto keys =
        keyList(primaryKey(productCode), duplicatesKey(productName), duplicatesKey(groupCode, groupKeyName));
};
static_assert(checkLayout<Productos>());

}  // namespace records
