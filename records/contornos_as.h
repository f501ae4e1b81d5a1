// CONTORNOS-AS: the side dishes of the products: which groups' products are
// offered as side dishes of a product group's products.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (not read: every record counts)
//        1    10  product group      \ primary key (bytes 1-20): a product
//       11    10  side-dish group    / group's side-dish groups in code order
//
// Records of 521 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct ContornosAs {
    using Layout = ContornosAs;
    static constexpr std::string_view file = "CONTORNOS-AS";
    static constexpr int length = 521;

    static constexpr TextField<ContornosAs> status{"status", 0, 1};
    static constexpr TextField<ContornosAs> productGroup{"productGroup", 1, 10};
    static constexpr TextField<ContornosAs> sideDishGroup{"sideDishGroup", 11, 10};

    static constexpr auto fields = fieldList(status, productGroup, sideDishGroup);
    static constexpr auto fillers = fillerList(Filler<ContornosAs>{"rest", 21, 500});
    static constexpr auto keys = keyList(primaryKey(productGroup, sideDishGroup));
};
static_assert(checkLayout<ContornosAs>());

}  // namespace records
