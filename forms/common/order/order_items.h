// The shared items an order's figures are read from (the table and waiter
// being served, the company, desk, user, table record and tax period, the
// decree rate as it stands), bound by each form that keeps the order's
// header.
#pragma once

#include "forms/common/order/order_figures.h"
#include "platform/items/item.h"
#include "platform/items/registry.h"

namespace forms::common {

class OrderItems {
public:
    void bind(platform::items::Registry& registry);
    // Views of the items as they stand: valid while they keep their bytes.
    OrderFacts facts() const;

private:
    platform::items::Item table_, waiter_, company_, desk_, user_, tableRecord_, rates_, decreeRate_;
};

}  // namespace forms::common
